/*
 * Tests the photo loader end to end on files made in a temporary directory. Most tests write a
 * photo, damage it or patch its header, then load it through the helpers Load and MetadataOf and
 * compare the frame with Qt's reading or with known sizes and colours. Where a load must fail, the
 * exception's text and attached data are checked, and a log sink counts the decoders' warnings to
 * tell which decoder ran, or whether one ran at all. The sink sees the whole process's log, so it
 * is kept alive only around the load in question.
 */
#include "Fetchwell/Fetchwell.h"

#include "AmbrelInt/IFrameLoader.h"
#include "Crestal/MetadataSettings.h"
#include "Hastrel/CoreManager.h"
#include "Wendrik/DecodeLimits.h"
#include "Wendrik/OpenStream.h"
#include "Zandry/PixelConversion.h"

#include "TestSupport/HeicMaker.h"
#include "TestSupport/LargeJpeg.h"
#include "TestSupport/PhotoMaker.h"
#include "TestSupport/TempDir.h"

#include <QDateTime>
#include <QFile>
#include <QImageReader>

#include <boost/exception/get_error_info.hpp>
#include <glog/logging.h>
#include <gtest/gtest.h>

#include <mutex>

using namespace Kelvor;
using TestSupport::TempDir;

namespace {

// Reads the metadata from the file itself, with an empty format, so that a test can hand the
// loader the same EXIF orientation it has just written.
SP<Proc::IImageMetadata> MetadataOf(QString const& path)
{
    Crestal::MetadataSettings settings;
    settings.CreateMetadata(ioPath(path.toStdString()), SP<Conf::IFormatCodecVideo const>());
    return settings.GetMetadata();
}

// Makes a new loader for each call, so anything remembered from one load to the next, as the
// damaged file test expects, has to outlive the loader object. The default converter settings name
// no target pixel format.
SP<Proc::IDataVideo> Load(QString const& path, SP<Proc::IImageMetadata> const& metadata)
{
    Core::PerformanceTimer timer;
    Ambrel::Fetchwell loader(timer, Proc::SettingsColorspaceConverter());
    SP<Conf::IFormatCodecVideo const> format;
    return loader.LoadFrame(SP<Proc::IDataVideo>(), ioPath(path.toStdString()), format, metadata);
}

// Collects the WARNING lines logged while it lives.
class WarningCollector : public google::LogSink {
public:
    // glog keeps the bare pointer, so the destructor has to take the sink out again before the
    // object is gone.
    WarningCollector() { google::AddLogSink(this); }
    ~WarningCollector() override { google::RemoveLogSink(this); }
    void send(google::LogSeverity severity, char const*, char const*, int, google::LogMessageTime const&,
              char const* message, size_t length) override
    {
        // Only the exact severity counts: errors are left out of the lines as well as plain
        // information.
        if (severity != google::GLOG_WARNING)
            return;
        // glog calls a sink on the thread that logs, and a decoder may log from another thread
        // than the test's.
        std::lock_guard<std::mutex> lock(m_mutex);
        // The message is not promised to end in a zero byte, so its length is passed along.
        m_lines.emplace_back(message, length);
    }
    // Returns a copy made under the lock, so the caller can walk through it while further lines
    // arrive.
    std::vector<std::string> Lines()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

} // namespace

class FetchwellOrientation : public ::testing::TestWithParam<int> {};

// Qt's own EXIF handling is the reference for which way up each orientation shows.
TEST_P(FetchwellOrientation, LoadsUprightWithTheSizeOfTheUprightPhoto)
{
    int const orientation = GetParam();
    TempDir dir;
    auto const path = dir.File("photo.jpg");
    // The picture is twice as wide as high, so a missing quarter turn shows in the size as well as
    // in the colours.
    TestSupport::WriteImage(TestSupport::QuadrantImage(64, 32), path, "JPG", 100);
    TestSupport::WriteExif(path, {{"Image", "Orientation", std::to_string(orientation)}});

    auto const frame = Load(path, MetadataOf(path));

    QImageReader reader(path);
    // Qt ignores the EXIF orientation unless asked, and the reference would then be the picture as
    // stored.
    reader.setAutoTransform(true);
    QImage const expected = reader.read();
    ASSERT_FALSE(expected.isNull());
    auto const info = frame->GetFrameInfo();
    EXPECT_EQ(static_cast<int>(info.width), expected.width());
    EXPECT_EQ(static_cast<int>(info.height), expected.height());
    // Orientations 5 to 8 swap the sides, so the stored 64 x 32 comes out 32 wide. This holds the
    // result to a plain number as well as to Qt.
    EXPECT_EQ(info.width, orientation >= 5 ? 32u : 64u);
    // The points are the centres of the four quadrants, (16, 8) to (48, 24) in a 64 x 32 frame,
    // away from the borders where JPEG smears colours. A tolerance of 40 takes up the coding loss
    // but not one quadrant in place of another.
    for (auto const& [fx, fy] : {std::pair{0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}}) {
        int const x = static_cast<int>(fx * info.width);
        int const y = static_cast<int>(fy * info.height);
        auto const got = Proc::GetPixel(frame, x, y);
        QColor const want = expected.pixelColor(x, y);
        EXPECT_NEAR(got.r, want.red(), 40) << "orientation " << orientation << " at " << x << "," << y;
        EXPECT_NEAR(got.g, want.green(), 40) << "orientation " << orientation << " at " << x << "," << y;
        EXPECT_NEAR(got.b, want.blue(), 40) << "orientation " << orientation << " at " << x << "," << y;
    }

    // The size given without loading must already be the turned one, or a layout made from it
    // would not fit the frame that follows. It needs the metadata, where the orientation is.
    auto const quick = Ambrel::Fetchwell::GetFrameInfo(ioPath(path.toStdString()), MetadataOf(path));
    EXPECT_EQ(quick.width, info.width);
    EXPECT_EQ(quick.height, info.height);
}

// The end of the range is not included: this runs the eight EXIF orientations 1 to 8.
INSTANTIATE_TEST_SUITE_P(AllOrientations, FetchwellOrientation, ::testing::Range(1, 9));

class FetchwellHeicOrientation : public ::testing::TestWithParam<int> {};

// A phone writes the turn twice, in the container and in the EXIF; libheif applies the container's, so
// the photo must come out as the same photo written as a JPEG with that EXIF orientation.
TEST_P(FetchwellHeicOrientation, IsTurnedUprightOnce)
{
    int const orientation = GetParam();
    TempDir dir;
    auto const heic = dir.File("photo.heic");
    auto const jpeg = dir.File("photo.jpg");
    auto const source = TestSupport::QuadrantImage(128, 64);
    // The same orientation goes into the container and into the EXIF. A loader that obeyed both
    // would turn twice: with 6, the 128 x 64 source would come out 128 x 64 and upside down
    // instead of 64 x 128.
    TestSupport::WriteHeic(source, heic, orientation, {{"Image", "Orientation", std::to_string(orientation)}});
    TestSupport::WriteImage(source, jpeg, "JPG", 100);
    TestSupport::WriteExif(jpeg, {{"Image", "Orientation", std::to_string(orientation)}});
    QImageReader reader(jpeg);
    reader.setAutoTransform(true);
    QImage const expected = reader.read();
    ASSERT_FALSE(expected.isNull());
    auto const metadata = MetadataOf(heic);
    // Without this check the test could pass for the wrong reason: if the EXIF orientation were
    // lost on writing or reading, there would be no second turn to avoid.
    ASSERT_EQ(Proc::IImageMetadata::TextOf(metadata->Get(Proc::IImageMetadata::EXIF, Proc::IImageMetadata::BLOCK_IMAGE,
                                                         Proc::IImageMetadata::TAG_ORIENTATION)),
              std::to_string(orientation));

    auto const frame = Load(heic, metadata);

    auto const info = frame->GetFrameInfo();
    // The sizes are asserted, not just expected, because the points below are computed from the
    // frame and then looked up in Qt's picture, which must be as large.
    ASSERT_EQ(static_cast<int>(info.width), expected.width());
    ASSERT_EQ(static_cast<int>(info.height), expected.height());
    for (auto const& [fx, fy] : {std::pair{0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}}) {
        int const x = static_cast<int>(fx * info.width);
        int const y = static_cast<int>(fy * info.height);
        auto const got = Proc::GetPixel(frame, x, y);
        QColor const want = expected.pixelColor(x, y);
        EXPECT_NEAR(got.r, want.red(), 40) << "orientation " << orientation << " at " << x << "," << y;
        EXPECT_NEAR(got.g, want.green(), 40) << "orientation " << orientation << " at " << x << "," << y;
        EXPECT_NEAR(got.b, want.blue(), 40) << "orientation " << orientation << " at " << x << "," << y;
    }
    // The quick size gets the same metadata, so it too must not swap the sides a second time.
    auto const quick = Ambrel::Fetchwell::GetFrameInfo(ioPath(heic.toStdString()), metadata);
    EXPECT_EQ(quick.width, info.width);
    EXPECT_EQ(quick.height, info.height);
}

INSTANTIATE_TEST_SUITE_P(AllOrientations, FetchwellHeicOrientation, ::testing::Range(1, 9));

TEST(Fetchwell, HeicBlobIsTurnedUprightOnce)
{
    TempDir dir;
    auto const path = dir.File("phone.heic");
    TestSupport::WriteHeic(TestSupport::QuadrantImage(128, 64), path, 6, {{"Image", "Orientation", "6"}});
    auto const bytes = TestSupport::ReadAll(path);
    Core::PerformanceTimer timer;
    Ambrel::Fetchwell loader(timer, Proc::SettingsColorspaceConverter());
    SP<Conf::IFormatCodecVideo const> format;

    // The blob overload has no path to read from, so the metadata is taken from the file the bytes
    // came from. It still names orientation 6, which the container has already applied.
    auto const frame = loader.LoadFrame(IBlob::Create(std::vector<std::uint8_t>(bytes.begin(), bytes.end())), format,
                                        MetadataOf(path));

    EXPECT_EQ(frame->GetFrameInfo().width, 64u);
    EXPECT_EQ(frame->GetFrameInfo().height, 128u);
    auto const topRight = Proc::GetPixel(frame, 48, 32); // the red quadrant, turned a quarter clockwise
    EXPECT_NEAR(topRight.r, 255, 40);
    EXPECT_NEAR(topRight.g, 0, 40);
    EXPECT_NEAR(topRight.b, 0, 40);
}

TEST(Fetchwell, HeicFrameInfoIsTheTurnedSizeFromTheHeaderWithoutDecoding)
{
    TempDir dir;
    auto const path = dir.File("wiped.heic");
    TestSupport::WriteHeic(TestSupport::QuadrantImage(320, 192), path, 6);
    auto bytes = TestSupport::ReadAll(path);
    // A missing marker gives -1 + 4 = 3 and one at the very start gives 4, so the assertion below
    // lets only a real position through.
    auto const coded = bytes.indexOf("mdat") + 4; // libheif refuses a cut file, so the picture is wiped
    ASSERT_GT(coded, 4);
    // As many zeros go in as bytes come out, so the file keeps its length and the sizes written in
    // its boxes still hold.
    bytes.replace(coded, bytes.size() - coded, QByteArray(bytes.size() - coded, '\0'));
    TestSupport::WriteAll(path, bytes);

    // With no metadata given, the turn from 320 x 192 to 192 x 320 can come only from the
    // container.
    auto const info = Ambrel::Fetchwell::GetFrameInfo(ioPath(path.toStdString()), SP<Proc::IImageMetadata>());

    EXPECT_EQ(info.width, 192u);
    EXPECT_EQ(info.height, 320u);
    // The failing load proves that the picture really is unreadable, and so that the size above
    // did not come from decoding it.
    EXPECT_THROW(Load(path, SP<Proc::IImageMetadata>()), Ambrel::FetchwellException);
}

TEST(Fetchwell, FrameInfoComesFromTheHeaderWithoutDecoding)
{
    TempDir dir;
    auto const path = dir.File("cut.jpg");
    TestSupport::WriteImage(TestSupport::QuadrantImage(640, 480), path);
    auto bytes = TestSupport::ReadAll(path);
    TestSupport::WriteAll(path, bytes.left(bytes.size() / 3)); // the pixels are gone, the header stays

    auto const info = Ambrel::Fetchwell::GetFrameInfo(ioPath(path.toStdString()), SP<Proc::IImageMetadata>());

    EXPECT_EQ(info.width, 640u);
    EXPECT_EQ(info.height, 480u);
    // The same file must fail to load, or the test would not show that the size was had without
    // the pixels.
    EXPECT_THROW(Load(path, SP<Proc::IImageMetadata>()), Ambrel::FetchwellException);
}

// Segments before the frame header that reach past what one read of the headers holds: the size
// still comes from the frame header, and the bytes of the stream are those of the file.
TEST(Fetchwell, TheFrameHeaderBehindLargeSegmentsIsFoundAndTheBytesAreTheFile)
{
    TempDir dir;
    auto const path = dir.File("segments.jpg");
    TestSupport::WriteImage(TestSupport::QuadrantImage(320, 240), path);
    QByteArray const plain = TestSupport::ReadAll(path);
    // No segment at all is the control case. Each added one takes 65522 bytes, so five push the
    // frame header more than 320000 bytes into the file.
    for (int segments : {0, 1, 2, 5}) {
        SCOPED_TRACE(segments);
        // The two bytes of the start of image marker must stay first; the segments go between them
        // and the rest of the photo.
        QByteArray bytes = plain.left(2);
        for (int i = 0; i < segments; ++i) {
            QByteArray segment("\xFF\xE2\xFF\xF0", 4);
            // The length field FFF0 counts its own two bytes, hence the 2 taken off the filling.
            // Each segment is filled with its own letter, so that a block lost, repeated or out of
            // order shows in the comparison of the bytes.
            segment.append(QByteArray(0xFFF0 - 2, static_cast<char>('a' + i)));
            bytes.append(segment);
        }
        bytes.append(plain.mid(2));
        TestSupport::WriteAll(path, bytes);

        auto stream = Media::OpenStreamRaw(ioPath(path.toStdString()), Media::MediaTypeVideo);
        auto const* video = dynamic_cast<Conf::IFormatCodecVideo const*>(stream->GetFormat().get());
        ASSERT_NE(video, nullptr);
        EXPECT_EQ(video->GetFrameInfo().width, 320u);
        EXPECT_EQ(video->GetFrameInfo().height, 240u);
        // Finding the size has already read part of the file; the stream must still give it whole,
        // from the first byte.
        auto const& read = stream->GetBytes();
        EXPECT_EQ(QByteArray(reinterpret_cast<char const*>(read.data()), static_cast<int>(read.size())), bytes);
    }
}

// One file that must not load. The name serves as file name, extension included, and as the source
// of the test's name; make writes the file at the path it is given. The last two fields are read
// only by the huge header tests.
struct BadFile {
    char const* name;
    std::function<void(QString const&)> make;
    char const* reason = ""; // what the first decoder's refusal says
    // The size the failure carries when the photo is refused only for its size; 0 when it carries none.
    std::uint64_t refusedSide = 0;
};

// GoogleTest finds this by the type of its argument and prints the name; otherwise it would show
// the parameter as raw bytes.
void PrintTo(BadFile const& file, std::ostream* out)
{
    *out << file.name;
}

class FetchwellBadFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(FetchwellBadFile, FailsWithTheLoadFailureText)
{
    TempDir dir;
    auto const path = dir.File(GetParam().name);
    GetParam().make(path);

