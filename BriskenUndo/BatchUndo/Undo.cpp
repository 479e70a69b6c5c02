/*
 * Keeps a linear history of batch steps, each a list of records, and a position that counts the
 * steps now done: those below it can be undone, the others redone. Records are added to the step
 * just below the position and stored when that step closes, except for image edits, whose rows are
 * written before their files move. Undo and redo check a step, apply its records on a helper
 * thread and tell the handlers before and after; a partial failure splits the step in two. Loading
 * compares the stored records with the files on disk and repairs the history, and exit sweeps undo
 * folders of files that no record needs. Undo itself is a reference-counted shell that forwards to
 * Impl.
 */
#include "BriskenUndo/BatchUndo/Undo.h"

#include "BriskenUndo/BatchUndo/Item.h"
#include "BriskenUndo/BatchUndo/KeptOriginals.h"
#include "BriskenUndo/BatchUndo/Str/StrDataRename.h"
#include "BriskenUndo/BatchUndo/Str/StrDelete.h"
#include "BriskenUndo/BatchUndo/Str/StrFileRename.h"
#include "BriskenUndo/BatchUndo/Str/StrImageProcess.h"
#include "BriskenUndo/BatchUndo/Util.h"
#include "BriskenUndo/BatchUndo/Visitor/VisitorStrAnnihilator.h"
#include "BriskenUndo/BatchUndo/Visitor/VisitorStrApplier.h"
#include "BriskenUndo/BatchUndo/Visitor/VisitorStrSerializer.h"
#include "BriskenUndo/BatchUndo/Visitor/VisitorStrTargetCounter.h"
#include "BriskenUndo/BatchUndo/Visitor/VisitorStrUndoPathCollector.h"
#include "BriskenUtil/Util/OffThreadRunner.h"

#include "BriskenInt/IUndoSource.h"

#include "BriskenInt/UndoItem.h"

#include "Oskelt/FunctorExecutionForwarder.h"

#include "SorventUtil/PlatformFileName.h"

#include "Velmora/EventHandlerList.h"
#include "Velmora/Exception.h"

#include <QDir>

#include <glog/logging.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <utility>

namespace Kelvor::Brisken::BatchUndo {
namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

// A closed step with more records than this is stored from a helper thread, so that a large batch
// does not hold up the interface at its end.
constexpr std::size_t OFF_THREAD_WRITE_RECORDS = 500;

// Callers run std::binary_search on the result, so the order matters as much as the uniqueness.
std::vector<QString> SortedUnique(std::vector<QString> ids)
{
    std::sort(ids.begin(), ids.end());
    // std::unique only joins equal neighbours, so the sort has to come first.
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

// Both sides of the comparison in SweepFolder go through this function, so that a record's copy
// and a folder entry yield the same string for the same file.
std::string PlatformName(ioPath const& path)
{
    return Sorvent::GetPlatformFileName(path.utf8string());
}

} // namespace

// Step numbers are indexes into m_items and also the numbers used in the source, so whatever
// inserts or erases a step has to bring the stored rows back in line.
class Undo::Impl : public Core::EventHandlerList<IUndoEventHandler, Core::SyncExecutePolicy> {
public:
    Impl(std::unique_ptr<IUndoSource>&& source, IFileAccessLocker& locker)
        : m_source(std::move(source)), m_locker(locker),
          m_forwarder(std::make_unique<Util::FunctorExecutionForwarder>())
    {
        // No handler can be registered yet, so a change notified during loading reaches nobody.
        Load();
    }

    ~Impl() override
    {
        // Goes first because queued calls hold a pointer to this object.
        m_forwarder.reset();
        try {
            // An exception leaving a destructor would end the process, so a failed sweep is only
            // logged.
            BeforeExit();
        } catch (Exception const& e) {
            std::string const description = GetDescription(e);
            LOG(ERROR) << (description.empty() ? std::string("Unknown error") : description);
        } catch (...) {
            LOG(ERROR) << "Unknown error";
        }
    }

    // Steps that could still be redone are dropped, then a new step is opened or the last one
    // reopened. With three steps and position 2, step 2 is dropped; a new step then takes index 2
    // and the position becomes 3, while a continued one reopens step 1 and leaves the position at
    // 2. With position 0 there is nothing to continue, so a new step is made.
    void ItemStart(Action action, Target target, bool continuePrevious)
    {
        Lock lock(m_mutex);
        RequireIdle();
        m_lastEdit = nullptr;
        ForgetPlanned();
        TruncateImpl();
        m_open = true;
        if (!continuePrevious || m_position == 0) {
            m_items.emplace_back(UndoItem(0, action, target, 0));
            ++m_position;
        } else {
            auto& item = m_items[m_position - 1];
            item.header.action = action;
            item.header.target = target;
            item.Recount();
            // Makes AddStr compare each new record with those the step already holds.
            item.continuation = true;
        }
        NotifyChange(UndoRedoMode::None);
    }

