/*
 * Builds a product's Qt application in two stages. The constructor only reads the test options;
 * configure() later installs the shared objects through Application, and its steps depend on one
 * another. The customisation values name the settings files, the product settings supply the saved
 * locale and theme, and the action handlers need the look and feel already installed. Locale
 * changes made through a menu action are written back to the product settings, where the next
 * configuration reads them.
 */
#include "Quolm/ConfigurableApplication.h"

#include "Quolm/Application.h"
#include "Quolm/LookAndFeelActionHandler.h"
#include "Quolm/LookAndFeelManager.h"
#include "Quolm/SettingsKeys.h"
#include "Quolm/SettingsManager.h"
#include "Quolm/ThemePalette.h"

#include "Varnett/ActionParser.h"
#include "Varnett/HotkeyActionHandler.h"
#include "Varnett/LinksActionHandler.h"
#include "Varnett/PlatformActionHandler.h"

#include <QAction>
#include <QCommandLineParser>
#include <QProcess>
#include <algorithm>

#include <glog/logging.h>

namespace Kelvor::App {
namespace {

char const* const THEME_SETTING_NAME = "ThemeName";

// Giving QCommandLineOption a value name, here "path", is what makes the parser expect a value
// after the option. The other types become plain flags. A type missing from QA::options makes at()
// throw.
QCommandLineOption MakeOption(QA::OptionTypes type)
{
    QString const& name = QA::options.at(type);
    if (type == QA::OptionTypes::TestCustomizationConfig)
        return QCommandLineOption(name, QStringLiteral("Use test customization configuration"), QStringLiteral("path"));
    return QCommandLineOption(name, QStringLiteral("Close the main window right after start"));
}

std::shared_ptr<ISettingsManager> MakeStore(std::string const& name)
{
    return SettingsManager::Create(SettingsFileFor(QString::fromStdString(name)));
}

} // namespace

QString SettingsFileFor(QString const& name)
{
    return SettingsManager::ConfigFolder().filePath(name + QStringLiteral(".ini"));
}

ConfigurableApplication::ConfigurableApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // Runs in the body because QCoreApplication::arguments() needs the application object that the
    // base constructor sets up.
    ReadTestOptions();
}

// The translators of the installed look and feel go while the Qt application that holds them still
// exists; released later, with the process-wide state, they would be removed from no application.
ConfigurableApplication::~ConfigurableApplication()
{
    // Another manager may have been installed since, and that one is not this object's to release;
    // the pointer comparison tells them apart.
    if (m_lookAndFeel && Application::GetLookAndFeel() == m_lookAndFeel)
        Application::SetLookAndFeel(nullptr);
}

void ConfigurableApplication::ReadTestOptions()
{
    for (auto const& option : QA::options)
        m_additionalTestOptions << MakeOption(option.first);
    QCommandLineParser parser;
    parser.addOptions(m_additionalTestOptions);
    // Unknown switches such as "--restart" are no error here.
    parser.parse(QCoreApplication::arguments());
    // Being present in the map is what marks an option as given. A flag is stored with an empty
    // string, so TestOptionValue() returns the same for a given flag and an absent one, and only
    // IsTestOptionSet() distinguishes them.
    for (auto const& [type, name] : QA::options)
        if (parser.isSet(name))
            m_testOptionValues[type] =
                type == QA::OptionTypes::TestCustomizationConfig ? parser.value(name) : QString();
}

ActionParser* ConfigurableApplication::actionParser() const
{
    return m_actionParser;
}

QList<QCommandLineOption> ConfigurableApplication::GetAdditionalTestOptions() const
{
    return m_additionalTestOptions;
}

QString ConfigurableApplication::TestOptionValue(QA::OptionTypes type) const
{
    auto const found = m_testOptionValues.find(type);
    return found == m_testOptionValues.end() ? QString() : found->second;
}

bool ConfigurableApplication::IsTestOptionSet(QA::OptionTypes type) const
{
    return m_testOptionValues.count(type) != 0;
}

bool ConfigurableApplication::IsStarted() const
{
    return m_started;
}

void ConfigurableApplication::Start()
{
    if (m_started)
        return;
    // Set before the signal goes out, so a slot that calls Start() again returns at once instead
    // of announcing the start twice.
    m_started = true;
    emit ApplicationStarted();
}

bool ConfigurableApplication::TryToRestart(QStringList const& arguments)
{
    QStringList const restartArguments = QStringList(arguments) << QStringLiteral("--restart");
    if (!QProcess::startDetached(QCoreApplication::applicationFilePath(), restartArguments)) {
        LOG(ERROR) << "Cannot restart " << QCoreApplication::applicationFilePath().toStdString();
        return false;
    }
    // quit() only asks the event loop to end, so this function still returns to its caller. It is
    // reached only once the new process has started; after a failure this one keeps running.
    QCoreApplication::quit();
    return true;
}

