#pragma once

#include "BriskenUI/UI/Batch/SettingsCreator.h"

#include "BriskenInt/DataModel.h"
#include "BriskenInt/IFileAccessLocker.h"
#include "BriskenInt/IUndo.h"
#include "BriskenInt/LaunchMode.h"

#include "AmbrelInt/ThreadWorker.h"
#include "Crestal/ICoreEventHandler.h"
#include "Crestal/ICrestalDrawer.h"
#include "Crestal/ICrestalIO.h"
#include "Trivane/IProgressController.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Kelvor::Util {
class FunctorExecutionForwarder;
}

namespace Kelvor::Brisken {

class UndoFileHolder;

// What the worker made of one photo.
struct BatchEffectResult {
    std::shared_ptr<UndoFileHolder> holder; // null when nothing was written
    Crestal::ICrestalIO::SaveResult code = Crestal::ICrestalIO::SAVE_OK;
    Crestal::ICrestalDrawer::Statistics statistics;
    boost::exception_ptr error;
    ioPath path;
};

// Applies one photo action to many photos on the "Batch processor" thread, all or nothing: every
// result waits in a hidden file until the whole run is through, then the results replace the photo
// files as one step of the batch undo. A failure or a stop drops every result. The undo journal is
// used on the GUI thread only: the step opens when the run is registered and the results are put in
// place on the GUI thread, so nothing else runs on the journal in between.
class BatchEffectApplierImpl : private Ambrel::ThreadWorker<DataModel, BatchEffectResult> {
public:
    // Committed items with their new file state, the statistics of the last processed photo, and the
    // number of photos that the action left as they were.
    using FinishCallback =
        std::function<void(DataModels const& committed, Crestal::ICrestalDrawer::Statistics const& statistics,
                           std::size_t unchanged)>;

    // GUI thread. `progress` is the progress bar's controller (stop requests come from it); null
    // means none.
    BatchEffectApplierImpl(SP<IUndo> undo, IFileAccessLocker& locker, Crestal::ICoreEventHandler& coreEventHandler,
                           FinishCallback finish, SP<Core::IProgressController> progress);
    ~BatchEffectApplierImpl() override;

    // GUI thread; starts a run over the items (none may be running). Throws when the undo step
    // cannot be opened, and then nothing starts.
    void RegisterRequest(LaunchMode mode, SettingsCreator creator, DataModels const& items);
    // GUI thread: true from RegisterRequest until the run's end has reached the GUI thread.
    bool IsRunning() const { return m_running; }
    LaunchMode GetLaunchMode() const { return m_launchMode; }

private:
    void EnqueueImpl(std::unique_ptr<DataModel>&& record) const override;
    void DequeueImpl(std::unique_ptr<DataModel>& record) const override;
    void ResetImpl() const override;
    bool IsReadyImpl() const override;
    BatchEffectResult Work(DataModel const& record) const override;
    Crestal::EffectsSettings SettingsFor(SP<Crestal::ICrestalDrawer> const& drawer, ioPath const& path) const;
    void ProcessResult(BatchEffectResult&& result) override;
    void ProcessError(std::unique_ptr<DataModel>&& record, boost::exception_ptr error) override;

    void Progress(Crestal::ICrestalIO::SaveResult code, ioPath const& path, boost::exception_ptr const& error);
    void FinishAbandoned(Crestal::ICrestalIO::SaveResult code, ioPath const& path, boost::exception_ptr const& error);
    void FinishCompleted();
    struct Commit;
    // GUI thread: goes on with the commit for one turn of the event loop, then posts itself for the next.
    void CommitNext(std::shared_ptr<Commit> const& commit);
    void PlanNext(Commit& commit);
    void PutInPlace(Commit& commit);
    void CommitEnd(Commit& commit);
    void Report(boost::exception_ptr const& error) const;

    SP<IUndo> const m_undo;
    IFileAccessLocker& m_locker;
    Crestal::ICoreEventHandler& m_coreEventHandler;
    FinishCallback const m_finish;
    mutable std::vector<std::unique_ptr<DataModel>> m_queue;
    std::unique_ptr<Util::FunctorExecutionForwarder> m_forwarder;
    SP<Core::IProgressController> const m_progress;
    SettingsCreator m_creator;

    std::mutex m_resultsMutex;
    std::vector<std::shared_ptr<UndoFileHolder>> m_held;
    Crestal::ICrestalDrawer::Statistics m_statistics;
    std::size_t m_registered = 0;
    std::size_t m_finished = 0;
    std::size_t m_unchanged = 0;
    bool m_abandoned = false;

    LaunchMode m_launchMode = LaunchMode::Undefined;
    bool m_running = false;
    // Results put in place by the commit under way; its step must be written even if it is cut short.
    std::size_t m_committedNow = 0;
};

} // namespace Kelvor::Brisken
