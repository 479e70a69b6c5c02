#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the directional area warp: its strength, the line it pushes along and the size of the area.
class SettingsEffectDirectionalAreaDeformation : public SettingsBase<SettingsEffectDirectionalAreaDeformation, false> {
public:
    static const std::string CLASS_ID;

    explicit SettingsEffectDirectionalAreaDeformation(double strength_ = 0.0);

    bool operator==(SettingsEffectDirectionalAreaDeformation const& other) const;
    bool IsEmpty() const { return Near(0, strength); }

    double strength = 0.0;
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    int size = 0;
};

} // namespace Kelvor::Proc
