/*
 * Runs a batch of photo renames as one undo step. Rename opens the step, starts the journal at
 * that step's position and arranges the items if the rule asks for it, then picks the path by
 * size: a small batch is worked off at once by RenameDirect, a larger one goes to RenameWorker.
 * RenameDirect cuts the batch into runs that share one transaction, then closes the step, commits,
 * ends the journal and reports, in that order.
 */
#include "BriskenRename/Rename.h"

#include "BriskenRename/RenameStep.h"
#include "BriskenRename/RenameWorker.h"

#include "BriskenInt/UndoItem.h"

#include <algorithm>
#include <climits>

namespace Kelvor::Brisken {

namespace {

// Numbered stems by value, then the others; only for rules that number.
int OrderingKey(RenameItem const& item)
{
    std::string const stem = item.path.stem().utf8string();
    if (stem.empty())
        return 0;
    if (!std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return INT_MAX;
    long long value = 0;
    for (char const c : stem) {
        value = value * 10 + (c - '0');
        // Checked at each digit, so value stays below the range of long long however long the stem
        // is; 99999999999 gets INT_MAX and sorts with the names that are not numbers.
        if (value > INT_MAX)
            return INT_MAX;
    }
    return static_cast<int>(value);
}

// The items are processed from the last to the first. Each key is computed once: a large batch is
// arranged on the GUI thread.
void Arrange(std::vector<RenameItem>& items)
{
    std::vector<std::pair<int, std::size_t>> keys;
    keys.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        keys.emplace_back(OrderingKey(items[i]), i);
    // Sorted up, then copied down: stems 10, 2 and b are stored as b, 10, 2 and, taken from the
    // back, worked as 2, 10, b. Equal keys come out in the order they were given.
    std::stable_sort(keys.begin(), keys.end(), [](auto const& a, auto const& b) { return a.first < b.first; });
    std::vector<RenameItem> arranged;
    arranged.reserve(items.size());
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        arranged.push_back(std::move(items[key->second]));
    items = std::move(arranged);
}

void RenameDirect(std::vector<RenameItem> const& items, Sorvent::RenameSettings const& settings,
                  IRenameCallback& callback, IUndo& undo, IFileAccessLocker& locker, RenameJournal* journal)
{
    std::size_t count = 0;
    std::unique_ptr<Ambrel::ISQLTransaction> transaction;
    try {
        transaction = callback.RenameStart();
        for (std::size_t done = 0; done < items.size();) {
            std::size_t const size = std::min(RENAME_RUN, items.size() - done);
            // Runs are read from the back: of 300 items the first run holds 299 down to 175, the
            // second 174 down to 50, the last 49 down to 0.
            std::vector<RenameItem> const run(items.rbegin() + static_cast<std::ptrdiff_t>(done),
                                              items.rbegin() + static_cast<std::ptrdiff_t>(done + size));
            count += Detail::WorkRun(*transaction, run, settings, callback, undo, locker, journal);
            done += size;
        }
    } catch (...) {
        // The files already renamed keep their undo records.
        undo.ItemStop(count == 0);
        throw;
    }
    undo.ItemStop(count == 0);
    // A failed commit leaves the journal, from which the next start rolls the rows forward.
    callback.RenameFinish(*transaction);
    transaction.reset();
    if (journal)
        journal->End();
    callback.RenameDone(items.size(), count);
}

} // namespace

bool IsRenameRunning()
{
    return RenameWorker::RunningCount() > 0;
}

void Rename(QWidget* parent, std::vector<RenameItem>&& items, Sorvent::RenameSettings const& settings,
            IRenameCallback& callback, IUndo& undo, IFileAccessLocker& locker, RenameJournal* journal)
{
    undo.ItemStart(IUndo::Action::Rename, IUndo::Target::Photo, false);
    if (journal) {
        try {
            // The header needs the id of the open step, so ItemStart has to come first;
            // RecoverRename compares that id to see whether the step was written.
            journal->Begin(static_cast<std::size_t>(undo.GetUndoItem().id));
        } catch (...) {
            undo.ItemStop(true);
            throw;
        }
    }
    settings.Reset();
    if (settings.IsMutable())
        Arrange(items);
    if (items.size() <= RENAME_DIRECT_LIMIT) {
        RenameDirect(items, settings, callback, undo, locker, journal);
        return;
    }
    RenameWorker::Start(parent, std::move(items), settings, callback, undo, locker, journal);
}

} // namespace Kelvor::Brisken
