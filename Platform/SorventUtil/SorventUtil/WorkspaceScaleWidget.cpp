/*
 * Controls that drive an IScalableView and report full-screen and slide-show switches through
 * signals. The buttons and the state calls go through SetZoom, which passes the zoom to the view
 * and then reads it back for the label; 0 stands for fitted. The + and - buttons start from the
 * zoom actually shown, not from the one set. The view is not owned and may be null, so each use
 * checks for it.
 */
#include "SorventUtil/WorkspaceScaleWidget.h"

#include "SorventUtil/IScalableView.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>

#include <array>

namespace Kelvor::Sorvent {

namespace {

// The zooms that + and - step through, from the zoom the photo is shown at, fitted or not: a small
// photo fitted to a large view is already shown above 100%, and + must still make it larger.
std::array<int, 13> const ZOOM_STEPS = {10, 25, 50, 75, 100, 150, 200, 300, 400, 600, 800, 1200, 1600};

// A step must change the picture visibly: at least 5% of the zoom shown.
bool Larger(int step, int shown)
{
    // Whole numbers are enough for the 5%: from 97, 100 is skipped (10000 against 10185) and
    // ZoomIn gives 150; from 100, 150 passes (15000 against 10500).
    return step * 100 > shown * 105;
}

// The next zoom in from the one shown; the one shown when none is left.
int ZoomIn(int shown)
{
    for (int step : ZOOM_STEPS)
        if (Larger(step, shown))
            return step;
    return shown;
}

// Walks the steps from the largest down: from 104 it passes over 100 (10400 against 10500) and
// gives 75. At 10 or less nothing smaller is left, and the zoom shown comes back.
int ZoomOut(int shown)
{
    for (auto step = ZOOM_STEPS.rbegin(); step != ZOOM_STEPS.rend(); ++step)
        if (Larger(shown, *step))
            return *step;
    return shown;
}

QToolButton* MakeButton(QWidget* parent, char const* name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    // A click leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

WorkspaceScaleWidget::WorkspaceScaleWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName("workspaceScaleWidget");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    m_zoomOut = MakeButton(this, "btnZoomOut");
    m_zoomFit = MakeButton(this, "btnZoomFit");
    m_zoomIn = MakeButton(this, "btnZoomIn");
    m_zoomText = new QLabel(this);
    m_zoomText->setObjectName("labelZoom");
    m_fullScreen = MakeButton(this, "btnFullScreen");
    m_fullScreen->setCheckable(true);
    m_fullScreen->setVisible(false);
    m_slideShow = MakeButton(this, "btnSlideShow");
    m_slideShow->setCheckable(true);
    m_zoomOut->setText("-");
    m_zoomFit->setText(tr("Fit"));
    m_zoomIn->setText("+");
    m_fullScreen->setText(tr("Full screen"));
    m_fullScreen->setToolTip(tr("Full screen"));
    m_slideShow->setText(tr("Slide show"));
    m_slideShow->setToolTip(tr("Slide show"));
    // The buttons show icons: the tool tips and accessible names say what they do.
    m_zoomOut->setToolTip(tr("Zoom out"));
    m_zoomOut->setAccessibleName(tr("Zoom out"));
    m_zoomFit->setToolTip(tr("Fit"));
    m_zoomIn->setToolTip(tr("Zoom in"));
    m_zoomIn->setAccessibleName(tr("Zoom in"));
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_zoomOut, m_zoomFit, m_zoomIn, m_zoomText, m_fullScreen, m_slideShow})
        layout->addWidget(widget);

    connect(m_zoomOut, &QToolButton::clicked, this, [this] { StepZoom(&ZoomOut); });
    connect(m_zoomIn, &QToolButton::clicked, this, [this] { StepZoom(&ZoomIn); });
    connect(m_zoomFit, &QToolButton::clicked, this, [this] { SetZoom(0); });
    connect(m_fullScreen, &QToolButton::toggled, this, &WorkspaceScaleWidget::fullscreenModeActivated);
    // The delay is read at the moment of the switch, so one chosen from the menu counts from the
    // next time the button is toggled.
    connect(m_slideShow, &QToolButton::toggled, this, [this](bool on) { emit slideshowModeActivated(on, m_delay); });
    UpdateZoomText();
}