    void ItemStop(bool cancel)
    {
        Lock lock(m_mutex);
        // Logs and returns where the other calls throw through RequireIdle.
        if (m_busy) {
            LOG(ERROR) << "A batch step was closed while an undo or redo ran; the history is left as it is";
            return;
        }
        m_lastEdit = nullptr;
        // The old value is kept so that discarding a step that was not open notifies nobody.
        bool const wasOpen = std::exchange(m_open, false);
        // Rows of planned records that were never added are removed with a rewrite of the step.
        bool const rewrite = ForgetPlanned();
        if (m_position == 0)
            return;
        std::size_t const index = m_position - 1;
        auto& item = m_items[index];
        // A step that gathered no records is discarded just like a cancelled one.
        if (!item.records.empty() && !cancel) {
            // A step of 500 records is still stored on this thread; one of 501 goes to the helper
            // thread.
            if (item.records.size() > OFF_THREAD_WRITE_RECORDS)
                WriteOffThread(index, rewrite);
            else
                Store(index, rewrite);
            NotifyChange(UndoRedoMode::None);
            return;
        }
        // Lets the records release what they keep, such as undo copies, before the step is erased.
        item.Drop();
        // Also when the item held records: rows written for it (kept before it was reopened, or
        // written ahead of an edit) must not bring it back after a restart.
        m_source->ClearItemsFrom(index);
        m_position = index;
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(index), m_items.end());
        if (wasOpen)
            NotifyChange(UndoRedoMode::None);
    }

    // Like the other Add methods, throws before a record is made when an undo or redo is running
    // or the position is 0. AddStr then decides whether the record is kept.
    void AddDataRename(DataModel const& item, QString const& newName)
    {
        Lock lock(m_mutex);
        RequireIdle();
        RequireOpenItem();
        AddStr(std::make_unique<StrDataRename>(m_locker, item, newName));
    }

    void AddDelete(DataModel const& item, DeletedStatus before, DeletedStatus after)
    {
        Lock lock(m_mutex);
        RequireIdle();
        RequireOpenItem();
        AddStr(std::make_unique<StrDelete>(m_locker, item, before, after));
    }

    void AddFileRename(DataModel const& item, ioPath const& newPath)
    {
        Lock lock(m_mutex);
        RequireIdle();
        RequireOpenItem();
        AddStr(std::make_unique<StrFileRename>(m_locker, item, newPath));
    }

    // The record is stored before the unprocessed file leaves its place, so that a process killed
    // at any point leaves either the original in place or its kept copy recorded.
    void AddImageProcess(DataModel const& item, ioPath const& path)
    {
        Lock lock(m_mutex);
        RequireIdle();
        RequireOpenItem();
        std::size_t const index = m_position - 1;
        // A planned record already has its row in the source, so only the file work is left to do.
        std::unique_ptr<StrImageProcess> record = TakePlanned(item, path);
        if (record) {
            try {
                record->KeepOriginal();
            } catch (...) {
                // The record has already left m_planned, so without this flag ItemStop would not
                // know that its row must be removed by a rewrite.
                m_plannedLeft = true;
                throw;
            }
        } else {
            bool writtenAhead = false;
            try {
                // The constructor runs this callback before it moves the file, so a failed write
                // throws while the file is still in place.
                record = std::make_unique<StrImageProcess>(m_locker, item, path, [&](StrImageProcess& made) {
                    WriteAhead(index, {&made});
                    // Set only once the write has succeeded: the catch below then tells a failed
                    // move, whose row must go, from a failed write.
                    writtenAhead = true;
                });
            } catch (...) {
                if (writtenAhead)
                    ForgetWrittenAhead(index);
                throw;
            }
        }
        // Taken before the move into AddStr, which leaves the local pointer null.
        m_lastEdit = record.get();
        AddStr(std::move(record));
    }

