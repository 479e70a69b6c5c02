/*
 * Runs one tour at a time over the host widget. ShowDemo checks that the tour may run, creates the
 * balloon and the dimmer and places the first step; each stepFinished from the balloon then leads
 * to the next step or to EndTour. m_running gates the event handlers, while m_currentDemo and
 * m_currentStep tell which step to place again after the window returns or an anchor is destroyed.
 * EndTour removes the widgets before it emits the closing signals.
 */
#include "BriskenUI/UI/Tour/DemoController.h"

#include "BriskenUI/Engine/Application/DemoInfoProvider.h"
#include "BriskenUI/UI/Tour/DemoConfigParser.h"
#include "BriskenUI/UI/Tour/DemoWidget.h"
#include "BriskenUI/UI/Widgets/ChildrenFinder.h"

#include "BriskenUI/Engine/Application/BriskenEvent.h"
#include "BriskenUI/Engine/Application/Stub.h"

#include "Oskelt/ObjectsConnector.h"

#include "Quolm/ThemePalette.h"

#include <QTimer>

#include <glog/logging.h>

#include <algorithm>

namespace Kelvor::Brisken {
namespace {

QColor const BACKGROUND_COLOR = App::ThemeColor(App::ThemeRole::TourDim);
QColor const HIGHLIGHT_COLOR = App::ThemeColor(App::ThemeRole::TourHighlight);
QPoint const OFFSET(10, 12);

} // namespace

DemoController::DemoController(QWidget* host) : DemoController(host, ConfigParcer::DemoConfigParser::GetStepsSettings())
{}

DemoController::DemoController(QWidget* host, Tours tours) : QObject(host), m_tours(std::move(tours)), m_host(host)
{
    Register();
}

DemoController::~DemoController()
{
    // Deleting a null pointer does nothing, so this also holds when no tour is open.
    delete m_balloon.data();
    delete m_dimmer.data();
}

void DemoController::Register()
{
    // The leading 1 and 2 are the codes that Qt's SLOT and SIGNAL macros put before a signature.
    // The chain stops at the first failure, leaving the later entries unregistered.
    bool const registered =
        Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::SHOW_DEMO, this,
                                                 "1ShowDemo(const QString&, bool&)", false) &&
        Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::RESET_DEMO_MODE, this, "1ResetDemo()", false) &&
        Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::DEMO_MODE_ACTIVATED, this,
                                                "2activateDemoMode(bool)", false) &&
        Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::DEMO_FINISHED, this,
                                                "2demoFinished(const QString&, bool)", false);
    if (!registered)
        LOG(ERROR) << "The onboarding tours are not reachable";
}

// The approved flag is written only when the tour starts; on the early returns the caller's value
// stays. The person's answer comes later, with demoFinished.
void DemoController::ShowDemo(QString const& demoName, bool& approved)
{
    if (!MayRun(demoName))
        return;
    CreateTourWidgets(demoName);
    // The tour counts as running only once its first step is in place, so a failed start emits no
    // signal.
    if (!ConfigureTip(demoName)) {
        DropTourWidgets();
        return;
    }
    m_running = true;
    emit activateDemoMode(true);
    approved = false;
}

bool DemoController::MayRun(QString const& demoName)
{
    if (m_running)
        return false;
    auto const tour = m_tours.find(demoName);
    if (tour == m_tours.end() || tour->second.first == 0)
        return false;
    // The list is fetched when first needed, and again after ResetDemo has emptied it.
    if (m_shownDemos.empty()) {
        if (auto* controller = GetUIController())
            m_shownDemos = controller->GetAllShownDemo();
    }
    return std::find(m_shownDemos.begin(), m_shownDemos.end(), demoName) == m_shownDemos.end();
}

void DemoController::CreateTourWidgets(QString const& demoName)
{
    DropTourWidgets();
    m_currentDemo = demoName;
    m_currentStep = 0;
    m_balloon = new DemoWidget(m_host);
    m_balloon->hide();
    m_balloon->SetOffset(OFFSET);
    connect(m_balloon, &DemoWidget::stepFinished, this, &DemoController::OnStepFinished);
    // The balloon is entered before m_widgets is passed to the dimmer's constructor.
    m_widgets.balloon = m_balloon;
    Sorvent::WindowDimmerFrame::ColorsConfig const colors{BACKGROUND_COLOR, HIGHLIGHT_COLOR, Qt::transparent, 2};
    m_dimmer = new Sorvent::WindowDimmerFrame(m_host, colors, m_widgets);
}

void DemoController::ResetDemo()
{
    m_shownDemos.clear();
}

void DemoController::HandleBriskenEvent(BriskenEvent& event)
{
    if (!m_running || !m_dimmer)
        return;
    switch (event.GetType()) {
    case BriskenEvent::WindowHidden:
        // Hiding leaves the tour running at its current step, which WindowShown places again.
        m_dimmer->hide();
        if (m_balloon)
            m_balloon->hide();
        break;
    case BriskenEvent::WindowShown:
        ReconfigureLater();
        break;
    case BriskenEvent::CloseRequested:
        // This path does not go through FinishDemo, so the tour is not marked as shown and may run
        // again.
        EndTour(false);
        break;
    default:
        break;
    }
}

