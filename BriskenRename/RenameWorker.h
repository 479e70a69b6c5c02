#pragma once

#include "BriskenRename/IRenameCallback.h"
#include "BriskenRename/RenameItem.h"

#include "BriskenInt/IFileAccessLocker.h"
#include "BriskenInt/IUndo.h"

#include "AmbrelInt/ThreadWorker.h"

#include "Oskelt/FunctorExecutionForwarder.h"

#include "SorventUtil/RenameSettings.h"

#include <QObject>
#include <QPointer>

#include <atomic>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

class QWidget;

namespace Kelvor::Brisken {

class RenameJournal;
class RenameProgress;
class RenameProgressBar;

// A large batch rename on the "Rename manager" thread, in runs of RENAME_RUN photos. Made on the GUI
// thread with the undo item open; at the end of the batch it closes the undo item, tells the host and
// deletes itself on the GUI thread. The host's transaction is open only while a run's rows are
// written, so that the catalogue is never held while files move or the journal syncs.
class RenameWorker : public QObject,
                     private Ambrel::ThreadWorker<std::vector<RenameItem>, std::pair<std::size_t, std::size_t>> {
public:
    // Starts the thread; the items are taken from the end of the list.
    static void Start(QWidget* parent, std::vector<RenameItem>&& items, Sorvent::RenameSettings const& settings,
                      IRenameCallback& callback, IUndo& undo, IFileAccessLocker& locker, RenameJournal* journal);

    ~RenameWorker() override;

    // Batches started whose undo step is not closed yet.
    static int RunningCount();

private:
    RenameWorker(QWidget* parent, std::vector<RenameItem>&& items, Sorvent::RenameSettings const& settings,
                 IRenameCallback& callback, IUndo& undo, IFileAccessLocker& locker, RenameJournal* journal);

    using Run = std::vector<RenameItem>;
    // The photos of a run worked and renamed.
    using Outcome = std::pair<std::size_t, std::size_t>;

    void EnqueueImpl(std::unique_ptr<Run>&& run) const override;
    void DequeueImpl(std::unique_ptr<Run>& run) const override;
    void ResetImpl() const override;
    bool IsReadyImpl() const override;
    Outcome Work(Run const& run) const override;
    void ProcessResult(Outcome&& outcome) override;
    void ProcessError(std::unique_ptr<Run>&& run, boost::exception_ptr error) override;

    void FinishIfDone();

    mutable std::vector<RenameItem> m_items;
    std::size_t const m_total;
    std::size_t m_renamed = 0;
    Sorvent::RenameSettings const m_settings;
    IRenameCallback& m_callback;
    IUndo& m_undo;
    IFileAccessLocker& m_locker;
    RenameJournal* const m_journal;
    // Rows of a run were not committed: the journal stays for the next start.
    mutable std::atomic<bool> m_finishFailed{false};
    std::unique_ptr<RenameProgress> m_progress;
    // Owned by its parent widget too, which may go first.
    QPointer<RenameProgressBar> m_progressBar;
    std::unique_ptr<Util::FunctorExecutionForwarder> m_forwarder;
};

} // namespace Kelvor::Brisken
