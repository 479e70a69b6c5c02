/*
 * Carries an import's progress from the worker to a bar on the GUI thread. The Controller forwards
 * each report as a step: IncProgress ends in Advance, Notify in OnFinished. The continuation must
 * be set before the finishing report arrives, because OnFinished takes it out and uses it at most
 * once. Destroying the bar raises the cancel flag, which the worker can read through IsCancelled.
 */
#include "BriskenUI/UI/Workspace/ImportProgressBar.h"

#include "Oskelt/FunctorExecutionForwarder.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>

#include <atomic>
#include <utility>

namespace Kelvor::Brisken {

// Hands every report to the bar on the GUI thread; the import worker reports from its own thread.
class ImportProgressBar::Controller : public RefCounted<Core::IProgressController> {
public:
    explicit Controller(ImportProgressBar* bar) : m_bar(bar) {}

    // Absolute progress is ignored; the bar moves by the increments alone.
    void SetProgress(double) override {}
    bool IsCancelled() const override { return m_cancelled; }
    void IncProgress(double steps) override
    {
        Post([steps](ImportProgressBar& bar) { bar.Advance(steps); });
    }
    void Notify(int event) override
    {
        Post([event](ImportProgressBar& bar) { bar.OnFinished(event); });
    }
    void Cancel() { m_cancelled = true; }

private:
    void Post(std::function<void(ImportProgressBar&)> step)
    {
        // The step captures this pointer and not the controller, so one still queued when the bar
        // is destroyed finds null and does nothing.
        QPointer<ImportProgressBar> bar = m_bar;
        m_forwarder.Forward([bar, step = std::move(step)] {
            if (bar)
                step(*bar);
        });
    }

    QPointer<ImportProgressBar> m_bar;
    // Atomic because the bar's destructor sets it while the worker may be reading it.
    std::atomic<bool> m_cancelled{false};
    Util::FunctorExecutionForwarder m_forwarder;
};

std::shared_ptr<ImportProgressBar> ImportProgressBar::Create(QWidget* parent, int xOffset)
{
    return std::shared_ptr<ImportProgressBar>(new ImportProgressBar(parent, xOffset),
                                              [](ImportProgressBar* bar) { bar->deleteLater(); });
}

ImportProgressBar::ImportProgressBar(QWidget* parent, int xOffset)
    : QWidget(parent), m_bar(new QProgressBar(this)), m_xOffset(xOffset), m_controller(new Controller(this))
{
    setObjectName(QStringLiteral("importProgressBar"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_bar);
    // A range of 0 to 0 makes QProgressBar show a busy indicator until Start sets a total.
    m_bar->setMaximum(0);
    m_bar->setValue(0);
    hide();
}

ImportProgressBar::~ImportProgressBar()
{
    m_controller->Cancel();
}

SP<Core::IProgressController> ImportProgressBar::GetProgressController() const
{
    return m_controller;
}

void ImportProgressBar::SetContinuation(std::function<void()> continuation)
{
    m_continuation = std::move(continuation);
}

void ImportProgressBar::OnFinished(int event)
{
    // Emptied before the event is checked, so a second report finds nothing to run.
    auto continuation = std::exchange(m_continuation, {});
    if (event != 2 || !continuation)
        return;
    QTimer::singleShot(0, std::move(continuation));
}

void ImportProgressBar::Start(int maximum)
{
    m_bar->setMaximum(maximum);
    m_bar->setValue(0);
    // A parent 1000 wide, an offset of 50 and a bar 200 wide give x = 500 + 50 - 100 = 450.
    if (parentWidget())
        move(parentWidget()->width() / 2 + m_xOffset - width() / 2, 0);
    show();
}

void ImportProgressBar::Advance(double steps)
{
    m_bar->setValue(m_bar->value() + static_cast<int>(steps));
}

int ImportProgressBar::Maximum() const
{
    return m_bar->maximum();
}

} // namespace Kelvor::Brisken
