#pragma once

#include "Quolm/TestOptions.h"

#include "Lusko/ICustomizationManager.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

#include <list>
#include <map>
#include <memory>
#include <string>

namespace Kelvor::App {

class ActionParser;
class ILookAndFeelManager;

// The Qt application of a product: reads the test options of the command line and, when asked
// to configure itself, installs the customisation values, the settings stores, the look and feel
// and the menu-action parsers into the framework, in that order.
class ConfigurableApplication : public QApplication {
    Q_OBJECT
public:
    ConfigurableApplication(int& argc, char** argv);
    ~ConfigurableApplication() override;

    ActionParser* actionParser() const;
    QList<QCommandLineOption> GetAdditionalTestOptions() const;
    // The value given for a test option; empty when the option was absent or carries no value.
    QString TestOptionValue(QA::OptionTypes type) const;
    bool IsTestOptionSet(QA::OptionTypes type) const;

    // The framework starts once, at the main window's first show, and then announces it.
    bool IsStarted() const;
    void Start();

    // Starts a new process of the program with these arguments and " --restart" (never through a
    // shell), then quits this one. Returns false when the new process could not be started.
    virtual bool TryToRestart(QStringList const& arguments);

signals:
    void ApplicationStarted();
    void AutoUpdateCheckRequested();
    // A menu entry's link has no web address here; `what` is the entry's text.
    void LinkUnavailable(QString const& what);
    // A menu entry's web address that no browser opened.
    void LinkNotOpened(QString const& what, QString const& address);

protected:
    virtual void configure(std::shared_ptr<ICustomizationManager> customization, std::list<std::string> const& modules,
                           std::string const& style);
    virtual void configureSettingsManager();
    virtual void configureSplash();
    virtual void configureLookAndFeel(std::list<std::string> const& modules, std::string const& style);
    virtual void configureParsers();
    virtual void configureStatisticsAndCore();

private:
    void ReadTestOptions();

    ActionParser* m_actionParser = nullptr;
    // The look and feel that this application installed, released when it goes.
    ILookAndFeelManager const* m_lookAndFeel = nullptr;
    std::map<QA::OptionTypes, QString> m_testOptionValues;
    QList<QCommandLineOption> m_additionalTestOptions;
    bool m_started = false;
};

// The settings file of a store name: "<name>.ini" in the settings folder (BRISKEN_CONFIG_DIR).
QString SettingsFileFor(QString const& name);

} // namespace Kelvor::App
