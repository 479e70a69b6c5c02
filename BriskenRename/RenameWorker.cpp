#include "BriskenRename/RenameWorker.h"

#include "BriskenRename/RenameJournal.h"
#include "BriskenRename/RenameProgress.h"
#include "BriskenRename/RenameProgressBar.h"
#include "BriskenRename/RenameStep.h"

#include <glog/logging.h>

#include <QWidget>

#include <atomic>

namespace Kelvor::Brisken {

namespace {
char const* const THREAD_NAME = "Rename manager";
std::atomic<int> g_running{0};
} // namespace

void RenameWorker::Start(QWidget* parent, std::vector<RenameItem>&& items, Sorvent::RenameSettings const& settings,
                         IRenameCallback& callback, IUndo& undo, IFileAccessLocker& locker, RenameJournal* journal)
{
    // Owned by itself from here: it deletes itself once the batch has ended.
    ++g_running;
    auto* worker = new RenameWorker(parent, std::move(items), settings, callback, undo, locker, journal);
    worker->WaitForStart(Priority::Normal);
    worker->m_progress->Notify(RenameProgress::NotifyEvent::Start);
    worker->m_progress->SetMaximum(static_cast<long long>(worker->m_total));
}

RenameWorker::RenameWorker(QWidget* parent, std::vector<RenameItem>&& items, Sorvent::RenameSettings const& settings,
                           IRenameCallback& callback, IUndo& undo, IFileAccessLocker& locker, RenameJournal* journal)
    : ThreadWorker(THREAD_NAME), m_items(std::move(items)), m_total(m_items.size()), m_settings(settings),
      m_callback(callback), m_undo(undo), m_locker(locker), m_journal(journal),
      m_progress(std::make_unique<RenameProgress>()), m_progressBar(new RenameProgressBar(parent, *m_progress)),
      m_forwarder(std::make_unique<Util::FunctorExecutionForwarder>())
{}

RenameWorker::~RenameWorker()
{
    WaitForStop();
    m_transaction.reset();
    m_forwarder.reset();
    delete m_progressBar.data();
    m_progress.reset();
}

int RenameWorker::RunningCount()
{
    return g_running;
}

void RenameWorker::EnqueueImpl(std::unique_ptr<RenameItem>&&) const
{}

void RenameWorker::DequeueImpl(std::unique_ptr<RenameItem>& record) const
{
    if (m_items.empty())
        return;
    record = std::make_unique<RenameItem>(m_items.back());
    m_items.pop_back();
}

void RenameWorker::ResetImpl() const
{
    m_items.clear();
}

bool RenameWorker::IsReadyImpl() const
{
    return !m_items.empty();
}

bool RenameWorker::Work(RenameItem const& item) const
{
    if (!m_transaction)
        m_transaction = m_callback.RenameStart();
    return Detail::WorkImpl(*m_transaction, item, m_settings, m_callback, m_undo, m_locker, m_journal);
}

void RenameWorker::ProcessResult(bool&& renamed)
{
    if (m_progress->CheckForStop()) {
        m_progress->Notify(RenameProgress::NotifyEvent::Stop);
        std::lock_guard<std::mutex> queue(QueueMutex());
        ResetImpl();
    } else {
        m_progress->IncProgress(1);
    }
    if (renamed)
        ++m_renamed;
    FinishIfDone();
}

// An error that the step did not handle (the host could not open its transaction, say) counts the
// item as not renamed, so that the batch still reaches its end.
void RenameWorker::ProcessError(std::unique_ptr<RenameItem>&&, boost::exception_ptr)
{
    ProcessResult(false);
}

void RenameWorker::FinishIfDone()
{
    {
        std::lock_guard<std::mutex> queue(QueueMutex());
        if (IsReadyImpl())
            return;
    }
    m_progress->Notify(RenameProgress::NotifyEvent::End);
    if (m_transaction) {
        try {
            m_callback.RenameFinish(*m_transaction);
        } catch (std::exception const& e) {
            LOG(ERROR) << "Cannot finish the rename: " << e.what();
            m_finishFailed = true;
        }
        m_transaction.reset();
    }
    m_forwarder->Forward([this] {
        m_undo.ItemStop(m_renamed == 0);
        if (m_journal && !m_finishFailed)
            m_journal->End();
        --g_running;
        m_callback.RenameDone(m_total, m_renamed);
        deleteLater();
    });
}

} // namespace Kelvor::Brisken
