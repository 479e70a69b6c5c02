/*
 * Runs the viewer's full-screen mode: some widgets are hidden throughout, others only after a
 * spell without input, together with the cursor. ActivateFullScreenMode() creates three helper
 * objects for the window, the event filter and the paint tool, and dropping them restores the
 * former state. In between, eventFilter() feeds clicks, moves and keys to handlers that share one
 * single-shot timer: while it runs the controls are on show, and when it is idle they are taken as
 * hidden. Escape, the exit hotkey, a close request and an outside announcement all end in
 * HandleEscapeClicked(), which also stops a running slide show.
 */
#include "BriskenUI/UI/Viewer/FullScreenModeController.h"

#include "BriskenUI/Engine/Application/BriskenEvent.h"
#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/UI/Notices/ToolTipWidget.h"
#include "BriskenUI/UI/Viewer/ImageSwitcher.h"
#include "BriskenUI/UI/Viewer/WindowFullScreenGuard.h"

#include "Oskelt/ObjectsConnector.h"

#include "Quolm/Application.h"

#include "SorventUtil/IObjectsConnectorID.h"
#include "SorventUtil/IPaintTool.h"
#include "SorventUtil/PaintTools.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPropertyAnimation>
#include <QWidget>

namespace Kelvor::Brisken {

namespace {

// The desktop's own full-screen key; the Mac keeps its system chord.
#if defined(Q_OS_MACOS)
int const EXIT_HOTKEY = Qt::CTRL | Qt::META | Qt::Key_F;
#else
int const EXIT_HOTKEY = Qt::Key_F11;
#endif

// On the Mac, Qt's CTRL means Command and META means Control, so the portable text would name the
// wrong keys and the chord is spelt out. Elsewhere the text follows EXIT_HOTKEY and reads "F11".
QString ExitHotkeyText()
{
#if defined(Q_OS_MACOS)
    return QStringLiteral("Control+Cmd+F");
#else
    return QKeySequence(EXIT_HOTKEY).toString(QKeySequence::PortableText);
#endif
}
int const TOOLTIP_TOP = 20;

} // namespace

// Watches the input of the viewer's widgets while full screen lasts; mouse tracking on, so that plain
// moves reach the filter, and back as it was afterwards.
class FullScreenModeController::EventFilterCache {
public:
    EventFilterCache(std::vector<QPointer<QWidget>> const& widgets, QObject* filter) : m_filter(filter)
    {
        for (auto const& widget : widgets) {
            if (!widget)
                continue;
            widget->installEventFilter(filter);
            // Read before the next line forces tracking on; the destructor puts this value back.
            m_tracking[widget] = widget->testAttribute(Qt::WA_MouseTracking);
            widget->setAttribute(Qt::WA_MouseTracking, true);
            m_widgets.push_back(widget);
        }
    }

    ~EventFilterCache()
    {
        for (auto const& widget : m_widgets) {
            // A widget destroyed during full screen reads as null here. Its raw pointer remains in
            // m_tracking only as a key and is not dereferenced.
            if (!widget)
                continue;
            widget->removeEventFilter(m_filter);
            widget->setAttribute(Qt::WA_MouseTracking, m_tracking[widget.data()]);
        }
    }

private:
    QObject* m_filter;
    std::vector<QPointer<QWidget>> m_widgets;
    std::map<QWidget*, bool> m_tracking;
};

// Switches the workspace's paint tool off for full screen and back on afterwards.
class FullScreenModeController::PaintToolCache {
public:
    PaintToolCache(Sorvent::IPaintTool* paintTool, std::function<void()> const& onSideBySide) : m_paintTool(paintTool)
    {
        if (!m_paintTool)
            return;
        // The name must be read before the empty tool is activated below, or there would be
        // nothing to come back to.
        m_name = m_paintTool->GetActivePaintToolName();
        if (m_name == Sorvent::PaintTools::ORIGINAL_SIDE_BY_SIDE)
            onSideBySide();
        m_paintTool->ActivatePaintTool(Sorvent::PaintTools::EMPTY);
    }

    ~PaintToolCache()
    {
        // Nothing is switched on again if no tool was active at the start or if Forget() cleared
        // the name.
        if (m_paintTool && !m_name.empty() && m_name != Sorvent::PaintTools::EMPTY)
            m_paintTool->ActivatePaintTool(m_name);
    }

