#pragma once

#include "Lusko/ICustomizationManager.h"

#include "Velmora/ioPath.h"

#include <memory>

namespace Kelvor::QA {

// The product's customisation values with the product version taken from a test file (key
// "GetProductVersion") when it holds one. A test file that cannot be opened is logged and ignored.
class CustomizationManager : public virtual App::ICustomizationManager {
public:
    CustomizationManager(ioPath const& testFile, std::shared_ptr<App::ICustomizationManager> const& product);
    ~CustomizationManager() override;

    void SetCurrentLocale(std::string const& locale) override;
    void UpdateControls(QObject* controls) const override;
    std::string GetOrganizationId() const override;
    std::string GetOrganizationName() const override;
    Core::Version GetProductVersion() const override;
    std::string GetProductName() const override;
    std::string GetProductNameWithOrganization() const override;
    std::string GetProductNameAbout() const override;
    std::string GetApplicationId() const override;
    std::string GetApplicationName() const override;
    std::string GetApplicationTitle() const override;
    std::string GetApplicationBaseTitle() const override;
    std::string GetApplicationIconFilename() const override;
    std::string GetProductSettingsId() const override;
    std::string GetApplicationSettingsId() const override;
    int GetStoreType() const override;
    bool IsUpdatesDisabled() const override;
    std::string GetSingleInstanceId() const override;
    std::string GetLinkAddress(std::string const& linkName) const override;

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::QA
