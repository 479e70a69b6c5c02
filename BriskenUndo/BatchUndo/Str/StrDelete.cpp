/*
 * Keeps a change of deletion status as a pair of statuses, without touching files. UpdateWorkData
 * must run before Work if the item is to be filed under the status being applied, because Work
 * swaps the pair. UpdateSourceData and Deserialize carry the pair to and from the stored rows.
 */
#include "BriskenUndo/BatchUndo/Str/StrDelete.h"

#include "BriskenUndo/BatchUndo/Str/IVisitorStr.h"

#include "BriskenInt/IUndoSource.h"

namespace Kelvor::Brisken::BatchUndo {

struct StrDelete::Data {
    DataModel item;
    DeletedStatus oldStatus;
    DeletedStatus newStatus;
};

StrDelete::StrDelete(IFileAccessLocker&, DataModel const& item, DeletedStatus before, DeletedStatus after)
    : m_data(std::make_unique<Data>(Data{item, before, after}))
{}

StrDelete::StrDelete(IFileAccessLocker&, UndoStrDeleteData const& row)
    : m_data(std::make_unique<Data>(Data{*row.item, row.old_value, row.new_value}))
{}

StrDelete::~StrDelete() = default;

QString const& StrDelete::GetId() const
{
    return m_data->item.id;
}

void StrDelete::Accept(IVisitorStr& visitor)
{
    visitor.Visit(*this);
}

void StrDelete::Drop()
{}

// Appends nothing: the item's status change is passed on through UpdateWorkData instead.
void StrDelete::UpdateData(std::vector<DataModel>&) const
{}

QString StrDelete::CheckDo() const
{
    return QString();
}

void StrDelete::Work()
{
    std::swap(m_data->oldStatus, m_data->newStatus);
}

void StrDelete::UpdateSourceData(int itemId, std::vector<UndoStrDeleteData>& rows) const
{
    rows.emplace_back(itemId, m_data->item, m_data->oldStatus, m_data->newStatus);
}

void StrDelete::UpdateItemCount(UndoItem& header) const
{
    // Deleting and restoring share this record type, so several actions count it.
    bool const deleting = header.action == IUndo::Action::Add || header.action == IUndo::Action::Remove ||
                          header.action == IUndo::Action::Restore;
    if (deleting && header.IsSameTarget(m_data->item.type))
        ++header.count;
}

Annihilation StrDelete::CheckAnnihilate(StrDelete& other) const
{
    bool const restores = m_data->newStatus == DeletedStatus::NotDeleted;
    bool const otherRestores = other.m_data->newStatus == DeletedStatus::NotDeleted;
    // A record whose newStatus is NotDeleted stands for a restoring. A deletion and a restoring of
    // one id give {true, true}; two deletions, or records of different items, give {false, false}.
    bool const cancel = GetId() == other.GetId() && restores != otherRestores;
    return {cancel, cancel};
}

void StrDelete::UpdateWorkData(std::map<DeletedStatus, std::vector<DataModel>>& work) const
{
    // For a record built with before = NotDeleted, the item lands under NotDeleted; after one Work
    // it lands under the status that was passed as after.
    work[m_data->oldStatus].push_back(m_data->item);
}

bool StrDelete::Deserialize(IUndoSource const& store, IFileAccessLocker& locker, StrMap& records)
{
    // Rows with the same id_item share one list, in the order the store returns them.
    for (auto const& row : store.GetStrDelete())
        records[row.id_item].push_back(std::make_unique<StrDelete>(locker, row));
    return true;
}

} // namespace Kelvor::Brisken::BatchUndo
