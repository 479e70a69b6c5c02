#pragma once

#include "BriskenUI/Engine/Application/IBriskenEventHandler.h"
#include "BriskenUI/UI/Tour/DemoWidget.h"

#include "BriskenUtil/UI/UIControllerUser.h"

#include "SorventUtil/WindowDimmerFrame.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <map>
#include <utility>
#include <vector>

namespace Kelvor::Brisken {

// Runs the onboarding tours that parts of the interface ask for over the bus: dims the host, lights
// the widgets of the current step and points the balloon at its anchor. Each tour runs once per
// catalogue. A tour runs without a nested event loop: ShowDemo sets up the first step and returns,
// the balloon's buttons move it on, and its end is announced on DEMO_FINISHED with the answer.
class DemoController : public QObject, private UIControllerUser, public IBriskenEventHandler {
    Q_OBJECT
public:
    struct DemoStepConfig {
        QString anchorTo;
        int anchorToPosition = 0;
        int tipPosition = 0;
        QStringList light;
        QStringList highlight;
        QString styleTag;
        bool needApprove = false;
    };
    using Tours = std::map<QString, std::pair<int, std::vector<DemoStepConfig>>>;

    // A Qt child of the host, reading the shipped tour file.
    explicit DemoController(QWidget* host);
    // The same over a given tour table.
    DemoController(QWidget* host, Tours tours);
    ~DemoController() override;

    void HandleBriskenEvent(BriskenEvent& event) override;

    bool IsRunning() const { return m_running; }
    QString const& CurrentDemo() const { return m_currentDemo; }
    int CurrentStep() const { return m_currentStep; }
    DemoWidget* Balloon() const { return m_balloon; }
    Sorvent::WindowDimmerFrame* Dimmer() const { return m_dimmer; }
    Sorvent::WindowDimmerFrame::WidgetsConfig const& Widgets() const { return m_widgets; }

public slots:
    // Starts the tour when it may run and sets `approved` to false; leaves `approved` alone otherwise.
    void ShowDemo(QString const& demoName, bool& approved);
    void ResetDemo();

signals:
    void activateDemoMode(bool activate);
    void demoFinished(QString const& demoName, bool approved);

private:
    void Register();
    // Known, with steps, not shown yet and nothing else running.
    bool MayRun(QString const& demoName);
    void CreateTourWidgets(QString const& demoName);
    bool ConfigureTip(QString const& demoName);
    bool FinishStep(bool forceStop);
    void FinishDemo();
    void SetDemoShowed(QString const& name);
    void OnStepFinished(bool forceStop, bool approved);
    void OnAnchorLost();
    void ReconfigureLater();
    // Ends the running tour: tour mode off, balloon and dimmer gone, the answer on the bus.
    void EndTour(bool approved);
    void ClearRects();
    void DropTourWidgets();

    Tours m_tours;
    QPointer<Sorvent::WindowDimmerFrame> m_dimmer;
    QPointer<DemoWidget> m_balloon;
    Sorvent::WindowDimmerFrame::WidgetsConfig m_widgets;
    QString m_currentDemo;
    int m_currentStep = 0;
    std::vector<QString> m_shownDemos;
    QWidget* m_host;
    bool m_running = false;
};

} // namespace Kelvor::Brisken
