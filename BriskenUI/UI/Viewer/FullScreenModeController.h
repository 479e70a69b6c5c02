/*
 * Switches the viewer between its normal and full-screen looks and hides panels by timer. The
 * owner first hands over the widgets to watch, to close at once and to close on timeout, along
 * with the paint tool, tool tip anchor and image switcher, and only then activates a mode. Input
 * reaches the object through eventFilter and HandleBriskenEvent, and the owner learns of changes
 * by signals such as activateFullScreenMode and exitKeyClicked.
 */
#pragma once

#include "BriskenUI/Engine/Application/IBriskenEventHandler.h"

#include "SorventUtil/IWorkspaceUser.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <map>
#include <memory>
#include <string>
#include <vector>

class QKeyEvent;
class QWidget;

namespace Kelvor::Sorvent {
class IPaintTool;
}

namespace Kelvor::Brisken {

class ImageSwitcher;
class ToolTipWidget;
class WindowFullScreenGuard;

// The viewer's full-screen presentation: the main window in full screen, the surrounding panels
// hidden, the control panel and the cursor gone after a while without input, the slide show's keys.
class FullScreenModeController : public QObject, public virtual Sorvent::IWorkspaceUser, public IBriskenEventHandler {
    Q_OBJECT

public:
    static int const HIDE_INTERVAL_MS = 5000;
    static int const ANIMATION_MS = 250;
    static int const TOOLTIP_MS = 3000;

    explicit FullScreenModeController(QObject* parent = nullptr);
    // Defined out of line because the unique_ptr members hold types that are only declared here,
    // and deleting them needs their full definitions.
    ~FullScreenModeController() override;

    void HandleBriskenEvent(BriskenEvent& event) override;
    void SetWorkspaceController(std::weak_ptr<Sorvent::IWorkspaceController> const& controller) override;

    void AddEventFilteringWidgets(std::vector<QWidget*> const& widgets);
    void AddClosingWidgets(std::vector<QWidget*> const& widgets);
    // A widget may be passed in both lists: the viewer gives its bottom frame as the one to close
    // and as the one the cursor keeps open.
    void AddTimeoutClosingWidgets(std::vector<QWidget*> const& widgets, std::vector<QWidget*> const& hoverKeeping);
    void SetToolTipAnchor(QWidget* anchor);
    void SetPaintTools(Sorvent::IPaintTool* paintTool);
    // The viewer passes false when it was opened for full screen only, where its own event filter
    // turns Escape into leaving the page.
    void SetHandleEscape(bool handle);
    void SetImageSwitcher(ImageSwitcher* switcher);
    // The idle time before the panel collapses and the collapse's duration (tests shorten both).
    void SetHideInterval(int milliseconds);
    void SetAnimationDuration(int milliseconds);

    void ActivateFullScreenMode(bool on);
    void ActivateSlideShowMode(bool on);
    bool IsFullScreenActive() const { return m_fullScreenActive; }

    void HandleEscapeClicked();
    void HandleMouseButtonPress();
    void HandleMouseMove();
    void HandleNoArrowKeyClicked();
    bool HandleArrowKeyClicked(int key);
    bool HandleExitHotkey(QKeyEvent* event) const;
    void HandleWindowStateChange(QObject* watched);
    void HandleInputEvent(bool restart);
    void SetVisibleTimeoutClosingWidgets(bool visible, bool withToolTip);
    void SetVisibleClosingWidgets(bool visible);
    void SetVisibleCursor(bool visible);
    void ShowToolTip();
    void HideToolTip();

signals:
    void uiControlUsed();
    void exitKeyClicked();
    void addBriskenEventHandler(IBriskenEventHandler* handler);
    void deleteBriskenEventHandler(IBriskenEventHandler* handler);
    void activateFullScreenMode(bool activated);

public slots:
    void OnFullScreenActivated(bool activated);
    void OnDemoModeActivated(bool activated);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class EventFilterCache;
    class PaintToolCache;

    void OnHideTimeout();
    void ShowToolTipNow();
    void HideAnimation(QWidget* widget);
    bool IsSlideShowRunning() const;
    bool IsCursorOverHoverKeepingWidget() const;
    bool HandleKeyPress(QKeyEvent* event);

    // Not owned: the viewer page is the switcher's parent and destroys this controller before its
    // own children go.
    ImageSwitcher* m_imageSwitcher = nullptr;
    QPointer<QWidget> m_toolTipAnchor;
    // QPointer entries turn null when a widget is deleted elsewhere, so the lists may hold null
    // entries and have to be tested on use.
    std::vector<QPointer<QWidget>> m_eventFilteringWidgets;
    std::vector<QPointer<QWidget>> m_closingWidgets;
    std::vector<QPointer<QWidget>> m_timeoutClosingWidgets;
    std::vector<QPointer<QWidget>> m_hoverKeepingWidgets;
    std::unique_ptr<PaintToolCache> m_paintToolCache;
    Sorvent::IPaintTool* m_paintTool = nullptr;
    std::unique_ptr<WindowFullScreenGuard> m_windowGuard;
    std::unique_ptr<EventFilterCache> m_eventFilterCache;
    QPointer<ToolTipWidget> m_toolTip;
    QTimer m_hideTimer;
    int m_runningAnimations = 0;
    int m_animationDuration = ANIMATION_MS;
    bool m_ignoreNextMouseMove = false;
    bool m_handleEscape = true;
    bool m_fullScreenActive = false;
    bool m_demoModeActive = false;
    bool m_cursorHidden = false;
    bool m_announcing = false;
};

} // namespace Kelvor::Brisken
