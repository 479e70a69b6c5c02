#include "Hastrel/ImageDecoders.h"

#include "Trivane/IDataVideo.h"
#include "Trivane/IFactoryDataVideo.h"
#include "Velmora/Exception.h"
#include "Wendrik/DecodeLimits.h"

#include "TestSupport/ChildProcess.h"
#include "TestSupport/DngMaker.h"
#include "TestSupport/HeicMaker.h"
#include "TestSupport/LargeJpeg.h"
#include "TestSupport/PhotoMaker.h"
#include "TestSupport/TempDir.h"

#include <boost/exception/get_error_info.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <future>
#include <thread>
#include <vector>

using namespace Kelvor;

namespace {

constexpr std::uint64_t Budget = 8ull << 20;

// Frames from plain memory, counted, to see that a refused image got none.
class CountingFrames final : public RefCounted<Proc::IFactoryDataVideo> {
public:
    SP<Proc::IDataVideo> CreateFrame(PixFmt format, Conf::FrameInfo const& info) const override
    {
        ++created;
        return Proc::IFactoryDataVideo::Default()->CreateFrame(format, info);
    }
    mutable std::atomic<int> created{0};
};

enum class Decoder { Jpeg, Qt, Heif, Raw };

std::vector<std::uint8_t> Bytes(QString const& path)
{
    auto const bytes = TestSupport::ReadAll(path);
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

SP<Proc::IDataVideo> Decode(Decoder decoder, std::vector<std::uint8_t> const& bytes, Proc::IFactoryDataVideo& frames)
{
    switch (decoder) {
    case Decoder::Jpeg:
        return Media::DecodeJpeg(bytes, {}, "image", frames);
    case Decoder::Qt:
        return Media::DecodeWithQt(bytes, {}, "image", frames);
    case Decoder::Heif:
        return Media::DecodeHeif(bytes, {}, "image", frames);
    case Decoder::Raw:
        return Media::DecodeRaw(bytes, {}, "image", frames);
    }
    return {};
}

// Under the budget an image decodes whole; over it, a decoder that can decode reduced does so, and
// one that cannot (or a file that cannot hold what its header claims) is refused without a frame.
enum class Outcome { Whole, Reduced, Refused };

struct BudgetCase {
    char const* name;
    Decoder decoder;
    std::function<void(QString const&)> make;
    Outcome outcome;
    char const* reason = "more than the decode budget of 8388608 bytes";
};

void PrintTo(BudgetCase const& c, std::ostream* out)
{
    *out << c.name;
}

QImage Deep(int width, int height)
{
    return TestSupport::QuadrantImage(width, height).convertToFormat(QImage::Format_RGBX64);
}

class DecodeBudget : public ::testing::TestWithParam<BudgetCase> {
protected:
    void SetUp() override
    {
        m_saved = Media::GetMaxDecodeBytes();
        Media::SetMaxDecodeBytes(Budget);
    }
    void TearDown() override { Media::SetMaxDecodeBytes(m_saved); }

private:
    std::uint64_t m_saved = 0;
};

} // namespace

TEST(DecodeBudgetDefault, Is512MebibytesForTheWholeProcess)
{
    EXPECT_EQ(Media::GetMaxDecodeBytes(), 512ull << 20);
}

TEST(DecodeBudgetDefault, CountsChannelsAndBytesPerSampleWithoutOverflow)
{
    EXPECT_NO_THROW(Media::CheckDecodeSize({8192, 16384, 4, 1}, "image"));
    EXPECT_THROW(Media::CheckDecodeSize({8192, 16384, 4, 2}, "image"), Core::CoreException);
    EXPECT_THROW(Media::CheckDecodeSize({0xFFFFFFFFull, 0xFFFFFFFFull, 4, 2}, "image"), Core::CoreException);
    EXPECT_THROW(Media::CheckDecodeSize({0, 10, 3, 1}, "image"), Core::CoreException);
}

// What passes the budget is decoded reduced, and the reduction is told to the caller, or refused
// from the header, before any frame is made; the same kind of image under the budget decodes whole.
TEST_P(DecodeBudget, ReducesOrRefusesWhatIsOverTheBudget)
{
    TestSupport::TempDir dir;
    auto const path = dir.File(GetParam().name);
    GetParam().make(path);
    SP<CountingFrames> frames(new CountingFrames);
    Media::TakeReducedDecode();

    if (GetParam().outcome != Outcome::Refused) {
        auto const frame = Decode(GetParam().decoder, Bytes(path), *frames);
        EXPECT_GT(frame->GetFrameInfo().width, 0u);
        EXPECT_EQ(Media::TakeReducedDecode(), GetParam().outcome == Outcome::Reduced);
        EXPECT_EQ(Media::GetDecodeBytesInFlight(), 0u) << "the decode keeps its share of the budget";
        return;
    }
    try {
        Decode(GetParam().decoder, Bytes(path), *frames);
        FAIL() << "decoded " << GetParam().name;
    } catch (Core::CoreException const& e) {
        EXPECT_NE(GetDescription(e).find(GetParam().reason), std::string::npos) << GetDescription(e);
    }
    EXPECT_EQ(frames->created.load(), 0);
    EXPECT_EQ(Media::GetDecodeBytesInFlight(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    EveryDecoder, DecodeBudget,
    ::testing::Values(
        BudgetCase{"small.jpg", Decoder::Jpeg,
                   [](QString const& p) { TestSupport::WriteImage(TestSupport::QuadrantImage(64, 64), p); },
                   Outcome::Whole},
        BudgetCase{"forged.jpg", Decoder::Jpeg,
                   [](QString const& p) {
                       TestSupport::WriteImage(TestSupport::QuadrantImage(64, 64), p);
                       TestSupport::PatchJpegSize(p, 4000, 4000);
                   },
                   Outcome::Refused, "too short for the 4000 x 4000 pixels"},
        BudgetCase{"progressive.jpg", Decoder::Jpeg,
                   [](QString const& p) { TestSupport::WriteLargeProgressiveJpeg(p, 512, 512); }, Outcome::Whole},
        // Its 24 MiB of DCT coefficients are held whatever the scale it is decoded at.
        BudgetCase{"largeProgressive.jpg", Decoder::Jpeg,
                   [](QString const& p) { TestSupport::WriteLargeProgressiveJpeg(p, 2048, 2048); }, Outcome::Refused,
                   "needs 24 MiB whatever the size it is shown at"},
        BudgetCase{"small.png", Decoder::Qt,
                   [](QString const& p) { TestSupport::WriteImage(TestSupport::QuadrantImage(64, 64), p, "PNG"); },
                   Outcome::Whole},
        BudgetCase{"forged.png", Decoder::Qt,
                   [](QString const& p) {
                       TestSupport::WriteImage(TestSupport::QuadrantImage(64, 64), p, "PNG");
                       TestSupport::PatchPngSize(p, 4000, 4000);
                   },
                   Outcome::Refused},
        // 1100 x 1100 pixels with their copies take more than the budget in 8 and in 16 bits a channel;
        // Qt's PNG reader would decode them whole before scaling, so they are refused.
        BudgetCase{"shallow.png", Decoder::Qt,
                   [](QString const& p) { TestSupport::WriteImage(TestSupport::QuadrantImage(1100, 1100), p, "PNG"); },
                   Outcome::Refused},
        BudgetCase{"deep.png", Decoder::Qt,
                   [](QString const& p) { TestSupport::WriteImage(Deep(1100, 1100), p, "PNG"); }, Outcome::Refused},
        BudgetCase{"small.tif", Decoder::Qt,
                   [](QString const& p) { TestSupport::WriteImage(TestSupport::QuadrantImage(64, 64), p, "TIFF"); },
                   Outcome::Whole},
        BudgetCase{"forged.tif", Decoder::Qt,
                   [](QString const& p) {
                       TestSupport::WriteImage(TestSupport::QuadrantImage(64, 64), p, "TIFF");
                       TestSupport::PatchTiffSize(p, 4000, 4000);
                   },
                   Outcome::Refused},
        BudgetCase{"deep.tif", Decoder::Qt,
                   [](QString const& p) { TestSupport::WriteImage(Deep(1100, 1100), p, "TIFF"); }, Outcome::Refused},
        BudgetCase{"small.bmp", Decoder::Qt,
                   [](QString const& p) { TestSupport::WriteImage(TestSupport::QuadrantImage(64, 64), p, "BMP"); },
                   Outcome::Whole},
        BudgetCase{"forged.bmp", Decoder::Qt,
                   [](QString const& p) {
                       TestSupport::WriteImage(TestSupport::QuadrantImage(64, 64), p, "BMP");
                       TestSupport::PatchBmpSize(p, 4000, 4000);
                   },
                   Outcome::Refused},
        BudgetCase{"small.webp", Decoder::Qt,
                   [](QString const& p) { TestSupport::WriteImage(TestSupport::QuadrantImage(64, 64), p, "WEBP", 80); },
                   Outcome::Whole},
        BudgetCase{"forged.webp", Decoder::Qt,
                   [](QString const& p) {
                       TestSupport::WriteImage(TestSupport::QuadrantImage(64, 64), p, "WEBP", 80);
                       TestSupport::PatchWebpSize(p, 4000, 4000);
                   },
                   Outcome::Refused},
        BudgetCase{"small.heic", Decoder::Heif,
                   [](QString const& p) { TestSupport::WriteHeic(TestSupport::QuadrantImage(128, 64), p, 1); },
                   Outcome::Whole},
        BudgetCase{"forged.heic", Decoder::Heif,
                   [](QString const& p) {
                       TestSupport::WriteHeic(TestSupport::QuadrantImage(128, 64), p, 1);
                       TestSupport::PatchHeicSize(p, 4000, 4000);
                   },
                   Outcome::Refused},
        BudgetCase{"small.dng", Decoder::Raw,
                   [](QString const& p) {
                       TestSupport::WriteAll(p, TestSupport::DngBytes(TestSupport::QuadrantImage(64, 32)));
                   },
                   Outcome::Whole},
        BudgetCase{"forged.dng", Decoder::Raw,
                   [](QString const& p) {
                       TestSupport::WriteAll(p, TestSupport::DngBytes(TestSupport::QuadrantImage(64, 32), 4000, 4000));
                   },
                   Outcome::Refused}),
    [](auto const& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '.', '_');
        return name;
    });

// A thumbnail asks for a small size, but Qt 5 decodes a PNG (a grey one among them) or a TIFF whole
// and scales afterwards: the decode is judged at the full size, and refused before any frame.
TEST(DecodeBudgetShared, AScaledQtReadIsJudgedAtTheFullSize)
{
    auto const saved = Media::GetMaxDecodeBytes();
    Media::SetMaxDecodeBytes(Budget);
    TestSupport::TempDir dir;
    auto const grey = TestSupport::QuadrantImage(1100, 1100).convertToFormat(QImage::Format_Grayscale8);
    for (char const* format : {"PNG", "TIFF"}) {
        auto const path = dir.File(QString("grey.") + format);
        TestSupport::WriteImage(grey, path, format);
        SP<CountingFrames> frames(new CountingFrames);
        try {
            Media::DecodeWithQt(Bytes(path), {64, 64}, "grey image", *frames);
            ADD_FAILURE() << "decoded the " << format << " scaled";
        } catch (Core::CoreException const& e) {
            EXPECT_NE(GetDescription(e).find("grey image: the image claims 1100 x 1100 pixels"), std::string::npos)
                << GetDescription(e);
        }
        EXPECT_EQ(frames->created.load(), 0) << format;
    }
    EXPECT_EQ(Media::GetDecodeBytesInFlight(), 0u);
    Media::SetMaxDecodeBytes(saved);
}

// 675 MB of pixels fit the default budget, but a file of a few hundred bytes cannot hold them.
TEST(JpegLength, AShortFileClaimingAHugeSizeGetsNoFrame)
{
    TestSupport::TempDir dir;
    auto const path = dir.File("forged.jpg");
    TestSupport::WriteImage(TestSupport::QuadrantImage(64, 64), path);
    TestSupport::PatchJpegSize(path, 15000, 15000);
    SP<CountingFrames> frames(new CountingFrames);

    try {
        Media::DecodeJpeg(Bytes(path), {}, "image", *frames);
        FAIL() << "decoded the forged file";
    } catch (Core::CoreException const& e) {
        EXPECT_NE(GetDescription(e).find("too short for the 15000 x 15000 pixels"), std::string::npos)
            << GetDescription(e);
    }
    EXPECT_EQ(frames->created.load(), 0);
}

TEST(JpegLength, AFlatPhotoOfFewBytesStillDecodes)
{
    TestSupport::TempDir dir;
    auto const path = dir.File("flat.jpg");
    QImage flat(2048, 2048, QImage::Format_RGB888);
    flat.fill(Qt::white);
    TestSupport::WriteImage(flat, path, "JPG", 10);
    SP<CountingFrames> frames(new CountingFrames);

    auto const frame = Media::DecodeJpeg(Bytes(path), {}, "image", *frames);

    EXPECT_EQ(frame->GetFrameInfo().width, 2048u);
}

// The budget is one for the whole process: a decode whose share does not fit beside the shares in
// flight waits until they are released, and then runs.
TEST(DecodeBudgetShared, ADecodeWaitsWhileOthersHoldTheBudget)
{
    auto const saved = Media::GetMaxDecodeBytes();
    Media::SetMaxDecodeBytes(Budget);
    std::atomic<bool> granted{false};
    std::future<void> second;
    {
        Media::DecodeReservation const first(6ull << 20, "first");
        second = std::async(std::launch::async, [&] {
            Media::DecodeReservation const share(4ull << 20, "second");
            granted = true;
        });
        EXPECT_EQ(second.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
        EXPECT_FALSE(granted.load());
    }
    EXPECT_EQ(second.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_TRUE(granted.load());
    EXPECT_EQ(Media::GetDecodeBytesInFlight(), 0u);
    EXPECT_THROW(Media::DecodeReservation(Budget + 1, "too much"), Core::CoreException);
    Media::SetMaxDecodeBytes(saved);
}

// The memory of freed photo-sized frames, kept for the next frames, is held beside the decodes: a decode
// granted gives back what of it does not fit beside the shares in flight and the frames alive.
TEST(DecodeBudgetShared, FreedFramesKeptForReuseAreGivenBackForADecode)
{
    auto const saved = Media::GetMaxDecodeBytes();
    Media::SetMaxDecodeBytes(Budget);
    Proc::TrimKeptFrames(0);
    // Two frames of 4.5 MiB alive at once, each kept in a block of three huge pages once freed.
    Conf::FrameInfo info;
    info.width = 1536;
    info.height = 1024;
    {
        auto const first = Proc::IFactoryDataVideo::Default()->CreateFrame(PIX_FMT_RGB24, info);
        auto const second = Proc::IFactoryDataVideo::Default()->CreateFrame(PIX_FMT_RGB24, info);
    }
    ASSERT_EQ(Proc::GetKeptFrameBytes(), 12ull << 20);
    {
        // 6 MiB are left beside the share: one block is given back, the other kept.
        Media::DecodeReservation const share(2ull << 20, "decode");
        EXPECT_EQ(Proc::GetKeptFrameBytes(), 6ull << 20);
    }
    {
        Media::DecodeReservation const share(7ull << 20, "decode");
        EXPECT_EQ(Proc::GetKeptFrameBytes(), 0u);
    }
    // A frame alive holds its memory as a decode does: beside it and a share of 2 MiB, nothing is kept.
    {
        auto const alive = Proc::IFactoryDataVideo::Default()->CreateFrame(PIX_FMT_RGB24, info);
        Proc::IFactoryDataVideo::Default()->CreateFrame(PIX_FMT_RGB24, info);
        ASSERT_EQ(Proc::GetKeptFrameBytes(), 6ull << 20);
        ASSERT_EQ(Proc::GetFrameBytesInUse(), 6ull << 20);
        Media::DecodeReservation const share(2ull << 20, "decode");
        EXPECT_EQ(Proc::GetKeptFrameBytes(), 0u);
    }
    EXPECT_EQ(Proc::GetFrameBytesInUse(), 0u);
    Media::SetMaxDecodeBytes(saved);
}

// A JPEG over the budget is decoded at a DCT scale that fits, smaller than asked when it must be.
TEST(DecodeBudgetShared, AJpegOverTheBudgetIsDecodedAtAScaleThatFits)
{
    auto const saved = Media::GetMaxDecodeBytes();
    Media::SetMaxDecodeBytes(Budget);
    TestSupport::TempDir dir;
    auto const path = dir.File("big.jpg");
    TestSupport::WriteImage(TestSupport::QuadrantImage(2000, 1000), path);
    SP<CountingFrames> frames(new CountingFrames);
    Media::TakeReducedDecode();

    auto const frame = Media::DecodeJpeg(Bytes(path), {}, "image", *frames);

    // 2000 x 1000 pixels take 7 bytes each with the converter's copy: 14 MB; half the sides fit.
    EXPECT_EQ(frame->GetFrameInfo().width, 1000u);
    EXPECT_EQ(frame->GetFrameInfo().height, 500u);
    EXPECT_TRUE(Media::TakeReducedDecode());
    Media::SetMaxDecodeBytes(saved);
}

// Beside fifteen threads that keep taking small shares for a few milliseconds each, a share of nearly
// the whole budget is granted once the shares asked before it are done, not after the small ones stop.
TEST(DecodeBudgetShared, ALargeShareIsGrantedInTheOrderAsked)
{
    ASSERT_EQ(Media::GetMaxDecodeBytes(), 512ull << 20);
    std::atomic<bool> stop{false};
    std::vector<std::thread> churners;
    for (int i = 0; i < 15; ++i)
        churners.emplace_back([&stop, i] {
            for (int round = 0; !stop.load(); ++round) {
                Media::DecodeReservation const share(3ull << 20, "small");
                std::this_thread::sleep_for(std::chrono::milliseconds(5 + (i * 7 + round * 3) % 21));
            }
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    auto const asked = std::chrono::steady_clock::now();
    auto large = std::async(std::launch::async, [] { Media::DecodeReservation const share(490ull << 20, "large"); });

    auto const status = large.wait_for(std::chrono::seconds(5));
    auto const waited =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - asked).count();
    stop = true;
    for (auto& churner : churners)
        churner.join();
    large.wait();
    std::printf("The 490 MiB share waited %lld ms\n", static_cast<long long>(waited));
    RecordProperty("large_share_wait_ms", std::to_string(waited));
    EXPECT_EQ(status, std::future_status::ready) << "not granted within 5 s beside the small shares";
    EXPECT_LT(waited, 1000);
    EXPECT_EQ(Media::GetDecodeBytesInFlight(), 0u);
}

// libheif decodes a HEIC whole whatever size is asked: a small size is read from the thumbnail the file
// carries when it covers the size, else averaged down from the decode by 2, 4 or 8 to the smallest
// that still covers it; the full size is asked for without one.
TEST(HeifWantedSize, ASmallSizeComesFromTheThumbnailOrIsAveragedDown)
{
    struct Case {
        char const* name;
        int thumbnailSide;
        Media::WantedSize wanted;
        std::uint32_t width;
        std::uint32_t height;
    };
    TestSupport::TempDir dir;
    // The quadrants' colours, far from their edges, survive any of these reductions.
    auto const colourAt = [](Proc::IDataVideo const& frame, double fx, double fy) {
        auto const info = frame.GetFrameInfo();
        auto const plane = frame.GetPlane(0);
        auto const* p = plane.GetOffsetPtr(static_cast<int>(info.width * fx), static_cast<int>(info.height * fy));
        return std::vector<int>{p[0], p[1], p[2]};
    };
    auto const near = [](std::vector<int> const& a, std::vector<int> const& b) {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (std::abs(a[i] - b[i]) > 12)
                return false;
        return true;
    };
    for (auto const& c : {Case{"thumbnail", 160, {64, 64}, 160, 80}, Case{"noThumbnail", 0, {64, 64}, 128, 64},
                          Case{"thumbnailTooSmall", 160, {300, 150}, 512, 256}, Case{"full", 160, {}, 1024, 512}}) {
        auto const path = dir.File(QString(c.name) + ".heic");
        TestSupport::WriteHeic(TestSupport::QuadrantImage(1024, 512), path, 1, {}, c.thumbnailSide);
        SP<CountingFrames> frames(new CountingFrames);
        Media::TakeReducedDecode();

        auto const frame = Media::DecodeHeif(Bytes(path), c.wanted, "image", *frames);

        EXPECT_EQ(frame->GetFrameInfo().width, c.width) << c.name;
        EXPECT_EQ(frame->GetFrameInfo().height, c.height) << c.name;
        EXPECT_FALSE(Media::TakeReducedDecode()) << c.name << ": a size asked for is not a reduction";
        auto const whole = Media::DecodeHeif(Bytes(path), {}, "image", *frames);
        for (auto const& [fx, fy] : {std::pair{0.25, 0.25}, std::pair{0.75, 0.25}, std::pair{0.25, 0.75}})
            EXPECT_TRUE(near(colourAt(*frame, fx, fy), colourAt(*whole, fx, fy)))
                << c.name << " at " << fx << ", " << fy;
    }
}

// LibRaw reads a RAW file itself: the photo is developed as from the file's bytes in memory, and a file
// whose header claims more than the budget is refused with its size.
TEST(RawFile, IsDevelopedAsFromItsBytesAndRefusedForItsSize)
{
    TestSupport::TempDir dir;
    auto const small = dir.File("small.dng");
    TestSupport::WriteAll(small, TestSupport::DngBytes(TestSupport::QuadrantImage(64, 32)));
    SP<CountingFrames> frames(new CountingFrames);

    auto const fromFile = Media::DecodeRawFile(small.toStdString(), {}, "image", *frames);
    auto const fromBytes = Media::DecodeRaw(Bytes(small), {}, "image", *frames);

    ASSERT_EQ(fromFile->GetFrameInfo().width, fromBytes->GetFrameInfo().width);
    ASSERT_EQ(fromFile->GetFrameInfo().height, fromBytes->GetFrameInfo().height);
    auto const a = fromFile->GetPlane(0);
    auto const b = fromBytes->GetPlane(0);
    for (int y = 0; y < a.rows; ++y)
        EXPECT_EQ(std::memcmp(a.data + y * a.stride, b.data + y * b.stride, a.rowBytes), 0) << "row " << y;

    auto const saved = Media::GetMaxDecodeBytes();
    Media::SetMaxDecodeBytes(Budget);
    auto const forged = dir.File("forged.dng");
    TestSupport::WriteAll(forged, TestSupport::DngBytes(TestSupport::QuadrantImage(64, 32), 4000, 4000));
    try {
        Media::DecodeRawFile(forged.toStdString(), {}, "image", *frames);
        ADD_FAILURE() << "developed the forged file";
    } catch (Core::CoreException const& e) {
        auto const* size = boost::get_error_info<Media::TagRefusedSize>(e);
        ASSERT_NE(size, nullptr) << GetDescription(e);
        EXPECT_EQ(size->width, 4000u);
    }
    Media::SetMaxDecodeBytes(saved);
}

namespace {

// What the decode worker printed: its resident memory before the decodes, its peak, and the largest
// share of the budget one decode held, in MiB.
struct Measured {
    std::string output;
    long beforeMiB = -1;
    long peakMiB = -1;
    long shareMiB = -1;
};

long PrintedMiB(std::string const& output, std::string const& key)
{
    auto const at = output.rfind(key + " ");
    return at == std::string::npos ? -1 : std::stol(output.substr(at + key.size() + 1)) / 1024;
}

Measured DecodeInWorker(char const* decoder, int threads, QString const& path, std::string const& wanted)
{
    std::vector<std::string> arguments{HASTREL_DECODE_WORKER, decoder, std::to_string(threads), path.toStdString()};
    if (!wanted.empty())
        arguments.push_back(wanted);
    auto const child = TestSupport::RunChild(arguments);
    EXPECT_TRUE(child.EndedWell()) << child.output;
    return {child.output, PrintedMiB(child.output, "resident_before_kib"),
            PrintedMiB(child.output, "peak_resident_kib"), PrintedMiB(child.output, "largest_share_kib")};
}

struct CostCase {
    char const* name;
    char const* decoder;
    std::function<void(QString const&)> make;
    // The size wanted, as a tile's thumbnail asks for it; empty for the full size.
    char const* wanted = "";
};

void PrintTo(CostCase const& c, std::ostream* out)
{
    *out << c.name;
}

class DecodeCost : public ::testing::TestWithParam<CostCase> {};

} // namespace

// A decode's share of the budget covers what the process really holds for it (measured in a process of its
// own: the peak over the memory it held before), and the same photo decoded on four threads at once
// holds no more than the whole budget together, since each waits until its share fits beside the others.
TEST_P(DecodeCost, TheShareCoversWhatTheDecodeHoldsAndDecodesAtOnceStayWithinTheBudget)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers' shadow memory and quarantine raise the peak for reasons of their own";
#endif
    TestSupport::TempDir dir;
    auto const path = dir.File(GetParam().name);
    GetParam().make(path);

    auto const one = DecodeInWorker(GetParam().decoder, 1, path, GetParam().wanted);
    ASSERT_NE(one.output.find("decoded "), std::string::npos) << one.output;
    ASSERT_GE(one.beforeMiB, 0) << one.output;
    std::printf("%s: one decode holds %ld MiB, its share %ld MiB\n", GetParam().name, one.peakMiB - one.beforeMiB,
                one.shareMiB);
    RecordProperty("held_MiB", std::to_string(one.peakMiB - one.beforeMiB));
    RecordProperty("share_MiB", std::to_string(one.shareMiB));
    EXPECT_LE(one.peakMiB - one.beforeMiB, one.shareMiB) << one.output;

    auto const four = DecodeInWorker(GetParam().decoder, 4, path, GetParam().wanted);
    int decoded = 0;
    for (auto at = four.output.find("decoded "); at != std::string::npos; at = four.output.find("decoded ", at + 1))
        ++decoded;
    ASSERT_EQ(decoded, 4) << four.output;
    long const budgetMiB = static_cast<long>(Media::GetMaxDecodeBytes() >> 20);
    std::printf("%s: four decodes at once hold %ld MiB, the budget %ld MiB\n", GetParam().name,
                four.peakMiB - four.beforeMiB, budgetMiB);
    RecordProperty("four_held_MiB", std::to_string(four.peakMiB - four.beforeMiB));
    EXPECT_LE(four.peakMiB - four.beforeMiB, budgetMiB) << four.output;
}

INSTANTIATE_TEST_SUITE_P(
    Photos, DecodeCost,
    ::testing::Values(
        CostCase{"heic12.heic", "heif",
                 [](QString const& path) { TestSupport::WriteHeic(TestSupport::QuadrantImage(4000, 3000), path, 1); }},
        CostCase{"heic25.heic", "heif",
                 [](QString const& path) { TestSupport::WriteHeic(TestSupport::QuadrantImage(5000, 5000), path, 1); }},
        CostCase{"heic12Thumbnail.heic", "heif",
                 [](QString const& path) { TestSupport::WriteHeic(TestSupport::QuadrantImage(4000, 3000), path, 1); },
                 "320x320"},
        CostCase{"dng12.dng", "raw",
                 [](QString const& path) {
                     TestSupport::WriteAll(path, TestSupport::DngBytes(TestSupport::QuadrantImage(4000, 3000)));
                 }},
        CostCase{"dng12Thumbnail.dng", "raw",
                 [](QString const& path) {
                     TestSupport::WriteAll(path, TestSupport::DngBytes(TestSupport::QuadrantImage(4000, 3000)));
                 },
                 "320x320"}),
    [](auto const& info) {
        std::string name = info.param.name;
        return name.substr(0, name.find('.'));
    });
