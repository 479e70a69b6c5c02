#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/SettingsBase.h"

#include <functional>
#include <string>
#include <utility>

namespace Kelvor::Proc {

// Settings of the remapping effect: for each output pixel (x, y) the mapping tells where to sample. Never equal to anything, itself included, so setting it always counts as a change.
class SettingsEffectRemapping : public SettingsBase<SettingsEffectRemapping> {
public:
    static const std::string CLASS_ID;

    SettingsEffectRemapping();
    explicit SettingsEffectRemapping(std::function<std::pair<float, float>(int, int)> mapping_);

    bool operator==(SettingsEffectRemapping const& other) const;

    std::function<std::pair<float, float>(int, int)> mapping{};
};

} // namespace Kelvor::Proc
