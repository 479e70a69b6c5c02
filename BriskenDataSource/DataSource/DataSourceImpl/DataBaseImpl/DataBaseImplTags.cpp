/*
 * Tells whether items carry tags, lists their tags, and links or unlinks items and tags. Each
 * method takes its ids from the container and puts its answer back there. The two reads hand the
 * ids to ReadIds with a select. The two writes first put item ids and tag ids in temporary tables,
 * then step through a select over both and write through the transaction once for each pair it
 * returns.
 */
#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/DataBaseImpl.h"

#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"
#include "BriskenDataSource/DatabaseArtifact/TempTableGuard.h"
#include "BriskenDataSource/StoreFrame.h"

#include "BriskenInt/SystemID.h"

#include <set>
#include <vector>

namespace Kelvor::Brisken {

namespace {

using Ambrel::ISQLTransaction;

} // namespace

void DataBaseImpl::CheckTagged(IDataBaseContainer& container) const
{
    StoreFrame::Read("DataBaseImpl: Check tagged", [&] {
        std::vector<QString> rows;
        ReadIds("DataBaseImpl: temp ids", DatabaseArtifact::TempSelectOnCheckDataTagged, container.GetDataIds(),
                SystemID::Tags, rows, true);
        container.SetIntValue(rows.empty() ? 0 : 1);
    });
}

void DataBaseImpl::GetTags(IDataBaseContainer& container) const
{
    StoreFrame::Read("DataBaseImpl: Get tags", [&] {
        std::vector<QString> tags;
        ReadIds("DataBaseImpl: temp ids", DatabaseArtifact::TempSelectOnTagsGet, container.GetDataIds(), SystemID::Tags,
                tags, false);
        container.SetTags(tags);
    });
}

void DataBaseImpl::AddTags(IDataBaseContainer& container) const
{
    StoreFrame::Write(*this, "DataBaseImpl: Add tags", [&](ISQLTransaction& transaction) {
        // The guard is declared before the reader, so it outlives the select that uses its tables.
        TempTableGuard guard(*m_connection);
        QString const items = guard.CreateTableId(container.GetDataIds());
        QString const tags = guard.CreateTableId(container.GetTags());
        // A set, because an item comes back once for each tag: two items given three tags can make
        // six rows, yet count as two.
        std::set<QString> tagged;
        {
            auto reader = m_connection->Read(DatabaseArtifact::TempSelectOnTagsAdd.arg(items, tags), true);
            reader->Exec({{":id", SystemID::Tags}});
            int const dataColumn = reader->IndexOf("ID_DATA", true);
            int const tagColumn = reader->IndexOf("ID_TAG", true);
            auto writer = transaction.Write(DatabaseArtifact::InsertToChildTable);
            QString folder;
            bool haveFolder = false;
            int num = 0;
            while (reader->Next()) {
                QString const target = reader->Value(tagColumn).toString();
                // The highest child number is looked up only when the tag differs from the
                // previous row's; haveFolder makes the first row count as a change even if its tag
                // id is empty. With a highest number of 7, the tag's next rows get 8, 9 and so on.
                if (!haveFolder || target != folder) {
                    folder = target;
                    haveFolder = true;
                    num = GetMaxChildNumber(folder);
                }
                QString const item = reader->Value(dataColumn).toString();
                tagged.insert(item);
                writer->Exec({{":id", folder}, {":child", item}, {":num", ++num}});
            }
        }
        container.SetIntValue(static_cast<int>(tagged.size()));
    });
}

void DataBaseImpl::RemoveTagsFromData(IDataBaseContainer& container) const
{
    StoreFrame::Write(*this, "DataBaseImpl: Remove tags", [&](ISQLTransaction& transaction) {
        TempTableGuard guard(*m_connection);
        QString const items = guard.CreateTableId(container.GetDataIds());
        QString const tags = guard.CreateTableId(container.GetTags());
        std::set<QString> untagged;
        {
            auto reader = m_connection->Read(DatabaseArtifact::TempSelectOnTagsRemove.arg(items, tags), true);
            reader->Exec({});
            int const dataColumn = reader->IndexOf("ID_DATA", true);
            int const tagColumn = reader->IndexOf("ID_TAG", true);
            auto writer = transaction.Write(DatabaseArtifact::DeleteFromChildsTable);
            while (reader->Next()) {
                QString const item = reader->Value(dataColumn).toString();
                // Counts items, not links: an item that loses three tags adds 1.
                untagged.insert(item);
                writer->Exec({{":id", reader->Value(tagColumn).toString()}, {":child", item}});
            }
        }
        container.SetIntValue(static_cast<int>(untagged.size()));
    });
}

} // namespace Kelvor::Brisken
