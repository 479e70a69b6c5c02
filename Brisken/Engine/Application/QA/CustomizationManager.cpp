/*
 * Answers customisation queries by forwarding them to a wrapped product object, except for the
 * product version, which a test file may override. Both sources are set up once in the constructor
 * and kept in Impl. The test file is optional, but the product object is needed by every
 * forwarding method.
 */
#include "Brisken/Engine/Application/QA/CustomizationManager.h"

#include "Quolm/ConfigFile.h"
#include "Quolm/CustomizationManager.h"

#include <glog/logging.h>

namespace Kelvor::QA {

// Holds the two sources. The test pointer stays null when the file could not be opened, so it is
// checked before use. The product pointer is used without a check and must not be null.
class CustomizationManager::Impl {
public:
    Impl(ioPath const& testFile, std::shared_ptr<App::ICustomizationManager> const& product) : product(product)
    {
        // Only a failure to open the file is absorbed here; another kind of exception from the
        // config file leaves the constructor, and no object is made.
        try {
            test = std::make_unique<App::ConfigFile>(testFile);
        } catch (App::ConfigFile::OpenFileError const&) {
            LOG(ERROR) << "Cannot open testing customization config file: " << testFile.toQString().toStdString();
        }
    }

    std::unique_ptr<App::ConfigFile> test;
    std::shared_ptr<App::ICustomizationManager> product;
};

CustomizationManager::CustomizationManager(ioPath const& testFile,
                                           std::shared_ptr<App::ICustomizationManager> const& product)
    : m_impl(std::make_unique<Impl>(testFile, product))
{}

// Defined here, where Impl is complete, because the unique_ptr in the header cannot delete an
// incomplete type.
CustomizationManager::~CustomizationManager() = default;

Core::Version CustomizationManager::GetProductVersion() const
{
    char const* const key = "GetProductVersion";
    // The key is looked up before its text is read, so a test file without it falls through to the
    // product's version. With the key present, the product is not asked at all.
    if (m_impl->test && m_impl->test->Contains(key))
        return App::VersionFromString(m_impl->test->Text(key), ".");
    return m_impl->product->GetProductVersion();
}

void CustomizationManager::SetCurrentLocale(std::string const& locale)
{
    // The product object is shared, so the locale is set for its other holders too, not just for
    // this wrapper.
    m_impl->product->SetCurrentLocale(locale);
}
void CustomizationManager::UpdateControls(QObject* controls) const
{
    m_impl->product->UpdateControls(controls);
}
std::string CustomizationManager::GetOrganizationId() const
{
    return m_impl->product->GetOrganizationId();
}
std::string CustomizationManager::GetOrganizationName() const
{
    return m_impl->product->GetOrganizationName();
}
std::string CustomizationManager::GetProductName() const
{
    return m_impl->product->GetProductName();
}
std::string CustomizationManager::GetProductNameWithOrganization() const
{
    return m_impl->product->GetProductNameWithOrganization();
}
std::string CustomizationManager::GetProductNameAbout() const
{
    return m_impl->product->GetProductNameAbout();
}
std::string CustomizationManager::GetApplicationId() const
{
    return m_impl->product->GetApplicationId();
}
std::string CustomizationManager::GetApplicationName() const
{
    return m_impl->product->GetApplicationName();
}
std::string CustomizationManager::GetApplicationTitle() const
{
    return m_impl->product->GetApplicationTitle();
}
std::string CustomizationManager::GetApplicationBaseTitle() const
{
    return m_impl->product->GetApplicationBaseTitle();
}
std::string CustomizationManager::GetApplicationIconFilename() const
{
    return m_impl->product->GetApplicationIconFilename();
}
std::string CustomizationManager::GetProductSettingsId() const
{
    return m_impl->product->GetProductSettingsId();
}
std::string CustomizationManager::GetApplicationSettingsId() const
{
    return m_impl->product->GetApplicationSettingsId();
}
int CustomizationManager::GetStoreType() const
{
    return m_impl->product->GetStoreType();
}
bool CustomizationManager::IsUpdatesDisabled() const
{
    return m_impl->product->IsUpdatesDisabled();
}
std::string CustomizationManager::GetSingleInstanceId() const
{
    return m_impl->product->GetSingleInstanceId();
}
std::string CustomizationManager::GetLinkAddress(std::string const& linkName) const
{
    // The link name is passed on unchanged, so what an unknown name yields is decided by the
    // product object.
    return m_impl->product->GetLinkAddress(linkName);
}

} // namespace Kelvor::QA
