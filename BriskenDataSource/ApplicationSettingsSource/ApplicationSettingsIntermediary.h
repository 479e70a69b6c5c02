/*
 * Declares a carrier that holds one list of names behind a pointer, so its layout stays out of
 * this header.
 */
#pragma once

#include "BriskenDataSource/ApplicationSettingsSource/IApplicationSettingsContainer.h"

#include <memory>

namespace Kelvor::Brisken {

// The carrier of the onboarding-hint store: a list of hint names.
class ApplicationSettingsIntermediary : public IApplicationSettingsContainer {
public:
    ApplicationSettingsIntermediary();
    ~ApplicationSettingsIntermediary() override;
    // With copying deleted no move is generated either: a carrier is passed by reference.
    ApplicationSettingsIntermediary(ApplicationSettingsIntermediary const&) = delete;
    ApplicationSettingsIntermediary& operator=(ApplicationSettingsIntermediary const&) = delete;

    // The reference lasts as long as the carrier, and a later SetDemoNames changes what it shows.
    std::vector<QString> const& GetDemoNames() const override;
    void SetDemoNames(std::vector<QString>&& names) override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::Brisken