    // The records of edits about to start are stored in one write, before any of their files moves.
    // One that a killed process leaves behind is dropped at the next start, as its original never
    // moved (its undo copy is missing).
    void PlanImageProcesses(std::vector<std::pair<DataModel, ioPath>> const& edits)
    {
        Lock lock(m_mutex);
        RequireIdle();
        RequireOpenItem();
        if (edits.empty())
            return;
        // The records stay in a local list until the write succeeds, so a failure leaves m_planned
        // as it was.
        std::vector<std::unique_ptr<StrImageProcess>> planned;
        planned.reserve(edits.size());
        std::vector<IStr*> stored;
        for (auto const& [item, path] : edits) {
            planned.push_back(std::make_unique<StrImageProcess>(StrImageProcess::Planned{}, m_locker, item, path));
            stored.push_back(planned.back().get());
        }
        WriteAhead(m_position - 1, stored);
        std::move(planned.begin(), planned.end(), std::back_inserter(m_planned));
    }

    // Takes back the edit added last, and only that one: AddImageProcess sets m_lastEdit, while
    // opening or closing a step, undo, redo, clean-up and reset clear it.
    void WithdrawImageProcess(DataModel const& item)
    {
        Lock lock(m_mutex);
        RequireIdle();
        RequireOpenItem();
        std::size_t const index = m_position - 1;
        auto& records = m_items[index].records;
        // Searches from the back, where the record added last is found at once.
        auto const found = std::find_if(records.rbegin(), records.rend(),
                                        [&](std::unique_ptr<IStr> const& r) { return r.get() == m_lastEdit; });
        // The pointer is followed only after it was found among the records, since AddStr may have
        // destroyed a record that cancelled itself against an earlier one.
        if (!m_lastEdit || found == records.rend() || m_lastEdit->GetId() != item.id)
            VELMORA_THROW(Exception, "No edit of the item to withdraw", item.path.utf8string());
        // Runs before the record is erased, so if the file cannot be put back the exception leaves
        // the record in the step.
        m_lastEdit->Withdraw();
        m_lastEdit = nullptr;
        // Turns the reverse iterator into a forward one for the same element: for the last of
        // three records, found is rbegin and the result points at index 2.
        records.erase(std::next(found).base());
        m_items[index].Recount();
        // Rewrite also stores the records still planned for the step, whose edits may yet follow.
        Rewrite(index);
    }

    void Cleanup(std::vector<QString> const& ids)
    {
        Lock lock(m_mutex);
        RequireIdle();
        CleanupImpl(ids);
    }

    void Reset(bool atExit)
    {
        Lock lock(m_mutex);
        RequireIdle();
        m_lastEdit = nullptr;
        ForgetPlanned();
        m_open = false;
        // Clearing the rows comes first: if it throws, the undo copies have not been touched.
        m_source->ClearItemsFrom(0);
        for (auto& item : m_items)
            item.Drop();
        m_items.clear();
        m_position = 0;
        NotifyChange(UndoRedoMode::None);
        // The history is empty by now, so the sweep finds no needed copy and tries to remove every
        // file listed in the undo folders.
        if (atExit)
            BeforeExit();
    }

    // An open step blocks undo as well as a running one. UnDo calls this while it holds the lock
    // itself.
    bool IsUndoEnabled() const
    {
        Lock lock(m_mutex);
        return !m_open && !m_busy && m_position != 0;
    }

    bool IsRedoEnabled() const
    {
        Lock lock(m_mutex);
        return !m_open && !m_busy && m_position < m_items.size();
    }

    // With three steps done, works on step 2 and lowers the position to 2 on success. A failure
    // leaves the position to MoveToOtherSide and the clean-up; the handlers are notified either
    // way.
    void UnDo()
    {
        Lock lock(m_mutex);
        if (!IsUndoEnabled())
            return;
        if (DoImpl(UndoRedoMode::Undo, m_position - 1)) {
            --m_position;
            // The position is lowered before the write, because it is stored together with the
            // step.
            WriteOffThread(m_position);
        } else {
            // Without ids this only removes empty steps and stores the whole history anew, which
            // is needed once a split has shifted the step numbers.
            CleanupImpl({});
        }
        NotifyChange(UndoRedoMode::Undo);
    }

    // The mirror of UnDo: at position 2 it works on step 2, raises the position to 3 and stores
    // step 2, now found at m_position - 1.
    void ReDo()
    {
        Lock lock(m_mutex);
        if (!IsRedoEnabled())
            return;
        if (DoImpl(UndoRedoMode::Redo, m_position)) {
            ++m_position;
            WriteOffThread(m_position - 1);
        } else {
            CleanupImpl({});
        }
        NotifyChange(UndoRedoMode::Redo);
    }

    UndoItem GetUndoItem() const
    {
        Lock lock(m_mutex);
        return m_position == 0 ? UndoItem() : HeaderOf(m_position - 1);
    }

