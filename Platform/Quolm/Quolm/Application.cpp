/*
 * Keeps the framework's shared objects in one function-local static and hands them out through
 * static accessors. A single mutex covers the pointers, and the two settings stores are created
 * under it when first asked for. The mutex is not recursive, so nothing that runs while it is held
 * may call these accessors again. Link lookups therefore fetch the customisation manager first and
 * query it after the lock is released.
 */
#include "Quolm/Application.h"

#include "Quolm/LookAndFeelObservers.h"
#include "Quolm/SettingsManager.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>

#include <mutex>

namespace Kelvor::App {
namespace {

// Holds just a locale and its observers, and serves as the look and feel while no other manager is
// installed. Setting the locale it already has returns early and notifies nobody.
class LookAndFeelManager : public ILookAndFeelManager {
public:
    std::string locale() const override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_locale;
    }

    void SetLocale(std::string const& locale) override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (locale == m_locale)
                return;
            m_locale = locale;
        }
        // Notifying after the inner scope has released the mutex lets an observer call locale() or
        // SetLocale() from its callback without deadlocking.
        m_observers.NotifyLocale(locale);
    }

    void AddObserver(ILookAndFeelObserver* observer) override { m_observers.Add(observer); }
    void RemoveObserver(ILookAndFeelObserver* observer) override { m_observers.Remove(observer); }

private:
    mutable std::mutex m_mutex;
    std::string m_locale = "en_US";
    LookAndFeelObservers m_observers;
};

struct State {
    std::mutex mutex;
    // QPointer turns null by itself when the window is destroyed, so GetMainWindow() gives null
    // rather than a dangling pointer.
    QPointer<QWidget> mainWindow;
    std::shared_ptr<ISettingsManager> settings;
    std::shared_ptr<ISettingsManager> productSettings;
    LookAndFeelManager lookAndFeel;
    std::shared_ptr<ILookAndFeelManager> installedLookAndFeel;
    std::shared_ptr<ICustomizationManager> customization;
};

State& Instance()
{
    static State state;
    return state;
}

} // namespace

QWidget* Application::GetMainWindow()
{
    std::lock_guard<std::mutex> lock(Instance().mutex);
    return Instance().mainWindow;
}

void Application::SetMainWindow(QWidget* window)
{
    std::lock_guard<std::mutex> lock(Instance().mutex);
    Instance().mainWindow = window;
}

std::shared_ptr<ISettingsManager> Application::GetSettingsManager()
{
    std::lock_guard<std::mutex> lock(Instance().mutex);
    // The check and the creation share one lock, so two threads asking at once get the same store.
    // Setting a null manager makes the next call create the default store again.
    if (!Instance().settings)
        Instance().settings = SettingsManager::Create();
    return Instance().settings;
}

void Application::SetSettingsManager(std::shared_ptr<ISettingsManager> manager)
{
    std::lock_guard<std::mutex> lock(Instance().mutex);
    Instance().settings = std::move(manager);
}

std::shared_ptr<ISettingsManager> Application::GetProductSettingsManager()
{
    std::lock_guard<std::mutex> lock(Instance().mutex);
    if (!Instance().productSettings)
        Instance().productSettings = SettingsManager::Create(SettingsManager::ConfigFolder().filePath("Product.ini"));
    return Instance().productSettings;
}

void Application::SetProductSettingsManager(std::shared_ptr<ISettingsManager> manager)
{
    std::lock_guard<std::mutex> lock(Instance().mutex);
    Instance().productSettings = std::move(manager);
}

// The raw pointer does not keep an installed manager alive: it is good only until SetLookAndFeel()
// drops the last reference. The built-in one lives as long as the static state.
ILookAndFeelManager* Application::GetLookAndFeel()
{
    std::lock_guard<std::mutex> lock(Instance().mutex);
    if (Instance().installedLookAndFeel)
        return Instance().installedLookAndFeel.get();
    return &Instance().lookAndFeel;
}

bool Application::CheckRunnedInstaller()
{
    return false;
}

QString Application::GetResourcesPath()
{
    QString const overridden = qEnvironmentVariable("BRISKEN_RESOURCES_DIR");
    if (!overridden.isEmpty())
        return overridden;
    return QCoreApplication::applicationDirPath();
}

} // namespace Kelvor::App

namespace Kelvor::App {

void Application::SetLookAndFeel(std::shared_ptr<ILookAndFeelManager> manager)
{
    std::lock_guard<std::mutex> lock(Instance().mutex);
    // The previous manager may be destroyed here with the mutex held, so its destructor must not
    // call back into Application.
    Instance().installedLookAndFeel = std::move(manager);
}

std::shared_ptr<ICustomizationManager> Application::GetCustomizationManager()
{
    std::lock_guard<std::mutex> lock(Instance().mutex);
    return Instance().customization;
}

void Application::SetCustomizationManager(std::shared_ptr<ICustomizationManager> manager)
{
    std::lock_guard<std::mutex> lock(Instance().mutex);
    Instance().customization = std::move(manager);
}

QString Application::GetUrl(URLKeys const& key)
{
    std::string const name = UrlKeyName(key);
    return name.empty() ? QString() : GetLinkAddress(QString::fromStdString(name));
}

QString Application::GetLinkAddress(QString const& linkName)
{
    auto const customization = GetCustomizationManager();
    if (!customization || linkName.isEmpty())
        return {};
    return QString::fromStdString(customization->GetLinkAddress(linkName.toStdString()));
}

} // namespace Kelvor::App
