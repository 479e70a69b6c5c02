/*
 * Turns the user's resize choice into settings for each photo. Get shows the dialog and FromParam
 * wraps its answer in a function that is run later with a drawer. That function reads the photo's
 * own size, has CalculateDstSize work out the pixels, and checks the result before it builds the
 * package. Sides are converted between units through two function tables indexed by the unit.
 * Sizes that cannot be used raise ResizeException.
 */
#include "BriskenUI/UI/Batch/ResizeSettingsCreator.h"

#include "BriskenResize/ResizeDialog.h"

#include "Crestal/IStatisticsEventHandler.h"
#include "Crestal/ResizeSettings.h"
#include "Fenwarp/IFormatCodecVideo.h"
#include "Quolm/Application.h"
#include "Velmora/Exception.h"
#include "Wendrik/DecodeLimits.h"

#include <array>
#include <limits>

namespace Kelvor::Brisken {
namespace {

using UnitFunction = double (*)(double value, int size, double resolution);

// FromCm and ToCm must use the same factor, so that a length converted to centimetres and back
// keeps its value.
double const C = 2.5400000025908; // centimetres per inch

double FromPixels(double value, int, double)
{
    return value;
}
double FromPercents(double value, int size, double)
{
    return value * size / 100;
}
// For example, 10 cm at a resolution of 300 gives about 1181.1, which Trunc makes 1181 pixels.
double FromCm(double value, int, double resolution)
{
    return value * resolution / C;
}
double FromInches(double value, int, double resolution)
{
    return value * resolution;
}
double ToPixels(double value, int, double)
{
    return value;
}
double ToPercents(double value, int size, double)
{
    return value * 100 / size;
}
double ToCm(double value, int, double resolution)
{
    return value * C / resolution;
}
double ToInches(double value, int, double resolution)
{
    return value / resolution;
}

// Indexed by the numeric value of SizeUOM, so both tables must list pixels, percent, centimetres
// and inches in the order of the enumerators.
std::array<UnitFunction, 4> const g_fromUOMFunctions{&FromPixels, &FromPercents, &FromCm, &FromInches};
std::array<UnitFunction, 4> const g_toUOMFunctions{&ToPixels, &ToPercents, &ToCm, &ToInches};

class ResizeException : public Exception {};

// Rounds down and keeps the cast defined: negative values become 0 and values too large for 64
// bits become the maximum.
std::uint64_t Trunc(double value)
{
    if (!(value >= 0)) // also NaN
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<std::uint64_t>::max()))
        return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(value);
}

UnitFunction Unit(std::array<UnitFunction, 4> const& table, Crestal::ResizeSettings::SizeUOM unit)
{
    auto const index = static_cast<std::size_t>(unit);
    if (index >= table.size())
        VELMORA_THROW(ResizeException, "Unknown unit of size " + std::to_string(index));
    return table[index];
}

// Keeps the photo's proportions: the side that follows is computed from the other.
std::uint64_t Follow(std::uint64_t given, std::uint32_t givenSource, std::uint32_t followingSource)
{
    return Trunc(static_cast<double>(given * followingSource) / givenSource);
}

// A side the user left open becomes an empty text. A given side is reported as entered, in its own
// unit, not as computed pixels.
std::string SideText(std::pair<bool, unsigned int> const& side)
{
    return side.first ? std::to_string(side.second) : std::string();
}

// A side can round down to 0: 1 percent of 50 pixels is 0.5, which Trunc makes 0, and that is
// refused here.
int ToResizerSide(std::uint64_t value)
{
    if (value == 0)
        VELMORA_THROW(ResizeException, "The resize leaves the photo without pixels");
    if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
        VELMORA_THROW(ResizeException, "The resized photo would be too large");
    return static_cast<int>(value);
}

// The resized photo is made whole in memory, four bytes a pixel at its widest, before it is encoded:
// a target that would take more than the decode budget is refused before any pixel is made.
void CheckOutputSize(std::uint64_t width, std::uint64_t height)
{
    // Widened before multiplying, so the product is not cut to 64 bits. For example, 20000 x 10000
    // pixels need 800,000,000 bytes, about 762 MiB.
    auto const bytes = static_cast<unsigned __int128>(width) * height * 4;
    auto const budget = Media::GetMaxDecodeBytes();
    if (bytes > budget)
        VELMORA_THROW(ResizeException, "The resized photo would be " + std::to_string(width) + " x " +
                                           std::to_string(height) + " pixels, more than the " +
                                           std::to_string(budget >> 20) + " MiB one image may take in memory");
}

} // namespace

