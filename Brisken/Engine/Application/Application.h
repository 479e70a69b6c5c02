#pragma once

#include "Quolm/ConfigurableApplicationMedia.h"

#include <memory>

namespace Kelvor::Crestal {
class IStatisticsEventHandler;
}

namespace Kelvor::App {
class WidgetControlsParser;
}

namespace Kelvor::Brisken {

// The one process-wide object of the program: the Qt application with the product's customisation
// values, settings stores, look and feel, parsers, usage statistics and processing core.
class Application : public App::ConfigurableApplicationMedia {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    ~Application() override;

    App::WidgetControlsParser* controlsParser() const;
    // The usage-statistics sink (written to the log, never sent).
    Crestal::IStatisticsEventHandler* GetStatisticsEventHandler() const;
    std::shared_ptr<Crestal::IStatisticsEventHandler> SharedStatisticsEventHandler() const;

    // The running application object; null when none is.
    static Application* Instance();

    // No failure ends the program from the event loop: one that no handler caught is logged and told
    // to the person, and the event counts as not handled.
    bool notify(QObject* receiver, QEvent* event) override;

protected:
    void configureStatisticsAndCore() override;

private:
    App::WidgetControlsParser* m_controlsParser = nullptr;
    std::shared_ptr<Crestal::IStatisticsEventHandler> m_statistics;
};

} // namespace Kelvor::Brisken
