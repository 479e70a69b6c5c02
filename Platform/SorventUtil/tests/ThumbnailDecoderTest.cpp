/*
 * Checks DecodeThumbnail against a reference built step by step from the decoder, the frame loader
 * and Qt's scaling, and demands identical pixels. Picture draws the test image, which is written
 * to a temporary file, given an orientation where the case has one, and decoded both ways. A
 * separate test cuts a file short and counts log lines to see when a decode is really tried again.
 */
#include "SorventUtil/ThumbnailDecoder.h"

#include "AmbrelInt/IFrameLoader.h"
#include "Crestal/MetadataSettings.h"
#include "Fenwarp/PixFmt.h"
#include "Hastrel/CoreManager.h"
#include "Wendrik/OpenStream.h"
#include "Zandry/SettingsColorspaceConverter.h"

#include "TestSupport/FileBytes.h"
#include "TestSupport/PhotoMaker.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/VerboseLogCapture.h"

#include <QDateTime>
#include <QFile>

#include <QLinearGradient>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace Kelvor::Sorvent {
namespace {

// Side of the square box that thumbnails are fitted into; a 4:3 photo comes out as 256 x 192.
constexpr int SIDE = 256;

// The thumbnail by the general path: the reduced decode in the decoder's own pixel format, the
// loader's conversion into RGBA, then Qt's smooth scaling of the RGBA pixels (a frame at the size
// copied as it is).
QImage GeneralThumbnail(ioPath const& path, QSize const& size)
{
    auto stream = Media::OpenStreamRaw(path, Media::MediaTypeVideo);
    auto decoder = Core::CoreManager::Instance().GetCodecFactory()->CreateDecoder(stream);
    auto wanted = Conf::IFormatCodecVideo::Create();
    // The reduced decode is asked for as a square of the box's longer side, here 256 x 256.
    int const side = std::max(size.width(), size.height());
    wanted->InitByPixelAspect(static_cast<std::uint32_t>(side), static_cast<std::uint32_t>(side), 1, 1);
    decoder->Prepare(0, wanted);
    decoder->Prepare();
    auto reduced = decoder->ReadFrame();
    Crestal::MetadataSettings settings;
    settings.CreateMetadata(path, SP<Conf::IFormatCodecVideo const>());
    Proc::SettingsColorspaceConverter const rgba({PIX_FMT_RGBA}, true);
    auto const frame = Ambrel::GetFrameLoader()->LoadFrame(reduced, path, rgba, settings.GetMetadata());
    EXPECT_EQ(frame->GetPixelFormat(), PIX_FMT_RGBA);
    auto const info = frame->GetFrameInfo();
    auto const plane = frame->GetPlane(0);
    // This image only wraps the plane's memory and is valid no longer than frame. The stride is
    // passed because rows may be padded beyond four bytes per pixel.
    QImage const view(plane.data, static_cast<int>(info.width), static_cast<int>(info.height),
                      static_cast<int>(plane.stride), QImage::Format_RGBA8888);
    // A frame of 256 x 192 already fits the box and is copied unscaled, while one of 300 x 225
    // would be scaled to 256 x 192. copy() gives the result pixels of its own; returning view
    // itself would leave it pointing into a frame that is gone.
    if (view.size().scaled(size, Qt::KeepAspectRatio) == view.size())
        return view.copy();
    return view.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// A picture with smooth and sharp changes of every channel, so that scaling mixes neighbours.
QImage Picture(int width, int height, QImage::Format format)
{
    // The gradient covers the upper three quarters, so in a format with alpha the lower quarter
    // stays transparent wherever no rectangle falls. The alpha of the rectangles runs from 255
    // down to 60, which gives partly transparent pixels to scale. Everything is computed from the
    // index, so each run draws the same picture.
    QImage image(width, height, format);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, QColor(10, 40, 200));
    gradient.setColorAt(0.5, QColor(250, 230, 20));
    gradient.setColorAt(1, QColor(120, 0, 60));
    painter.fillRect(0, 0, width, height * 3 / 4, gradient);
    for (int i = 0; i < 40; ++i)
        painter.fillRect((i * 97) % width, (i * 61) % height, width / 13, height / 11,
                         QColor::fromHsv((i * 37) % 360, 200, 220, 255 - (i * 5) % 200));
    return image;
}

// The name serves both as file name and as test name, so it must be unique and made of letters,
// digits or underscores.
struct Case {
    char const* name;
    int width;
    int height;
    QImage::Format format;
    char const* fileFormat;
    char const* orientation; // EXIF orientation, or null
};

class ThumbnailDecoderTest : public ::testing::TestWithParam<Case> {};

TEST_P(ThumbnailDecoderTest, TheThumbnailIsTheGeneralPathsThumbnail)
{
    Case const& c = GetParam();
    TestSupport::TempDir dir;
    QString const file = dir.File(QString(c.name) + "." + QString(c.fileFormat).toLower());
    TestSupport::WriteImage(Picture(c.width, c.height, c.format), file, c.fileFormat, 90);
    if (c.orientation)
        TestSupport::WriteExif(file, {{"Image", "Orientation", c.orientation}});
    ioPath const path(file.toStdString());
    QSize const size(SIDE, SIDE);

    QImage const thumbnail = DecodeThumbnail(path, size);
    QImage const general = GeneralThumbnail(path, size);

    ASSERT_FALSE(thumbnail.isNull());
    // Format and size are compared separately first, so that a failure shows which of them differs
    // before the pixels are compared.
    EXPECT_EQ(thumbnail.format(), general.format());
    EXPECT_EQ(thumbnail.size(), general.size());
    // No tolerance is allowed: a difference of one step in one channel fails the test.
    EXPECT_TRUE(thumbnail == general);
}

// The small pictures lie below the box and are enlarged, 120 x 90 to 256 x 192 for example. The
// turned ones check that orientation and scaling combine as in the reference.
INSTANTIATE_TEST_SUITE_P(Photos, ThumbnailDecoderTest,
                         ::testing::Values(Case{"colourJpeg", 2400, 1800, QImage::Format_RGB888, "JPG", nullptr},
                                           Case{"oddSizedJpeg", 2001, 1499, QImage::Format_RGB888, "JPG", nullptr},
                                           Case{"turnedRight", 2400, 1800, QImage::Format_RGB888, "JPG", "6"},
                                           Case{"turnedLeft", 1800, 2400, QImage::Format_RGB888, "JPG", "8"},
                                           Case{"mirrored", 2400, 1800, QImage::Format_RGB888, "JPG", "2"},
                                           Case{"upsideDown", 2400, 1800, QImage::Format_RGB888, "JPG", "3"},
                                           Case{"greyJpeg", 2400, 1800, QImage::Format_Grayscale8, "JPG", nullptr},
                                           Case{"smallJpeg", 200, 150, QImage::Format_RGB888, "JPG", nullptr},
                                           Case{"smallTurnedJpeg", 200, 150, QImage::Format_RGB888, "JPG", "6"},
                                           Case{"translucentPng", 900, 700, QImage::Format_ARGB32, "PNG", nullptr},
                                           Case{"opaquePng", 900, 700, QImage::Format_RGB32, "PNG", nullptr},
                                           Case{"smallTranslucentPng", 120, 90, QImage::Format_ARGB32, "PNG", nullptr}),
                         [](::testing::TestParamInfo<Case> const& info) { return std::string(info.param.name); });

} // namespace
// A damaged photo's thumbnail is not decoded again each time its tile comes up: until the file
// changes, the reduced decode is not tried, and the loader gives its remembered failure at once.
TEST(ThumbnailDecoder, ADamagedFileIsDecodedAgainOnlyOnceItChanges)
{
    TestSupport::TempDir dir;
    auto const file = dir.File("damaged.jpg");
    TestSupport::WriteImage(Picture(800, 600, QImage::Format_RGB32), file);
    auto const whole = TestSupport::ReadAll(file);
    // The first two thirds of the bytes are kept, so the start of the file is intact and the
    // damage lies further in.
    TestSupport::WriteAll(file, whole.left(whole.size() * 2 / 3));
    ioPath const path(file.toStdString());
    TestSupport::VerboseLogCapture log(1);
    for (int i = 0; i < 3; ++i)
        EXPECT_ANY_THROW(DecodeThumbnail(path, QSize(SIDE, SIDE)));
    // Three calls failed but only the first tried the reduced decode; the other two met the
    // remembered failure.
    EXPECT_EQ(log.Count("no reduced decode"), 1);

    // The same bytes written again by a copying tool: a new modification time.
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadWrite));
    // Five seconds ahead of now, so the time is sure to differ from the one left by the write
    // moments ago. The bytes are unchanged, which makes the new time the sole reason for the
    // second try counted below.
    ASSERT_TRUE(written.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    written.close();
    EXPECT_ANY_THROW(DecodeThumbnail(path, QSize(SIDE, SIDE)));
    EXPECT_EQ(log.Count("no reduced decode"), 2);

    // With its full content back the photo decodes, so an earlier failure doesn't stick to the
    // path. Its 800 x 600 pixels fit the box as 256 x 192, hence the width.
    TestSupport::WriteAll(file, whole);
    EXPECT_EQ(DecodeThumbnail(path, QSize(SIDE, SIDE)).width(), SIDE);
}

} // namespace Kelvor::Sorvent
