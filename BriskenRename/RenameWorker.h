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

#include <memory>
#include <vector>

class QWidget;

namespace Kelvor::Brisken {

class RenameJournal;
class RenameProgress;
class RenameProgressBar;

// A large batch rename on the "Rename manager" thread. Made on the GUI thread with the undo item open;
// at the end of the batch it closes the undo item, tells the host and deletes itself on the GUI thread.
class RenameWorker : public QObject, private Ambrel::ThreadWorker<RenameItem, bool> {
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

    void EnqueueImpl(std::unique_ptr<RenameItem>&& record) const override;
    void DequeueImpl(std::unique_ptr<RenameItem>& record) const override;
    void ResetImpl() const override;
    bool IsReadyImpl() const override;
    bool Work(RenameItem const& item) const override;
    void ProcessResult(bool&& renamed) override;
    void ProcessError(std::unique_ptr<RenameItem>&& item, boost::exception_ptr error) override;

    void FinishIfDone();

    mutable std::vector<RenameItem> m_items;
    std::size_t const m_total;
    std::size_t m_renamed = 0;
    Sorvent::RenameSettings const m_settings;
    IRenameCallback& m_callback;
    IUndo& m_undo;
    IFileAccessLocker& m_locker;
    RenameJournal* const m_journal;
    // The rows were not committed: the journal stays for the next start.
    bool m_finishFailed = false;
    std::unique_ptr<RenameProgress> m_progress;
    // Owned by its parent widget too, which may go first.
    QPointer<RenameProgressBar> m_progressBar;
    std::unique_ptr<Util::FunctorExecutionForwarder> m_forwarder;
    mutable std::unique_ptr<Ambrel::ISQLTransaction> m_transaction;
};

} // namespace Kelvor::Brisken
