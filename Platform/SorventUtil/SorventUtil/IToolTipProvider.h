#pragma once

#include <QString>

#include <functional>

namespace Kelvor::Sorvent {

// What an info-tip balloon shows and does. A balloon deletes a provider whose NeedToDelete() is true.
class IToolTipProvider {
public:
    virtual ~IToolTipProvider() = default;
    virtual QString GetDescription() const = 0;
    virtual QString GetAnimationPath() const { return {}; }
    // The preference that remembers "do not show again"; empty for a tip that can always show.
    virtual QString GetSettingsName() const = 0;
    virtual QString GetLearnMoreUrl() const { return {}; }
    virtual bool NeedToDelete() const { return false; }
    virtual std::function<void()> GetOnClickHandler()
    {
        return [] {};
    }
    virtual QString GetIconPath() { return {}; }
};

} // namespace Kelvor::Sorvent
