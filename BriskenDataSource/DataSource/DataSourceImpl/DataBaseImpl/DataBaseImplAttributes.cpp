/*
 * Updates stored items and their details: record fields, attributes, child and parent links, child
 * order, names and geo references. The container carries input as well as output: a caller fills
 * in the ids, paths or values a method needs, and the lookups put their results back into the same
 * object. The updates run inside a StoreFrame::Write callback and issue their statements through
 * the transaction it passes in, while the pure lookups go through StoreFrame::Read. RemoveChildren
 * and one branch of UpdateDataAttributes first load their input into a temporary table for later
 * SQL to use.
 */
#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/DataBaseImpl.h"

#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"
#include "BriskenDataSource/DatabaseArtifact/TempTableGuard.h"
#include "BriskenDataSource/StoreFrame.h"

#include <map>
#include <vector>

namespace Kelvor::Brisken {

namespace {

using Ambrel::ISQLTransaction;

using StoreFrame::PathOrNull;
using StoreFrame::PathText;

// Executes the statement once per pair of item and attribute: two items with 2 and 3 attributes
// give five executions, and an item without attributes gives none. The statement must use the
// placeholders :id_data, :id_attr and :value, which lets one loop serve both branches of
// UpdateDataAttributes.
void InsertAttributes(IDataBaseContainer const& container, ISQLTransaction& transaction, QString const& statement)
{
    auto writer = transaction.Write(statement);
    int const n = container.GetSizeData();
    for (int i = 0; i < n; ++i) {
        QString const& id = container.GetDataId(i);
        for (auto const& [attribute, value] : container.GetAttributes(id))
            writer->Exec({{":id_data", id}, {":id_attr", attribute}, {":value", value}});
    }
}

} // namespace

void DataBaseImpl::UpdateData(IDataBaseContainer& container) const
{
    StoreFrame::Write(*this, "DataBaseImpl: Update data", [&](ISQLTransaction& transaction) {
        auto writer = transaction.Write(DatabaseArtifact::UpdateData);
        // An item without valid geo info binds a null ULongLong variant, which reaches the
        // database as NULL, and GetGeoId is not asked for a value in that case.
        for (int i = 0; i < container.GetSizeData(); ++i)
            writer->Exec({{":id", container.GetDataId(i)},
                          {":name", container.GetDataName(i)},
                          {":path", PathOrNull(container.GetDataPath(i))},
                          {":date_time", container.GetDate(i)},
                          {":file_size", container.GetFileSize(i)},
                          {":geo_id", container.IsGeoInfoValid(i) ? QVariant(container.GetGeoId(i))
                                                                  : QVariant(QVariant::ULongLong)}});
    });
}

void DataBaseImpl::UpdateDataAttributes(IDataBaseContainer& container) const
{
    StoreFrame::Write(*this, "DataBaseImpl: Update data attributes", [&](ISQLTransaction& transaction) {
        // The container's integer value picks the route: 0 runs the ready-made statement directly
        // for each attribute, and any other value stages the attributes in a temporary table
        // first.
        if (container.GetIntValue() == 0) {
            InsertAttributes(container, transaction, DatabaseArtifact::UpdateDataAttribute);
            return;
        }
        TempTableGuard guard(*m_connection);
        QString const table = guard.CreateTable("id_data varchar(36), id_attr integer, value text");
        InsertAttributes(
            container, transaction,
            QString("INSERT INTO %1(id_data, id_attr, value) VALUES(:id_data, :id_attr, :value)").arg(table));
        // The inner join drops staged attributes whose id_data has no row in data. With one stored
        // and one unknown item in the container, only the stored item's attributes are written and
        // the other's are skipped silently.
        transaction
            .Write(QString("INSERT OR REPLACE INTO data_attr (id_data, id_attr, value) SELECT id_data, id_attr, value "
                           "from %1 t join data d on d.id = t.id_data")
                       .arg(table))
            ->Exec({});
    });
}

void DataBaseImpl::RemoveChildren(IDataBaseContainer& container) const
{
    StoreFrame::Write(*this, "DataBaseImpl: Remove children", [&](ISQLTransaction& transaction) {
        TempTableGuard guard(*m_connection);
        QString const table = guard.CreateTableId(container.GetDataIds());
        QString const parent = container.GetId();
        // The children are collected before the first delete, while their links can still be
        // queried. The reader lives in its own block so that it goes out of scope before the
        // writes start.
        std::vector<QString> removed;
        {
            auto reader = m_connection->Read(DatabaseArtifact::TempSelectOnChildren.arg(table), true);
            reader->Exec({{":id", parent}});
            while (reader->Next())
                removed.push_back(reader->Value(0).toString());
        }
        auto writer = transaction.Write(DatabaseArtifact::DeleteFromChildsTable);
        for (QString const& child : removed)
            writer->Exec({{":id", parent}, {":child", child}});
        // The caller gets back the children the query returned, not the full list it passed in.
        // The vector is moved, so this has to stay after the delete loop.
        container.AddChildrenData(parent, std::move(removed));
    });
}

void DataBaseImpl::GetChildPermutation(IDataBaseContainer& container) const
{
    StoreFrame::Read("DataBaseImpl: Get Permutation", [&] {
        auto reader = m_connection->Read(DatabaseArtifact::SelectChildPermutation, true);
        reader->Exec({{":id", container.GetId()}});
        int const id = reader->IndexOf("ID", true);
        int const number = reader->IndexOf("N", true);
        // The map is keyed by child id, and emplace keeps the first number if an id were returned
        // twice. No rows give an empty permutation.
        std::map<QString, int> permutation;
        while (reader->Next())
            permutation.emplace(reader->Value(id).toString(), reader->Value(number).toInt());
        container.AddPermutation(std::move(permutation));
    });
}

void DataBaseImpl::UpdateChildPermutation(IDataBaseContainer& container) const
{
    StoreFrame::Write(*this, "DataBaseImpl: Update permutation", [&](ISQLTransaction& transaction) {
        auto writer = transaction.Write(DatabaseArtifact::UpdateChildPermutation);
        // One update runs per entry of the permutation, so a child that is not in the map gets no
        // update of its own here.
        for (auto const& [child, number] : container.GetPermutation())
            writer->Exec({{":id", container.GetId()}, {":child", child}, {":num", number}});
    });
}

void DataBaseImpl::CopyParents(IDataBaseContainer& container) const
{
    StoreFrame::Write(*this, "DataBaseImpl: Copy parents", [&](ISQLTransaction& transaction) {
        auto writer = transaction.Write(DatabaseArtifact::InsertParentsCopy);
        // The container's own id is the source, and its data items are the destinations, one
        // execution each. With no data items nothing is copied.
        for (int i = 0; i < container.GetSizeData(); ++i)
            writer->Exec({{":id_src", container.GetId()}, {":id_dst", container.GetDataId(i)}});
    });
}

void DataBaseImpl::GetNameUnlocalized(IDataBaseContainer& container) const
{
    StoreFrame::Read("DataBaseImpl: Get unlocalized name", [&] {
        auto reader = m_connection->Read(DatabaseArtifact::SelectNameUnlocalized, true);
        reader->Exec({{":id_locale", m_localeId}, {":value", container.GetStringValue()}});
        int const name = reader->IndexOf("NAME", true);
        // The string value is both the search text and the result: it is bound above and
        // overwritten here with the first match. When nothing matches it becomes a null string, so
        // the caller loses the text it passed in.
        container.SetStringValue(reader->Next() ? reader->Value(name).toString() : QString());
    });
}

void DataBaseImpl::UpdateDataName(IDataBaseContainer const& container) const
{
    StoreFrame::Write(*this, "DataBaseImpl: Update name", [&](ISQLTransaction& transaction) {
        auto writer = transaction.Write(DatabaseArtifact::UpdateDataName);
        for (int i = 0; i < container.GetSizeData(); ++i)
            writer->Exec({{":id", container.GetDataId(i)}, {":name", container.GetDataName(i)}});
    });
}

// Rows are found by path and not by id, so the ids in the container play no part. The rows
// themselves stay and only geo_id is cleared; a path that matches no row changes nothing.
void DataBaseImpl::EraseGPSInfo(IDataBaseContainer const& container) const
{
    // Paths are the identity of a photo and compare exactly on this platform: a photo whose path
    // differs only in letter case is another photo and keeps its place.
    QString const statement = QString("UPDATE data SET geo_id = NULL WHERE path_lower = %1")
                                  .arg(DatabaseArtifact::PlatformPathLower(":path"));
    StoreFrame::Write(*this, "DataBaseImpl: Erase GPS info", [&](ISQLTransaction& transaction) {
        auto writer = transaction.Write(statement);
        for (int i = 0; i < container.GetSizeData(); ++i)
            writer->Exec({{":path", PathText(container.GetDataPath(i))}});
    });
}

} // namespace Kelvor::Brisken