bool DemoController::ConfigureTip(QString const& demoName)
{
    auto const tour = m_tours.find(demoName);
    if (tour == m_tours.end() || !m_balloon || !m_dimmer)
        return false;
    std::vector<DemoStepConfig> const steps = tour->second.second;
    if (m_currentStep < 0 || m_currentStep >= int(steps.size()))
        return false;
    DemoStepConfig const& step = steps[size_t(m_currentStep)];
    // Steps are counted from 0 here and from 1 in the balloon: the first of three is passed as 1
    // and 3.
    m_balloon->ConfigureWidget(demoName, m_currentStep + 1, tour->second.first, step.needApprove, step.styleTag);

    QWidget* anchor = ChildrenFinder::FindVisibleChild<QWidget*>(step.anchorTo, m_host);
    // The search covers the host, which is also the parent given to the balloon, so the tour's own
    // widgets are refused as anchors.
    if (!anchor || anchor == m_balloon || anchor == m_dimmer)
        return false;
    // A step may be placed more than once and two steps may share an anchor; the unique connection
    // still calls OnAnchorLost once.
    connect(anchor, &QObject::destroyed, this, &DemoController::OnAnchorLost, Qt::UniqueConnection);
    m_balloon->SetAnchorWidget(anchor);
    m_balloon->UpdatePositionSettings(Sorvent::PositionSettings{step.anchorToPosition, step.tipPosition});

    ClearRects();
    if (!ChildrenFinder::FillWithVisibleWidgetsFromList(step.light, m_widgets.lit, m_host) &&
        !ChildrenFinder::FillWithVisibleWidgetsFromList(step.highlight, m_widgets.highlighted, m_host))
        return false;

    // The dimmer is raised first and the balloon after it, otherwise the dimmer would cover the
    // balloon.
    m_balloon->hide();
    m_dimmer->show();
    m_dimmer->raise();
    m_dimmer->update();
    m_balloon->show();
    m_balloon->raise();
    return true;
}

// Returns true when the tour has to end. With three steps, step 1 moves on to step 2, and step 2
// finishes because 2 + 1 equals the count. A next step that cannot be placed also ends the tour,
// but without marking it as shown; a forced stop does mark it.
bool DemoController::FinishStep(bool forceStop)
{
    auto const tour = m_tours.find(m_currentDemo);
    int const count = tour == m_tours.end() ? 0 : tour->second.first;
    if (!forceStop && m_currentStep + 1 != count) {
        ++m_currentStep;
        return !ConfigureTip(m_currentDemo);
    }
    FinishDemo();
    return true;
}

void DemoController::FinishDemo()
{
    // These two tours count as one: finishing either marks both as shown.
    if (m_currentDemo == DemoInfoProvider::DemoTypes::ARCHIVE_PHOTO ||
        m_currentDemo == DemoInfoProvider::DemoTypes::ARCHIVE_ALBUM) {
        SetDemoShowed(DemoInfoProvider::DemoTypes::ARCHIVE_ALBUM);
        SetDemoShowed(DemoInfoProvider::DemoTypes::ARCHIVE_PHOTO);
        return;
    }
    SetDemoShowed(m_currentDemo);
}

void DemoController::SetDemoShowed(QString const& name)
{
    if (auto* controller = GetUIController())
        controller->SetDemoShowed(name);
    // The local copy lets MayRun refuse the tour without asking the controller again.
    m_shownDemos.push_back(name);
}

void DemoController::OnStepFinished(bool forceStop, bool approved)
{
    if (!m_running)
        return;
    if (FinishStep(forceStop))
        EndTour(approved);
}

void DemoController::OnAnchorLost()
{
    // While the dimmer is hidden there is nothing to place again; WindowShown does that later.
    if (!m_running || !m_dimmer || !m_dimmer->isVisible())
        return;
    // The lists are emptied at once because they may name widgets that are going away with the
    // anchor. The step is placed on a later turn of the event loop, since destroyed is emitted
    // while the anchor is still being torn down.
    ClearRects();
    ReconfigureLater();
}

void DemoController::ReconfigureLater()
{
    // With this as context, the call is dropped if the controller is destroyed first. The tour may
    // also end before the timer fires, so m_running is tested again inside.
    QTimer::singleShot(0, this, [this] {
        if (!m_running)
            return;
        if (!ConfigureTip(m_currentDemo))
            EndTour(false);
    });
}

void DemoController::EndTour(bool approved)
{
    if (!m_running)
        return;
    // The flag is cleared and the name copied before the signals go out, so a receiver may start
    // another tour, which overwrites m_currentDemo, and demoFinished still carries the right name.
    m_running = false;
    QString const name = m_currentDemo;
    DropTourWidgets();
    emit activateDemoMode(false);
    emit demoFinished(name, approved);
}

void DemoController::ClearRects()
{
    m_widgets.lit.clear();
    m_widgets.highlighted.clear();
}

void DemoController::DropTourWidgets()
{
    ClearRects();
    m_widgets.balloon = nullptr;
    // The balloon may be inside its own click handler: it goes on the next turn of the event loop.
    if (m_balloon) {
        m_balloon->hide();
        // A balloon waiting for its deletion can no longer report a finished step to this
        // controller.
        m_balloon->disconnect(this);
        m_balloon->deleteLater();
    }
    if (m_dimmer) {
        m_dimmer->hide();
        m_dimmer->deleteLater();
    }
    // Null pointers make ConfigureTip and the event handlers stop early until the next tour
    // creates its widgets.
    m_balloon = nullptr;
    m_dimmer = nullptr;
}

} // namespace Kelvor::Brisken
