/*
 * Ties a bar and a stop button to a RenameProgress: a click sets its stop flag, while its events
 * show or hide the widget or disable the button. The button goes grey only when the Stop event
 * comes back, not at the click.
 */
#include "BriskenRename/RenameProgressBar.h"

#include "BriskenRename/RenameProgress.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QToolButton>

#include <algorithm>
#include <climits>

namespace Kelvor::Brisken {

RenameProgressBar::RenameProgressBar(QWidget* parent, RenameProgress& progress)
    : QWidget(parent), m_bar(new QProgressBar(this)), m_stop(new QToolButton(this))
{
    setObjectName("renameProgressBar");
    m_bar->setObjectName("progressBar");
    m_bar->setTextVisible(false);
    m_stop->setObjectName("btnStop");
    m_stop->setText(tr("Stop"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_bar, 1);
    layout->addWidget(m_stop);
    connect(m_stop, &QToolButton::clicked, &progress, &RenameProgress::OnStopRequested);
    // Queued, because the signals may be emitted on the worker's thread and widgets may only be
    // touched on the GUI thread.
    connect(&progress, &RenameProgress::notified, this, &RenameProgressBar::OnNotified, Qt::QueuedConnection);
    connect(&progress, &RenameProgress::progressChanged, this, &RenameProgressBar::OnProgressChanged,
            Qt::QueuedConnection);
}

RenameProgressBar::~RenameProgressBar() = default;

void RenameProgressBar::OnNotified(int event)
{
    switch (static_cast<RenameProgress::NotifyEvent>(event)) {
    case RenameProgress::NotifyEvent::Start:
        show();
        break;
    case RenameProgress::NotifyEvent::End:
        hide();
        break;
    case RenameProgress::NotifyEvent::Stop:
        m_stop->setEnabled(false);
        break;
    }
}

void RenameProgressBar::OnProgressChanged(long long value, long long maximum)
{
    // QProgressBar holds ints; the bar must not wrap.
    long long const top = std::min<long long>(maximum, INT_MAX);
    // The maximum goes first: QProgressBar ignores a value outside its range, so 150 would be lost
    // while the default maximum of 100 stands.
    m_bar->setMaximum(static_cast<int>(top));
    m_bar->setValue(static_cast<int>(std::min(value, top)));
}

} // namespace Kelvor::Brisken
