/*
 * Turns ShowInfoTip events into balloons and tracks the latest one. A new request hides the
 * tracked balloon, which then deletes itself; the next is created at once but shown from the event
 * loop. The main window's events, the application state and the demo-mode slot all end it by
 * hiding it. The tracking pointer turns null by itself when the balloon is destroyed, and the
 * clean-up relies on that to tell the last balloon from a replaced one.
 */
#include "BriskenUI/Engine/Application/InfoTipController.h"

#include "BriskenUI/Engine/Application/InfoTipBriskenEvent.h"
#include "BriskenUI/Engine/Application/InfoTipBriskenWidget.h"
#include "BriskenUI/Engine/Application/Stub.h"

#include "Oskelt/ObjectsConnector.h"

#include "Quolm/Application.h"

#include "SorventUtil/IToolTipProvider.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <glog/logging.h>

namespace Kelvor::Brisken {
namespace {

constexpr int BALLOON_OFFSET = 24;

} // namespace

InfoTipController::InfoTipController(QObject* parent) : QObject(parent)
{
    if (!Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::DEMO_MODE_ACTIVATED, this,
                                                  SLOT(OnDemoModeActivated()), false))
        LOG(ERROR) << "The info-tip controller does not hear tours start";
}

void InfoTipController::SetAnchorWidget(QWidget* widget)
{
    m_anchor = widget;
}

void InfoTipController::HandleBriskenEvent(BriskenEvent& event)
{
    if (event.GetType() != BriskenEvent::ShowInfoTip)
        return;
    // Done before the cast, so a ShowInfoTip event of another class still hides the current
    // balloon and shows nothing new.
    HideCurrent();
    auto const* request = dynamic_cast<InfoTipBriskenEvent const*>(&event);
    if (!request)
        return;
    ShowTip(*request);
}

void InfoTipController::ShowTip(InfoTipBriskenEvent const& request)
{
    auto* provider = request.GetToolTipProvider();
    QWidget* placeAt = request.GetParent() ? request.GetParent() : m_anchor;
    auto* balloon = new InfoTipBriskenWidget(provider, placeAt, request.GetPosition());
    m_current = balloon;
    // The handler is fetched once, here; a click runs the stored copy without asking the provider
    // again.
    if (provider)
        connect(balloon, &InfoTipBriskenWidget::clicked, this,
                [handler = provider->GetOnClickHandler()] { handler(); });
    balloon->SetPositionOffset(BALLOON_OFFSET, BALLOON_OFFSET);
    QPointer<InfoTipBriskenWidget> guarded(balloon);
    // The connection belongs to the controller, not to the balloon, so it would outlast the
    // balloon if the destroyed handler below did not cut it.
    auto const stateConnection =
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [guarded](Qt::ApplicationState state) {
            if (state != Qt::ApplicationActive && guarded)
                guarded->hide();
        });
    QWidget* mainWindow = App::Application::GetMainWindow();
    // Installing the same filter again does not add a second one in Qt, so a single removal is
    // enough after several balloons.
    if (mainWindow)
        mainWindow->installEventFilter(this);
    QPointer<QWidget> guardedWindow(mainWindow);
    connect(balloon, &QObject::destroyed, this, [this, stateConnection, guardedWindow] {
        disconnect(stateConnection);
        // A newer balloon still needs the filter that this one's creation installed. Asked without
        // turning the pointer into a balloon: the balloon it names may itself be half destroyed.
        if (m_current.isNull() && guardedWindow)
            guardedWindow->removeEventFilter(this);
    });
    QTimer::singleShot(0, this, [guarded] {
        if (!guarded)
            return;
        guarded->show(false);
        // A balloon that show() left invisible gets no hide event, which would otherwise delete
        // it.
        if (!guarded->isVisible())
            guarded->deleteLater();
    });
}

bool InfoTipController::eventFilter(QObject* watched, QEvent* event)
{
    bool const hides =
        event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Hide;
    if (hides && watched == App::Application::GetMainWindow())
        HideCurrent();
    // The filter only watches: false lets the window handle the event as usual.
    return false;
}

void InfoTipController::OnDemoModeActivated()
{
    HideCurrent();
}

void InfoTipController::HideCurrent()
{
    if (m_current)
        m_current->hide();
}

} // namespace Kelvor::Brisken
