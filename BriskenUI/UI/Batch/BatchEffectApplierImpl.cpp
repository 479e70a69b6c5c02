/*
 * Runs a batch in two phases joined by the held results. Work makes one photo's result,
 * ProcessResult holds it, and Progress counts it until every registered photo is accounted for or
 * the run is abandoned. The end is then posted through the forwarder: an abandoned run drops its
 * undo step, while a completed one hands its holders to a Commit that CommitNext carries through
 * in short turns. Counters and holders are shared under m_resultsMutex; m_running spans both
 * phases and is cleared only by the posted end.
 */
#include "BriskenUI/UI/Batch/BatchEffectApplierImpl.h"

#include "BriskenUI/UI/Tiles/UnshownPhotoText.h"
#include "BriskenUtil/Util/UndoFileHolder.h"

#include "AmbrelInt/IFrameLoader.h"
#include "Crestal/CrestalException.h"
#include "Crestal/FrameWriter.h"
#include "Crestal/ICrestal.h"
#include "Crestal/ResizeSettings.h"
#include "Oskelt/FunctorExecutionForwarder.h"
#include "Trivane/ProgressControllerStub.h"

#include <boost/exception/get_error_info.hpp>
#include <glog/logging.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace Kelvor::Brisken {
namespace {

// Lets the rest of the class use m_progress without a null check.
SP<Core::IProgressController> OrStub(SP<Core::IProgressController> progress)
{
    return progress ? progress : SP<Core::IProgressController>(new Core::ProgressControllerStub());
}

// Keeps the core's event handler registered for the life of one photo's core.
class CoreHandlerRegistration {
public:
    CoreHandlerRegistration(Crestal::ICrestal& core, Crestal::ICoreEventHandler& handler)
        : m_core(core), m_handler(handler)
    {
        m_core.RegisterCoreEventHandler(&m_handler);
    }
    ~CoreHandlerRegistration() { m_core.UnregisterCoreEventHandler(&m_handler); }
    CoreHandlerRegistration(CoreHandlerRegistration const&) = delete;
    CoreHandlerRegistration& operator=(CoreHandlerRegistration const&) = delete;

private:
    Crestal::ICrestal& m_core;
    Crestal::ICoreEventHandler& m_handler;
};

// A photo the decoders refuse (one too large for the memory budget, a damaged file) is told of by
// its name in the viewer's words; the decoders' reason stays in the log.
SP<Crestal::ICrestal> OpenCore(ioPath const& path)
{
    Crestal::ICrestal::Initializer initializer;
    initializer.filePath = path;
    try {
        return Crestal::ICrestal::Create(initializer);
    } catch (Exception& e) {
        auto const* reason = boost::get_error_info<Ambrel::TagLoadReason>(e);
        if (!reason)
            throw;
        // The log line comes before the new description is attached, because attaching it replaces
        // the old text under the same tag.
        LOG(WARNING) << DescriptionOrDefault(e) << ": " << *reason;
        auto const name = QString::fromStdString(path.filename().utf8string());
        e << TagDescription(UnshownPhotoText(name, path).toStdString());
        throw;
    }
}

// The limit is inclusive: with a limit of 1000, a resize to 1000 x 10 passes and one to 1001 x 10
// throws. Settings other than a resize are passed over.
void CheckEncodable(Crestal::EffectsSettings const& package, ioPath const& path)
{
    auto const format = Crestal::FrameWriter::SaveFormatOf(path);
    auto const limit = Crestal::FrameWriter::MaxSide(format);
    for (auto const& settings : package.settings) {
        auto const* resize = dynamic_cast<Crestal::ResizeSettings const*>(settings.get());
        if (!resize)
            continue;
        auto const width = static_cast<std::uint64_t>(resize->Value().width);
        auto const height = static_cast<std::uint64_t>(resize->Value().height);
        if (width > limit || height > limit)
            VELMORA_THROW(Exception, "The resized photo would be " + std::to_string(width) + " x " +
                                         std::to_string(height) + " pixels; " + format + " files hold at most " +
                                         std::to_string(limit) + " pixels a side");
    }
}

// The undo records stored in one write ahead of their photos' moves.
constexpr std::size_t PLANNED_PER_WRITE = 100;
// How long one turn of the GUI event loop puts results in place before it lets other events in.
constexpr auto COMMIT_TURN = std::chrono::milliseconds(2);

} // namespace

