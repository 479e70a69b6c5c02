/*
 * Serves a product's customisation values from an INI file that is located and opened once, at
 * construction. Most getters read one key of the "Customization" section as text, while links have
 * a section of their own. A missing key gives an empty string rather than an error, so callers
 * must allow for empty values. The current locale is the one value that changes afterwards, and it
 * has its own mutex; it does not affect which keys are read.
 */
#include "Quolm/CustomizationManager.h"

#include "Quolm/Application.h"
#include "Quolm/ConfigFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <mutex>

namespace Kelvor::App {
namespace {

// An absolute path is returned unchecked, leaving ConfigFile to throw if it cannot be read. A
// relative one is tried beside the program first, then in the resources folder, so a file beside
// the program hides one of the same name in the resources.
ioPath Locate(ioPath const& file)
{
    QString const name = file.toQString();
    if (QFileInfo(name).isAbsolute())
        return file;
    QStringList const folders = {QCoreApplication::applicationDirPath(), Application::GetResourcesPath()};
    for (QString const& folder : folders) {
        QString const candidate = QDir(folder).filePath(name);
        if (QFileInfo(candidate).isFile())
            return ioPath(candidate.toStdString());
    }
    VELMORA_THROW(Core::CoreException, "Cannot find the customization file " + name.toStdString());
}

} // namespace

class CustomizationManager::Impl {
public:
    // Members are initialised in declaration order, so `file` must stay declared above `config`.
    // The qualified this->file is the located path; plain `file` would be the parameter, still
    // unresolved.
    explicit Impl(ioPath const& file) : file(Locate(file)), config(this->file) {}

    std::string Value(char const* key) const { return config.Text(std::string("Customization/") + key); }

    ioPath file;
    ConfigFile config;
    mutable std::mutex mutex;
    std::string locale;
};

CustomizationManager::CustomizationManager(ioPath const& file) : m_impl(std::make_unique<Impl>(file))
{}

CustomizationManager::~CustomizationManager() = default;

void CustomizationManager::SetCurrentLocale(std::string const& locale)
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->locale = locale;
}

std::string CustomizationManager::CurrentLocale() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->locale;
}

std::string CustomizationManager::GetOrganizationId() const
{
    return m_impl->Value("OrganizationId");
}
std::string CustomizationManager::GetOrganizationName() const
{
    return m_impl->Value("OrganizationName");
}
Core::Version CustomizationManager::GetProductVersion() const
{
    return VersionFromString(m_impl->Value("ProductVersion"), ".");
}
std::string CustomizationManager::GetProductName() const
{
    return m_impl->Value("ProductName");
}
std::string CustomizationManager::GetProductNameWithOrganization() const
{
    return m_impl->Value("ProductNameWithOrganization");
}
std::string CustomizationManager::GetProductNameAbout() const
{
    return m_impl->Value("ProductNameAbout");
}
std::string CustomizationManager::GetApplicationId() const
{
    return m_impl->Value("ApplicationId");
}
std::string CustomizationManager::GetApplicationName() const
{
    return m_impl->Value("ApplicationName");
}
std::string CustomizationManager::GetApplicationTitle() const
{
    return m_impl->Value("ApplicationTitle");
}
std::string CustomizationManager::GetApplicationBaseTitle() const
{
    return m_impl->Value("ApplicationBaseTitle");
}
std::string CustomizationManager::GetApplicationIconFilename() const
{
    return m_impl->Value("ApplicationIconFilename");
}
std::string CustomizationManager::GetProductSettingsId() const
{
    return m_impl->Value("ProductSettingsId");
}
std::string CustomizationManager::GetApplicationSettingsId() const
{
    return m_impl->Value("ApplicationSettingsId");
}
int CustomizationManager::GetStoreType() const
{
    // toInt() gives 0 for text that is not a number, so a missing key and a malformed one both
    // read as 0.
    return QString::fromStdString(m_impl->Value("StoreType")).toInt();
}
bool CustomizationManager::IsUpdatesDisabled() const
{
    // Only the exact lower-case text "true" counts; "True", "1" or a missing key leave updates
    // enabled.
    return QString::fromStdString(m_impl->Value("UpdatesDisabled")) == QLatin1String("true");
}
std::string CustomizationManager::GetSingleInstanceId() const
{
    return m_impl->Value("SingleInstanceId");
}
std::string CustomizationManager::GetLinkAddress(std::string const& linkName) const
{
    // A link name becomes a key in the "Links" section: "Help" is read from "Links/Help".
    return m_impl->config.Text("Links/" + linkName);
}

// Returns the path that was found, not the one passed in; the reference is valid only while this
// manager exists.
ioPath const& CustomizationManager::File() const
{
    return m_impl->file;
}

// Fills the version's parts from left to right and ignores surplus text parts; slots with no text
// keep the value that Core::Version gave them. Text that is not a number counts as 0, so "1.x.3"
// gives 1, 0, 3.
Core::Version VersionFromString(std::string const& text, std::string const& separator)
{
    Core::Version version;
    // Keeping empty parts preserves positions: "1..3" gives 1, 0, 3, whereas skipping them would
    // move the 3 into second place.
    QStringList const parts = QString::fromStdString(text).split(QString::fromStdString(separator), Qt::KeepEmptyParts);
    for (int i = 0; i < parts.size() && i < static_cast<int>(version.parts.size()); ++i)
        version.parts[static_cast<size_t>(i)] = parts[i].trimmed().toInt();
    return version;
}

} // namespace Kelvor::App
