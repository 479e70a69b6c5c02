#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/Color.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the coloured glass: the glass colour and its opacity in per cent.
class SettingsEffectColoredGlass : public SettingsBase<SettingsEffectColoredGlass> {
public:
    static const std::string CLASS_ID;

    SettingsEffectColoredGlass();

    bool operator==(SettingsEffectColoredGlass const& other) const;
    bool IsEmpty() const { return opacity == 0; }

    Color color = Color::Black();
    int opacity = 0;
};

} // namespace Kelvor::Proc