BatchEffectApplierImpl::BatchEffectApplierImpl(SP<IUndo> undo, IFileAccessLocker& locker,
                                               Crestal::ICoreEventHandler& coreEventHandler, FinishCallback finish,
                                               SP<Core::IProgressController> progress)
    : ThreadWorker("Batch processor"), m_undo(std::move(undo)), m_locker(locker), m_coreEventHandler(coreEventHandler),
      m_finish(std::move(finish)), m_forwarder(std::make_unique<Util::FunctorExecutionForwarder>()),
      m_progress(OrStub(std::move(progress)))
{
    if (!m_undo)
        VELMORA_THROW(Exception, "The batch processor needs the batch undo");
    // Started last, since the thread calls this class's overrides and they need every member
    // constructed.
    WaitForStart(Priority::Normal);
}

BatchEffectApplierImpl::~BatchEffectApplierImpl()
{
    // Must come first: the thread runs overrides that use the members, so it has to end before any
    // of them is destroyed.
    WaitForStop();
    if (!m_running)
        return;
    // A run cut short keeps the step of what it put in place already; one that put nothing in place
    // drops its step.
    try {
        // True drops the step, false keeps it: with 0 results in place it is dropped, with 5 it is
        // kept. A throw is caught below because leaving a destructor with one would end the
        // program.
        m_undo->ItemStop(m_committedNow == 0);
    } catch (std::exception const& e) {
        LOG(ERROR) << "Cannot close the batch undo step: " << DescriptionOrDefault(e);
    }
}

void BatchEffectApplierImpl::RegisterRequest(LaunchMode mode, SettingsCreator creator, DataModels const& items)
{
    // An empty run must not open a step: with no photo to finish, Progress would never be called
    // to close it.
    if (m_running || items.empty())
        return;
    {
        std::lock_guard<std::mutex> lock(m_resultsMutex);
        m_held.clear();
        m_statistics = {};
        // The full number is set before the first Enqueue. Were it counted up in the loop, a quick
        // first photo of three could see 1 of 1 finished and complete the run early.
        m_registered = items.size();
        m_finished = 0;
        m_unchanged = 0;
        m_abandoned = false;
    }
    // Set before anything is queued, because Work reads it without a lock.
    m_creator = std::move(creator);
    m_launchMode = mode;
    m_undo->ItemStart(IUndo::Action::Process, IUndo::Target::Photo, false);
    // Comes after ItemStart, so a throw there leaves the object idle and ready for another
    // request.
    m_running = true;
    m_progress->Notify(1);
    m_progress->SetMaximum(static_cast<double>(items.size()));
    for (auto const& item : items)
        Enqueue(std::make_unique<DataModel>(item));
}

void BatchEffectApplierImpl::EnqueueImpl(std::unique_ptr<DataModel>&& record) const
{
    m_queue.push_back(std::move(record));
}

void BatchEffectApplierImpl::DequeueImpl(std::unique_ptr<DataModel>& record) const
{
    if (m_queue.empty())
        return;
    // Taking from the back makes this a stack: of the records waiting, the one queued last is
    // processed first. An empty queue leaves the argument as it was.
    record = std::move(m_queue.back());
    m_queue.pop_back();
}

void BatchEffectApplierImpl::ResetImpl() const
{
    m_queue.clear();
}

bool BatchEffectApplierImpl::IsReadyImpl() const
{
    return !m_queue.empty();
}

// A photo the settings refuse (a resize too large for it, or wider or taller than its format's
// encoder writes) is named in the refusal, before any pixel is made.
Crestal::EffectsSettings BatchEffectApplierImpl::SettingsFor(SP<Crestal::ICrestalDrawer> const& drawer,
                                                             ioPath const& path) const
{
    try {
        auto package = m_creator(drawer);
        CheckEncodable(package, path);
        return package;
    } catch (Exception& e) {
        // The old description is read before the new one replaces it, so the text becomes "path:
        // reason". The same exception object is rethrown and keeps its type and other details.
        e << TagDescription(path.utf8string() + ": " + DescriptionOrDefault(e));
        throw;
    }
}

BatchEffectResult BatchEffectApplierImpl::Work(DataModel const& record) const
{
    using M = Proc::IImageMetadata;
    auto const core = OpenCore(record.path);
    // Declared after core, so it is destroyed first and unregisters the handler while the core
    // still exists.
    CoreHandlerRegistration registration(*core, m_coreEventHandler);
    auto const drawer = core->GetDrawer();
    auto const before = drawer->GetChangeCounter();
    if (!m_creator)
        throw std::bad_function_call();
    drawer->Apply(SettingsFor(drawer, record.path), {});
    BatchEffectResult result;
    result.path = record.path;
    // An unmoved change counter means the settings had no effect on this photo: it is reported as
    // unchanged, without a save or a holder.
    if (drawer->GetChangeCounter() == before) {
        result.code = Crestal::ICrestalIO::SAVE_UNCHANGED;
        return result;
    }
    auto const io = core->GetIO();
    bool const saveAsNew = io->IsSaveAsNew();
    io->GetMetadata()->Set(M::EXIF, M::BLOCK_IMAGE, M::TAG_ORIENTATION, M::VAL_ORIENTATION_NORMAL);
    ioPath written;
    result.code = io->Save(written, result.error);
    result.statistics = drawer->GetStatistics();
    // Only a successful save gets a holder; for other codes the result carries just the code, the
    // error and the path to Progress.
    if (result.code == Crestal::ICrestalIO::SAVE_OK)
        result.holder = std::make_shared<UndoFileHolder>(m_undo.get(), m_locker, record, written, saveAsNew);
    return result;
}