    void Forget() { m_name.clear(); }

private:
    // Not owned; it must outlive this object, because the destructor calls it.
    Sorvent::IPaintTool* m_paintTool;
    std::string m_name;
};

FullScreenModeController::FullScreenModeController(QObject* parent) : QObject(parent)
{
    m_hideTimer.setInterval(HIDE_INTERVAL_MS);
    m_hideTimer.setSingleShot(true);
    connect(&m_hideTimer, &QTimer::timeout, this, &FullScreenModeController::OnHideTimeout);

    using Util::ObjectsConnector;
    // The photo kit has nothing to do on it: the side-by-side tool it reports is switched off here.
    ObjectsConnector::registerEmitter(Sorvent::SorventInt::IObjectsConnectorID::UI_CONTROL_USED, this,
                                      SIGNAL(uiControlUsed()), false);
    ObjectsConnector::registerEmitter(IObjectsConnectorID::ADD_BRISKEN_EVENT_HANLDER, this,
                                      SIGNAL(addBriskenEventHandler(IBriskenEventHandler*)), false);
    ObjectsConnector::registerEmitter(IObjectsConnectorID::DELETE_BRISKEN_EVENT_HANDLER, this,
                                      SIGNAL(deleteBriskenEventHandler(IBriskenEventHandler*)), false);
    ObjectsConnector::registerEmitter(IObjectsConnectorID::FULL_SCREEN_MODE_ACTIVATED, this,
                                      SIGNAL(activateFullScreenMode(bool)), false);
    // This object both sends and receives this announcement, which is why m_announcing exists.
    ObjectsConnector::registerReceiver(IObjectsConnectorID::FULL_SCREEN_MODE_ACTIVATED, this,
                                       SLOT(OnFullScreenActivated(bool)), false);
    ObjectsConnector::registerReceiver(IObjectsConnectorID::DEMO_MODE_ACTIVATED, this, SLOT(OnDemoModeActivated(bool)),
                                       false);
}

FullScreenModeController::~FullScreenModeController()
{
    if (!m_fullScreenActive)
        return;
    // The override cursor belongs to the application, so a hidden cursor would stay hidden after
    // this object is gone.
    SetVisibleCursor(true);
    emit deleteBriskenEventHandler(this);
    emit activateFullScreenMode(false);
    m_hideTimer.stop();
    HideToolTip();
    m_eventFilterCache.reset();
    m_windowGuard.reset();
    m_paintToolCache.reset();
}

void FullScreenModeController::HandleBriskenEvent(BriskenEvent& event)
{
    if (event.GetType() != BriskenEvent::CloseRequested)
        return;
    // A close request takes the same way out as Escape; the event then goes back to its sender
    // with the repeat mark set.
    HandleEscapeClicked();
    event.SetValue(BriskenEvent::KEY_NEED_REPEAT, QVariant(true));
}

void FullScreenModeController::SetWorkspaceController(std::weak_ptr<Sorvent::IWorkspaceController> const& controller)
{
    IWorkspaceUser::SetWorkspaceController(controller);
    // The remembered tool was chosen under the former controller. Without this, leaving full
    // screen would activate it for the new one.
    if (m_paintToolCache)
        m_paintToolCache->Forget();
}

namespace {

std::vector<QPointer<QWidget>> Guarded(std::vector<QWidget*> const& widgets)
{
    return {widgets.begin(), widgets.end()};
}

} // namespace

// Replaces the earlier list rather than adding to it. The list is read when full screen starts, so
// a change made during full screen counts from the next entry.
void FullScreenModeController::AddEventFilteringWidgets(std::vector<QWidget*> const& widgets)
{
    m_eventFilteringWidgets = Guarded(widgets);
}

void FullScreenModeController::AddClosingWidgets(std::vector<QWidget*> const& widgets)
{
    m_closingWidgets = Guarded(widgets);
}

// Both lists replace the earlier ones and apply at once, as they are read on each show, hide and
// timeout. A widget under `hoverKeeping` delays the hiding while the cursor is over it.
void FullScreenModeController::AddTimeoutClosingWidgets(std::vector<QWidget*> const& widgets,
                                                        std::vector<QWidget*> const& hoverKeeping)
{
    m_timeoutClosingWidgets = Guarded(widgets);
    m_hoverKeepingWidgets = Guarded(hoverKeeping);
}

void FullScreenModeController::SetToolTipAnchor(QWidget* anchor)
{
    m_toolTipAnchor = anchor;
}

void FullScreenModeController::SetPaintTools(Sorvent::IPaintTool* paintTool)
{
    // Picked up at the next entry into full screen; a tool already remembered is restored on the
    // old pointer.
    m_paintTool = paintTool;
}

// With false, Escape still stops a slide show and emits exitKeyClicked(), but leaving full screen
// is up to whoever listens.
void FullScreenModeController::SetHandleEscape(bool handle)
{
    m_handleEscape = handle;
}

void FullScreenModeController::SetImageSwitcher(ImageSwitcher* switcher)
{
    m_imageSwitcher = switcher;
    if (!switcher)
        return;
    // When the show ends by itself, the controls and the exit hint return and the countdown to
    // hiding starts.
    connect(switcher, &ImageSwitcher::finished, this, [this] {
        SetVisibleTimeoutClosingWidgets(true, true);
        m_hideTimer.start();
    });
}

void FullScreenModeController::SetHideInterval(int milliseconds)
{
    m_hideTimer.setInterval(milliseconds);
}

// Zero or less hides the widgets at once, without animation.
void FullScreenModeController::SetAnimationDuration(int milliseconds)
{
    m_animationDuration = milliseconds;
}

void FullScreenModeController::ActivateFullScreenMode(bool on)
{
    SetVisibleClosingWidgets(!on);
    if (on) {
        // The helpers act on construction: input is watched and the paint tool is switched off
        // from here until they are reset below.
        m_windowGuard = std::make_unique<WindowFullScreenGuard>();
        m_eventFilterCache = std::make_unique<EventFilterCache>(m_eventFilteringWidgets, this);
        m_paintToolCache = std::make_unique<PaintToolCache>(m_paintTool, [this] { emit uiControlUsed(); });
        ShowToolTip();
        m_hideTimer.start();
        emit addBriskenEventHandler(this);
    } else {
        // Stopped first, so that a pending timeout cannot hide the controls again after full
        // screen has ended.
        m_hideTimer.stop();
        SetVisibleTimeoutClosingWidgets(true, IsSlideShowRunning());
        HideToolTip();
        m_paintToolCache.reset();
        m_eventFilterCache.reset();
        m_windowGuard.reset();
        emit deleteBriskenEventHandler(this);
    }
    // Set before the announcement, so that a nested HandleEscapeClicked() finds full screen
    // already off and does not leave it twice.
    m_fullScreenActive = on;
    // The bus may hand this announcement back to this object's own receiver; it is not an outside request.
    m_announcing = true;
    emit activateFullScreenMode(on);
    m_announcing = false;
}

void FullScreenModeController::ActivateSlideShowMode(bool on)
{
    // IsSlideShowRunning() is asked before Stop(), so the exit hint appears only if a show is
    // really being ended. Without a switcher only the controls change.
    SetVisibleTimeoutClosingWidgets(!on, IsSlideShowRunning());
    if (!m_imageSwitcher)
        return;
    if (!on) {
        m_imageSwitcher->Stop(false);
        m_hideTimer.start();
        return;
    }
    // During the show the controls stay hidden and no countdown runs; a click or a key brings them
    // back.
    m_hideTimer.stop();
    m_imageSwitcher->Start();
}

void FullScreenModeController::HandleEscapeClicked()
{
    // The show stops whoever leaves full screen: the page's own exit would leave it paging on.
    if (IsSlideShowRunning()) {
        SetVisibleTimeoutClosingWidgets(true, true);
        m_imageSwitcher->Stop(false);
        m_hideTimer.start();
    }
    // exitKeyClicked() is emitted even if full screen was not active or is not left here.
    if (m_handleEscape && m_fullScreenActive)
        ActivateFullScreenMode(false);
    emit exitKeyClicked();
}

void FullScreenModeController::HandleMouseButtonPress()
{
    // An idle timer means the controls are hidden and must be shown; a running one only needs a
    // fresh start. With an interval of 2000 ms, a press 1500 ms into the countdown puts the hiding
    // off to 3500 ms.
    if (!m_hideTimer.isActive())
        SetVisibleTimeoutClosingWidgets(true, IsSlideShowRunning());
    else
        m_hideTimer.stop();
    m_hideTimer.start();
    if (!IsSlideShowRunning())
        return;
    // A press during the show also ends it, and the controls come back with the exit hint.
    SetVisibleTimeoutClosingWidgets(true, true);
    m_imageSwitcher->Stop(false);
    m_hideTimer.start();
}

void FullScreenModeController::HandleMouseMove()
{
    // The first move after an arrow key is dropped, so that it does not bring back the controls
    // the key has just hidden. During a slide show moves have no effect at all.
    if (m_ignoreNextMouseMove || IsSlideShowRunning()) {
        m_ignoreNextMouseMove = false;
        return;
    }
    if (!m_hideTimer.isActive())
        SetVisibleTimeoutClosingWidgets(true, false);
    else
        m_hideTimer.stop();
    m_hideTimer.start();
}

// Counts as a click, so such a key also ends a running slide show.
void FullScreenModeController::HandleNoArrowKeyClicked()
{
    HandleMouseButtonPress();
}

bool FullScreenModeController::HandleArrowKeyClicked(int key)
{
    // During the show the arrows page through the switcher and the key is used up. Otherwise false
    // lets the key travel on to the watched widget.
    if (IsSlideShowRunning()) {
        if (key == Qt::Key_Right)
            m_imageSwitcher->Next();
        else
            m_imageSwitcher->Prev();
        return true;
    }
    if (m_hideTimer.isActive()) {
        m_hideTimer.stop();
        SetVisibleTimeoutClosingWidgets(false, false);
    }
    m_ignoreNextMouseMove = true;
    return false;
}

bool FullScreenModeController::HandleExitHotkey(QKeyEvent* event) const
{
    // Other flags, such as the keypad one, are masked out, as they would spoil the comparison.
    // Shift+F11 stays distinct from F11 and does not match.
    auto const modifiers =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return QKeySequence(event->key() | static_cast<int>(modifiers)) == QKeySequence(EXIT_HOTKEY);
}

void FullScreenModeController::HandleWindowStateChange(QObject* watched)
{
    QWidget* window = App::Application::GetMainWindow();
    // Covers the main window losing its full-screen state while the mode is still on: the guard
    // lets go of the size, but the mode itself is not ended.
    if (m_windowGuard && window && watched == window && !window->isFullScreen())
        m_windowGuard->ReleaseSize();
}

void FullScreenModeController::HandleInputEvent(bool restart)
{
    // True shows the controls if needed and restarts the countdown; false cuts a running countdown
    // short and hides them at once.
    if (restart) {
        if (!m_hideTimer.isActive())
            SetVisibleTimeoutClosingWidgets(true, false);
        m_hideTimer.start();
        return;
    }
    if (!m_hideTimer.isActive())
        return;
    m_hideTimer.stop();
    SetVisibleTimeoutClosingWidgets(false, false);
}

void FullScreenModeController::SetVisibleTimeoutClosingWidgets(bool visible, bool withToolTip)
{
    // Neither showing nor hiding is accepted while a widget is shrinking: the handler at the end
    // of the animation hides the widget and would undo a show made in between.
    if (m_runningAnimations > 0)
        return;
    if (visible) {
        for (auto const& widget : m_timeoutClosingWidgets)
            if (widget)
                widget->setVisible(true);
        SetVisibleCursor(true);
        if (withToolTip)
            ShowToolTip();
        return;
    }
    HideToolTip();
    for (auto const& widget : m_timeoutClosingWidgets)
        if (widget)
            HideAnimation(widget);
    SetVisibleCursor(false);
}

void FullScreenModeController::SetVisibleClosingWidgets(bool visible)
{
    for (auto const& widget : m_closingWidgets)
        if (widget)
            widget->setVisible(visible);
}

// The override cursor is a stack: push and pop once each, however often this is called.
void FullScreenModeController::SetVisibleCursor(bool visible)
{
    if (visible == !m_cursorHidden)
        return;
    m_cursorHidden = !visible;
    if (visible)
        QGuiApplication::restoreOverrideCursor();
    else
        QGuiApplication::setOverrideCursor(Qt::BlankCursor);
}

void FullScreenModeController::ShowToolTip()
{
    if (m_toolTipAnchor && m_toolTipAnchor->isVisible()) {
        ShowToolTipNow();
        return;
    }
    // If the anchor is not visible yet, the hint waits for the next pass of the event loop, as it
    // takes its position from the anchor's geometry.
    QTimer::singleShot(0, this, [this] { ShowToolTipNow(); });
}

void FullScreenModeController::ShowToolTipNow()
{
    if (!m_toolTipAnchor)
        return;
    HideToolTip();
    m_toolTip = new ToolTipWidget(QStringLiteral("fullScreenToolTip"), m_toolTipAnchor);
    // Only x follows the anchor: one that starts at global x 100 and is 800 wide gives 500. The y
    // value is a global coordinate, not relative to the anchor.
    QPoint const point(m_toolTipAnchor->mapToGlobal(QPoint(0, 0)).x() + m_toolTipAnchor->width() / 2, TOOLTIP_TOP);
    m_toolTip->Show(point, tr("To exit, click %1 or Esc").arg(ExitHotkeyText()), TOOLTIP_MS, false,
                    ToolTipWidget::ClipCenter);
}

void FullScreenModeController::HideToolTip()
{
    if (!m_toolTip)
        return;
    m_toolTip->hide();
    delete m_toolTip.data();
}

void FullScreenModeController::OnFullScreenActivated(bool activated)
{
    // Only an "off" sent by someone else counts as a request to leave; the echo of this object's
    // own announcement is dropped.
    if (!activated && !m_announcing)
        HandleEscapeClicked();
}

void FullScreenModeController::OnDemoModeActivated(bool activated)
{
    m_demoModeActive = activated;
}

bool FullScreenModeController::eventFilter(QObject* watched, QEvent* event)
{
    auto const type = event->type();
    if (type == QEvent::WindowStateChange) {
        HandleWindowStateChange(watched);
        return QObject::eventFilter(watched, event);
    }
    bool const input = type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::KeyPress;
    // Clicks, moves and keys are swallowed during the hide animation, so none of them reaches the
    // handlers or the widgets. Window state changes are dealt with above, before this check.
    if (m_runningAnimations > 0)
        return input || QObject::eventFilter(watched, event);
    if (type == QEvent::MouseButtonPress)
        HandleMouseButtonPress();
    else if (type == QEvent::MouseMove)
        HandleMouseMove();
    else if (type == QEvent::KeyPress)
        return HandleKeyPress(static_cast<QKeyEvent*>(event)) || QObject::eventFilter(watched, event);
    return QObject::eventFilter(watched, event);
}

// True when the key was used up.
bool FullScreenModeController::HandleKeyPress(QKeyEvent* event)
{
    int const key = event->key();
    if (key == Qt::Key_Escape || HandleExitHotkey(event)) {
        HandleEscapeClicked();
        return true;
    }
    // Any other key wakes the controls but is not used up, so the viewer's own shortcuts still
    // work.
    if (key != Qt::Key_Left && key != Qt::Key_Right) {
        HandleNoArrowKeyClicked();
        return false;
    }
    return HandleArrowKeyClicked(key);
}

void FullScreenModeController::OnHideTimeout()
{
    if (m_demoModeActive || QApplication::activePopupWidget() || QApplication::activeModalWidget() ||
        IsCursorOverHoverKeepingWidget()) {
        // The timer is single-shot, so it must be started again to retry. The controls thus stay
        // while a menu, a modal dialog, demo mode or a hovering cursor needs them.
        m_hideTimer.start();
        return;
    }
    SetVisibleTimeoutClosingWidgets(false, false);
}

bool FullScreenModeController::IsCursorOverHoverKeepingWidget() const
{
    QPoint const cursor = QCursor::pos();
    for (auto const& widget : m_hoverKeepingWidgets) {
        if (!widget || !widget->isVisible())
            continue;
        // The cursor position is global, so the widget's rectangle is mapped to global coordinates
        // too. Asking for the position directly also covers a cursor that rests without sending
        // moves.
        QRect const area(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        if (area.contains(cursor))
            return true;
    }
    return false;
}

void FullScreenModeController::HideAnimation(QWidget* widget)
{
    if (m_animationDuration <= 0) {
        widget->setVisible(false);
        return;
    }
    QSize const start = widget->size();
    // The shorter side shrinks to nothing: an 800 × 60 bar ends at 800 × 0, a 60 × 400 one at 0 ×
    // 400. A square loses its width.
    QSize const end = start.width() > start.height() ? QSize(start.width(), 0) : QSize(0, start.height());
    auto* animation = new QPropertyAnimation(widget, "maximumSize");
    animation->setDuration(m_animationDuration);
    animation->setStartValue(start);
    animation->setEndValue(end);
    // Saved before the animation overwrites it. It is put back once the widget is hidden;
    // otherwise the widget would reappear with no room.
    QSize const maximum = widget->maximumSize();
    QPointer<QWidget> guarded(widget);
    connect(animation, &QPropertyAnimation::finished, this, [this, guarded, maximum] {
        if (guarded) {
            guarded->setVisible(false);
            guarded->setMaximumSize(maximum);
        }
        --m_runningAnimations;
    });
    // While this count is above zero, input is swallowed and visibility changes are ignored; the
    // handler above takes it down again.
    ++m_runningAnimations;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

bool FullScreenModeController::IsSlideShowRunning() const
{
    return m_imageSwitcher && m_imageSwitcher->IsRunning();
}

} // namespace Kelvor::Brisken
