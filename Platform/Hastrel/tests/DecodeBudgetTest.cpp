#include "Hastrel/ImageDecoders.h"

#include "Trivane/IDataVideo.h"
#include "Velmora/Exception.h"
#include "Wendrik/DecodeLimits.h"

#include "TestSupport/DngMaker.h"
#include "TestSupport/HeicMaker.h"
#include "TestSupport/PhotoMaker.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>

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
        return Media::DecodeHeif(bytes, "image", frames);
    case Decoder::Raw:
        return Media::DecodeRaw(bytes, {}, "image", frames);
    }
    return {};
}

struct BudgetCase {
    char const* name;
    Decoder decoder;
    std::function<void(QString const&)> make;
    bool refused;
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

TEST(DecodeBudgetDefault, IsOneGibibyte)
{
    EXPECT_EQ(Media::GetMaxDecodeBytes(), 1ull << 30);
}

TEST(DecodeBudgetDefault, CountsChannelsAndBytesPerSampleWithoutOverflow)
{
    EXPECT_NO_THROW(Media::CheckDecodeSize({16384, 16384, 4, 1}, "image"));
    EXPECT_THROW(Media::CheckDecodeSize({16384, 16384, 4, 2}, "image"), Core::CoreException);
    EXPECT_THROW(Media::CheckDecodeSize({0xFFFFFFFFull, 0xFFFFFFFFull, 4, 2}, "image"), Core::CoreException);
    EXPECT_THROW(Media::CheckDecodeSize({0, 10, 3, 1}, "image"), Core::CoreException);
}

// A header that claims more than the budget is refused with the budget named, before any frame is
// made; the same kind of image under the budget decodes.
TEST_P(DecodeBudget, RefusesFromTheHeaderWhatIsOverTheBudget)
{
    TestSupport::TempDir dir;
    auto const path = dir.File(GetParam().name);
    GetParam().make(path);
    SP<CountingFrames> frames(new CountingFrames);

    if (!GetParam().refused) {
        auto const frame = Decode(GetParam().decoder, Bytes(path), *frames);
        EXPECT_GT(frame->GetFrameInfo().width, 0u);
        return;
    }
    try {
        Decode(GetParam().decoder, Bytes(path), *frames);
        FAIL() << "decoded " << GetParam().name;
    } catch (Core::CoreException const& e) {
        EXPECT_NE(GetDescription(e).find("more than the decode budget of 8388608 bytes"), std::string::npos)
            << GetDescription(e);
    }
    EXPECT_EQ(frames->created.load(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    EveryDecoder, DecodeBudget,
    ::testing::Values(
        BudgetCase{"small.jpg", Decoder::Jpeg,
                   [](QString const& p) { TestSupport::WriteImage(TestSupport::QuadrantImage(64, 64), p); }, false},
        BudgetCase{"forged.jpg", Decoder::Jpeg,
                   [](QString const& p) {
                       TestSupport::WriteImage(TestSupport::QuadrantImage(64, 64), p);
                       TestSupport::PatchJpegSize(p, 4000, 4000);
                   },
                   true},
        BudgetCase{"small.png", Decoder::Qt,
                   [](QString const& p) { TestSupport::WriteImage(TestSupport::QuadrantImage(64, 64), p, "PNG"); },
                   false},
        BudgetCase{"forged.png", Decoder::Qt,
                   [](QString const& p) {
                       TestSupport::WriteImage(TestSupport::QuadrantImage(64, 64), p, "PNG");
                       TestSupport::PatchPngSize(p, 4000, 4000);
                   },
                   true},
        // 1100 x 1100 pixels take 4.8 MB in 8 bits and 9.7 MB in 16 bits a channel.
        BudgetCase{"shallow.png", Decoder::Qt,
                   [](QString const& p) { TestSupport::WriteImage(TestSupport::QuadrantImage(1100, 1100), p, "PNG"); },
                   false},
        BudgetCase{"deep.png", Decoder::Qt,
                   [](QString const& p) { TestSupport::WriteImage(Deep(1100, 1100), p, "PNG"); }, true},
        BudgetCase{"small.tif", Decoder::Qt,
                   [](QString const& p) { TestSupport::WriteImage(TestSupport::QuadrantImage(64, 64), p, "TIFF"); },
                   false},
        BudgetCase{"forged.tif", Decoder::Qt,
                   [](QString const& p) {
                       TestSupport::WriteImage(TestSupport::QuadrantImage(64, 64), p, "TIFF");
                       TestSupport::PatchTiffSize(p, 4000, 4000);
                   },
                   true},
        BudgetCase{"deep.tif", Decoder::Qt,
                   [](QString const& p) { TestSupport::WriteImage(Deep(1100, 1100), p, "TIFF"); }, true},
        BudgetCase{"small.bmp", Decoder::Qt,
                   [](QString const& p) { TestSupport::WriteImage(TestSupport::QuadrantImage(64, 64), p, "BMP"); },
                   false},
        BudgetCase{"forged.bmp", Decoder::Qt,
                   [](QString const& p) {
                       TestSupport::WriteImage(TestSupport::QuadrantImage(64, 64), p, "BMP");
                       TestSupport::PatchBmpSize(p, 4000, 4000);
                   },
                   true},
        BudgetCase{"small.webp", Decoder::Qt,
                   [](QString const& p) { TestSupport::WriteImage(TestSupport::QuadrantImage(64, 64), p, "WEBP", 80); },
                   false},
        BudgetCase{"forged.webp", Decoder::Qt,
                   [](QString const& p) {
                       TestSupport::WriteImage(TestSupport::QuadrantImage(64, 64), p, "WEBP", 80);
                       TestSupport::PatchWebpSize(p, 4000, 4000);
                   },
                   true},
        BudgetCase{"small.heic", Decoder::Heif,
                   [](QString const& p) { TestSupport::WriteHeic(TestSupport::QuadrantImage(128, 64), p, 1); }, false},
        BudgetCase{"forged.heic", Decoder::Heif,
                   [](QString const& p) {
                       TestSupport::WriteHeic(TestSupport::QuadrantImage(128, 64), p, 1);
                       TestSupport::PatchHeicSize(p, 4000, 4000);
                   },
                   true},
        BudgetCase{"small.dng", Decoder::Raw,
                   [](QString const& p) {
                       TestSupport::WriteAll(p, TestSupport::DngBytes(TestSupport::QuadrantImage(64, 32)));
                   },
                   false},
        BudgetCase{"forged.dng", Decoder::Raw,
                   [](QString const& p) {
                       TestSupport::WriteAll(p, TestSupport::DngBytes(TestSupport::QuadrantImage(64, 32), 4000, 4000));
                   },
                   true}),
    [](auto const& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '.', '_');
        return name;
    });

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