WorkspaceScaleWidget::~WorkspaceScaleWidget() = default;

void WorkspaceScaleWidget::SetScalableView(IScalableView* view)
{
    m_view = view;
    UpdateZoomText();
}

void WorkspaceScaleWidget::SetFullScreenAllowed(bool allowed)
{
    m_fullScreen->setVisible(allowed);
}

void WorkspaceScaleWidget::SetSlideShowDelays(std::vector<int> const& milliseconds)
{
    m_delays = milliseconds;
    // The first delay becomes the current one, replacing an earlier SetSlideShowDelay; an empty
    // list leaves it as it was.
    if (!m_delays.empty())
        m_delay = m_delays.front();
    auto* menu = new QMenu(m_slideShow);
    for (int delay : m_delays) {
        auto* action = menu->addAction(tr("%1 s").arg(delay / 1000));
        connect(action, &QAction::triggered, this, [this, delay] { m_delay = delay; });
    }
    m_slideShow->setMenu(menu);
    m_slideShow->setPopupMode(QToolButton::MenuButtonPopup);
}

void WorkspaceScaleWidget::SetInfoButton(QToolButton* button)
{
    if (!button)
        return;
    layout()->addWidget(button);
}

void WorkspaceScaleWidget::SetCheckedFullScreenButton(bool checked)
{
    // A real change fires toggled and so fullscreenModeActivated, just as a click does; setting
    // the value it already has emits nothing.
    m_fullScreen->setChecked(checked);
}

void WorkspaceScaleWidget::SetState(int state)
{
    m_state = state;
    EnableZoom();
    if (state == STATE_OPENED)
        SetZoom(0);
}

void WorkspaceScaleWidget::SaveState()
{
    m_savedState = m_state;
    m_savedZoom = m_view ? m_view->GetZoom() : 0;
    m_savedScroll = m_view ? m_view->GetScrollPosition() : QPoint();
}

void WorkspaceScaleWidget::RestoreState()
{
    m_state = m_savedState;
    EnableZoom();
    // The zoom comes before the scroll position, because the scroll bars' ranges depend on it and
    // they clamp a value outside their range.
    SetZoom(m_savedZoom);
    if (m_view)
        m_view->SetScrollPosition(m_savedScroll);
}

void WorkspaceScaleWidget::StepZoom(int (*next)(int shown))
{
    if (!m_view)
        return;
    int const shown = m_view->GetShownZoom();
    int const zoom = next(shown);
    // With no step left, next returns the zoom shown. SetZoom is then skipped, so that a fitted
    // view stays fitted and does not turn into one with a fixed zoom.
    if (zoom != shown)
        SetZoom(zoom);
}

void WorkspaceScaleWidget::SetZoom(int percent)
{
    if (m_view)
        m_view->SetZoom(percent);
    UpdateZoomText();
}

// The side-by-side compare shows both pictures fitted; a zoom then would change nothing on screen.
void WorkspaceScaleWidget::EnableZoom()
{
    bool const enabled = m_state != STATE_COMPARE;
    for (QToolButton* button : {m_zoomOut.data(), m_zoomFit.data(), m_zoomIn.data()})
        button->setEnabled(enabled);
}

void WorkspaceScaleWidget::UpdateZoomText()
{
    // A fitted view reports 0 and gets an empty label, not the percentage it happens to be shown
    // at.
    int const zoom = m_view ? m_view->GetZoom() : 0;
    m_zoomText->setText(zoom == 0 ? QString() : QStringLiteral("%1%").arg(zoom));
}

} // namespace Kelvor::Sorvent
