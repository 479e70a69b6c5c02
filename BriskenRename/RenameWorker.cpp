/*
 * Works a batch off on its own thread, run by run, and hands the end of it back through a
 * forwarder. Each run is planned, moved and reported by the Detail functions, and its outcome goes
 * through ProcessResult, which counts it and lets FinishIfDone see whether the queue is empty. The
 * queue is m_items, guarded by QueueMutex; a stop request only empties it, so a run that has begun
 * is completed.
 */
#include "BriskenRename/RenameWorker.h"

#include "BriskenRename/Rename.h"
#include "BriskenRename/RenameJournal.h"
#include "BriskenRename/RenameProgress.h"
#include "BriskenRename/RenameProgressBar.h"
#include "BriskenRename/RenameStep.h"

#include <glog/logging.h>

#include <QWidget>

#include <algorithm>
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

// Members are built in the order of their declaration: m_items before m_total, which reads its
// size, and m_progress before the bar that connects to it.
RenameWorker::RenameWorker(QWidget* parent, std::vector<RenameItem>&& items, Sorvent::RenameSettings const& settings,
                           IRenameCallback& callback, IUndo& undo, IFileAccessLocker& locker, RenameJournal* journal)
    : ThreadWorker(THREAD_NAME), m_items(std::move(items)), m_total(m_items.size()), m_settings(settings),
      m_callback(callback), m_undo(undo), m_locker(locker), m_journal(journal),
      m_progress(std::make_unique<RenameProgress>()), m_progressBar(new RenameProgressBar(parent, *m_progress)),
      m_forwarder(std::make_unique<Util::FunctorExecutionForwarder>())
{}

RenameWorker::~RenameWorker()
{
    // The thread stops first, as it uses the members released after it. The bar may have gone with
    // its parent; the pointer is then null and the delete does nothing.
    WaitForStop();
    m_forwarder.reset();
    delete m_progressBar.data();
    m_progress.reset();
}

int RenameWorker::RunningCount()
{
    return g_running;
}

void RenameWorker::EnqueueImpl(std::unique_ptr<Run>&&) const
{}

void RenameWorker::DequeueImpl(std::unique_ptr<Run>& run) const
{
    if (m_items.empty())
        return;
    std::size_t const size = std::min(RENAME_RUN, m_items.size());
    // Runs come from the back and in reverse: with runs of two, A B C D E gives E D, then C B,
    // then A. Cutting the tail moves no other item.
    run = std::make_unique<Run>(m_items.rbegin(), m_items.rbegin() + static_cast<std::ptrdiff_t>(size));
    m_items.resize(m_items.size() - size);
}

void RenameWorker::ResetImpl() const
{
    m_items.clear();
}

bool RenameWorker::IsReadyImpl() const
{
    return !m_items.empty();
}

// The files move before the host's transaction opens; a host that cannot open it has them moved back.
RenameWorker::Outcome RenameWorker::Work(Run const& run) const
{
    auto attempts = Detail::PlanRun(run, m_settings);
    try {
        Detail::MoveRun(attempts, m_locker, m_journal);
    } catch (std::exception const& e) {
        LOG(ERROR) << "Cannot rename: " << e.what();
        return {run.size(), 0};
    }
    std::unique_ptr<Ambrel::ISQLTransaction> transaction;
    try {
        transaction = m_callback.RenameStart();
    } catch (...) {
        Detail::MoveBackRun(attempts, m_locker);
        throw;
    }
    std::size_t const renamed = Detail::ReportRun(*transaction, attempts, m_callback, m_undo, m_locker);
    try {
        m_callback.RenameFinish(*transaction);
    } catch (std::exception const& e) {
        LOG(ERROR) << "Cannot finish the rename: " << e.what();
        m_finishFailed = true;
    }
    return {run.size(), renamed};
}

void RenameWorker::ProcessResult(Outcome&& outcome)
{
    if (m_progress->CheckForStop()) {
        m_progress->Notify(RenameProgress::NotifyEvent::Stop);
        // The lock ends with this block, before FinishIfDone takes the same mutex; held longer, it
        // would deadlock.
        std::lock_guard<std::mutex> queue(QueueMutex());
        ResetImpl();
    } else {
        m_progress->IncProgress(static_cast<long long>(outcome.first));
    }
    // Counted after a stop too, since this run was already worked.
    m_renamed += outcome.second;
    FinishIfDone();
}

// An error that the run did not handle (the host could not open its transaction, say) counts its
// photos as not renamed, so that the batch still reaches its end.
void RenameWorker::ProcessError(std::unique_ptr<Run>&& run, boost::exception_ptr)
{
    ProcessResult({run ? run->size() : 0, 0});
}

void RenameWorker::FinishIfDone()
{
    {
        std::lock_guard<std::mutex> queue(QueueMutex());
        if (IsReadyImpl())
            return;
    }
    m_progress->Notify(RenameProgress::NotifyEvent::End);
    // The undo item closes before the journal goes, and the count drops before RenameDone, which
    // thus no longer sees this batch as running. deleteLater lets this functor return before the
    // destructor drops the forwarder.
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