    try {
        Load(path, SP<Proc::IImageMetadata>());
        FAIL() << "loaded " << GetParam().name;
    } catch (Ambrel::FetchwellException const& e) {
        // The text is the same whatever the cause and names the path as it was given; the cause
        // travels separately, as data attached to the exception.
        EXPECT_EQ(GetDescription(e), "Cannot load frame from \"" + path.toStdString() + "\"");
    }
}

// Test names may hold letters, digits and underscores, so each is cut at its dot. That works while
// the names differ before the dot.
INSTANTIATE_TEST_SUITE_P(
    Refused, FetchwellBadFile,
    ::testing::Values(BadFile{"truncated.jpg",
                              [](QString const& path) {
                                  TestSupport::WriteImage(TestSupport::QuadrantImage(800, 600), path);
                                  auto const bytes = TestSupport::ReadAll(path);
                                  TestSupport::WriteAll(path, bytes.left(bytes.size() * 2 / 3));
                              }},
                      BadFile{"empty.jpg", [](QString const& path) { TestSupport::WriteAll(path, QByteArray()); }},
                      BadFile{"text.jpg",
                              [](QString const& path) { TestSupport::WriteAll(path, "just some words\n"); }},
                      BadFile{"huge.jpg",
                              [](QString const& path) {
                                  TestSupport::WriteImage(TestSupport::QuadrantImage(64, 64), path);
                                  // Only the size in the header changes; the coded data is still
                                  // that of 64 x 64 pixels.
                                  TestSupport::PatchJpegSize(path, 60000, 60000);
                              }}),
    [](auto const& info) { return QString(info.param.name).section('.', 0, 0).toStdString(); });

namespace {

// The reason the load of the file gives, and how many warnings its decoders logged meanwhile.
std::pair<std::string, std::size_t> FailedLoad(QString const& path)
{
    // Lives just as long as this one load, so the count holds no warnings of an earlier one.
    WarningCollector warnings;
    try {
        Load(path, SP<Proc::IImageMetadata>());
        // FAIL would return without a value, which a function with a result cannot do; this
        // records the failure and goes on to the empty result.
        ADD_FAILURE() << "loaded " << path.toStdString();
    } catch (Ambrel::FetchwellException const& e) {
        auto const* reason = boost::get_error_info<Ambrel::TagLoadReason>(e);
        // An exception without a reason gives an empty text instead of a null access.
        return {reason ? *reason : std::string(), warnings.Lines().size()};
    }
    return {};
}

} // namespace

// A damaged photo is decoded once: until the file changes, each later load gives the same failure at
// once, without a decoder's warning. The same bytes written again (a new modification time) are
// decoded again, and a whole photo written in its place loads.
TEST(Fetchwell, ADamagedFileIsDecodedAgainOnlyOnceItChanges)
{
    TempDir dir;
    auto const path = dir.File("damaged.jpg");
    TestSupport::WriteImage(TestSupport::QuadrantImage(800, 600), path);
    auto const whole = TestSupport::ReadAll(path);
    TestSupport::WriteAll(path, whole.left(whole.size() * 2 / 3));

    auto const first = FailedLoad(path);
    // The first load has to warn, or the zero counts below would not show that decoding was
    // skipped.
    EXPECT_GT(first.second, 0u);
    EXPECT_NE(first.first.find("corrupt JPEG data"), std::string::npos) << first.first;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(FailedLoad(path), std::make_pair(first.first, std::size_t(0)));

    // The file is opened for reading and writing because that keeps its content, and Qt sets file
    // times only on an open file.
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadWrite));
    // Five seconds ahead is a different time even where the file system keeps times coarsely.
    ASSERT_TRUE(written.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    written.close();
    // Equal in the count as well as the reason: the warnings are back, so the decoder has run
    // again.
    EXPECT_EQ(FailedLoad(path), first);

    TestSupport::WriteAll(path, whole);
    EXPECT_EQ(Load(path, SP<Proc::IImageMetadata>())->GetFrameInfo().width, 800u);
}

