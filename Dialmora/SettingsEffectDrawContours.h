/*
 * Holds the contours to draw, their colour and five integer options.
 */
#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Dialmora/Geometry.h"
#include "Trivane/Color.h"
#include "Trivane/SettingsBase.h"

#include <string>
#include <vector>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_DRAW_CONTOURS".
class SettingsEffectDrawContours : public SettingsBase<SettingsEffectDrawContours> {
public:
    static const std::string CLASS_ID;

    SettingsEffectDrawContours();
    // The colour is required here as in the list constructor, while the integer options keep their
    // defaults.
    SettingsEffectDrawContours(std::vector<Geometry::Point<int>> const& contour, Color const& color_);
    SettingsEffectDrawContours(std::vector<std::vector<Geometry::Point<int>>> const& contours_, Color const& color_);

    bool operator==(SettingsEffectDrawContours const& other) const;

    // The outer vector has one entry per contour and the inner one its points in sequence.
    std::vector<std::vector<Geometry::Point<int>>> contours{};
    Color color{};
    // No constructor sets value1 to value5, so callers assign them afterwards; each takes part in
    // equality.
    int value1 = -1;
    int value2 = -1;
    int value3 = 2;
    int value4 = 0;
    int value5 = 0;
};

} // namespace Kelvor::Proc
