/*
 * Upgrades the database to version 3. A long statement list first removes orphaned rows, rebuilds
 * the undo tables around a parent table and creates the tables for translations, similar photos
 * and queued work. The code after it depends on those tables: the vocabularies fill name_tr, and
 * the queue filler writes to process_queue. Two helpers open transactions of their own on the same
 * connection while the step's transaction is still open. The version number is written last, in
 * the step's transaction.
 */
#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"
#include "BriskenDataSource/DatabaseArtifact/Migration/DatabaseMigration.h"

#include "BriskenInt/SystemID.h"
#include "BriskenUtil/Util/Resource.h"

#include <map>

namespace Kelvor::Brisken::DatabaseMigration {

namespace {

// Orphans are deleted before the rebuild, because the new undo tables reference data(id) and
// undo_item(id), and a copied row without its parent would break the foreign key where keys are
// enforced. undo_item is filled before the copying for the same reason. UNION drops repeats, so an
// id_item of 7 found in both undo_str_delete and undo_str_file_rename gives the single row (7, 0,
// 0).
QStringList Statements()
{
    // SQLite cannot add a primary or foreign key to existing columns, so each old undo table is
    // renamed, a new one created, the rows copied and the old one dropped. The triggers on
    // is_deleted work on transitions: 2 to 0 queues the item with value 10, another value to 2
    // takes it off the queue, and 0 to another value deletes its PreviewIds rows, so 0 to 2 fires
    // two of them. The queueing trigger uses a plain INSERT on a primary key, so an item with
    // is_deleted 2 must not be in process_queue.
    return {
        "DROP TRIGGER IF EXISTS delete_preview_on_data_delete",
        "DELETE FROM PreviewIds WHERE NOT EXISTS(SELECT 42 FROM data d WHERE d.id = PreviewIds.id_data)",
        "DELETE FROM data_attr WHERE NOT EXISTS(SELECT 42 FROM data d WHERE d.id = data_attr.id_data)",
        "DELETE FROM child WHERE NOT EXISTS(SELECT 42 FROM data d WHERE d.id in (child.id, child.child))",
        "DELETE FROM undo_str_delete WHERE NOT EXISTS(SELECT 42 FROM data d WHERE d.id = undo_str_delete.id_data)",
        "DELETE FROM undo_str_file_rename WHERE NOT EXISTS(SELECT 42 FROM data d WHERE d.id = "
        "undo_str_file_rename.id_data)",
        "DELETE FROM undo_str_image_process WHERE NOT EXISTS(SELECT 42 FROM data d WHERE d.id = "
        "undo_str_image_process.id_data)",
        "CREATE TABLE process_queue(id varchar(36) NOT NULL PRIMARY KEY REFERENCES data(id) ON DELETE CASCADE, "
        "value bigint NOT NULL DEFAULT -1)",
        "CREATE TABLE undo_item (id INTEGER PRIMARY KEY NOT NULL, act INTEGER NOT NULL, target INTEGER NOT NULL)",
        "INSERT INTO undo_item(id, act, target) SELECT DISTINCT id_item, 0, 0 FROM undo_str_delete UNION SELECT "
        "DISTINCT id_item, 0, 0 FROM undo_str_file_rename UNION SELECT DISTINCT id_item, 0, 0 FROM "
        "undo_str_image_process",
        "CREATE TABLE undo_str_data_rename(id_item integer NOT NULL REFERENCES undo_item(id) ON DELETE CASCADE, "
        "id_data varchar(36) NOT NULL REFERENCES data(id) ON DELETE CASCADE, old_name text NOT NULL, new_name text "
        "NOT NULL, PRIMARY KEY(id_item, id_data))",
        "CREATE INDEX undo_str_data_rename_id_data_index ON undo_str_data_rename (id_data)",
        "ALTER TABLE undo_str_delete RENAME TO undo_str_delete_old",
        "CREATE TABLE undo_str_delete(id_item integer NOT NULL REFERENCES undo_item(id) ON DELETE CASCADE, id_data "
        "varchar(36) NOT NULL REFERENCES data(id) ON DELETE CASCADE, old_status int NOT NULL, new_status int NOT "
        "NULL, PRIMARY KEY(id_item, id_data))",
        "INSERT INTO undo_str_delete(id_item, id_data, old_status, new_status) SELECT id_item, id_data, old_status, "
        "new_status FROM undo_str_delete_old",
        "DROP TABLE undo_str_delete_old",
        "CREATE INDEX undo_str_delete_id_item_index ON undo_str_delete(id_item)",
        "ALTER TABLE undo_str_file_rename RENAME TO undo_str_file_rename_old",
        "CREATE TABLE undo_str_file_rename(id_item integer NOT NULL REFERENCES undo_item(id) ON DELETE CASCADE, "
        "id_data varchar(36) NOT NULL REFERENCES data(id) ON DELETE CASCADE, old_path text NOT NULL, new_path text "
        "NOT NULL, PRIMARY KEY(id_item, id_data))",
        "INSERT INTO undo_str_file_rename(id_item, id_data, old_path, new_path) SELECT id_item, id_data, old_path, "
        "new_path FROM undo_str_file_rename_old",
        "DROP TABLE undo_str_file_rename_old",
        "CREATE INDEX undo_str_file_rename_id_item_index ON undo_str_file_rename(id_item)",
        "ALTER TABLE undo_str_image_process RENAME TO undo_str_image_process_old",
        "CREATE TABLE undo_str_image_process(id_item integer NOT NULL REFERENCES undo_item(id) ON DELETE CASCADE, "
        "id_data varchar(36) NOT NULL REFERENCES data(id) ON DELETE CASCADE, old_path text NOT NULL, new_path text "
        "NOT NULL, temp_path text NOT NULL, PRIMARY KEY(id_item, id_data))",
        "INSERT INTO undo_str_image_process(id_item, id_data, old_path, new_path, temp_path) SELECT id_item, id_data, "
        "old_path, new_path, temp_path FROM undo_str_image_process_old",
        "DROP TABLE undo_str_image_process_old",
        "CREATE INDEX undo_str_image_process_id_item_index ON undo_str_image_process(id_item)",
        "DROP table IF EXISTS name_tr",
        "CREATE TABLE name_tr ( id INTEGER PRIMARY KEY AUTOINCREMENT, name VARCHAR(36) NOT NULL, id_locale INTEGER "
        "NOT NULL, value VARCHAR(36) NOT NULL, value_lower VARCHAR(36) )",
        "CREATE INDEX name_tr_name_index ON name_tr (name, id_locale)",
        "CREATE INDEX name_tr_value_lower_index ON name_tr (value_lower)",
        "CREATE INDEX data_name_index ON data (name)",
        "CREATE TRIGGER update_name_tr_lower_on_insert AFTER INSERT ON name_tr FOR EACH ROW BEGIN UPDATE name_tr SET "
        "value_lower = LOWER(new.value) WHERE rowid = new.rowid; END",
        "CREATE TABLE name_tr_synonym ( id_name INTEGER NOT NULL REFERENCES name_tr(id) ON DELETE CASCADE, value "
        "VARCHAR(36) NOT NULL, value_lower VARCHAR(36), PRIMARY KEY (id_name, value) )",
        "CREATE INDEX name_tr_synonym_value_lower_index ON name_tr_synonym (value_lower)",
        "CREATE TRIGGER update_name_tr_synonym_lower_on_insert AFTER INSERT ON name_tr_synonym FOR EACH ROW BEGIN "
        "UPDATE name_tr_synonym SET value_lower = LOWER(new.value) WHERE rowid = new.rowid; END",
        "CREATE TABLE similar_photo_cluster ( id INTEGER PRIMARY KEY AUTOINCREMENT, descriptor BLOB NOT NULL, cnt "
        "INTEGER NOT NULL )",
        "CREATE TABLE l_similar_photo_cluster ( id_data VARCHAR(36) PRIMARY KEY NOT NULL REFERENCES data(id) ON "
        "DELETE CASCADE, id_cluster BIGINT NOT NULL REFERENCES similar_photo_cluster(id) ON DELETE CASCADE )",
        "CREATE INDEX id_cluster_index ON l_similar_photo_cluster (id_data)",
        "CREATE INDEX previewIds_id_data ON PreviewIds (id_data)",
        QString("CREATE TRIGGER update_is_deleted_from_permanently_deleted AFTER UPDATE OF is_deleted ON data FOR EACH "
                "ROW WHEN new.is_deleted = 0 AND old.is_deleted = 2 BEGIN INSERT INTO process_queue(id, value) "
                "values(new.id, %1); END")
            .arg(10),
        "CREATE TRIGGER update_is_deleted_on_permanently_deleted AFTER UPDATE OF is_deleted ON data FOR EACH ROW WHEN "
        "new.is_deleted = 2 AND old.is_deleted <> 2 BEGIN DELETE FROM process_queue WHERE id = new.id; END",
        "CREATE TRIGGER delete_from_previewids_after_update AFTER UPDATE OF is_deleted ON data FOR EACH ROW WHEN "
        "new.is_deleted <> 0 AND old.is_deleted = 0 BEGIN DELETE FROM PreviewIds WHERE id_data = new.id; END",
    };
}

// Parameters for a row that stands for no file: path, date, size and geo_id are typed nulls.
Ambrel::QueryParameters FolderRow(QString const& id, QString const& name, int type)
{
    return {{":id", id},
            {":name", name},
            {":type", QString::number(type)},
            {":path", QVariant(QVariant::String)},
            {":date_time", QVariant(QVariant::DateTime)},
            {":file_size", QVariant(QVariant::ULongLong)},
            {":geo_id", QVariant(QVariant::ULongLong)}};
}

// Swaps the old icon paths of the tags directly under Tags for new ones. Only an exact match in
// the table is changed, with %1 as part of the stored text: the Travel path becomes the palm one,
// and an icon that is not listed stays as it is.
void ReplaceTagIcons(Ambrel::IDataBaseConnection& connection)
{
    std::map<QString, QString> const iconTable = {
        {":/BriskenUI/ItemIcon/Family/%1.png", ":/BriskenUI/IconTag/home/%1.png"},
        {":/BriskenUI/ItemIcon/Travel/%1.png", ":/BriskenUI/IconTag/palm/%1.png"},
        {":/BriskenUI/ItemIcon/Hobby/%1.png", ":/BriskenUI/IconTag/sport/%1.png"},
        {":/BriskenUI/ItemIcon/Landscapes/%1.png", ":/BriskenUI/IconTag/forest/%1.png"},
        {":/BriskenUI/ItemIcon/User/%1.png", ":/BriskenUI/IconTag/tag/%1.png"},
    };
    // Changes are collected first and written after the reader's block has ended, so data_attr is
    // not updated while it is being read. The map keeps one entry per item even if the join
    // returns it twice.
    std::map<QString, QString> replacements;
    {
        auto reader = connection.Read("SELECT id_data ID, value PATH FROM data_attr attr JOIN child c1 ON c1.child = "
                                      "attr.id_data AND c1.id = :id WHERE attr.id_attr = :idAttr",
                                      true);
        reader->Exec({{":id", SystemID::Tags}, {":idAttr", QString::number(2)}});
        int const id = reader->IndexOf("ID", true);
        int const path = reader->IndexOf("PATH", true);
        while (reader->Next()) {
            auto const found = iconTable.find(reader->Value(path).toString());
            if (found != iconTable.end())
                replacements[reader->Value(id).toString()] = found->second;
        }
    }
    auto transaction = connection.StartTransaction("Update icon tag");
    auto writer = transaction->Write(DatabaseArtifact::UpdateDataAttribute);
    for (auto const& [item, icon] : replacements)
        writer->Exec({{":id_data", item}, {":id_attr", 2}, {":value", icon}});
    transaction->Commit();
}

// Queues the existing items of type 0 with value 31. Their ids go through a scratch table because
// MergeToProcessQueue takes a table name. Rows with is_deleted 2 are left out, in line with the
// trigger that takes such items off the queue. Needs process_queue, so it runs after the statement
// list.
void FillProcessQueue(Ambrel::IDataBaseConnection& connection)
{
    QString const table = "tmp.camera_model_collect_queue";
    auto transaction = connection.StartTransaction("fill camera model collection queue");
    transaction->Write(QString("CREATE TABLE %1(id VARCHAR(36))").arg(table))->Exec({});
    transaction->Write(QString("INSERT INTO %1(id) SELECT id FROM data WHERE type = 0 AND is_deleted != 2").arg(table))
        ->Exec({});
    transaction->Write(DatabaseArtifact::MergeToProcessQueue.arg(table))->Exec({{":value", 31}});
    // Dropped in the same transaction, so a later CREATE TABLE with this name does not fail.
    transaction->Write(QString("DROP TABLE %1").arg(table))->Exec({});
    transaction->Commit();
}

// Adds the SimilarPhotos item as a data row, a link under Gallery and an icon attribute, then
// renumbers the siblings. The data row comes first because the other two name its id.
void AddSimilarPhotos(Ambrel::ISQLTransaction& transaction)
{
    using namespace SystemID;
    DatabaseArtifact::Execute(DatabaseArtifact::InsertToDataTable, {FolderRow(SimilarPhotos, "Similar photos", 2)},
                              transaction);
    DatabaseArtifact::Execute(DatabaseArtifact::InsertToChildTable,
                              {{{":id", Gallery}, {":child", SimilarPhotos}, {":num", QVariant(QVariant::Int)}}},
                              transaction);
    DatabaseArtifact::Execute(DatabaseArtifact::InsertToDataAttributeTable,
                              {{{":id_data", SimilarPhotos},
                                {":id_attr", 2},
                                {":value", QString(":/BriskenUI/ItemIcon/SimilarPhotos/%1.png")}}},
                              transaction);
    // All six children are numbered again because the new one goes into the middle: SimilarPhotos
    // takes 3, and AllAlbums, AllPhotos and Unordered move from 3, 4 and 5 to 4, 5 and 6.
    std::vector<Ambrel::QueryParameters> order;
    int num = 1;
    for (QString const& child : {Places, Favorites, SimilarPhotos, AllAlbums, AllPhotos, Unordered})
        order.push_back({{":id", Gallery}, {":child", child}, {":num", num++}});
    DatabaseArtifact::Execute(DatabaseArtifact::UpdateChildPermutation, order, transaction);
}

} // namespace

void Database00000003(Ambrel::IDataBaseConnection& connection)
{
    // Versions 3 and above return before a transaction is opened. The statements cannot be
    // repeated: a second run would fail at the latest on CREATE TABLE process_queue.
    if (DatabaseArtifact::GetDBVersion(connection) > 2)
        return;
    auto transaction = connection.StartTransaction("Database00000003");
    for (QString const& statement : Statements())
        transaction->Write(statement)->Exec({});
    // The parent row has to exist before the AutoTag vocabulary links its tags to it.
    transaction->Write(DatabaseArtifact::InsertToDataTable)->Exec(FolderRow(SystemID::TagsAuto, "TagsAuto", 1));
    // Without a parent id this vocabulary adds translations only and no tag items.
    TagsLocalize(connection, *transaction, Util::Resource::SysTagTr, QString());
    TagsLocalize(connection, *transaction, Util::Resource::AutoTag, SystemID::TagsAuto);
    ReplaceTagIcons(connection);
    FillProcessQueue(connection);
    AddSimilarPhotos(*transaction);
    SetVersionAndCommit(*transaction, 3);
}

} // namespace Kelvor::Brisken::DatabaseMigration
