/*
 * Upgrades the database to version 2: paths get one slash style and a lower-case copy, rows that
 * share a path are merged into one, and a unique index then keeps paths apart. The statement lists
 * run in a fixed order, because the merge reads the column that the schema list adds and the index
 * cannot be built while duplicates remain. A gallery item and missing indexes and lower-case text
 * for the place tables follow, and the version number is written last.
 */
#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"
#include "BriskenDataSource/DatabaseArtifact/Migration/DatabaseMigration.h"

#include "BriskenInt/SystemID.h"

namespace Kelvor::Brisken::DatabaseMigration {

namespace {

// A path column with "/" for "\" when it holds a Windows path (a drive letter or a "\\server"
// share); a POSIX path keeps its backslashes, which are ordinary characters of a file name there.
QString WindowsSlashes(QString const& column)
{
    // C++ escaping halves the backslashes, so SQL sees '\\*' for a share and a single '\' in
    // replace; GLOB has no backslash escape. C:\a\b.jpg becomes C:/a/b.jpg, and NULL matches
    // neither pattern and comes out of ELSE as NULL.
    return QString("CASE WHEN %1 GLOB '[A-Za-z]:*' OR %1 GLOB '\\\\*' THEN replace(%1, '\\', '/') ELSE %1 END")
        .arg(column);
}

QStringList SchemaStatements()
{
    // Slashes are changed before path_lower is computed from the path. nullif turns an empty path
    // into NULL, which a unique index accepts any number of times, so rows without a path do not
    // collide later. The new trigger fires on updates of name or path but writes only name_lower
    // and path_lower, so it does not set itself off again. In tag_photo, is_deleted comes from the
    // parent row d1, not from the item.
    return {
        "delete from preview_cache",
        QString("update undo_str_file_rename set old_path = %1, new_path = %2")
            .arg(WindowsSlashes("old_path"), WindowsSlashes("new_path")),
        QString("update undo_str_image_process set old_path = %1, new_path = %2")
            .arg(WindowsSlashes("old_path"), WindowsSlashes("new_path")),
        QString("update data set path = %1 where path is not null").arg(WindowsSlashes("nullif(path, '')")),
        "alter table data add column path_lower text",
        QString("update data set name_lower = lower(name), path_lower = %1")
            .arg(DatabaseArtifact::PlatformPathLower("path")),
        "DROP TRIGGER update_name_lower_after_insert",
        "DROP TRIGGER update_name_lower_after_update",
        QString("CREATE TRIGGER update_data_lower_after_update AFTER UPDATE OF name, path ON data FOR EACH ROW BEGIN "
                "UPDATE data SET name_lower = LOWER(new.name), path_lower = %1 WHERE rowid = new.rowid; END")
            .arg(DatabaseArtifact::PlatformPathLower("new.path")),
        "CREATE VIEW album AS SELECT d.id, d.name, d.name_lower, d.type, d.path, d.date_time, d.is_deleted, "
        "d.file_size, d.geo_id, d.import_time FROM data d JOIN child c ON c.child = d.id AND "
        "c.id = 'a1a88cf4-08db-4e35-bfa4-417d13af79cb' WHERE d.type = 2",
        "CREATE VIEW tag_photo AS SELECT d.id, d.name, d.name_lower, d.type, d.path, d.date_time, d1.is_deleted, "
        "d.file_size, d.geo_id, d.import_time FROM data d JOIN child c ON c.child = d.id JOIN data d1 on d1.id = c.id "
        "JOIN child c1 ON c1.child = c.id AND c1.id = '7bbe0ed9-6542-4863-86f8-d575c7bfb879' WHERE d.type = 2",
        "CREATE VIEW album_union_tag_photo AS SELECT * FROM album UNION ALL SELECT * FROM tag_photo",
    };
}

// Rows that share a path: each one that the de-duplication removes, with the row that stays (the
// first live row inserted, else the first row inserted). Before a row goes, its album and tag
// memberships, attributes, undo records and collage places move to the row that stays, where
// that row has none of its own; its archive time stays behind, since the row that stays keeps
// its own deleted status.
QStringList MergeDuplicateStatements()
{
    QString const merged = "tmp.merged_duplicate";
    // One arg call fills both places of %1 with the table name. OR IGNORE leaves a record where it
    // is when moving it would break a uniqueness rule.
    QString const moveUndo = "UPDATE OR IGNORE %1 SET id_data = (SELECT m.keep FROM " + merged +
                             " m WHERE m.dup = %1.id_data) WHERE id_data IN (SELECT dup FROM " + merged + ")";
    // Live rows sort first because is_deleted != 0 gives 0 for them, then the lowest rowid wins.
    // With rowids 5 (deleted), 7 and 9 (live) on one path, 7 is kept and 5 and 9 are listed as
    // duplicates. Rows with a NULL path_lower are left out, or they would all form one partition
    // and be merged.
    return {
        "CREATE TABLE " + merged + "(dup varchar(36) PRIMARY KEY, keep varchar(36) NOT NULL)",
        "INSERT INTO " + merged +
            "(dup, keep) SELECT id, keep FROM (SELECT id, first_value(id) OVER (PARTITION BY "
            "path_lower ORDER BY is_deleted != 0, rowid) keep FROM data WHERE path_lower IS NOT NULL) WHERE id != keep",
        "INSERT OR IGNORE INTO child(id, child, num) SELECT c.id, m.keep, c.num FROM child c JOIN " + merged +
            " m ON m.dup = c.child",
        "INSERT OR IGNORE INTO data_attr(id_data, id_attr, value) SELECT m.keep, a.id_attr, a.value FROM data_attr a "
        "JOIN " +
            merged + " m ON m.dup = a.id_data WHERE a.id_attr != 3",
        moveUndo.arg("undo_str_delete"),
        moveUndo.arg("undo_str_file_rename"),
        moveUndo.arg("undo_str_image_process"),
        "UPDATE PreviewIds SET id_data = (SELECT m.keep FROM " + merged +
            " m WHERE m.dup = PreviewIds.id_data) WHERE id_data IN (SELECT dup FROM " + merged + ")",
        "DROP TABLE " + merged,
    };
}

// Has to keep the same row as the merge. For rowids 5 (deleted), 7 and 9 (live), the first delete
// removes 5 because a live row has its path, and the second removes 9 because 7 is lower. If all
// rows of a path are deleted ones, only the second applies and the lowest rowid stays.
QStringList DeduplicationStatements()
{
    return {
        "delete from data where id in (select d1.id from data d1 join data d2 on d2.path_lower = d1.path_lower and "
        "d2.is_deleted = 0 where d1.is_deleted != 0)",
        "delete from data where id in (select d1.id from data d1 join data d2 on d2.path_lower = d1.path_lower and "
        "d1.rowid > d2.rowid)",
        "CREATE UNIQUE INDEX data_path_lower_index ON data (path_lower)",
    };
}

void AddSystemTreeItem(Ambrel::ISQLTransaction& transaction)
{
    using namespace SystemID;
    DatabaseArtifact::Execute(DatabaseArtifact::InsertToDataTable,
                              {{{":id", Unordered},
                                {":name", QString("Unordered")},
                                {":type", QString::number(2)},
                                {":path", QVariant(QVariant::String)},
                                {":date_time", QVariant(QVariant::DateTime)},
                                {":file_size", QVariant(QVariant::ULongLong)},
                                {":geo_id", QVariant(QVariant::ULongLong)}}},
                              transaction);
    DatabaseArtifact::Execute(DatabaseArtifact::InsertToChildTable,
                              {{{":id", Gallery}, {":child", Unordered}, {":num", QVariant(QVariant::Int)}}},
                              transaction);
    DatabaseArtifact::Execute(
        DatabaseArtifact::InsertToDataAttributeTable,
        {{{":id_data", Unordered}, {":id_attr", 2}, {":value", QString(":/BriskenUI/ItemIcon/Unordered/%1.png")}}},
        transaction);
    // Numbers the gallery's children from 1 for Places to 5 for Unordered, whose link was inserted
    // above without a number.
    std::vector<Ambrel::QueryParameters> order;
    int num = 1;
    for (QString const& child : {Places, Favorites, AllAlbums, AllPhotos, Unordered})
        order.push_back({{":id", Gallery}, {":child", child}, {":num", num++}});
    DatabaseArtifact::Execute(DatabaseArtifact::UpdateChildPermutation, order, transaction);
}

bool Exists(Ambrel::IDataBaseConnection& connection, QString const& statement)
{
    auto reader = connection.Read(statement, true);
    reader->Exec({});
    return reader->Next();
}

} // namespace

void Database00000002(Ambrel::IDataBaseConnection& connection)
{
    if (DatabaseArtifact::GetDBVersion(connection) > 1)
        return;
    auto transaction = connection.StartTransaction("Database00000002");
    for (QString const& statement : SchemaStatements() + MergeDuplicateStatements() + DeduplicationStatements())
        transaction->Write(statement)->Exec({});
    AddSystemTreeItem(*transaction);
    // One index stands for all three: they are created together, and a plain CREATE INDEX would
    // fail if the index existed.
    if (!Exists(connection, "SELECT 42 FROM geo.sqlite_master WHERE type='index' AND name='index_sector'")) {
        transaction->Write("CREATE INDEX geo.index_sector ON Place(sector)")->Exec({});
        transaction->Write("CREATE INDEX geo.desc_index ON Translation(description_lower)")->Exec({});
        transaction->Write("CREATE INDEX geo.place_name_index ON Place(name_lower)")->Exec({});
    }
    // One sample row decides for both tables. If it is missing, or its description_lower is NULL
    // or equal to description, the lower-case columns are rebuilt for all rows.
    if (!Exists(connection, "SELECT 42 FROM Translation t WHERE t.placeId = 2017370 AND t.localeId = 9 AND "
                            "t.description_lower != t.description")) {
        transaction->Write("UPDATE Translation SET description_lower = LOWER(description)")->Exec({});
        transaction->Write("UPDATE Place SET name_lower = LOWER(name)")->Exec({});
    }
    SetVersionAndCommit(*transaction, 2);
}

} // namespace Kelvor::Brisken::DatabaseMigration