    UndoItem GetRedoItem() const
    {
        Lock lock(m_mutex);
        return m_position >= m_items.size() ? UndoItem() : HeaderOf(m_position);
    }

private:
    // The id is filled in here from the index, as a step's number changes when steps before it are
    // inserted or erased.
    UndoItem HeaderOf(std::size_t index) const
    {
        UndoItem header = m_items[index].header;
        header.id = static_cast<int>(index);
        return header;
    }

    // While an undo or redo runs, its records are worked on by a helper thread.
    void RequireIdle() const
    {
        if (m_busy)
            VELMORA_THROW(Exception, "The undo history is busy with an undo or redo");
    }

    void RequireOpenItem() const
    {
        if (m_position == 0)
            VELMORA_THROW(Exception, "No undo item is open");
    }

    // Drops everything from the position on. Each step gives up its undo copies before its rows
    // and the step itself go.
    void TruncateImpl()
    {
        if (m_position >= m_items.size())
            return;
        for (auto it = m_items.begin() + static_cast<std::ptrdiff_t>(m_position); it != m_items.end(); ++it)
            it->Drop();
        m_source->ClearItemsFrom(m_position);
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(m_position), m_items.end());
    }

    // In a continued step the new record may cancel itself, kept records or both. Otherwise it is
    // simply appended.
    void AddStr(std::unique_ptr<IStr>&& record)
    {
        auto& item = m_items[m_position - 1];
        if (item.continuation) {
            std::vector<QString> cancelled;
            VisitorStrAnnihilator annihilator(cancelled);
            record->Accept(annihilator);
            for (auto const& kept : item.records)
                kept->Accept(annihilator);
            if (annihilator.IsAnnihilated()) {
                // Releases what the record keeps, which for an image edit is the undo copy;
                // destroying the object alone is not relied on for that.
                record->Drop();
                record.reset();
            }
            if (!cancelled.empty()) {
                // Sorted for the binary search below, which removes kept records by item id.
                std::sort(cancelled.begin(), cancelled.end());
                item.records.erase(std::remove_if(item.records.begin(), item.records.end(),
                                                  [&](std::unique_ptr<IStr> const& r) {
                                                      return std::binary_search(cancelled.begin(), cancelled.end(),
                                                                                r->GetId());
                                                  }),
                                   item.records.end());
            }
        }
        if (!record)
            return;
        item.records.push_back(std::move(record));
        VisitorStrTargetCounter counter(item.header);
        // Only the new record is visited, since the header already counts those before it.
        item.records.back()->Accept(counter);
    }

    void Serialize(std::size_t index)
    {
        auto& item = m_items[index];
        VisitorStrSerializer serializer(HeaderOf(index));
        for (auto const& record : item.records)
            record->Accept(serializer);
        // The position is passed with every step, so stored rows and stored position move
        // together.
        serializer.Serialize(m_position, *m_source);
        item.stored = true;
    }

    // The step's rows are replaced by those of its records and of the records still planned for it.
    void Rewrite(std::size_t index)
    {
        auto& item = m_items[index];
        auto transaction = m_source->Start("Rewrite undo step");
        // Rows of later steps go too, so this is meant for the last step of the history.
        m_source->ClearItemsFrom(index);
        // Cleared before the new rows are written: when none are left to write, the next
        // WriteAhead has to store the header again.
        item.stored = false;
        if (!item.records.empty() || !m_planned.empty()) {
            VisitorStrSerializer serializer(HeaderOf(index));
            for (auto const& record : item.records)
                record->Accept(serializer);
            for (auto const& record : m_planned)
                record->Accept(serializer);
            serializer.Serialize(m_position, *m_source);
            item.stored = true;
        }
        transaction->Commit();
    }

    void Store(std::size_t index, bool rewrite)
    {
        if (rewrite)
            Rewrite(index);
        else
            Write(index);
    }

    // The planned record of the edit, taken out of the plan; null when none was planned.
    std::unique_ptr<StrImageProcess> TakePlanned(DataModel const& item, ioPath const& path)
    {
        auto const found = std::find_if(m_planned.begin(), m_planned.end(),
                                        [&](auto const& record) { return record->IsEditOf(item, path); });
        if (found == m_planned.end())
            return nullptr;
        auto record = std::move(*found);
        // The slot holds a null pointer after the move, and the next search would follow it, so it
        // is erased at once.
        m_planned.erase(found);
        return record;
    }

    // Drops the plan; true when rows of planned records that were never added may be stored.
    bool ForgetPlanned()
    {
        bool const left = m_plannedLeft || !m_planned.empty();
        m_planned.clear();
        m_plannedLeft = false;
        return left;
    }

    // A step without records is not serialized: its rows are cleared and it counts as not stored.
    void Write(std::size_t index)
    {
        if (m_items[index].records.empty()) {
            m_source->ClearItemsFrom(index);
            m_items[index].stored = false;
            return;
        }
        Serialize(index);
    }

    // A step not yet stored is written whole, with header and kept records; a stored one only
    // gains the new rows. Planning three edits in a fresh step writes the header and three rows,
    // and a fourth, unplanned edit then adds one row.
    void WriteAhead(std::size_t index, std::vector<IStr*> const& records)
    {
        auto& item = m_items[index];
        VisitorStrSerializer serializer(HeaderOf(index));
        if (item.stored) {
            for (auto* record : records)
                record->Accept(serializer);
            serializer.SerializeRecords(*m_source);
            return;
        }
        for (auto const& kept : item.records)
            kept->Accept(serializer);
        for (auto* record : records)
            record->Accept(serializer);
        serializer.Serialize(m_position, *m_source);
        item.stored = true;
    }

    // The record written ahead was not made: the stored item is rewritten without it.
    void ForgetWrittenAhead(std::size_t index)
    {
        try {
            // A failure is only logged, so that the caller can rethrow the error that stopped the
            // edit.
            Write(index);
        } catch (std::exception const& e) {
            LOG(ERROR) << "Cannot remove the record of an edit that did not start: " << DescriptionOrDefault(e);
        }
    }

    // DoImpl calls this before and after the records are applied, which gives the handlers both
    // states of the items.
    DataModels Touched(Item const& item) const
    {
        DataModels touched;
        for (auto const& record : item.records)
            record->UpdateData(touched);
        return touched;
    }

    // The first problem that keeps the item from being applied; null when there is none.
    static QString FirstProblem(Item const& item)
    {
        for (auto const& record : item.records) {
            QString problem = record->CheckDo();
            if (!problem.isNull())
                return problem;
        }
        return QString();
    }

    // The caller holds m_mutex while the helper thread works, so nothing run there may lock it:
    // the mutex is recursive only for its own thread.
    void WriteOffThread(std::size_t index, bool rewrite = false)
    {
        Busy const busy(m_busy);
        Util::OffThreadRunner::Run([&] { Store(index, rewrite); });
    }

    // Marks the history busy for the parts that run on the helper thread.
    class Busy {
    public:
        explicit Busy(bool& flag) : m_flag(flag) { m_flag = true; }
        // Clears the flag also when the work throws. It does not restore an earlier value, so two
        // guards must not be nested.
        ~Busy() { m_flag = false; }
        Busy(Busy const&) = delete;
        Busy& operator=(Busy const&) = delete;

    private:
        bool& m_flag;
    };

    // The checks, the file work and the reading of the touched items run on a helper thread, so that a
    // large step does not hold up the interface; the handlers and the bus requests stay on this thread.
    bool DoImpl(UndoRedoMode mode, std::size_t index)
    {
        m_lastEdit = nullptr;
        auto& item = m_items[index];
        QString problem;
        DataModels before;
        {
            Busy const busy(m_busy);
            Util::OffThreadRunner::Run([&] {
                problem = FirstProblem(item);
                if (problem.isNull())
                    before = Touched(item);
            });
        }
        // Nothing has been moved or announced yet, so the step can be given up as it stands.
        if (!problem.isNull()) {
            // A string that is empty but not null stops the step without an error for the
            // handlers.
            if (!problem.isEmpty())
                QueueError(mode, item.header.count, problem);
            return false;
        }
        // A copy, because the step's own header may change before this call ends; both handler
        // calls get the same one.
        UndoItem const header = HeaderOf(index);
        PerformForEachEventHandler([&](IUndoEventHandler& h) { h.HandleDataUpdateBefore(mode, header, before); });

        VisitorStrApplier applier;
        {
            Busy const busy(m_busy);
            Util::OffThreadRunner::Run([&] {
                for (auto const& record : item.records)
                    record->Accept(applier);
            });
        }
        std::vector<QString> const failed = applier.Apply();
        std::vector<QString> const dropped = SortedUnique(applier.GetDropped());

        // Read only after Apply, so that the handlers see the items as the finished requests left
        // them.
        DataModels after;
        {
            Busy const busy(m_busy);
            Util::OffThreadRunner::Run([&] { after = Touched(item); });
        }
        PerformForEachEventHandler([&](IUndoEventHandler& h) { h.HandleDataUpdateAfter(mode, header, after); });

        // Dropped records leave the step but do not count as failures: with no failed ids the step
        // still succeeds.
        if (!dropped.empty())
            item.Cleanup({dropped.begin(), dropped.end()});
        if (failed.empty())
            return true;
        std::vector<QString> const failedIds = SortedUnique(failed);
        // Records whose id is not among the failed ones count as applied and leave for the other
        // side.
        MoveToOtherSide(index, [&](IStr const& record) {
            return !std::binary_search(failedIds.begin(), failedIds.end(), record.GetId());
        });
        QueueError(mode, failed.size(), QString());
        return false;
    }

    // The records of the item that were applied leave it for an item of their own on the other side of
    // the position (next to it), so that a retry applies only the others and the step's two parts
    // each stay undoable. The item may be left empty; clean-up removes it.
    void MoveToOtherSide(std::size_t index, std::function<bool(IStr const&)> const& applied)
    {
        // Undoing step 2 at position 3 with two of five records failed leaves those two in step 2
        // and puts three into a new step 3; the position stays 3, so undo retries the two and redo
        // offers the three. In a redo of step 1 at position 1 the applied records become step 1,
        // the failed ones shift to step 2 and the position becomes 2.
        auto& item = m_items[index];
        // Stable, so both parts keep the order in which their records were added.
        auto const firstApplied = std::stable_partition(item.records.begin(), item.records.end(),
                                                        [&](std::unique_ptr<IStr> const& r) { return !applied(*r); });
        if (firstApplied == item.records.end())
            return;
        Item moved(item.header);
        std::move(firstApplied, item.records.end(), std::back_inserter(moved.records));
        item.records.erase(firstApplied, item.records.end());
        item.Recount();
        moved.Recount();
        bool const wasDone = index < m_position;
        // The insert may reallocate m_items, so the reference to the old step must not be used
        // from here on.
        m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(m_position), std::move(moved));
        if (!wasDone)
            ++m_position;
    }

    void CleanupImpl(std::vector<QString> const& ids)
    {
        m_lastEdit = nullptr;
        std::vector<QString> const sorted = SortedUnique(ids);
        std::vector<std::reference_wrapper<QString const>> const refs(sorted.begin(), sorted.end());
        for (auto& item : m_items)
            item.Cleanup(refs);
        auto const empty = [](Item const& item) { return item.records.empty(); };
        // Counted before the empty steps are erased. With steps of 2, 0, 4 and 0 records and
        // position 3, one empty step lies below it, so the position becomes 2.
        m_position -= static_cast<std::size_t>(
            std::count_if(m_items.begin(), m_items.begin() + static_cast<std::ptrdiff_t>(m_position), empty));
        m_items.erase(std::remove_if(m_items.begin(), m_items.end(), empty), m_items.end());

        auto transaction = m_source->Start("Cleanup undo");
        // Removing steps renumbers those after them, so all rows are replaced within one
        // transaction.
        m_source->ClearItemsFrom(0);
        for (std::size_t i = 0; i < m_items.size(); ++i)
            Serialize(i);
        transaction->Commit();
        NotifyChange(UndoRedoMode::None);
    }

    void NotifyChange(UndoRedoMode mode)
    {
        PerformForEachEventHandler([mode](IUndoEventHandler& h) { h.HandleChange(mode); });
    }

    // The values are captured by copy, because the queued call may run when the locals of DoImpl
    // are gone.
    void QueueError(UndoRedoMode mode, std::size_t count, QString const& message)
    {
        // The forwarder drops what is still queued when the journal goes.
        m_forwarder->Forward([this, mode, count, message] {
            try {
                PerformForEachEventHandler([&](IUndoEventHandler& h) { h.HandleError(mode, count, message); });
            } catch (std::exception const& e) {
                LOG(ERROR) << "An undo error handler failed: " << DescriptionOrDefault(e);
            }
        });
    }

    void Load()
    {
        // A negative stored position is treated as 0 and makes the history be rewritten.
        int const storedIndex = static_cast<int>(m_source->GetCurrentIndex());
        bool consistent = storedIndex >= 0;
        m_position = consistent ? static_cast<std::size_t>(storedIndex) : 0;

        StrMap records;
        AppliedSet applied;
        // The &= operator runs every Deserialize even after one returned false; && would skip the
        // remaining kinds of record.
        consistent &= StrDataRename::Deserialize(*m_source, m_locker, records);
        consistent &= StrDelete::Deserialize(*m_source, m_locker, records);
        consistent &= StrFileRename::Deserialize(*m_source, m_locker, records, applied);
        consistent &= StrImageProcess::Deserialize(*m_source, m_locker, records, applied);

        // Each number below the stored position that has no records lowers the position by one.
        // With position 3 and records for steps 0 and 2 only, it becomes 2, matching the two steps
        // built below.
        for (std::size_t n = m_position; n-- > 0;) {
            if (records.count(static_cast<int>(n)) == 0) {
                --m_position;
                consistent = false;
            }
        }

        std::map<int, std::pair<Action, Target>> headers;
        for (auto const& header : m_source->GetItems())
            headers.emplace(header.id, std::make_pair(header.action, header.target));

        std::vector<UndoItem> headless;
        // The map yields the numbers in ascending order, so gaps close while the order of the
        // steps stays.
        for (auto& [number, list] : records) {
            auto const found = headers.find(number);
            if (found == headers.end()) {
                // An empty step holds the place so that the position still fits; CleanupImpl
                // removes it later and lowers the position if needed.
                m_items.emplace_back(UndoItem(0, static_cast<Action>(0), static_cast<Target>(0), 0));
                headless.emplace_back(number, static_cast<Action>(0), static_cast<Target>(0), 0);
                consistent = false;
                continue;
            }
            m_items.emplace_back(UndoItem(0, found->second.first, found->second.second, 0));
            auto& item = m_items.back();
            item.records = std::move(list);
            item.stored = true;
            item.Recount();
        }
        // The set holds plain pointers, which stay valid because only the owning unique_ptrs were
        // moved into the steps.
        if (!applied.empty())
            SeparateApplied(applied);
        // Needs the finished steps, since the list of undo copies is gathered from them.
        ResolveKeptOriginals();
        if (consistent)
            return;
        // Records without a header would join a step stored later under their number: they get a
        // header for a moment, so that the rewrite removes them with it.
        auto transaction = m_source->Start("Cleanup undo");
        if (!headless.empty())
            m_source->SetItem(std::move(headless));
        // Opens a transaction of its own inside this one, so the source has to accept nesting.
        CleanupImpl({});
        transaction->Commit();
    }

    // An undo or redo killed halfway left some records of its item applied: they move to the side of
    // the position they now belong to.
    void SeparateApplied(AppliedSet applied)
    {
        auto const isApplied = [&](IStr const& record) { return applied.count(&record) != 0; };
        // The size is read anew on each pass, because MoveToOtherSide inserts steps.
        for (std::size_t i = 0; i < m_items.size(); ++i) {
            std::vector<IStr const*> moving;
            for (auto const& record : m_items[i].records)
                if (isApplied(*record))
                    moving.push_back(record.get());
            if (moving.empty())
                continue;
            // For an undo of step 1 cut short at position 2, the applied records become step 2. If
            // they stayed in the set, the pass for step 2 would move them back to the done side.
            MoveToOtherSide(i, isApplied);
            // The moved item is met again further on: its records are on their side now.
            for (auto const* record : moving)
                applied.erase(record);
        }
    }

    std::vector<ioPath> UndoCopies() const
    {
        std::vector<ioPath> copies;
        VisitorStrUndoPathCollector collector(copies);
        for (auto const& item : m_items)
            for (auto const& record : item.records)
                record->Accept(collector);
        return copies;
    }

    void ResolveKeptOriginals()
    {
        // A failure here is logged and loading goes on with the records it has.
        try {
            KeptOriginals(m_locker, UndoCopies()).Resolve(m_source->GetAllFolders());
        } catch (std::exception const& e) {
            LOG(ERROR) << "Cannot resolve the originals kept by interrupted edits: " << DescriptionOrDefault(e);
        }
    }

    // Collects the undo folders that exist, then the copies that records still need, and removes
    // the other files.
    void BeforeExit()
    {
        std::vector<ioPath> folders;
        for (auto const& folder : m_source->GetAllFolders()) {
            ioPath const undoFolder = GetUndoPath(folder / ioPath("stub"), false);
            if (undoFolder.exists())
                folders.emplace_back(PlatformName(undoFolder));
        }
        // Without undo folders there is no need to gather the copies of all records.
        if (folders.empty())
            return;

        std::set<std::string> needed;
        for (auto const& copy : UndoCopies())
            needed.insert(PlatformName(copy));

        for (auto const& folder : folders)
            SweepFolder(folder, needed);
    }

    // Tries to delete each listed file that is not needed, and the folder itself once no needed
    // file was met.
    static void SweepFolder(ioPath const& folder, std::set<std::string> const& needed)
    {
        bool kept = false;
        for (auto const& entry : QDir(folder.toQString()).entryList(QDir::Files, QDir::NoSort)) {
            std::string const file = PlatformName(folder / FromQString(entry));
            if (needed.count(file) != 0) {
                kept = true;
                continue;
            }
            try {
                // A file that cannot be removed is passed over, so that the rest of the folder is
                // still swept.
                ioPath(file).remove();
            } catch (...) {
            }
        }
        if (kept)
            return;
        try {
            folder.remove();
        } catch (...) {
        }
    }

    std::unique_ptr<IUndoSource> m_source;
    IFileAccessLocker& m_locker;
    // The index is the step number, oldest first.
    std::vector<Item> m_items;
    // Ranges from 0 to m_items.size(). Undo works on the step at m_position - 1, redo on the one
    // at m_position.
    std::size_t m_position = 0;
    // Between ItemStart and ItemStop: a batch may be adding records from its worker thread and
    // holds the catalogue meanwhile, so the history is neither undone nor redone.
    bool m_open = false;
    // While parts of an undo or redo run on a helper thread.
    bool m_busy = false;
    // Recursive because public methods call each other under the lock, and handlers are notified
    // while it is held. It therefore does not stop calls from the same thread; m_busy does that.
    mutable std::recursive_mutex m_mutex;
    std::unique_ptr<Util::FunctorExecutionForwarder> m_forwarder;
    // The record of the last AddImageProcess, while it may still be withdrawn.
    StrImageProcess* m_lastEdit = nullptr;
    // Records of the open step stored ahead of their edits, and whether one of them failed its move
    // (its row stays until the step is rewritten).
    std::vector<std::unique_ptr<StrImageProcess>> m_planned;
    bool m_plannedLeft = false;
};

