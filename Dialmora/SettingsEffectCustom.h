#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/IDataVideo.h"
#include "Trivane/SettingsBase.h"

#include <functional>
#include <string>
#include <typeinfo>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_CUSTOM": a caller's function run on each frame. Two custom
// settings are never equal, so every SetSettings takes the new function.
class SettingsEffectCustom : public SettingsBase<SettingsEffectCustom, false> {
public:
    static const std::string CLASS_ID;

    SettingsEffectCustom() = default;
    explicit SettingsEffectCustom(std::function<void(SP<IDataVideo>&)> function_) : function(std::move(function_)) {}

    bool IsEqualTo(Settings const& other) const override
    {
        static_cast<void>(dynamic_cast<SettingsEffectCustom const&>(other));
        return false;
    }
    bool IsEmpty() const { return !function; }

    std::function<void(SP<IDataVideo>&)> function;
};

} // namespace Kelvor::Proc
