/*
 * Applies one operation at a time to the records of an undo step, in their stored order. Cleanup
 * builds on the other parts: it drops the listed records, erases them and lets Recount derive the
 * header's count from what is left.
 */
#include "BriskenUndo/BatchUndo/Item.h"

#include "BriskenUndo/BatchUndo/Visitor/VisitorStrTargetCounter.h"

#include <algorithm>

namespace Kelvor::Brisken::BatchUndo {

void Item::ForEach(std::function<void(std::unique_ptr<IStr> const&)> const& call) const
{
    for (auto const& record : records)
        call(record);
}

void Item::Drop()
{
    for (auto const& record : records)
        record->Drop();
}

void Item::Cleanup(std::vector<std::reference_wrapper<QString const>> const& ids)
{
    // The binary search needs ids sorted by QString's operator<; unsorted ids could leave a listed
    // record in place.
    auto const listed = [&ids](std::unique_ptr<IStr> const& record) {
        return std::binary_search(ids.begin(), ids.end(), record->GetId(),
                                  [](QString const& a, QString const& b) { return a < b; });
    };
    // A partition, unlike std::remove_if, leaves the unwanted records intact at the tail, so Drop
    // can still be called on them before the erase. The stable form keeps the others in their
    // order.
    auto const kept = std::stable_partition(records.begin(), records.end(),
                                            [&](std::unique_ptr<IStr> const& r) { return !listed(r); });
    for (auto it = kept; it != records.end(); ++it)
        (*it)->Drop();
    records.erase(kept, records.end());
    Recount();
}

void Item::Recount()
{
    // Zeroed first because the records' UpdateItemCount methods only add to the count.
    header.count = 0;
    VisitorStrTargetCounter counter(header);
    for (auto const& record : records)
        record->Accept(counter);
}

} // namespace Kelvor::Brisken::BatchUndo
