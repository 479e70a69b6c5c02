/*
 * Builds the program's Qt application in a fixed order: name, resources, customisation values,
 * then settings and parsers, which rely on what configure() set up. The override
 * configureStatisticsAndCore creates the statistics sink and prepares the processing core. After
 * that the object serves as the shared access point through Instance(), and notify() stands
 * between the event loop and each receiver.
 */
#include "Brisken/Engine/Application/Application.h"

#include "Brisken/Engine/Application/CustomizationBrisken.h"
#include "Brisken/Engine/Application/QA/CustomizationManager.h"
#include "Brisken/Engine/Application/Resources.h"

#include "Quolm/Application.h"

#include "BriskenUI/UI/Notices/FailureNotice.h"

#include "Varnett/ActionParser.h"
#include "Varnett/HotkeyActionHandler.h"
#include "Varnett/IHotkeyEditor.h"
#include "Varnett/WidgetControlsParser.h"

#include "AmbrelInt/Settings.h"
#include "Crestal/LogStatisticsEventHandler.h"
#include "Fetchwell/ToneLayerEffects.h"
#include "Hastrel/CoreManager.h"
#include "SorventUtil/HotkeyManager.h"

namespace Kelvor::Brisken {
namespace {

std::list<std::string> const MODULES = {"Quolm",         "Varnett",   "Ostrel",      "Dravint",
                                        "Oskelt",        "Prevane",   "Brisken",     "BriskenRename",
                                        "BriskenResize", "BriskenUI", "BriskenUndo", "BriskenUtil",
                                        "SorventUtil",   "qt"};
char const* const STYLE = "DarkBrisken";

std::shared_ptr<App::ICustomizationManager> MakeCustomization(QString const& testFile)
{
    auto product = std::make_shared<CustomizationBrisken>(ioPath(CustomizationBrisken::FILE_NAME));
    // The product's values are used directly unless a test file is named; then the test manager is
    // put in front and is handed the product's manager too.
    if (testFile.isEmpty())
        return product;
    return std::make_shared<QA::CustomizationManager>(ioPath(testFile.toStdString()), product);
}

// The hotkey-tagged buttons and actions of every window get their default keys from these editors.
void RegisterHotkeyEditors(App::ActionParser const& parser)
{
    for (App::AbstractHandler* handler : parser.handlers())
        if (auto* editor = dynamic_cast<App::IHotkeyEditor*>(handler))
            Sorvent::HotkeyManager::get().addHandler(editor);
}

void KeepDownloadDefault()
{
    auto const settings = App::Application::GetSettingsManager();
    // Writes only when the key is missing, so a value stored earlier, even one that differs from
    // the default, survives each start.
    if (!settings->Contains(Ambrel::Settings::KEY_DOWNLOAD_BACKGROUND_UPDATE))
        settings->Write(Ambrel::Settings::KEY_DOWNLOAD_BACKGROUND_UPDATE,
                        Ambrel::Settings::DEFAULT_DOWNLOAD_BACKGROUND_UPDATE);
}

} // namespace

Application::Application(int& argc, char** argv) : App::ConfigurableApplicationMedia(argc, argv, Deferred)
{
    // The catalogue's folder (AppDataLocation, ~/.local/share/Brisken) is named after the program.
    setApplicationName(QStringLiteral("Brisken"));
    InitResources();
    // Called from this constructor's body, not from the base constructor, where virtual calls
    // would not yet reach this class's overrides.
    configure(MakeCustomization(TestOptionValue(QA::OptionTypes::TestCustomizationConfig)), MODULES, STYLE);
    KeepDownloadDefault();
    // Until this line controlsParser() returns null. The parser is a child of the application,
    // which deletes it.
    m_controlsParser = new App::WidgetControlsParser(this);
    // Buttons inside widgets get their default shortcuts like menu actions.
    m_controlsParser->addHandler(new App::HotkeyActionHandler(this));
    RegisterHotkeyEditors(*actionParser());
}

Application::~Application() = default;

bool Application::notify(QObject* receiver, QEvent* event)
{
    // Qt does not support exceptions that pass through its event loop, so whatever a receiver
    // throws is stopped here, whatever its type.
    try {
        return App::ConfigurableApplicationMedia::notify(receiver, event);
    } catch (...) {
        FailureNotice::Report("An event of the interface", std::current_exception());
        return false;
    }
}

App::WidgetControlsParser* Application::controlsParser() const
{
    return m_controlsParser;
}

Crestal::IStatisticsEventHandler* Application::GetStatisticsEventHandler() const
{
    return m_statistics.get();
}

std::shared_ptr<Crestal::IStatisticsEventHandler> Application::SharedStatisticsEventHandler() const
{
    // Shares ownership, so the sink stays alive for a holder that outlasts this object; the raw
    // pointer above gives no such hold.
    return m_statistics;
}

Application* Application::Instance()
{
    // The cast gives null for an application object of another class, and also while this object's
    // base constructor is still running.
    return qobject_cast<Application*>(QCoreApplication::instance());
}

void Application::configureStatisticsAndCore()
{
    m_statistics = Crestal::LogStatisticsEventHandler::Create();
    // The effect plug-ins build on these; they are registered before any plug-in effect is made.
    Proc::RegisterToneLayerEffects(Core::CoreManager::Instance().GetEffectRegistrar());
    InitializeCore();
}

} // namespace Kelvor::Brisken
