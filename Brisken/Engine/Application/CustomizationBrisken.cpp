/*
 * Derives two customisation values from getters of the inherited manager, so this class stores
 * nothing itself and follows whatever the base class reads from the file.
 */
#include "Brisken/Engine/Application/CustomizationBrisken.h"

namespace Kelvor::Brisken {

CustomizationBrisken::CustomizationBrisken(ioPath const& file) : App::CustomizationManager(file)
{}

std::string CustomizationBrisken::GetApplicationTitle() const
{
    std::string const title = GetApplicationBaseTitle();
    if (!title.empty())
        return title;
    return GetProductNameWithOrganization();
}

std::string CustomizationBrisken::GetApplicationSettingsId() const
{
    return GetProductSettingsId();
}

} // namespace Kelvor::Brisken
