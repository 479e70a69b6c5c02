#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/Settings.h"

#include <functional>
#include <string>
#include <utility>

namespace Kelvor::Proc {

// Settings of the remapping effect: for each output pixel (x, y) the mapping tells where to sample. Never equal to anything, itself included, so setting it always counts as a change.
class SettingsEffectRemapping : public Settings {
public:
    static const std::string CLASS_ID;

    SettingsEffectRemapping();
    explicit SettingsEffectRemapping(std::function<std::pair<float, float>(int, int)> mapping_);

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsEffectRemapping() override = default;
    Settings* Clone() const override { return new SettingsEffectRemapping(*this); }
    bool IsEqualTo(Settings const& other) const override { return *this == dynamic_cast<SettingsEffectRemapping const&>(other); }
    bool operator==(SettingsEffectRemapping const& other) const;
    bool operator!=(SettingsEffectRemapping const& other) const { return !(*this == other); }

    std::function<std::pair<float, float>(int, int)> mapping{};
};

} // namespace Kelvor::Proc
