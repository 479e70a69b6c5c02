#include "BriskenDataSource/UndoSource/UndoBaseImpl/UndoBaseImpl.h"

#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"
#include "BriskenDataSource/UndoSource/IUndoBaseContainer.h"

#include "DataBase/DateText.h"

#include "Velmora/Exception.h"

#include <glog/logging.h>

namespace Kelvor::Brisken {
namespace {

QString PathText(ioPath const& path) { return QString::fromStdString(path.utf8string()); }

ioPath PathFrom(QVariant const& value) { return ioPath(value.toString().toStdString()); }

// Taken times are stored as local clock texts, import times as SQLite's CURRENT_TIMESTAMP (UTC).
QDateTime DateTimeFrom(QVariant const& value, Qt::TimeSpec spec)
{
    if (value.isNull())
        return {};
    if (value.type() == QVariant::String)
        return Ambrel::DateText::FromText(value.toString(), spec);
    return value.toDateTime();
}

QDateTime ImportTimeFrom(QVariant const& value)
{
    QDateTime const utc = DateTimeFrom(value, Qt::UTC);
    return utc.isValid() ? utc.toLocalTime() : utc;
}

// One named transaction that joins an open one. A failure is logged with the name and passed on
// after the transaction was released without commit, so the caller never takes rolled-back rows
// for stored ones.
template <class Body>
void RunWrite(DatabaseUser const& store, char const* name, Body&& body)
{
    try {
        auto transaction = store.StartTransaction(name);
        body(*transaction);
        transaction->Commit();
    } catch (Exception const& e) {
        LOG(ERROR) << name << " failed: " << DescriptionOrDefault(e);
        throw;
    }
}

// The eight item columns that close every record row, looked up once per read.
struct ItemColumns {
    explicit ItemColumns(Ambrel::ISQLReader const& reader)
        : id(reader.IndexOf("ID_DATA", true)),
          name(reader.IndexOf("NAME", true)),
          type(reader.IndexOf("TYPE", true)),
          path(reader.IndexOf("PATH", true)),
          dateTime(reader.IndexOf("DATE_TIME", true)),
          fileSize(reader.IndexOf("FILE_SIZE", true)),
          importTime(reader.IndexOf("IMPORT_DATE_TIME", true)),
          geoId(reader.IndexOf("GEO_ID", true))
    {
    }

    template <class Add, class... Own>
    void Pass(Ambrel::ISQLReader const& reader, Add&& add, Own&&... own) const
    {
        add(std::forward<Own>(own)..., reader.Value(id).toString(), reader.Value(name).toString(),
            reader.Value(type).toInt(), PathFrom(reader.Value(path)),
            DateTimeFrom(reader.Value(dateTime), Qt::LocalTime), reader.Value(fileSize).toULongLong(),
            ImportTimeFrom(reader.Value(importTime)), reader.Value(geoId).toULongLong());
    }