SP<IUndo> Undo::Create(std::unique_ptr<IUndoSource>&& source, IFileAccessLocker& locker)
{
    return SP<IUndo>(new Undo(std::move(source), locker));
}

Undo::Undo(std::unique_ptr<IUndoSource>&& source, IFileAccessLocker& locker)
    : m_impl(std::make_unique<Impl>(std::move(source), locker))
{}

// Defined here because destroying the unique_ptr needs the complete Impl type.
Undo::~Undo() = default;

void Undo::AddRef() const
{
    m_refCount.AddRefImpl();
}
long Undo::GetRefCount() const
{
    return m_refCount.GetRefCountImpl();
}
void Undo::Release() const
{
    // The object deletes itself with the last reference, so it must live on the heap, as Create
    // arranges.
    if (m_refCount.ReleaseImpl() == 0)
        delete this;
}

void Undo::ItemStart(Action action, Target target, bool continuePrevious)
{
    m_impl->ItemStart(action, target, continuePrevious);
}
void Undo::ItemStop(bool cancel)
{
    m_impl->ItemStop(cancel);
}
void Undo::AddDataRename(DataModel const& item, QString const& newName)
{
    m_impl->AddDataRename(item, newName);
}
void Undo::AddDelete(DataModel const& item, DeletedStatus before, DeletedStatus after)
{
    m_impl->AddDelete(item, before, after);
}
void Undo::AddImageProcess(DataModel const& item, ioPath const& path)
{
    m_impl->AddImageProcess(item, path);
}
void Undo::AddFileRename(DataModel const& item, ioPath const& newPath)
{
    m_impl->AddFileRename(item, newPath);
}
void Undo::WithdrawImageProcess(DataModel const& item)
{
    m_impl->WithdrawImageProcess(item);
}
void Undo::PlanImageProcesses(std::vector<std::pair<DataModel, ioPath>> const& edits)
{
    m_impl->PlanImageProcesses(edits);
}
void Undo::Cleanup(std::vector<QString> const& ids)
{
    m_impl->Cleanup(ids);
}
void Undo::Reset(bool atExit)
{
    m_impl->Reset(atExit);
}
bool Undo::IsUndoEnabled() const
{
    return m_impl->IsUndoEnabled();
}
bool Undo::IsRedoEnabled() const
{
    return m_impl->IsRedoEnabled();
}
void Undo::UnDo()
{
    m_impl->UnDo();
}
void Undo::ReDo()
{
    m_impl->ReDo();
}
UndoItem Undo::GetUndoItem() const
{
    return m_impl->GetUndoItem();
}
UndoItem Undo::GetRedoItem() const
{
    return m_impl->GetRedoItem();
}
// Goes to the handler list that Impl derives from; m_mutex is not taken on this path here.
void Undo::RegisterEventHandler(IUndoEventHandler* handler)
{
    m_impl->RegisterEventHandler(handler);
}
void Undo::UnregisterEventHandler(IUndoEventHandler* handler)
{
    m_impl->UnregisterEventHandler(handler);
}

} // namespace Kelvor::Brisken::BatchUndo
