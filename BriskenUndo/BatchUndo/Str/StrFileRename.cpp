/*
 * Keeps a file rename as a pair of paths and moves the file between them. Work moves it from
 * newPath to oldPath and then swaps the two, so newPath again names the file's place. If the
 * process dies between the move and the saving of the swapped pair, Resume compares disk, record
 * and catalogue row while Deserialize loads the record. Deserialize reports whether all records
 * matched what was stored.
 */
#include "BriskenUndo/BatchUndo/Str/StrFileRename.h"

#include "BriskenUndo/BatchUndo/Str/IVisitorStr.h"

#include "BriskenInt/IUndoSource.h"

#include "BriskenUtil/Util/CheckSaveAvailable.h"
#include "BriskenUtil/Util/Rename.h"

#include <glog/logging.h>

namespace Kelvor::Brisken::BatchUndo {

struct StrFileRename::Data {
    // Held by reference, so the locker must outlive the record.
    IFileAccessLocker& locker;
    DataModel item;
    ioPath oldPath;
    ioPath newPath;
};

// Moves nothing itself; the record expects the file to be at newPath already.
StrFileRename::StrFileRename(IFileAccessLocker& locker, DataModel const& item, ioPath const& newPath)
    : m_data(std::make_unique<Data>(Data{locker, item, item.path, newPath}))
{}

StrFileRename::StrFileRename(IFileAccessLocker& locker, UndoStrFileRenameData const& row)
    : m_data(std::make_unique<Data>(Data{locker, *row.item, row.old_value, row.new_value}))
{}

StrFileRename::~StrFileRename() = default;

QString const& StrFileRename::GetId() const
{
    return m_data->item.id;
}

void StrFileRename::Accept(IVisitorStr& visitor)
{
    visitor.Visit(*this);
}

void StrFileRename::Drop()
{}

void StrFileRename::UpdateData(std::vector<DataModel>& items) const
{
    items.push_back(m_data->item);
    auto& item = items.back();
    item.path = m_data->newPath;
    item.name = QString::fromStdString(m_data->newPath.stem().utf8string());
    // Read from disk, so the file must be at newPath when this is called.
    item.file_size = m_data->newPath.file_size();
}

QString StrFileRename::CheckDo() const
{
    // newPath is checked because the file to be moved lies there now.
    auto const [problem, message] =
        Util::CheckSaveAvailable(DataModel::FromPath({m_data->newPath}), Util::FolderWritable | Util::FileWritable);
    return problem == Util::None ? QString() : message;
}

void StrFileRename::Work()
{
    // The move comes before the swap: if it throws, the pair still tells where the file is.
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

Annihilation StrFileRename::CheckAnnihilate(StrFileRename&) const
{
    return {false, false};
}

// Take a stored pair old "a.jpg", new "b.jpg" with only "a.jpg" on disk. If the catalogue row
// names "a.jpg", the pair is swapped and the result is Applied; if it names "b.jpg", the file is
// moved back there and the result is Mended.
StrFileRename::Resumed StrFileRename::Resume()
{
    auto& data = *m_data;
    // Either the file is where the record says, or it is at neither path and there is nothing to
    // move.
    if (data.newPath.exists() || !data.oldPath.exists())
        return Resumed::AsStored;
    // The catalogue took the move that the stored record missed.
    if (data.item.path == data.oldPath) {
        std::swap(data.oldPath, data.newPath);
        return Resumed::Applied;
    }
    // The row names a third path, so neither direction can be confirmed and the record stays
    // untouched.
    if (data.item.path != data.newPath)
        return Resumed::AsStored;
    // The move was never told to the catalogue: the file goes back to the name its row holds.
    try {
        Util::Rename(data.locker, data.oldPath, data.newPath);
    } catch (std::exception const& e) {
        LOG(ERROR) << "Cannot put " << data.oldPath.utf8string() << " back as " << data.newPath.utf8string() << ": "
                   << DescriptionOrDefault(e);
        return Resumed::AsStored;
    }
    LOG(WARNING) << "The interrupted rename of " << data.newPath.utf8string() << " was taken back";
    return Resumed::Mended;
}

bool StrFileRename::Deserialize(IUndoSource const& store, IFileAccessLocker& locker, StrMap& records,
                                AppliedSet& applied)
{
    bool consistent = true;
    for (auto const& row : store.GetStrFileRename()) {
        auto record = std::make_unique<StrFileRename>(locker, row);
        Resumed const resumed = record->Resume();
        // The set holds the plain pointer, which stays valid because moving the unique_ptr does
        // not move the record.
        if (resumed == Resumed::Applied)
            applied.insert(record.get());
        // Both Applied and Mended make the result false, and later records cannot turn it back to
        // true.
        consistent &= resumed == Resumed::AsStored;
        records[row.id_item].push_back(std::move(record));
    }
    return consistent;
}

} // namespace Kelvor::Brisken::BatchUndo
