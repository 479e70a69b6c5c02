#pragma once

#include "Dialmora/ClassIdentifiers.h"

#include "Trivane/SettingsBase.h"
#include <cstdint>
#include <functional>
#include <utility>

#include <string>

namespace Kelvor::Proc {

// Settings of the shape mask: a circle (0), ellipse (1), square (2) or rectangle (3) placed by fractions
// of the frame, with the mask values inside and outside and the transition between them.
class SettingsEffectShapeMask : public SettingsBase<SettingsEffectShapeMask> {
public:
    static const std::string CLASS_ID;

    using Coordinates = std::pair<double, double>;

    SettingsEffectShapeMask();

    bool operator==(SettingsEffectShapeMask const& other) const;

    // Maps a pixel position of a frame of that size (width, height) to the mask's own coordinates,
    // in which the shape's edge lies at distance 1 (circle, ellipse) or 0.5 (square, rectangle).
    std::function<Coordinates(Coordinates const&)> GetNormalizer(Coordinates const& frameSize) const;
    // The whole frame lies inside the shape.
    bool IsForegroundOnly() const;
    // Nothing of the frame lies inside the shape.
    bool IsBackgroundOnly() const;
    // Circles and squares take both half-axes from the width and the smaller frame side.
    bool IsWidthOnly() const { return shape == 0 || shape == 2; }

    int shape = 1;
    int featherMode = 0;
    double centerX = 0.5;
    double centerY = 0.5;
    double width = 0.5;
    double height = 0.5;
    double feather = 2.0;
    double angle = 0.0;
    std::uint8_t foreground = 255;
    std::uint8_t background = 0;
    double innerSlope = 0.0;
    double outerSlope = 0.0;
};

// Both members lie within 0.5 of zero.
bool pair_abs_check(std::pair<double, double> const& value);

} // namespace Kelvor::Proc
