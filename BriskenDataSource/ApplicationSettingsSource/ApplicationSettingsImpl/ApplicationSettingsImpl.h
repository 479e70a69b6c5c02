#pragma once

#include "BriskenDataSource/ApplicationSettingsSource/ApplicationSettingsImplBase.h"

#include <memory>

namespace Kelvor::Brisken {

// The onboarding-hint store over the table shown_demo_names. A failed write is logged and thrown
// after rolling back; a failed read is logged and gives no names.
class ApplicationSettingsImpl : public ApplicationSettingsImplBase {
public:
    static std::unique_ptr<ApplicationSettingsImplBase> Create(SP<Ambrel::IDataBaseConnection> const& connection);
    explicit ApplicationSettingsImpl(SP<Ambrel::IDataBaseConnection> const& connection);
    ~ApplicationSettingsImpl() override;

    void AddShownDemo(IApplicationSettingsContainer const& container) const override;
    void GetAllShownDemo(IApplicationSettingsContainer& container) const override;
    void ResetShownDemo() const override;
};

} // namespace Kelvor::Brisken
