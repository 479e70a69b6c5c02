/*
 * Compares shape drawing settings, exactly for everything but the three angles, which use Near.
 */
#include "Dialmora/SettingsEffectDrawShape.h"

namespace Kelvor::Proc {

const std::string SettingsEffectDrawShape::CLASS_ID = ClassIdentifiers::DRAW_SHAPE;

SettingsEffectDrawShape::SettingsEffectDrawShape()
{}

bool SettingsEffectDrawShape::operator==(SettingsEffectDrawShape const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    // Angles are compared as plain numbers without wrapping, so 0 and 360 differ; the centre and
    // the axes are compared component by component.
    return a.shape == b.shape && a.color == b.color && a.center.x == b.center.x && a.center.y == b.center.y &&
           a.value == b.value && Near(a.angle, b.angle) && Near(a.startAngle, b.startAngle) &&
           Near(a.endAngle, b.endAngle) && a.axes.first == b.axes.first && a.axes.second == b.axes.second;
}

} // namespace Kelvor::Proc