    int id, name, type, path, dateTime, fileSize, importTime, geoId;
};

} // namespace

std::unique_ptr<UndoBaseImplBase> UndoBaseImpl::Create(SP<Ambrel::IDataBaseConnection> const& connection)
{
    return std::make_unique<UndoBaseImpl>(connection);
}

UndoBaseImpl::UndoBaseImpl(SP<Ambrel::IDataBaseConnection> const& connection) : UndoBaseImplBase(connection) {}

void UndoBaseImpl::ClearItemsFrom(IUndoBaseContainer const& container)
{
    RunWrite(*this, "UndoBaseImpl: Clear items", [&](Ambrel::ISQLTransaction& transaction) {
        transaction.Write(DatabaseArtifact::UpdateUndoIndex)->Exec({{":current_index", container.GetCurrentIndex()}});
        transaction.Write(DatabaseArtifact::DeleteFromUndoItem)->Exec({{":id_item", container.GetCurrentIndex()}});
    });
}

void UndoBaseImpl::SetCurrentIndex(IUndoBaseContainer const& container)
{
    RunWrite(*this, "UndoBaseImpl: Update current index", [&](Ambrel::ISQLTransaction& transaction) {
        transaction.Write(DatabaseArtifact::UpdateUndoIndex)->Exec({{":current_index", container.GetCurrentIndex()}});
    });
}

void UndoBaseImpl::SetItem(IUndoBaseContainer const& container)
{
    RunWrite(*this, "UndoBaseImpl: Undo items", [&](Ambrel::ISQLTransaction& transaction) {
        {
            auto writer = transaction.Write(DatabaseArtifact::InsertUndoItem);
            for (std::size_t i = 0; i < container.GetItemCount(); ++i)
                writer->Exec({{":id", container.GetItemId(i)},
                              {":act", container.GetItemAction(i)},
                              {":target", container.GetItemTarget(i)}});
        }
        {
            auto writer = transaction.Write(DatabaseArtifact::InsertUndoStrDataRename);
            for (std::size_t i = 0; i < container.GetStrDataRenameCount(); ++i)
                writer->Exec({{":id_item", container.GetStrDataRenameIdItem(i)},
                              {":id_data", container.GetStrDataRenameIdData(i)},
                              {":old_name", container.GetStrDataRenameOldName(i)},
                              {":new_name", container.GetStrDataRenameNewName(i)}});
        }
        {
            auto writer = transaction.Write(DatabaseArtifact::InsertUndoStrDelete);
            for (std::size_t i = 0; i < container.GetStrDeleteCount(); ++i)
                writer->Exec({{":id_item", container.GetStrDeleteIdItem(i)},
                              {":id_data", container.GetStrDeleteIdData(i)},
                              {":old_status", container.GetStrDeleteOldStatus(i)},
                              {":new_status", container.GetStrDeleteNewStatus(i)}});
        }
        {
            auto writer = transaction.Write(DatabaseArtifact::InsertUndoStrFileRename);
            for (std::size_t i = 0; i < container.GetStrFileRenameCount(); ++i)
                writer->Exec({{":id_item", container.GetStrFileRenameIdItem(i)},
                              {":id_data", container.GetStrFileRenameIdData(i)},
                              {":old_path", PathText(container.GetStrFileRenameOldPath(i))},
                              {":new_path", PathText(container.GetStrFileRenameNewPath(i))}});
        }
        auto writer = transaction.Write(DatabaseArtifact::InsertUndoStrImageProcess);
        for (std::size_t i = 0; i < container.GetStrImageProcessCount(); ++i)
            writer->Exec({{":id_item", container.GetStrImageProcessIdItem(i)},
                          {":id_data", container.GetStrImageProcessIdData(i)},
                          {":old_path", PathText(container.GetStrImageProcessOldPath(i))},
                          {":new_path", PathText(container.GetStrImageProcessNewPath(i))},
                          {":temp_path", PathText(container.GetStrImageProcessTempPath(i))}});
    });
}

void UndoBaseImpl::GetCurrentIndex(IUndoBaseContainer& container) const
{
    auto reader = m_connection->Read(DatabaseArtifact::SelectUndoCurrentIndex, true);
    reader->Exec({});
    int const index = reader->IndexOf("CURRENT_INDEX", true);
    reader->Next();
    container.SetCurrentIndex(reader->Value(index).toInt());
}

void UndoBaseImpl::GetItems(IUndoBaseContainer& container) const
{
    auto reader = m_connection->Read(DatabaseArtifact::SelectUndoItem, true);
    reader->Exec({});
    int const id = reader->IndexOf("ID", true);
    int const action = reader->IndexOf("ACT", true);
    int const target = reader->IndexOf("TARGET", true);
    while (reader->Next())
        container.AddItem(reader->Value(id).toInt(), reader->Value(action).toInt(), reader->Value(target).toInt());
}

void UndoBaseImpl::GetStrDataRename(IUndoBaseContainer& container) const
{
    auto reader = m_connection->Read(DatabaseArtifact::SelectUndoStrDataRename, true);
    reader->Exec({});
    int const idItem = reader->IndexOf("ID_ITEM", true);
    int const oldName = reader->IndexOf("OLD_NAME", true);
    int const newName = reader->IndexOf("NEW_NAME", true);
    ItemColumns const item(*reader);
    auto add = [&](auto&&... fields) { container.AddStrDataRename(fields...); };
    while (reader->Next())
        item.Pass(*reader, add, reader->Value(idItem).toInt(), reader->Value(oldName).toString(),
                  reader->Value(newName).toString());
}

void UndoBaseImpl::GetStrDelete(IUndoBaseContainer& container) const
{
    auto reader = m_connection->Read(DatabaseArtifact::SelectUndoStrDelete, true);
    reader->Exec({});
    int const idItem = reader->IndexOf("ID_ITEM", true);
    int const oldStatus = reader->IndexOf("OLD_STATUS", true);
    int const newStatus = reader->IndexOf("NEW_STATUS", true);
    ItemColumns const item(*reader);
    auto add = [&](auto&&... fields) { container.AddStrDelete(fields...); };
    while (reader->Next())
        item.Pass(*reader, add, reader->Value(idItem).toInt(), reader->Value(oldStatus).toInt(),
                  reader->Value(newStatus).toInt());
}

void UndoBaseImpl::GetStrFileRename(IUndoBaseContainer& container) const
{
    auto reader = m_connection->Read(DatabaseArtifact::SelectUndoStrFileRename, true);
    reader->Exec({});
    int const idItem = reader->IndexOf("ID_ITEM", true);
    int const oldPath = reader->IndexOf("OLD_PATH", true);
    int const newPath = reader->IndexOf("NEW_PATH", true);
    ItemColumns const item(*reader);
    auto add = [&](auto&&... fields) { container.AddStrFileRename(fields...); };
    while (reader->Next())
        item.Pass(*reader, add, reader->Value(idItem).toInt(), PathFrom(reader->Value(oldPath)),
                  PathFrom(reader->Value(newPath)));
}

void UndoBaseImpl::GetStrImageProcess(IUndoBaseContainer& container) const
{
    auto reader = m_connection->Read(DatabaseArtifact::SelectUndoStrImageProcess, true);
    reader->Exec({});
    int const idItem = reader->IndexOf("ID_ITEM", true);
    int const oldPath = reader->IndexOf("OLD_PATH", true);
    int const newPath = reader->IndexOf("NEW_PATH", true);
    int const tempPath = reader->IndexOf("TEMP_PATH", true);
    ItemColumns const item(*reader);
    auto add = [&](auto&&... fields) { container.AddStrImageProcess(fields...); };
    while (reader->Next())
        item.Pass(*reader, add, reader->Value(idItem).toInt(), PathFrom(reader->Value(oldPath)),
                  PathFrom(reader->Value(newPath)), PathFrom(reader->Value(tempPath)));
}

void UndoBaseImpl::GetAllFolders(IUndoBaseContainer& container) const
{
    auto reader = m_connection->Read(DatabaseArtifact::SelectDataFolder, true);
    reader->Exec({});
    int const path = reader->IndexOf("PATH", true);
    while (reader->Next())
        container.AddData(PathFrom(reader->Value(path)));
}

} // namespace Kelvor::Brisken
