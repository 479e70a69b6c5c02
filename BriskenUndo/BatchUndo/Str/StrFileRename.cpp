#include "BriskenUndo/BatchUndo/Str/StrFileRename.h"

#include "BriskenUndo/BatchUndo/Str/IVisitorStr.h"

#include "BriskenInt/IUndoSource.h"

#include "BriskenUtil/Util/CheckSaveAvailable.h"
#include "BriskenUtil/Util/Rename.h"

namespace Kelvor::Brisken::BatchUndo {

struct StrFileRename::Data {
    IFileAccessLocker& locker;
    DataModel item;
    ioPath oldPath;
    ioPath newPath;
};

StrFileRename::StrFileRename(IFileAccessLocker& locker, DataModel const& item, ioPath const& newPath)
    : m_data(std::make_unique<Data>(Data{locker, item, item.path, newPath}))
{
}

StrFileRename::StrFileRename(IFileAccessLocker& locker, UndoStrFileRenameData const& row)
    : m_data(std::make_unique<Data>(Data{locker, *row.item, row.old_value, row.new_value}))
{
}

StrFileRename::~StrFileRename() = default;

QString const& StrFileRename::GetId() const { return m_data->item.id; }

void StrFileRename::Accept(IVisitorStr& visitor) { visitor.Visit(*this); }

void StrFileRename::Drop() {}

void StrFileRename::UpdateData(std::vector<DataModel>& items) const
{
    items.push_back(m_data->item);
    auto& item = items.back();
    item.path = m_data->newPath;
    item.name = QString::fromStdString(m_data->newPath.stem().utf8string());
    item.file_size = m_data->newPath.file_size();
}

QString StrFileRename::CheckDo() const
{
    auto const [problem, message] = Util::CheckSaveAvailable(
        DataModel::FromPath({m_data->newPath}), Util::FolderWritable | Util::FileWritable);
    return problem == Util::None ? QString() : message;
}

void StrFileRename::Work()
{
    Util::Rename(m_data->locker, m_data->newPath, m_data->oldPath);
    std::swap(m_data->oldPath, m_data->newPath);
}

void StrFileRename::UpdateSourceData(int itemId, std::vector<UndoStrFileRenameData>& rows) const
{
    rows.emplace_back(itemId, m_data->item, m_data->oldPath, m_data->newPath);
}

void StrFileRename::UpdateItemCount(UndoItem& header) const
{
    if (header.action == IUndo::Action::Rename && header.IsSameTarget(m_data->item.type))
        ++header.count;
}

Annihilation StrFileRename::CheckAnnihilate(StrFileRename&) const { return {false, false}; }

bool StrFileRename::Deserialize(IUndoSource const& store, IFileAccessLocker& locker, StrMap& records)
{
    for (auto const& row : store.GetStrFileRename())
        records[row.id_item].push_back(std::make_unique<StrFileRename>(locker, row));
    return true;
}

} // namespace Kelvor::Brisken::BatchUndo
