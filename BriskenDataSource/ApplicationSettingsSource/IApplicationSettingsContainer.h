#pragma once

#include <QString>

#include <vector>

namespace Kelvor::Brisken {

// The carrier of one call of the onboarding-hint store: hint names in or out.
class IApplicationSettingsContainer {
public:
    virtual std::vector<QString> const& GetDemoNames() const = 0;
    virtual void SetDemoNames(std::vector<QString>&& names) = 0;
    virtual ~IApplicationSettingsContainer() = default;
};

} // namespace Kelvor::Brisken
