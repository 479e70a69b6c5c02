#pragma once

#include <QString>

#include <vector>

namespace Kelvor::Brisken {

// The onboarding hints already shown, kept in the catalogue so that each is shown once.
class IApplicationSettingsSource {
public:
    virtual void AddShownDemo(QString const& name) const = 0;
    virtual std::vector<QString> GetAllShownDemo() const = 0;
    virtual void ResetShownDemo() const = 0;
    virtual ~IApplicationSettingsSource() = default;
};

} // namespace Kelvor::Brisken
