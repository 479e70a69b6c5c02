/*
 * Turns the fractional placement of a mask into coordinates centred on the shape and scaled by its
 * half-axes, and uses them to tell whether a frame is wholly covered. GetNormalizer does the
 * geometry; IsForegroundOnly feeds it the corners of a unit frame.
 */
#include "Dialmora/SettingsEffectShapeMask.h"

#include <algorithm>
#include <cmath>

namespace Kelvor::Proc {

const std::string SettingsEffectShapeMask::CLASS_ID = ClassIdentifiers::SHAPE_MASK;

namespace {

constexpr double PI = 3.141592653589793;

} // namespace

bool pair_abs_check(std::pair<double, double> const& value)
{
    return std::abs(value.first) <= 0.5 && std::abs(value.second) <= 0.5;
}

SettingsEffectShapeMask::SettingsEffectShapeMask()
{}

bool SettingsEffectShapeMask::operator==(SettingsEffectShapeMask const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.shape == b.shape && a.featherMode == b.featherMode && a.foreground == b.foreground &&
           a.background == b.background && Near(a.centerX, b.centerX) && Near(a.centerY, b.centerY) &&
           Near(a.width, b.width) && Near(a.height, b.height) && Near(a.feather, b.feather) && Near(a.angle, b.angle) &&
           Near(a.innerSlope, b.innerSlope) && Near(a.outerSlope, b.outerSlope);
}

// A 200 x 100 frame with the default ellipse gives the centre (100, 50) and half-axes 50 and 25,
// so pixel (150, 50) maps to (1, 0).
std::function<SettingsEffectShapeMask::Coordinates(SettingsEffectShapeMask::Coordinates const&)>
SettingsEffectShapeMask::GetNormalizer(Coordinates const& frameSize) const
{
    double const w = frameSize.first;
    double const h = frameSize.second;
    double const cx = centerX * w;
    double const cy = centerY * h;
    double const side = std::min(w, h);
    double const hx = IsWidthOnly() ? side * width * 0.5 : w * width * 0.5;
    double const hy = IsWidthOnly() ? side * width * 0.5 : h * height * 0.5;
    double const a = angle * PI / 180;
    double const s = std::sin(a);
    double const k = std::cos(a);
    // The lambda copies the computed locals and not the object, so it stays valid, with the old
    // values, after the settings change or are destroyed.
    return [=](Coordinates const& p) {
        double const dx = p.first - cx;
        double const dy = p.second - cy;
        return Coordinates((k * dx + s * dy) / hx, (k * dy - s * dx) / hy);
    };
}

bool SettingsEffectShapeMask::IsForegroundOnly() const
{
    if (foreground == background)
        return true;
    // On the unit frame, a rectangle of width 2 has half-axis 1 and its corners land at 0.5, just
    // inside; width 1.9 puts them at about 0.526, outside.
    auto const normalize = GetNormalizer({1.0, 1.0});
    bool allInside = true;
    for (Coordinates const& corner : {Coordinates(0, 0), Coordinates(1, 0), Coordinates(0, 1), Coordinates(1, 1)}) {
        auto const uv = normalize(corner);
        switch (shape) {
        case 0:
        case 1:
            allInside = allInside && std::sqrt(uv.first * uv.first + uv.second * uv.second) <= 1;
            break;
        case 2:
        case 3:
            allInside = allInside && pair_abs_check(uv);
            break;
        default:
            return false;
        }
    }
    return allInside;
}

bool SettingsEffectShapeMask::IsBackgroundOnly() const
{
    // Equal mask values make this true together with IsForegroundOnly, since inside and outside
    // then look the same.
    return foreground == background || width <= 1e-5 || height <= 1e-5;
}

} // namespace Kelvor::Proc