class FetchwellHugeHeader : public ::testing::TestWithParam<BadFile> {};

// Under the default budget of 512 MiB. A PNG too large even at 1/8 is refused from its header; a
// forged 16-bit PNG of 12000 x 12000 pixels is read reduced and found to hold far less than it
// claims; a JPEG file too short for its header is refused before its frame is made.
TEST_P(FetchwellHugeHeader, IsRefusedBeforeAnyDecoderAllocates)
{
    TempDir dir;
    auto const path = dir.File(GetParam().name);
    GetParam().make(path);
    // Created after the file is made, so that warnings from writing it are not counted as the
    // loader's.
    WarningCollector warnings;

    try {
        Load(path, SP<Proc::IImageMetadata>());
        ADD_FAILURE() << "loaded " << GetParam().name;
    } catch (Ambrel::FetchwellException const& e) {
        auto const* size = boost::get_error_info<Media::TagRefusedSize>(e);
        // The size is attached exactly when the photo was refused for its size alone; a file found
        // damaged must not carry one.
        ASSERT_EQ(size != nullptr, GetParam().refusedSide > 0);
        if (size) {
            EXPECT_EQ(size->width, GetParam().refusedSide);
            EXPECT_EQ(size->height, GetParam().refusedSide);
        }
    }

    auto const lines = warnings.Lines();
    // Asserted because front() on an empty list is undefined. The first line is the one that
    // matters, as further decoders may be tried and warn after it.
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find(GetParam().reason), std::string::npos) << lines.front();
}

