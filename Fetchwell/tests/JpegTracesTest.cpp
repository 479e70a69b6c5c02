#include "Fetchwell/JpegTraces.h"

#include "Wendrik/DecodeLimits.h"

#include "TestSupport/CameraJpeg.h"
#include "TestSupport/FileBytes.h"
#include "TestSupport/RealPhotos.h"
#include "TestSupport/TempDir.h"

#include <QImage>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>

namespace Kelvor::Ambrel::Test {
namespace {

QImage Photo()
{
    QImage const photo(TestSupport::SkimageData() + "astronaut.png");
    EXPECT_FALSE(photo.isNull());
    return photo.convertToFormat(QImage::Format_RGB888);
}

// A camera file keeps its own steps and shows no trace; a re-save of its decoded pixels at a finer
// quality shows the camera's coarser steps under its own, so it is charged no less than the camera file.
TEST(JpegTraces, AReSaveShowsTheCoarserStepsOfTheCameraFileItWasMadeFrom)
{
    TestSupport::TempDir dir;
    QString const camera = dir.File("camera.jpg"), resave = dir.File("resave.jpg");
    TestSupport::WriteCameraJpeg(Photo(), camera, 75);
    ASSERT_TRUE(QImage(camera).save(resave, "JPG", 95));
    auto const own = JpegTraces::Read(ioPath(camera.toStdString()));
    auto const copy = JpegTraces::Read(ioPath(resave.toStdString()));
    ASSERT_TRUE(own.read);
    ASSERT_TRUE(copy.read);
    EXPECT_FALSE(own.Resaved());
    EXPECT_FALSE(own.jfif);
    EXPECT_DOUBLE_EQ(own.chromaShare, 0.5);
    EXPECT_TRUE(copy.Resaved());
    EXPECT_TRUE(copy.jfif);
    EXPECT_GE(copy.PrimaryStep(), 0.9 * own.PrimaryStep());
    EXPECT_LT(copy.steps[1], own.steps[1]);
}

// A crop that cuts no multiple of 8 pixels off the left or the top shifts the camera file's 8 x 8 grid
// under the re-save's own: the camera's coarser steps still show on the shifted grid, whichever axis was
// cut. A re-save coarser than the camera file shows none, as the camera file itself does not.
TEST(JpegTraces, ACropOffTheGridShowsTheCoarserStepsOfTheCameraFileOnTheShiftedGrid)
{
    TestSupport::TempDir dir;
    QString const camera = dir.File("camera.jpg"), fine = dir.File("fine.jpg");
    TestSupport::WriteCameraJpeg(Photo(), camera, 75);
    TestSupport::WriteCameraJpeg(Photo(), fine, 98);
    auto const own = JpegTraces::Read(ioPath(camera.toStdString()));
    ASSERT_TRUE(own.read);
    EXPECT_FALSE(own.Resaved());
    EXPECT_EQ(own.gridShift, (std::array<int, 2>{0, 0}));
    struct Cut {
        QString from;
        int left, top, quality;
        bool traced;
        std::array<int, 2> shift;
    };
    for (auto const& cut :
         {Cut{camera, 3, 5, 92, true, {5, 3}}, Cut{camera, 0, 4, 92, true, {0, 4}}, Cut{camera, 6, 0, 95, true, {2, 0}},
          Cut{camera, 8, 16, 92, true, {0, 0}}, Cut{fine, 3, 5, 75, false, {0, 0}}}) {
        QImage const decoded = QImage(cut.from).convertToFormat(QImage::Format_RGB888);
        QString const path = dir.File(QString("crop-%1-%2-%3.jpg").arg(cut.left).arg(cut.top).arg(cut.quality));
        ASSERT_TRUE(decoded.copy(cut.left, cut.top, decoded.width() - cut.left - 5, decoded.height() - cut.top - 7)
                        .save(path, "JPG", cut.quality));
        auto const crop = JpegTraces::Read(ioPath(path.toStdString()));
        std::string const name = path.toStdString();
        ASSERT_TRUE(crop.read) << name;
        EXPECT_EQ(crop.Resaved(), cut.traced) << name;
        EXPECT_EQ(crop.gridShift, cut.shift) << name;
        if (cut.traced)
            EXPECT_GE(crop.PrimaryStep(), 0.9 * own.PrimaryStep()) << name;
        else
            EXPECT_DOUBLE_EQ(crop.primary[1], crop.steps[1]) << name;
    }
}

// The luma that the shifted grids are read on is held under the decode budget: a photo that the budget
// does not fit is read without them, and without harm.
TEST(JpegTraces, APhotoThatTheDecodeBudgetDoesNotFitIsReadOnItsOwnGridAlone)
{
    TestSupport::TempDir dir;
    QString const camera = dir.File("camera.jpg"), crop = dir.File("crop.jpg");
    TestSupport::WriteCameraJpeg(Photo(), camera, 75);
    QImage const decoded = QImage(camera).convertToFormat(QImage::Format_RGB888);
    ASSERT_TRUE(decoded.copy(3, 5, decoded.width() - 8, decoded.height() - 12).save(crop, "JPG", 92));
    std::uint64_t const budget = Media::GetMaxDecodeBytes();
    Media::SetMaxDecodeBytes(64 * 64);
    auto const small = JpegTraces::Read(ioPath(crop.toStdString()));
    Media::SetMaxDecodeBytes(budget);
    auto const whole = JpegTraces::Read(ioPath(crop.toStdString()));
    ASSERT_TRUE(small.read);
    EXPECT_FALSE(small.Resaved());
    EXPECT_EQ(small.gridShift, (std::array<int, 2>{0, 0}));
    EXPECT_TRUE(whole.Resaved());
    EXPECT_EQ(whole.gridShift, (std::array<int, 2>{5, 3}));
}

// A WebP is no camera's file; a lossy one's quantisers give a step on the JPEG scale, coarser at a lower
// quality and near the step of a JPEG that loses as much; a lossless one went through none.
TEST(JpegTraces, AWebpTellsItsEncoderAndTheStepOfItsQuantisers)
{
    TestSupport::TempDir dir;
    QImage const photo = Photo();
    auto const traces = [&](char const* format, int quality) {
        QString const path = dir.File(QString("photo-%1.%2").arg(quality).arg(format));
        EXPECT_TRUE(photo.save(path, format, quality));
        return JpegTraces::Read(ioPath(path.toStdString()));
    };
    auto const fine = traces("WEBP", 90), coarse = traces("WEBP", 40), lossless = traces("WEBP", 100);
    for (auto const& webp : {fine, coarse, lossless}) {
        EXPECT_TRUE(webp.webp);
        EXPECT_FALSE(webp.Resaved());
    }
    EXPECT_TRUE(fine.LossyWebp());
    EXPECT_TRUE(coarse.LossyWebp());
    EXPECT_FALSE(lossless.LossyWebp());
    EXPECT_DOUBLE_EQ(fine.chromaShare, 0.25);
    EXPECT_DOUBLE_EQ(lossless.PrimaryStep(), 1);
    EXPECT_GT(fine.PrimaryStep(), 1.5);
    EXPECT_GT(coarse.PrimaryStep(), 2 * fine.PrimaryStep());
    // Within a factor of two of the JPEG steps that lose about as much on this photo.
    EXPECT_GT(coarse.PrimaryStep(), traces("JPG", 50).PrimaryStep() / 2);
    EXPECT_LT(coarse.PrimaryStep(), traces("JPG", 50).PrimaryStep() * 2);
    EXPECT_FALSE(traces("JPG", 50).webp);
}

// A WebP cut anywhere or with a chunk longer than the file is read without harm: a WebP, no camera's,
// with a step no finer than none.
TEST(JpegTraces, ADamagedWebpIsReadWithoutHarm)
{
    TestSupport::TempDir dir;
    QString const path = dir.File("photo.webp");
    ASSERT_TRUE(Photo().save(path, "WEBP", 60));
    QByteArray const webp = TestSupport::ReadAll(path);
    QByteArray longChunk = webp;
    longChunk[16] = '\xFF';
    longChunk[17] = '\xFF';
    for (auto const& damaged : {webp.left(14), webp.left(22), webp.left(40), webp.left(webp.size() / 2), longChunk}) {
        TestSupport::WriteAll(path, damaged);
        auto const traces = JpegTraces::Read(ioPath(path.toStdString()));
        EXPECT_TRUE(traces.webp);
        EXPECT_GE(traces.PrimaryStep(), 1);
        EXPECT_TRUE(std::isfinite(traces.PrimaryStep()));
    }
}

struct DamagedFile {
    char const* name;
    std::function<QByteArray(QByteArray const&)> damage;
};

QByteArray ExifSegment(QByteArray tiff)
{
    QByteArray segment("\xFF\xE1", 2);
    int const length = tiff.size() + 8;
    segment.append(static_cast<char>(length >> 8)).append(static_cast<char>(length & 0xFF));
    return segment.append(QByteArray("Exif\0\0", 6)).append(tiff);
}

// A TIFF block whose first directory holds no entry and points its second one, and that directory's
// thumbnail, past the end of the block.
QByteArray ThumbnailOutside()
{
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    tiff.append(QByteArray("\0\0\x12\0\0\0", 6));
    tiff.append(QByteArray("\x02\0", 2));
    tiff.append(QByteArray("\x01\x02\x04\0\x01\0\0\0\xF0\xFF\0\0", 12));
    tiff.append(QByteArray("\x02\x02\x04\0\x01\0\0\0\xFF\xFF\0\0", 12));
    return tiff;
}

class JpegTracesDamaged : public ::testing::TestWithParam<DamagedFile> {};

// Cut, forged or foreign bytes are read without harm and tell nothing of a re-save or an edit.
TEST_P(JpegTracesDamaged, AreReadWithoutHarmAndTellNoTrace)
{
    TestSupport::TempDir dir;
    QString const camera = dir.File("camera.jpg"), damaged = dir.File("damaged.jpg");
    TestSupport::WriteCameraJpeg(Photo(), camera, 90);
    TestSupport::WriteAll(damaged, GetParam().damage(TestSupport::ReadAll(camera)));
    auto const traces = JpegTraces::Read(ioPath(damaged.toStdString()));
    EXPECT_FALSE(traces.Resaved());
    EXPECT_FALSE(traces.thumbnailDiffers);
    EXPECT_GE(traces.PrimaryStep(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, JpegTracesDamaged,
    ::testing::Values(
        DamagedFile{"CutInItsScanData", [](QByteArray const& jpeg) { return jpeg.left(jpeg.size() / 2); }},
        DamagedFile{"OnlyTheStartOfImage", [](QByteArray const&) { return QByteArray("\xFF\xD8", 2); }},
        DamagedFile{"NotAJpeg", [](QByteArray const&) { return QByteArray("\x89PNG\r\n\x1A\n\0\0\0\0", 12); }},
        DamagedFile{"ExifPointingOutside",
                    [](QByteArray const& jpeg) {
                        return jpeg.left(2) + ExifSegment(ThumbnailOutside()) + jpeg.mid(2);
                    }},
        DamagedFile{"ExifCutShort",
                    [](QByteArray const& jpeg) {
                        return jpeg.left(2) + ExifSegment(ThumbnailOutside().left(11)) + jpeg.mid(2);
                    }}),
    [](::testing::TestParamInfo<DamagedFile> const& info) { return std::string(info.param.name); });

} // namespace
} // namespace Kelvor::Ambrel::Test
