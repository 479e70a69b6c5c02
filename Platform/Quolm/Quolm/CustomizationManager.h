#pragma once

#include "Lusko/ICustomizationManager.h"

#include "Velmora/ioPath.h"

#include <memory>
#include <string>

namespace Kelvor::App {

// Customisation values read from a file of the section [Customization] (and the web addresses of
// link names from [Links]). A bare file name is looked for beside the program, then among the
// resources (BRISKEN_RESOURCES_DIR). Throws Core::CoreException when no such file can be read.
class CustomizationManager : public virtual ICustomizationManager {
public:
    explicit CustomizationManager(ioPath const& file);
    ~CustomizationManager() override;

    void SetCurrentLocale(std::string const& locale) override;
    std::string CurrentLocale() const;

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

    // Where the file was found.
    ioPath const& File() const;

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

// A dotted version ("9.8.7"); missing or unreadable parts read as 0.
Core::Version VersionFromString(std::string const& text, std::string const& separator);

} // namespace Kelvor::App
