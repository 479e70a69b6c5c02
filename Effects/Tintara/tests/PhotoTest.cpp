/*
 * Applies colour effects to a real photograph and checks properties of the result, such as its
 * mean channel values, and not stored reference pictures. The fixture loads the portrait anew for
 * each test, Apply runs one effect on it, and the helpers compare the packed bytes of photo and
 * result. The comparisons rely on an effect leaving the frame behind m_photo as it was.
 */
#include "TintaraFixture.h"

#include "Dialmora/SettingsEffectAutoEnhance.h"
#include "Dialmora/SettingsEffectBlackWhite.h"
#include "Dialmora/SettingsEffectHistogram.h"
#include "Dialmora/SettingsEffectTintTemperature.h"
#include "Zandry/PixelConversion.h"

#include <QImage>

#include <cmath>
#include <set>

namespace Kelvor::Proc {
namespace {

using namespace Testing;

// Serves the failure message only; the photo itself is loaded through SkimagePhoto.
char const* const PORTRAIT = "/usr/lib/python3/dist-packages/skimage/data/astronaut.png";

// The portrait as a frame of three bytes a pixel, red first.
SP<IDataVideo> Portrait()
{
    return SkimagePhoto("astronaut.png");
}

// The pointer is taken by value: Process may put another frame into this local copy, which is then
// returned, while the caller's pointer still refers to the original.
SP<IDataVideo> Apply(Settings const& settings, SP<IDataVideo> frame)
{
    auto effect = OneInput(settings.GetClassId());
    effect->SetSettings(settings);
    effect->Process(frame);
    return frame;
}

class PhotoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_photo = Portrait();
        // A fatal failure in SetUp keeps the test body from running on a null frame.
        ASSERT_TRUE(m_photo) << PORTRAIT << " (python3-skimage) cannot be read";
    }
    SP<IDataVideo> m_photo;
};

TEST_F(PhotoTest, BlackAndWhiteIsDarkExactlyWhereTheLumaIsBelowTheThreshold)
{
    auto const out = Apply(SettingsEffectBlackWhite(), m_photo);
    ASSERT_EQ(out->GetPixelFormat(), PIX_FMT_RGB24);
    auto const in = PlaneBytes(m_photo);
    auto const bytes = PlaneBytes(out);
    std::set<std::uint32_t> colours;
    std::size_t mismatches = 0;
    for (std::size_t p = 0; p + 2 < bytes.size(); p += 3) {
        colours.insert(bytes[p] << 16 | bytes[p + 1] << 8 | bytes[p + 2]);
        // The luma is rounded before it is compared: (200, 100, 50) gives 124.2, so 124 and dark,
        // while 127.5 rounds to 128 and is bright.
        bool const dark = std::round(0.299 * in[p] + 0.587 * in[p + 1] + 0.114 * in[p + 2]) < 128;
        mismatches += dark != (bytes[p] == 0);
    }
    // Comparing whole sets demands that both colours occur, so a result of a single colour fails
    // too.
    EXPECT_EQ(colours, (std::set<std::uint32_t>{0x000000, 0xffffff}));
    EXPECT_EQ(mismatches, 0u);
}

double Mean(std::vector<std::uint8_t> const& bytes, int channel)
{
    double sum = 0;
    // Starts at the channel's offset and steps a whole pixel, three bytes, at a time.
    for (std::size_t p = static_cast<std::size_t>(channel); p < bytes.size(); p += 3)
        sum += bytes[p];
    return sum / (bytes.size() / 3.0);
}

TEST_F(PhotoTest, AWarmerTemperatureRaisesTheRedAndLowersTheBlue)
{
    SettingsEffectTintTemperature s;
    s.temperature = 20;
    auto const out = Apply(s, m_photo);
    ASSERT_EQ(out->GetPixelFormat(), PIX_FMT_RGB24);
    auto const before = PlaneBytes(m_photo);
    auto const after = PlaneBytes(out);
    EXPECT_GT(Mean(after, 0), Mean(before, 0) + 5);
    EXPECT_LT(Mean(after, 2), Mean(before, 2) - 5);
}

TEST_F(PhotoTest, TheHistogramIsASmallPicture)
{
    auto const out = Apply(SettingsEffectHistogram(), m_photo);
    EXPECT_EQ(out->GetPixelFormat(), PIX_FMT_RGBA);
    EXPECT_EQ(out->GetFrameInfo().width, 256u);
    EXPECT_EQ(out->GetFrameInfo().height, 62u);
}

// Both frames need the same size and pixel format, since bytes are paired by index and the length
// is taken from the first. The subtraction is done in int, so its sign survives until abs.
double MeanDifference(SP<IDataVideo> const& a, SP<IDataVideo> const& b)
{
    auto const x = PlaneBytes(a);
    auto const y = PlaneBytes(b);
    double sum = 0;
    for (std::size_t i = 0; i < x.size(); ++i)
        sum += std::abs(x[i] - y[i]);
    return sum / x.size();
}

TEST_F(PhotoTest, AutoEnhanceAtHalfStrengthChangesAboutHalfAsMuch)
{
    auto const half = Apply(SettingsEffectAutoEnhance(50.0), m_photo);
    EXPECT_EQ(half->GetPixelFormat(), PIX_FMT_RGB24);
    EXPECT_EQ(half->GetFrameInfo().width, m_photo->GetFrameInfo().width);
    EXPECT_EQ(half->GetFrameInfo().height, m_photo->GetFrameInfo().height);
    // The bytes can be compared with the photo's only in the same format, so the full-strength
    // result is converted first.
    auto const full = ConvertPixelFormat(SP<IDataVideo const>(Apply(SettingsEffectAutoEnhance(100.0), m_photo)),
                                         PIX_FMT_RGB24, Color::Black(), *IFactoryDataVideo::Default());
    double const ratio = MeanDifference(half, m_photo) / MeanDifference(full, m_photo);
    // Makes sure that the full effect is noticeable; otherwise the ratio would be a quotient of
    // two tiny numbers.
    EXPECT_GT(MeanDifference(full, m_photo), 3.0);
    EXPECT_GE(ratio, 0.4);
    EXPECT_LE(ratio, 0.6);
}

} // namespace
} // namespace Kelvor::Proc
