#pragma once

#include "SorventUtil/IWorkspaceUser.h"

#include <QPointer>
#include <QToolButton>
#include <QWidget>

#include <vector>

class QLabel;

namespace Kelvor::Sorvent {

class IScalableView;

// The zoom, full-screen and slide-show controls under the photo.
class WorkspaceScaleWidget : public QWidget, public virtual IWorkspaceUser {
    Q_OBJECT

public:
    // States the viewer sets: a photo was opened (the zoom fits it again), compare side by side.
    static int const STATE_COMPARE = 2;
    static int const STATE_OPENED = 4;

    explicit WorkspaceScaleWidget(QWidget* parent = nullptr);
    ~WorkspaceScaleWidget() override;

    void SetScalableView(IScalableView* view);
    void SetFullScreenAllowed(bool allowed);
    void SetSlideShowDelays(std::vector<int> const& milliseconds);
    void SetInfoButton(QToolButton* button);
    void SetCheckedFullScreenButton(bool checked);
    void SetState(int state);
    int GetState() const { return m_state; }
    // Keeps the state with the view's zoom and scroll position; RestoreState brings all three back.
    void SaveState();
    void RestoreState();
    // The delay the slide show starts with.
    int GetSlideShowDelay() const { return m_delay; }
    void SetSlideShowDelay(int milliseconds) { m_delay = milliseconds; }

    QToolButton* GetFullScreenButton() const { return m_fullScreen; }
    QToolButton* GetSlideShowButton() const { return m_slideShow; }

signals:
    void fullscreenModeActivated(bool on);
    void slideshowModeActivated(bool on, int delay);

private:
    void SetZoom(int percent);
    void StepZoom(int (*next)(int shown));
    void EnableZoom();
    void UpdateZoomText();

    IScalableView* m_view = nullptr;
    QPointer<QToolButton> m_zoomOut;
    QPointer<QToolButton> m_zoomFit;
    QPointer<QToolButton> m_zoomIn;
    QPointer<QLabel> m_zoomText;
    QPointer<QToolButton> m_fullScreen;
    QPointer<QToolButton> m_slideShow;
    std::vector<int> m_delays;
    int m_delay = 3000;
    int m_state = 0;
    int m_savedState = 0;
    int m_savedZoom = 0;
    QPoint m_savedScroll;
};

} // namespace Kelvor::Sorvent
