#include "Dialmora/SettingsEffectEdgeRemove.h"

namespace Kelvor::Proc {

const std::string SettingsEffectEdgeRemove::CLASS_ID = ClassIdentifiers::EDGE_REMOVE;

SettingsEffectEdgeRemove::SettingsEffectEdgeRemove()
{}

bool SettingsEffectEdgeRemove::operator==(SettingsEffectEdgeRemove const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.areaLeft == b.areaLeft && a.areaRight == b.areaRight && a.areaTop == b.areaTop &&
           a.areaBottom == b.areaBottom && a.lineStartX == b.lineStartX && a.lineStartY == b.lineStartY &&
           a.lineEndX == b.lineEndX && a.lineEndY == b.lineEndY && a.reach == b.reach && a.levels == b.levels;
}

} // namespace Kelvor::Proc
