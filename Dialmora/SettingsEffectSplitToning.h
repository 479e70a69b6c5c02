/*
 * Declares the split toning settings: two colours, black and white by default. The base receives
 * false as its second template argument, which a rewrite must keep.
 */
#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/Color.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_SPLIT_TONING".
class SettingsEffectSplitToning : public SettingsBase<SettingsEffectSplitToning, false> {
public:
    static const std::string CLASS_ID;

    SettingsEffectSplitToning();

    bool operator==(SettingsEffectSplitToning const& other) const;

    Color color1 = Color::Black();
    Color color2 = Color::White();
};

} // namespace Kelvor::Proc
