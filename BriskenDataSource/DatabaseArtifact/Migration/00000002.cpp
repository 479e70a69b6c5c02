#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"
#include "BriskenDataSource/DatabaseArtifact/Migration/DatabaseMigration.h"

#include "BriskenInt/SystemID.h"

namespace Kelvor::Brisken::DatabaseMigration {

namespace {

QStringList Statements()
{
    return {
        "delete from preview_cache",
        "update undo_str_file_rename set old_path = replace(old_path, '\\', '/'), new_path = replace(new_path, '\\', '/')",
        "update undo_str_image_process set old_path = replace(old_path, '\\', '/'), new_path = replace(new_path, '\\', '/')",
        "update data set path = replace(nullif(path, ''), '\\', '/') where path is not null",
        "alter table data add column path_lower text",
        QString("update data set name_lower = lower(name), path_lower = %1").arg(DatabaseArtifact::PlatformPathLower("path")),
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
                              {{{":id", Gallery}, {":child", Unordered}, {":num", QVariant(QVariant::Int)}}}, transaction);
    DatabaseArtifact::Execute(DatabaseArtifact::InsertToDataAttributeTable,
                              {{{":id_data", Unordered}, {":id_attr", 2}, {":value", QString(":/BriskenUI/ItemIcon/Unordered/%1.png")}}},
                              transaction);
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
    DatabaseArtifact::InsertToDataTable =
        QString("INSERT INTO data (id, name, type, path, date_time, file_size, geo_id, name_lower, path_lower) "
                "VALUES (:id, :name, :type, :path, :date_time, :file_size, :geo_id, lower(:name), %1)")
            .arg(DatabaseArtifact::PlatformPathLower(":path"));
    if (DatabaseArtifact::GetDBVersion(connection) > 1)
        return;
    auto transaction = connection.StartTransaction("Database00000002");
    for (QString const& statement : Statements())
        transaction->Write(statement)->Exec({});
    AddSystemTreeItem(*transaction);
    if (!Exists(connection, "SELECT 42 FROM geo.sqlite_master WHERE type='index' AND name='index_sector'")) {
        transaction->Write("CREATE INDEX geo.index_sector ON Place(sector)")->Exec({});
        transaction->Write("CREATE INDEX geo.desc_index ON Translation(description_lower)")->Exec({});
        transaction->Write("CREATE INDEX geo.place_name_index ON Place(name_lower)")->Exec({});
    }
    if (!Exists(connection, "SELECT 42 FROM Translation t WHERE t.placeId = 2017370 AND t.localeId = 9 AND "
                            "t.description_lower != t.description")) {
        transaction->Write("UPDATE Translation SET description_lower = LOWER(description)")->Exec({});
        transaction->Write("UPDATE Place SET name_lower = LOWER(name)")->Exec({});
    }
    SetVersionAndCommit(*transaction, 2);
}

} // namespace Kelvor::Brisken::DatabaseMigration
