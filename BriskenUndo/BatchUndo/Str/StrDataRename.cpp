/*
 * Keeps a title change as a pair of names and touches no file. Work swaps the pair, UpdateData
 * reports the item under the name now in force, and UpdateSourceData writes the pair out in the
 * form that Deserialize reads back.
 */
#include "BriskenUndo/BatchUndo/Str/StrDataRename.h"

#include "BriskenUndo/BatchUndo/Str/IVisitorStr.h"

#include "BriskenInt/IUndoSource.h"

namespace Kelvor::Brisken::BatchUndo {

// newName is the title in force and oldName the one the next application gives; item keeps the
// title it was built with.
struct StrDataRename::Data {
    DataModel item;
    QString oldName;
    QString newName;
};

StrDataRename::StrDataRename(IFileAccessLocker&, DataModel const& item, QString const& newName)
    : m_data(std::make_unique<Data>(Data{item, item.name, newName}))
{}

// The row's item is dereferenced unchecked, so it must be set.
StrDataRename::StrDataRename(IFileAccessLocker&, UndoStrDataRenameData const& row)
    : m_data(std::make_unique<Data>(Data{*row.item, row.old_value, row.new_value}))
{}

StrDataRename::~StrDataRename() = default;

QString const& StrDataRename::GetId() const
{
    return m_data->item.id;
}

void StrDataRename::Accept(IVisitorStr& visitor)
{
    visitor.Visit(*this);
}

void StrDataRename::Drop()
{}

void StrDataRename::UpdateData(std::vector<DataModel>& items) const
{
    items.push_back(m_data->item);
    // The name comes from the pair because Work leaves item alone: after "A" became "B", one Work
    // makes newName "A" again.
    items.back().name = m_data->newName;
}

QString StrDataRename::CheckDo() const
{
    return QString();
}

void StrDataRename::Work()
{
    std::swap(m_data->oldName, m_data->newName);
}

void StrDataRename::UpdateSourceData(int itemId, std::vector<UndoStrDataRenameData>& rows) const
{
    rows.emplace_back(itemId, m_data->item, m_data->oldName, m_data->newName);
}

void StrDataRename::UpdateItemCount(UndoItem& header) const
{
    // A step of another action or target type does not count this record.
    if (header.action == IUndo::Action::Rename && header.IsSameTarget(m_data->item.type))
        ++header.count;
}

Annihilation StrDataRename::CheckAnnihilate(StrDataRename&) const
{
    // Two renames never cancel each other, even when they are exact opposites.
    return {false, false};
}

bool StrDataRename::Deserialize(IUndoSource const& store, IFileAccessLocker& locker, StrMap& records)
{
    for (auto const& row : store.GetStrDataRename())
        records[row.id_item].push_back(std::make_unique<StrDataRename>(locker, row));
    // No file has to be compared with the store, so loading has nothing to report as inconsistent.
    return true;
}

} // namespace Kelvor::Brisken::BatchUndo