void ConfigurableApplication::configure(std::shared_ptr<ICustomizationManager> customization,
                                        std::list<std::string> const& modules, std::string const& style)
{
    // Must come first: the settings and look-and-feel steps dereference the installed
    // customisation manager without a null check, so `customization` must not be null.
    Application::SetCustomizationManager(std::move(customization));
    configureSettingsManager();
    configureSplash();
    configureLookAndFeel(modules, style);
    configureParsers();
    configureStatisticsAndCore();
}

void ConfigurableApplication::configureSettingsManager()
{
    auto const customization = Application::GetCustomizationManager();
    std::string const applicationId = customization->GetApplicationSettingsId();
    Application::SetSettingsManager(MakeStore(applicationId));
    std::string const productId = customization->GetProductSettingsId();
    // With an empty product id, or one equal to the application id, no product store is installed
    // here. Unless one was set earlier, GetProductSettingsManager() then falls back to
    // "Product.ini". For ids "Editor" and "Suite" the stores are "Editor.ini" and "Suite.ini".
    if (!productId.empty() && productId != applicationId)
        Application::SetProductSettingsManager(MakeStore(productId));
}

void ConfigurableApplication::configureSplash()
{}

void ConfigurableApplication::configureLookAndFeel(std::list<std::string> const& modules, std::string const& style)
{
    auto manager = std::make_shared<LookAndFeelManager>(Application::GetResourcesPath(), THEME_SETTING_NAME, modules,
                                                        std::list<std::string>());
    auto const product = Application::GetProductSettingsManager();
    std::string const locale =
        product->Read(ILookAndFeelManager::locale_key, ILookAndFeelManager::localeUnknown).toString().toStdString();
    // A non-empty style argument wins over the saved theme, and since the result is written back
    // below, it also becomes the saved theme for later starts.
    std::string theme =
        style.empty()
            ? product->Read(ILookAndFeelManager::theme_key, ILookAndFeelManager::themeDark).toString().toStdString()
            : style;
    auto const themes = manager->availableThemes();
    // A theme that is no longer available gives way to the first one on offer: with themes "Light"
    // and "Blue", a saved "Green" becomes "Light". An empty list leaves the name as it is.
    if (!themes.empty() && std::find(themes.begin(), themes.end(), theme) == themes.end())
        theme = themes.front();
    manager->SetLocale(locale);
    manager->SetTheme(theme);
    Application::SetLookAndFeel(manager);
    // Kept only for the identity check in the destructor; ownership lies with the shared pointer
    // held by Application.
    m_lookAndFeel = manager.get();
    // The locale is read back from the manager rather than taken from the settings, so the
    // customisation values and the saved setting get the one actually in use.
    Application::GetCustomizationManager()->SetCurrentLocale(manager->locale());
    product->Write(ILookAndFeelManager::theme_key, QString::fromStdString(theme));
    product->Write(ILookAndFeelManager::locale_key, QString::fromStdString(manager->locale()));
    ApplyTheme(*this, QString::fromStdString(manager->styleSheet()));
}

void ConfigurableApplication::configureParsers()
{
    m_actionParser = new ActionParser(this);
    m_actionParser->addHandler(new PlatformActionHandler());
    // Binds the handler to the manager installed at this moment, which is why
    // configureLookAndFeel() has to run before this step.
    auto* lookAndFeel = new LookAndFeelActionHandler(*Application::GetLookAndFeel());
    connect(lookAndFeel, &LookAndFeelActionHandler::localeChanged, this, [](std::string const& locale) {
        Application::GetCustomizationManager()->SetCurrentLocale(locale);
        Application::GetProductSettingsManager()->Write(ILookAndFeelManager::locale_key,
                                                        QString::fromStdString(locale));
    });
    m_actionParser->addHandler(lookAndFeel);
    m_actionParser->addHandler(new HotkeyActionHandler(this));
    // The address is looked up through Application when the handler asks for it, so it comes from
    // the customisation manager set at that time. Both failure callbacks only emit signals,
    // leaving it to the connected slots to tell the user.
    m_actionParser->addHandler(
        new LinksActionHandler([](QString const& name) { return Application::GetLinkAddress(name); }, {},
                               [this](QAction& action) { emit LinkUnavailable(action.text()); },
                               [this](QAction& action, QString const& address) {
                                   emit LinkNotOpened(action.text(), address);
                               }));
}

void ConfigurableApplication::configureStatisticsAndCore()
{}

} // namespace Kelvor::App