std::pair<std::uint64_t, std::uint64_t> ResizeSettingsCreator::CalculateDstSize(std::uint32_t W, std::uint32_t H,
                                                                                BriskenResize::ResizeParam const& p)
{
    if (W == 0 || H == 0)
        VELMORA_THROW(ResizeException, "The photo has no size to resize from");
    if (!p.width.first && !p.height.first)
        VELMORA_THROW(ResizeException, "The resize gives neither a width nor a height");
    auto const from = Unit(g_fromUOMFunctions, p.unit);
    auto const to = Unit(g_toUOMFunctions, p.unit);
    // The unit functions take an int, so larger source sides are capped instead of turning
    // negative.
    auto const w32 = static_cast<int>(std::min<std::uint32_t>(W, std::numeric_limits<int>::max()));
    auto const h32 = static_cast<int>(std::min<std::uint32_t>(H, std::numeric_limits<int>::max()));
    std::uint64_t A = p.width.second;
    std::uint64_t B = p.height.second;
    bool const landscape = W >= H;
    if (p.width.first && p.height.first) {
        // A square counts as landscape. A 4000 x 3000 photo with 600 x 800 entered has its sides
        // swapped to 800 x 600.
        if (p.keepOrientation && landscape != (A >= B))
            std::swap(A, B);
        std::uint64_t w = Trunc(from(static_cast<double>(A), w32, p.resolution));
        std::uint64_t h = Trunc(from(static_cast<double>(B), h32, p.resolution));
        if (p.keepRatio) {
            // Compares w / W with h / H without dividing; the smaller scale wins, so the result
            // fits inside the given box. A 4000 x 3000 photo in 800 x 800: 2,400,000 is less than
            // 3,200,000, so w stays 800 and h becomes 600.
            if (w * H < h * W)
                h = Follow(w, W, H);
            else
                w = Follow(h, H, W);
        }
        return {w, h};
    }
    bool widthFollows = !p.width.first;
    // The open side takes the photo's own size, converted to the entered unit so that the
    // orientation test below compares like with like.
    if (p.width.first)
        B = Trunc(to(static_cast<double>(H), h32, p.resolution));
    else
        A = Trunc(to(static_cast<double>(W), w32, p.resolution));
    if (p.keepOrientation && landscape != (A >= B)) {
        std::swap(A, B);
        // After the swap the entered number sits on the other side, so the following side changes
        // too. A 4000 x 3000 photo with only width 800: A = 800 and B = 3000 are swapped, h
        // becomes 800 and w follows as 1066.
        widthFollows = p.width.first;
    }
    std::uint64_t w = Trunc(from(static_cast<double>(A), w32, p.resolution));
    std::uint64_t h = Trunc(from(static_cast<double>(B), h32, p.resolution));
    if (p.keepRatio) {
        if (widthFollows)
            w = Follow(h, H, W);
        else
            h = Follow(w, W, H);
    }
    return {w, h};
}

SettingsCreator ResizeSettingsCreator::FromParam(BriskenResize::ResizeParam const& param)
{
    // The parameters are captured by value because the function outlives the dialog they came
    // from. Sizes are computed per photo, so 50 percent gives each its own result, and exceptions
    // arise when the function runs, not in FromParam.
    return [param](SP<Crestal::ICrestalDrawer> const& drawer) {
        auto const info = drawer->GetFrameInfo(-1);
        auto const [w, h] = CalculateDstSize(info.width, info.height, param);
        Proc::SettingsResizer resizer;
        // Both sides pass the int limit before CheckOutputSize multiplies them.
        resizer.width = ToResizerSide(w);
        resizer.height = ToResizerSide(h);
        CheckOutputSize(w, h);
        resizer.aspectNumerator = 1;
        resizer.aspectDenominator = 1;
        resizer.mode = 2;
        SP<Crestal::ResizeSettings> settings(new Crestal::ResizeSettings(resizer));
        settings->resolution = param.resolution;
        settings->unit = param.unit;
        Crestal::EffectsSettings package;
        package.settings.push_back(settings);
        package.statistic.name = Crestal::IStatisticsEventHandler::NAME_RESIZE;
        package.statistic.accumulate = false;
        package.statistic.AddSetting(Conf::IFormatCodecVideo::TAG_WIDTH, SideText(param.width));
        package.statistic.AddSetting(Conf::IFormatCodecVideo::TAG_HEIGHT, SideText(param.height));
        return package;
    };
}

SettingsCreator ResizeSettingsCreator::Get(Conf::FrameInfo const& frameInfo)
{
    BriskenResize::ResizeDialog dialog(frameInfo, App::Application::GetMainWindow());
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return FromParam(dialog.GetResizeParam());
}

} // namespace Kelvor::Brisken
