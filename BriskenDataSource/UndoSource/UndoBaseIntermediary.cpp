/*
 * Holds what one store call sends or returns, in lists that can be seen from two sides. On a write
 * the source moves typed records in through SetItem, and they can then be read field by field
 * through the count and index getters, with enums as plain ints. On a read the Add methods take
 * plain values and rebuild typed records, and the source fetches the finished lists through the
 * vector getters. The lists are independent of each other: nothing here checks that a record's
 * id_item has a matching step.
 */
#include "BriskenDataSource/UndoSource/UndoBaseIntermediary.h"

namespace Kelvor::Brisken {
namespace {

// A record's item as the catalogue holds it; only the place id of its geo information travels.
DataModel Item(QString const& id, QString const& name, int type, ioPath const& path, QDateTime const& dateTime,
               std::uint64_t fileSize, QDateTime const& importTime, std::uint64_t geoId)
{
    // DataModel takes the name before the id, the reverse of this helper's order; both are
    // strings, so a swap would compile unnoticed. The type is cast from its int without a range
    // check.
    return DataModel(name, id, static_cast<ItemType>(type), path, dateTime, fileSize,
                     DataModel::GeoInfo(geoId, QString(), QString()), importTime);
}

// A vector that has been moved from is valid, but its content is unspecified; the clear is what
// makes the caller's list surely empty. The old content of the target list is dropped, not
// appended to.
template <class T>
void Take(std::vector<T>& list, std::vector<T>&& given)
{
    list = std::move(given);
    given.clear();
}

} // namespace

// The position starts at 0, so that is what a read gives if nothing sets it.
struct UndoBaseIntermediary::Impl {
    int currentIndex = 0;
    std::vector<UndoItem> items;
    std::vector<UndoStrDataRenameData> dataRename;
    std::vector<UndoStrDeleteData> deletes;
    std::vector<UndoStrFileRenameData> fileRename;
    std::vector<UndoStrImageProcessData> imageProcess;
    DataModels folders;
};

UndoBaseIntermediary::UndoBaseIntermediary() : m_impl(std::make_unique<Impl>())
{}

// Defined here, where Impl is complete, because the deleter of the unique_ptr needs the full type.
UndoBaseIntermediary::~UndoBaseIntermediary() = default;

int UndoBaseIntermediary::GetCurrentIndex() const
{
    return m_impl->currentIndex;
}

void UndoBaseIntermediary::SetCurrentIndex(int index)
{
    m_impl->currentIndex = index;
}

// The casts reverse those in GetItemAction and GetItemTarget, and a value outside the enums is not
// caught. The last constructor argument is fixed at 0, as the caller hands in no value for it.
void UndoBaseIntermediary::AddItem(int id, int action, int target)
{
    m_impl->items.emplace_back(id, static_cast<IUndo::Action>(action), static_cast<IUndo::Target>(target), 0);
}

// idItem becomes the record's id_item, while id is the id of the data item inside the record.
void UndoBaseIntermediary::AddStrDataRename(int idItem, QString const& oldName, QString const& newName,
                                            QString const& id, QString const& name, int type, ioPath const& path,
                                            QDateTime const& dateTime, std::uint64_t fileSize,
                                            QDateTime const& importTime, std::uint64_t geoId)
{
    m_impl->dataRename.emplace_back(idItem, Item(id, name, type, path, dateTime, fileSize, importTime, geoId), oldName,
                                    newName);
}

// Both statuses are cast unchecked and go out again as the same ints through the status getters.
void UndoBaseIntermediary::AddStrDelete(int idItem, int oldStatus, int newStatus, QString const& id,
                                        QString const& name, int type, ioPath const& path, QDateTime const& dateTime,
                                        std::uint64_t fileSize, QDateTime const& importTime, std::uint64_t geoId)
{
    m_impl->deletes.emplace_back(idItem, Item(id, name, type, path, dateTime, fileSize, importTime, geoId),
                                 static_cast<DeletedStatus>(oldStatus), static_cast<DeletedStatus>(newStatus));
}

// Three arguments are paths of one type, so their order matters: path belongs to the item, the
// other two are the record's old and new value.
void UndoBaseIntermediary::AddStrFileRename(int idItem, ioPath const& oldPath, ioPath const& newPath, QString const& id,
                                            QString const& name, int type, ioPath const& path,
                                            QDateTime const& dateTime, std::uint64_t fileSize,
                                            QDateTime const& importTime, std::uint64_t geoId)
{
    m_impl->fileRename.emplace_back(idItem, Item(id, name, type, path, dateTime, fileSize, importTime, geoId), oldPath,
                                    newPath);
}

// The temporary path comes before the item's fields here, but goes last into the record.
void UndoBaseIntermediary::AddStrImageProcess(int idItem, ioPath const& oldPath, ioPath const& newPath,
                                              ioPath const& tempPath, QString const& id, QString const& name, int type,
                                              ioPath const& path, QDateTime const& dateTime, std::uint64_t fileSize,
                                              QDateTime const& importTime, std::uint64_t geoId)
{
    m_impl->imageProcess.emplace_back(idItem, Item(id, name, type, path, dateTime, fileSize, importTime, geoId),
                                      oldPath, newPath, tempPath);
}

// The getters by index use operator[] without a bounds check: with a count of 3, i may be 0 to 2,
// and an empty list allows no index at all.
std::size_t UndoBaseIntermediary::GetItemCount() const
{
    return m_impl->items.size();
}
int UndoBaseIntermediary::GetItemId(std::size_t i) const
{
    return m_impl->items[i].id;
}
int UndoBaseIntermediary::GetItemAction(std::size_t i) const
{
    return static_cast<int>(m_impl->items[i].action);
}
int UndoBaseIntermediary::GetItemTarget(std::size_t i) const
{
    return static_cast<int>(m_impl->items[i].target);
}

std::size_t UndoBaseIntermediary::GetStrDataRenameCount() const
{
    return m_impl->dataRename.size();
}
int UndoBaseIntermediary::GetStrDataRenameIdItem(std::size_t i) const
{
    return m_impl->dataRename[i].id_item;
}
// Reads through the record's item pointer, which therefore has to be set. The reference is good
// only while the carrier keeps the record.
QString const& UndoBaseIntermediary::GetStrDataRenameIdData(std::size_t i) const
{
    return m_impl->dataRename[i].item->id;
}
QString const& UndoBaseIntermediary::GetStrDataRenameOldName(std::size_t i) const
{
    return m_impl->dataRename[i].old_value;
}
QString const& UndoBaseIntermediary::GetStrDataRenameNewName(std::size_t i) const
{
    return m_impl->dataRename[i].new_value;
}

std::size_t UndoBaseIntermediary::GetStrDeleteCount() const
{
    return m_impl->deletes.size();
}
int UndoBaseIntermediary::GetStrDeleteIdItem(std::size_t i) const
{
    return m_impl->deletes[i].id_item;
}
QString const& UndoBaseIntermediary::GetStrDeleteIdData(std::size_t i) const
{
    return m_impl->deletes[i].item->id;
}
int UndoBaseIntermediary::GetStrDeleteOldStatus(std::size_t i) const
{
    return static_cast<int>(m_impl->deletes[i].old_value);
}
int UndoBaseIntermediary::GetStrDeleteNewStatus(std::size_t i) const
{
    return static_cast<int>(m_impl->deletes[i].new_value);
}

std::size_t UndoBaseIntermediary::GetStrFileRenameCount() const
{
    return m_impl->fileRename.size();
}
int UndoBaseIntermediary::GetStrFileRenameIdItem(std::size_t i) const
{
    return m_impl->fileRename[i].id_item;
}
QString const& UndoBaseIntermediary::GetStrFileRenameIdData(std::size_t i) const
{
    return m_impl->fileRename[i].item->id;
}
ioPath const& UndoBaseIntermediary::GetStrFileRenameOldPath(std::size_t i) const
{
    return m_impl->fileRename[i].old_value;
}
ioPath const& UndoBaseIntermediary::GetStrFileRenameNewPath(std::size_t i) const
{
    return m_impl->fileRename[i].new_value;
}

std::size_t UndoBaseIntermediary::GetStrImageProcessCount() const
{
    return m_impl->imageProcess.size();
}
int UndoBaseIntermediary::GetStrImageProcessIdItem(std::size_t i) const
{
    return m_impl->imageProcess[i].id_item;
}
QString const& UndoBaseIntermediary::GetStrImageProcessIdData(std::size_t i) const
{
    return m_impl->imageProcess[i].item->id;
}
ioPath const& UndoBaseIntermediary::GetStrImageProcessOldPath(std::size_t i) const
{
    return m_impl->imageProcess[i].old_value;
}
ioPath const& UndoBaseIntermediary::GetStrImageProcessNewPath(std::size_t i) const
{
    return m_impl->imageProcess[i].new_value;
}
// Of the four record kinds only this one has a third path beside the old and the new value.
ioPath const& UndoBaseIntermediary::GetStrImageProcessTempPath(std::size_t i) const
{
    return m_impl->imageProcess[i].temp_path;
}

// A folder travels as a DataModel with only its path filled in; the other fields keep their
// defaults. Folders given twice are kept twice.
void UndoBaseIntermediary::AddData(ioPath const& folder)
{
    m_impl->folders.emplace_back();
    m_impl->folders.back().path = folder;
}

// The vector's type picks the overload, and a call touches that one list only, leaving the
// position and the other lists as they were.
void UndoBaseIntermediary::SetItem(std::vector<UndoItem>&& items)
{
    Take(m_impl->items, std::move(items));
}
void UndoBaseIntermediary::SetItem(std::vector<UndoStrDataRenameData>&& records)
{
    Take(m_impl->dataRename, std::move(records));
}
void UndoBaseIntermediary::SetItem(std::vector<UndoStrDeleteData>&& records)
{
    Take(m_impl->deletes, std::move(records));
}
void UndoBaseIntermediary::SetItem(std::vector<UndoStrFileRenameData>&& records)
{
    Take(m_impl->fileRename, std::move(records));
}
void UndoBaseIntermediary::SetItem(std::vector<UndoStrImageProcessData>&& records)
{
    Take(m_impl->imageProcess, std::move(records));
}

// Refers into the carrier, so a caller whose carrier is a local variable has to copy the list
// before returning it.
std::vector<UndoItem> const& UndoBaseIntermediary::GetItems() const
{
    return m_impl->items;
}
std::vector<UndoStrDataRenameData> const& UndoBaseIntermediary::GetStrDataRename() const
{
    return m_impl->dataRename;
}
std::vector<UndoStrDeleteData> const& UndoBaseIntermediary::GetStrDelete() const
{
    return m_impl->deletes;
}
std::vector<UndoStrFileRenameData> const& UndoBaseIntermediary::GetStrFileRename() const
{
    return m_impl->fileRename;
}
std::vector<UndoStrImageProcessData> const& UndoBaseIntermediary::GetStrImageProcess() const
{
    return m_impl->imageProcess;
}
DataModels const& UndoBaseIntermediary::GetData() const
{
    return m_impl->folders;
}

} // namespace Kelvor::Brisken