void BatchEffectApplierImpl::ProcessResult(BatchEffectResult&& result)
{
    {
        std::lock_guard<std::mutex> lock(m_resultsMutex);
        // A photo that was still being processed when the run was abandoned may arrive here late.
        // Its holder is not kept and goes away with the result.
        if (result.holder && !m_abandoned)
            m_held.push_back(std::move(result.holder));
        if (result.code == Crestal::ICrestalIO::SAVE_OK)
            m_statistics = result.statistics;
        if (result.code == Crestal::ICrestalIO::SAVE_UNCHANGED)
            ++m_unchanged;
    }
    Progress(result.code, result.path, result.error);
}

void BatchEffectApplierImpl::ProcessError(std::unique_ptr<DataModel>&& record, boost::exception_ptr error)
{
    Progress(Crestal::ICrestalIO::SAVE_EXCEPTION, record ? record->path : ioPath(), error);
}

// Counts one photo as finished and decides whether the run ends here. Abandoning happens once per
// run, at the first failure or stop, and from then on m_abandoned keeps FinishCompleted from
// running, whatever the later photos bring.
void BatchEffectApplierImpl::Progress(Crestal::ICrestalIO::SaveResult code, ioPath const& path,
                                      boost::exception_ptr const& error)
{
    bool const stop = m_progress->CheckForStop();
    bool const fine = code == Crestal::ICrestalIO::SAVE_OK || code == Crestal::ICrestalIO::SAVE_UNCHANGED;
    bool abandonNow = false;
    bool ended = false;
    bool abandoned = false;
    {
        std::lock_guard<std::mutex> lock(m_resultsMutex);
        ++m_finished;
        if ((!fine || stop) && !m_abandoned) {
            m_abandoned = abandonNow = true;
            m_held.clear(); // the holders delete their files
            // The queue mutex is taken inside the results mutex; code that needs both must keep
            // this order, or two threads could block each other.
            std::lock_guard<std::mutex> queue(QueueMutex());
            // Waiting photos are counted as finished before the queue is emptied. If the third of
            // 10 fails while 7 wait, the count goes from 3 to 10.
            m_finished += m_queue.size();
            ResetImpl();
        }
        if (!m_abandoned)
            m_progress->IncProgress(1);
        ended = m_finished >= m_registered;
        abandoned = m_abandoned;
    }
    // Called after the lock is released. A stop on a photo that went well is passed as
    // SAVE_UNCHANGED, so the user's own stop shows no error; a real failure keeps its code even
    // when a stop was asked for too.
    if (abandonNow)
        FinishAbandoned(stop && fine ? Crestal::ICrestalIO::SAVE_UNCHANGED : code, path, error);
    else if (ended && !abandoned)
        FinishCompleted();
}

void BatchEffectApplierImpl::FinishAbandoned(Crestal::ICrestalIO::SaveResult code, ioPath const& path,
                                             boost::exception_ptr const& error)
{
    m_progress->Notify(3);
    boost::exception_ptr shown;
    if (code == Crestal::ICrestalIO::SAVE_EXCEPTION)
        shown = error;
    if (code == Crestal::ICrestalIO::SAVE_FOLDER_NOT_WRITABLE)
        shown = boost::copy_exception(AddStack(Crestal::SaveFileExceptionSorvent(path.parent_path())));
    // The error is captured by value because the functor runs later, when the caller's reference
    // may be gone.
    m_forwarder->Forward([this, shown] {
        m_running = false;
        m_undo->ItemStop(true);
        if (shown)
            Report(shown);
    });
}

// State of one commit, owned by the functors that pass it from turn to turn. It keeps next <=
// planned <= holders.size(), so no photo is moved before its undo record is stored.
struct BatchEffectApplierImpl::Commit {
    std::vector<std::shared_ptr<UndoFileHolder>> holders;
    std::size_t next = 0;
    // The holders before this one have their undo records stored ahead.
    std::size_t planned = 0;
    DataModels committed;
    Crestal::ICrestalDrawer::Statistics statistics;
    std::size_t unchanged = 0;
    // Once set, no further turn is posted and CommitEnd follows at once.
    boost::exception_ptr failure;
};