// The dot becomes an underscore instead of ending the name, since huge.png and huge.jpg would
// otherwise both be "huge" and GoogleTest refuses duplicates. The progressive case is refused at
// any shown size because such a decoder holds the coefficients of the whole picture: 16000 x 16000
// pixels at 6 bytes are about 1465 MiB, over the 512 allowed.
INSTANTIATE_TEST_SUITE_P(
    Refused, FetchwellHugeHeader,
    ::testing::Values(BadFile{"huge.png",
                              [](QString const& path) {
                                  TestSupport::WriteImage(TestSupport::QuadrantImage(16, 16), path, "PNG");
                                  // At 16 bytes a pixel, even the 7500 x 7500 pixels left at 1/8
                                  // need 900000000 bytes, more than the 536870912 of the budget.
                                  TestSupport::PatchPngSize(path, 60000, 60000);
                              },
                              "the image claims 60000 x 60000 pixels of 16 x 1 bytes, more than the decode budget "
                              "of 536870912 bytes",
                              60000},
                      BadFile{"deep.png",
                              [](QString const& path) {
                                  auto const deep =
                                      TestSupport::QuadrantImage(16, 16).convertToFormat(QImage::Format_RGBX64);
                                  TestSupport::WriteImage(deep, path, "PNG");
                                  // Reduced to 1/8 this claim is 1500 x 1500 pixels, 45000000
                                  // bytes at 20 each, which fits. So the header alone does not
                                  // rule the file out, unlike the one above.
                                  TestSupport::PatchPngSize(path, 12000, 12000);
                              },
                              "the image claims 12000 x 12000 pixels of 20 x 1 bytes", 12000},
                      BadFile{"progressive.jpg",
                              [](QString const& path) { TestSupport::WriteLargeProgressiveJpeg(path, 16000, 16000); },
                              "the image claims 16000 x 16000 pixels; its decoder needs 1465 MiB whatever the size it "
                              "is shown at",
                              16000},
                      BadFile{"huge.jpg",
                              [](QString const& path) {
                                  TestSupport::WriteImage(TestSupport::QuadrantImage(64, 64), path);
                                  // No refused side is given for this case: the file is turned
                                  // down as too short for its claim, not as too large.
                                  TestSupport::PatchJpegSize(path, 20000, 20000);
                              },
                              "too short for the 20000 x 20000 pixels"}),
    [](auto const& info) { return QString(info.param.name).replace('.', '_').toStdString(); });

