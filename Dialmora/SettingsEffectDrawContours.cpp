/*
 * Builds contour drawing settings from one contour or from a list of them, and compares all fields
 * exactly.
 */
#include "Dialmora/SettingsEffectDrawContours.h"

namespace Kelvor::Proc {

const std::string SettingsEffectDrawContours::CLASS_ID = ClassIdentifiers::DRAW_CONTOURS;

SettingsEffectDrawContours::SettingsEffectDrawContours()
{}

SettingsEffectDrawContours::SettingsEffectDrawContours(std::vector<Geometry::Point<int>> const& contour,
                                                       Color const& color_)
    : color(color_)
{
    // A single contour is wrapped as a list of one, so both constructors fill the same field; an
    // empty contour still gives a list of size one.
    contours.push_back(contour);
}

SettingsEffectDrawContours::SettingsEffectDrawContours(std::vector<std::vector<Geometry::Point<int>>> const& contours_,
                                                       Color const& color_)
    : contours(contours_), color(color_)
{}

bool SettingsEffectDrawContours::operator==(SettingsEffectDrawContours const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    // Contours and their points are compared in order, so the same outline started from another
    // point is not equal.
    return a.contours == b.contours && a.color == b.color && a.value1 == b.value1 && a.value2 == b.value2 &&
           a.value3 == b.value3 && a.value4 == b.value4 && a.value5 == b.value5;
}

} // namespace Kelvor::Proc