void BatchEffectApplierImpl::FinishCompleted()
{
    m_progress->Notify(2);
    auto commit = std::make_shared<Commit>();
    {
        std::lock_guard<std::mutex> lock(m_resultsMutex);
        // The swap leaves m_held empty and makes the commit the owner of the results, so later
        // turns need no lock.
        commit->holders.swap(m_held);
        commit->statistics = m_statistics;
        commit->unchanged = m_unchanged;
    }
    m_forwarder->Forward([this, commit] { CommitNext(commit); });
}

// Each turn of the GUI event loop either stores the undo records of the next photos in one write, or
// puts results in place for a few milliseconds, so that the window keeps answering during the commit.
void BatchEffectApplierImpl::CommitNext(std::shared_ptr<Commit> const& commit)
{
    // With 250 holders, next and planned both start at 0, so the first turn plans up to 100. The
    // following turns move those, and when next reaches 100 the next block is planned, then the
    // last 50. When every photo was unchanged there are no holders and the commit ends directly.
    if (commit->next < commit->holders.size()) {
        if (commit->next == commit->planned)
            PlanNext(*commit);
        else
            PutInPlace(*commit);
        if (!commit->failure && commit->next < commit->holders.size()) {
            m_forwarder->Forward([this, commit] { CommitNext(commit); });
            return;
        }
    }
    CommitEnd(*commit);
}

void BatchEffectApplierImpl::PlanNext(Commit& commit)
{
    // The last block is cut to what is left: with 250 holders and next at 200, end is 250, not
    // 300.
    std::size_t const end = std::min(commit.holders.size(), commit.next + PLANNED_PER_WRITE);
    std::vector<std::pair<DataModel, ioPath>> edits;
    edits.reserve(end - commit.next);
    for (std::size_t i = commit.next; i < end; ++i)
        edits.emplace_back(commit.holders[i]->GetData(), commit.holders[i]->RecordedPath());
    try {
        m_undo->PlanImageProcesses(edits);
        commit.planned = end;
    } catch (...) {
        // Nothing of these photos moved: they keep their originals, what was put in place before stays.
        commit.failure = boost::current_exception();
        LOG(WARNING) << "Batch commit stopped after " << commit.committed.size() << " photos";
    }
}

void BatchEffectApplierImpl::PutInPlace(Commit& commit)
{
    auto const start = std::chrono::steady_clock::now();
    // The test is at the end, so each turn moves at least one photo even when that alone takes
    // longer than COMMIT_TURN; otherwise a slow disk could stall the commit.
    do {
        // The index moves on before the attempt, so a failing holder is not tried twice.
        auto& holder = commit.holders[commit.next++];
        try {
            holder->Process();
            commit.committed.push_back(holder->GetData());
            ++m_committedNow;
        } catch (...) {
            // The failing photo keeps its original; what was put in place before it stays, with its record.
            commit.failure = boost::current_exception();
            LOG(WARNING) << "Batch commit stopped after " << commit.committed.size() << " photos";
        }
        // Releases each holder as soon as it is done rather than keeping them all until the end of
        // the commit.
        holder.reset();
    } while (!commit.failure && commit.next < commit.planned && std::chrono::steady_clock::now() - start < COMMIT_TURN);
}

void BatchEffectApplierImpl::CommitEnd(Commit& commit)
{
    commit.holders.clear(); // results never put in place are deleted
    // Cleared before the step is closed and the callback runs, so m_finish already sees
    // IsRunning() as false.
    m_running = false;
    m_committedNow = 0;
    try {
        m_undo->ItemStop(false);
    } catch (...) {
        LOG(ERROR) << "Cannot write the batch undo step";
        // An earlier failure wins over this one, as it is what stopped the commit.
        commit.failure = commit.failure ? commit.failure : boost::current_exception();
    }
    try {
        // Called after a failure too, with the photos that did get in place, so that the receiver
        // learns of their new state. The failure is reported afterwards.
        m_finish(commit.committed, commit.statistics, commit.unchanged);
    } catch (std::exception const& e) {
        LOG(ERROR) << "Finishing the batch failed: " << DescriptionOrDefault(e);
    }
    if (commit.failure)
        Report(commit.failure);
}

void BatchEffectApplierImpl::Report(boost::exception_ptr const& error) const
{
    try {
        m_coreEventHandler.Throw(Crestal::ICoreEventHandler::ThrowEvent{error, {}, {}});
    } catch (std::exception const& e) {
        LOG(ERROR) << "Cannot show the batch failure: " << DescriptionOrDefault(e);
    }
}

} // namespace Kelvor::Brisken