TEST(Fetchwell, RawExtensionTriesTheRawImplementationFirst)
{
    TempDir dir;
    auto const path = dir.File("photo.NEF"); // JPEG bytes under a camera RAW name
    TestSupport::WriteImage(TestSupport::QuadrantImage(32, 16), path);
    WarningCollector warnings;

    auto const frame = Load(path, SP<Proc::IImageMetadata>());

    EXPECT_EQ(frame->GetFrameInfo().width, 32u);
    auto const lines = warnings.Lines();
    // Exactly one warning: the RAW decoder's refusal. The next decoder then reads the JPEG bytes
    // without complaint, so a wrong extension costs a try but not the photo.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines.front().find("RAW"), std::string::npos) << lines.front();
}

TEST(Fetchwell, ConvertsIntoTheAskedPixelFormat)
{
    TempDir dir;
    auto const path = dir.File("photo.png");
    TestSupport::WriteImage(TestSupport::QuadrantImage(8, 8), path, "PNG");
    Core::PerformanceTimer timer;
    Ambrel::Fetchwell loader(timer, Proc::SettingsColorspaceConverter({PIX_FMT_BGRA}, true));
    SP<Conf::IFormatCodecVideo const> format;

    // The format goes in empty and is filled by the load; the codec is read from it below.
    auto const frame = loader.LoadFrame(SP<Proc::IDataVideo>(), ioPath(path.toStdString()), format, {});

    EXPECT_EQ(frame->GetPixelFormat(), PIX_FMT_BGRA);
    // PNG loses nothing, so the colour is compared exactly. Red and blue swapped on the way to
    // BGRA would give (0, 0, 255) here.
    EXPECT_EQ(Proc::GetPixel(frame, 0, 0), Proc::Color(255, 0, 0));
    EXPECT_EQ(format->GetCodecId(), "PNG");
}

TEST(Fetchwell, ThumbnailDecodeUsesDctScaling)
{
    TempDir dir;
    auto const path = dir.File("big.jpg");
    TestSupport::WriteImage(TestSupport::QuadrantImage(1600, 1200), path);
    auto stream = Media::OpenStreamRaw(ioPath(path.toStdString()), Media::MediaTypeVideo);
    auto decoder = Core::CoreManager::Instance().GetCodecFactory()->CreateDecoder(stream);
    auto wanted = Conf::IFormatCodecVideo::Create();
    // 200 x 150 is 1/8 of 1600 x 1200, the scale at which each 8 x 8 block of a JPEG yields one
    // pixel. The two ones stand for square pixels.
    wanted->InitByPixelAspect(200, 150, 1, 1);

    // The wanted size has to be given before the plain Prepare and the read, and the frame then
    // comes out at that size with no scaling step in the test.
    decoder->Prepare(0, wanted);
    decoder->Prepare();
    auto const frame = decoder->ReadFrame();

    EXPECT_EQ(frame->GetFrameInfo().width, 200u);
    EXPECT_EQ(frame->GetFrameInfo().height, 150u);
}
