/*
 * Saves the undo journal to the database and loads it again, with an IUndoBaseContainer carrying
 * the data both ways. The writing methods run inside StoreFrame::Write, so the statements of one
 * call are committed together. The reading methods run inside StoreFrame::Read, which turns
 * foreign exceptions into DataSourceReadException; they execute a statement, resolve its columns
 * and hand each row to an adder. Record rows also bring the columns of their catalogue item, which
 * ItemRowReader converts and PassItem appends.
 */
#include "BriskenDataSource/UndoSource/UndoBaseImpl/UndoBaseImpl.h"

#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"
#include "BriskenDataSource/UndoSource/IUndoBaseContainer.h"

#include "BriskenDataSource/ItemRowReader.h"
#include "BriskenDataSource/StoreFrame.h"

namespace Kelvor::Brisken {
namespace {

using Ambrel::ISQLTransaction;
using StoreFrame::PathFrom;
using StoreFrame::PathText;

// The eight item columns that close every record row, passed after the record's own fields.
template <class Add, class... Own>
void PassItem(ItemRowReader& item, Add&& add, Own&&... own)
{
    // The order must match the adders' parameters: AddStrDelete gets its 3 own fields and then
    // these 8, 11 in all. C++ leaves the order of evaluation open, which does no harm as each call
    // just reads the current row.
    add(std::forward<Own>(own)..., item.Id(), item.Name(), item.Type(), item.Path(), item.DateTime(), item.FileSize(),
        item.ImportTime(), item.GeoId());
}

// One writer serves all rows and is executed once for each; an empty group executes nothing. The
// other Write helpers work the same way.
void WriteItems(ISQLTransaction& transaction, IUndoBaseContainer const& container)
{
    auto writer = transaction.Write(DatabaseArtifact::InsertUndoItem);
    for (std::size_t i = 0; i < container.GetItemCount(); ++i)
        writer->Exec({{":id", container.GetItemId(i)},
                      {":act", container.GetItemAction(i)},
                      {":target", container.GetItemTarget(i)}});
}

// Binds just the catalogue item's id; its other fields are not written to the journal and come
// back through the select statement on reading.
void WriteDataRenames(ISQLTransaction& transaction, IUndoBaseContainer const& container)
{
    auto writer = transaction.Write(DatabaseArtifact::InsertUndoStrDataRename);
    for (std::size_t i = 0; i < container.GetStrDataRenameCount(); ++i)
        writer->Exec({{":id_item", container.GetStrDataRenameIdItem(i)},
                      {":id_data", container.GetStrDataRenameIdData(i)},
                      {":old_name", container.GetStrDataRenameOldName(i)},
                      {":new_name", container.GetStrDataRenameNewName(i)}});
}

void WriteDeletes(ISQLTransaction& transaction, IUndoBaseContainer const& container)
{
    auto writer = transaction.Write(DatabaseArtifact::InsertUndoStrDelete);
    for (std::size_t i = 0; i < container.GetStrDeleteCount(); ++i)
        writer->Exec({{":id_item", container.GetStrDeleteIdItem(i)},
                      {":id_data", container.GetStrDeleteIdData(i)},
                      {":old_status", container.GetStrDeleteOldStatus(i)},
                      {":new_status", container.GetStrDeleteNewStatus(i)}});
}

// Paths are bound as UTF-8 text, which PathFrom turns back on reading. An empty path becomes an
// empty text here, since PathText does not map it to NULL as PathOrNull does.
void WriteFileRenames(ISQLTransaction& transaction, IUndoBaseContainer const& container)
{
    auto writer = transaction.Write(DatabaseArtifact::InsertUndoStrFileRename);
    for (std::size_t i = 0; i < container.GetStrFileRenameCount(); ++i)
        writer->Exec({{":id_item", container.GetStrFileRenameIdItem(i)},
                      {":id_data", container.GetStrFileRenameIdData(i)},
                      {":old_path", PathText(container.GetStrFileRenameOldPath(i))},
                      {":new_path", PathText(container.GetStrFileRenameNewPath(i))}});
}

// Same pattern with a third path; all three must be bound, as GetStrImageProcess requires the
// matching columns.
void WriteImageProcesses(ISQLTransaction& transaction, IUndoBaseContainer const& container)
{
    auto writer = transaction.Write(DatabaseArtifact::InsertUndoStrImageProcess);
    for (std::size_t i = 0; i < container.GetStrImageProcessCount(); ++i)
        writer->Exec({{":id_item", container.GetStrImageProcessIdItem(i)},
                      {":id_data", container.GetStrImageProcessIdData(i)},
                      {":old_path", PathText(container.GetStrImageProcessOldPath(i))},
                      {":new_path", PathText(container.GetStrImageProcessNewPath(i))},
                      {":temp_path", PathText(container.GetStrImageProcessTempPath(i))}});
}

} // namespace

// Returns the base type, so callers need not know this class to use the store.
std::unique_ptr<UndoBaseImplBase> UndoBaseImpl::Create(SP<Ambrel::IDataBaseConnection> const& connection)
{
    return std::make_unique<UndoBaseImpl>(connection);
}

UndoBaseImpl::UndoBaseImpl(SP<Ambrel::IDataBaseConnection> const& connection) : UndoBaseImplBase(connection)
{}

// Saves the index and deletes journal items in one transaction. If the delete throws, Commit is
// not reached and the new index is dropped too, so the stored index cannot run ahead of the
// deletion. Both statements bind the same value, under different names.
void UndoBaseImpl::ClearItemsFrom(IUndoBaseContainer const& container)
{
    StoreFrame::Write(*this, "UndoBaseImpl: Clear items", [&](ISQLTransaction& transaction) {
        transaction.Write(DatabaseArtifact::UpdateUndoIndex)->Exec({{":current_index", container.GetCurrentIndex()}});
        transaction.Write(DatabaseArtifact::DeleteFromUndoItem)->Exec({{":id_item", container.GetCurrentIndex()}});
    });
}

// Moves the index and leaves the journal items in place, unlike ClearItemsFrom.
void UndoBaseImpl::SetCurrentIndex(IUndoBaseContainer const& container)
{
    StoreFrame::Write(*this, "UndoBaseImpl: Update current index", [&](ISQLTransaction& transaction) {
        transaction.Write(DatabaseArtifact::UpdateUndoIndex)->Exec({{":current_index", container.GetCurrentIndex()}});
    });
}

// Stores all five groups of the container or none: a throw in WriteFileRenames, for example, also
// discards the items, data renames and deletes written before it. The current index is not
// touched; SetCurrentIndex saves it in a transaction of its own.
void UndoBaseImpl::SetItem(IUndoBaseContainer const& container)
{
    StoreFrame::Write(*this, "UndoBaseImpl: Undo items", [&](ISQLTransaction& transaction) {
        // Items go first because the records below name them by :id_item, so no record row is
        // written ahead of its item.
        WriteItems(transaction, container);
        WriteDataRenames(transaction, container);
        WriteDeletes(transaction, container);
        WriteFileRenames(transaction, container);
        WriteImageProcesses(transaction, container);
    });
}

void UndoBaseImpl::GetCurrentIndex(IUndoBaseContainer& container) const
{
    StoreFrame::Read("UndoBaseImpl: Get current index", [&] {
        auto reader = m_connection->Read(DatabaseArtifact::SelectUndoCurrentIndex, true);
        reader->Exec({});
        int const index = reader->IndexOf("CURRENT_INDEX", true);
        reader->Next();
        // QVariant::toInt turns a NULL into 0.
        container.SetCurrentIndex(reader->Value(index).toInt());
    });
}

// Adds to whatever the container already holds; nothing is cleared here. If a row fails, the rows
// before it have already been added, so after an exception the container may be partly filled.
void UndoBaseImpl::GetItems(IUndoBaseContainer& container) const
{
    StoreFrame::Read("UndoBaseImpl: Get items", [&] {
        auto reader = m_connection->Read(DatabaseArtifact::SelectUndoItem, true);
        reader->Exec({});
        // Indexes are resolved once, ahead of the loop, so that no row repeats the lookup by name.
        int const id = reader->IndexOf("ID", true);
        int const action = reader->IndexOf("ACT", true);
        int const target = reader->IndexOf("TARGET", true);
        while (reader->Next())
            container.AddItem(reader->Value(id).toInt(), reader->Value(action).toInt(), reader->Value(target).toInt());
    });
}

// Loads each rename together with the catalogue item it concerns. The three other record getters
// follow the same steps and differ in their own columns and in the adder.
void UndoBaseImpl::GetStrDataRename(IUndoBaseContainer& container) const
{
    StoreFrame::Read("UndoBaseImpl: Get data renames", [&] {
        auto reader = m_connection->Read(DatabaseArtifact::SelectUndoStrDataRename, true);
        reader->Exec({});
        int const idItem = reader->IndexOf("ID_ITEM", true);
        int const oldName = reader->IndexOf("OLD_NAME", true);
        int const newName = reader->IndexOf("NEW_NAME", true);
        // The row holds two ids: ID_ITEM for the journal item and ID_DATA for the catalogue item,
        // so the id column is named here. GEO_ID is required, while AddItemRows accepts its
        // absence.
        ItemRowReader item(*reader, "ID_DATA", true);
        // A generic lambda lets PassItem call a member function with any list of fields. The
        // fields are temporaries that end with the call, so the container must copy what it wants
        // to keep.
        auto add = [&](auto&&... fields) { container.AddStrDataRename(fields...); };
        while (reader->Next())
            PassItem(item, add, reader->Value(idItem).toInt(), reader->Value(oldName).toString(),
                     reader->Value(newName).toString());
    });
}

// Both statuses travel as plain ints, and their meaning is not interpreted here.
void UndoBaseImpl::GetStrDelete(IUndoBaseContainer& container) const
{
    StoreFrame::Read("UndoBaseImpl: Get deletes", [&] {
        auto reader = m_connection->Read(DatabaseArtifact::SelectUndoStrDelete, true);
        reader->Exec({});
        int const idItem = reader->IndexOf("ID_ITEM", true);
        int const oldStatus = reader->IndexOf("OLD_STATUS", true);
        int const newStatus = reader->IndexOf("NEW_STATUS", true);
        ItemRowReader item(*reader, "ID_DATA", true);
        auto add = [&](auto&&... fields) { container.AddStrDelete(fields...); };
        while (reader->Next())
            PassItem(item, add, reader->Value(idItem).toInt(), reader->Value(oldStatus).toInt(),
                     reader->Value(newStatus).toInt());
    });
}

void UndoBaseImpl::GetStrFileRename(IUndoBaseContainer& container) const
{
    StoreFrame::Read("UndoBaseImpl: Get file renames", [&] {
        auto reader = m_connection->Read(DatabaseArtifact::SelectUndoStrFileRename, true);
        reader->Exec({});
        int const idItem = reader->IndexOf("ID_ITEM", true);
        int const oldPath = reader->IndexOf("OLD_PATH", true);
        int const newPath = reader->IndexOf("NEW_PATH", true);
        // Declared after the reader it refers to, and therefore destroyed before it.
        ItemRowReader item(*reader, "ID_DATA", true);
        auto add = [&](auto&&... fields) { container.AddStrFileRename(fields...); };
        // The record's two paths go through PathFrom, while the item's own path is read by
        // ItemRowReader::Path.
        while (reader->Next())
            PassItem(item, add, reader->Value(idItem).toInt(), PathFrom(reader->Value(oldPath)),
                     PathFrom(reader->Value(newPath)));
    });
}

// Passes 4 own fields and the 8 item fields, 12 in all. The temporary path must stay last among
// the own fields: the paths share one type, so the compiler would not notice a swap.
void UndoBaseImpl::GetStrImageProcess(IUndoBaseContainer& container) const
{
    StoreFrame::Read("UndoBaseImpl: Get image processes", [&] {
        auto reader = m_connection->Read(DatabaseArtifact::SelectUndoStrImageProcess, true);
        reader->Exec({});
        int const idItem = reader->IndexOf("ID_ITEM", true);
        int const oldPath = reader->IndexOf("OLD_PATH", true);
        int const newPath = reader->IndexOf("NEW_PATH", true);
        int const tempPath = reader->IndexOf("TEMP_PATH", true);
        ItemRowReader item(*reader, "ID_DATA", true);
        auto add = [&](auto&&... fields) { container.AddStrImageProcess(fields...); };
        while (reader->Next())
            PassItem(item, add, reader->Value(idItem).toInt(), PathFrom(reader->Value(oldPath)),
                     PathFrom(reader->Value(newPath)), PathFrom(reader->Value(tempPath)));
    });
}

// Reads folder paths rather than journal records, so it needs no ItemRowReader. Each row is passed
// on as it comes; duplicates are not filtered here.
void UndoBaseImpl::GetAllFolders(IUndoBaseContainer& container) const
{
    StoreFrame::Read("UndoBaseImpl: Get all folders", [&] {
        auto reader = m_connection->Read(DatabaseArtifact::SelectDataFolder, true);
        reader->Exec({});
        int const path = reader->IndexOf("PATH", true);
        while (reader->Next())
            container.AddData(PathFrom(reader->Value(path)));
    });
}

} // namespace Kelvor::Brisken
