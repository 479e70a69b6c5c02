#pragma once

#include "Lusko/Version.h"

#include <string>

class QObject;

namespace Kelvor::App {

// The product's customisation values: names, identifiers, titles, icon, edition and switches.
// Strings are UTF-8. Values that a product does not customise read as empty, 0 or false.
class ICustomizationManager {
public:
    virtual ~ICustomizationManager() = default;

    virtual void SetCurrentLocale(std::string const&) {}
    // Lets the customisation adjust a window, a menu bar or a dialog.
    virtual void UpdateControls(QObject*) const {}
    // The maker's organisation id.
    virtual std::string GetOrganizationId() const = 0;
    virtual std::string GetOrganizationName() const { return {}; }
    virtual Core::Version GetProductVersion() const { return {}; }
    virtual std::string GetProductName() const { return {}; }
    virtual std::string GetProductNameWithOrganization() const { return {}; }
    virtual std::string GetProductNameAbout() const { return {}; }
    virtual std::string GetApplicationId() const { return {}; }
    virtual std::string GetApplicationName() const { return {}; }
    virtual std::string GetApplicationTitle() const { return {}; }
    virtual std::string GetApplicationBaseTitle() const { return {}; }
    virtual std::string GetApplicationIconFilename() const { return {}; }
    virtual std::string GetProductSettingsId() const { return {}; }
    virtual std::string GetApplicationSettingsId() const { return {}; }
    // 0 for the edition that checks for updates itself.
    virtual int GetStoreType() const { return 0; }
    virtual bool IsUpdatesDisabled() const { return false; }
    virtual std::string GetSingleInstanceId() const { return {}; }
    // The web address configured for a link name ("HELP_URL_menu"); empty when none is.
    virtual std::string GetLinkAddress(std::string const&) const { return {}; }
};

} // namespace Kelvor::App
