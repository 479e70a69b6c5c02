#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the edge removal: the working rectangle, the line along which the edge is cleaned, its reach and the opaque level.
class SettingsEffectEdgeRemove : public SettingsBase<SettingsEffectEdgeRemove> {
public:
    static const std::string CLASS_ID;

    SettingsEffectEdgeRemove();

    bool operator==(SettingsEffectEdgeRemove const& other) const;
    bool IsEmpty() const { return reach == 0; }

    int areaLeft = 0;
    int areaRight = 0;
    int areaTop = 0;
    int areaBottom = 0;
    int lineStartX = 0;
    int lineStartY = 0;
    int lineEndX = 0;
    int lineEndY = 0;
    int reach = 0;
    int levels = 255;
};

} // namespace Kelvor::Proc
