/*
 * Brings a catalogue that is below version 1 up to version 1, creating the tables, indexes,
 * triggers and view and then filling in the built-in folder tree. The schema statements run first,
 * one at a time in array order, so that the triggers already exist when the tree's rows arrive and
 * can complete them. The tree is held as three local tables of folders, parent links and icons,
 * which are turned into query parameters and inserted in that order. Schema, tree and version
 * number all go through one transaction. A catalogue that already has a data table only has its
 * version recorded.
 */
#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"
#include "BriskenDataSource/DatabaseArtifact/Migration/DatabaseMigration.h"

#include "BriskenInt/SystemID.h"

namespace Kelvor::Brisken::DatabaseMigration {

namespace {

// The catalogue schema at version 1, in creation order.
char const* const SCHEMA_VERSION_1[] = {
    "CREATE TABLE data (id varchar(36) primary key, name text, name_lower text, type int, path text, "
    "date_time timestamp, is_deleted int NOT NULL default 0, file_size bigint, geo_id bigint, "
    "import_time timestamp DEFAULT CURRENT_TIMESTAMP NOT NULL)",
    "CREATE TABLE data_attr (id_data varchar(36) REFERENCES data(id) ON DELETE CASCADE, id_attr int, value text, "
    "PRIMARY KEY(id_data, id_attr))",
    "CREATE TABLE data_folder(path text PRIMARY KEY ON CONFLICT IGNORE)",
    "CREATE TABLE child (id varchar(36) REFERENCES data(id) ON DELETE CASCADE, child varchar(36) REFERENCES "
    "data(id) ON DELETE CASCADE, num integer, PRIMARY KEY(id, child))",
    "CREATE TABLE preview_cache (path text primary key, file_time bigint NOT NULL, preview blob NOT NULL)",
    "CREATE TABLE undo_index(current_index integer NOT NULL)",
    "CREATE TABLE undo_str_delete(id_item integer NOT NULL, id_data varchar(36) NOT NULL REFERENCES data(id) ON "
    "DELETE CASCADE, old_status int NOT NULL, new_status int NOT NULL, PRIMARY KEY(id_item, id_data))",
    "CREATE TABLE undo_str_file_rename(id_item integer NOT NULL, id_data varchar(36) NOT NULL REFERENCES data(id) "
    "ON DELETE CASCADE, old_path text NOT NULL, new_path text NOT NULL, PRIMARY KEY(id_item, id_data))",
    "CREATE TABLE undo_str_image_process(id_item integer NOT NULL, id_data varchar(36) NOT NULL REFERENCES "
    "data(id) ON DELETE CASCADE, old_path text NOT NULL, new_path text NOT NULL, temp_path text NOT NULL, "
    "PRIMARY KEY(id_item, id_data))",
    "CREATE INDEX data_inport_time_index ON data (import_time)",
    "CREATE INDEX data_path_index ON data (path)",
    "CREATE INDEX data_id_index ON child (id)",
    "CREATE INDEX child_id_index ON child (child)",
    "CREATE INDEX data_attr_id_data_index ON data_attr (id_data)",
    "CREATE INDEX data_attr_id_attr_index ON data_attr (id_attr)",
    "CREATE INDEX undo_str_delete_id_data_index ON undo_str_delete (id_data)",
    "CREATE INDEX undo_str_file_rename_id_data_index ON undo_str_file_rename (id_data)",
    "CREATE INDEX undo_str_image_process_id_data_index ON undo_str_image_process (id_data)",
    "CREATE INDEX data_name_lower_index ON data(name_lower)",
    "INSERT INTO undo_index(current_index) VALUES(0)",
    "CREATE TABLE PreviewIds(id INTEGER PRIMARY KEY AUTOINCREMENT, id_parent varchar(60), id_data varchar(36) "
    "REFERENCES data(id) ON DELETE CASCADE)",
    "CREATE INDEX previewIds_index ON PreviewIds (id_parent)",
    "CREATE TRIGGER delete_preview_on_geo_data_update AFTER UPDATE OF geo_ID ON data FOR EACH ROW "
    "BEGIN DELETE FROM PreviewIds WHERE id_data = old.id; END",
    "CREATE TRIGGER delete_preview_cache_on_data_update AFTER UPDATE OF path, is_deleted, file_size ON data "
    "FOR EACH ROW WHEN lower(new.path) != lower(old.path) OR new.file_size != old.file_size OR new.is_deleted = 2 "
    "BEGIN DELETE FROM preview_cache WHERE path = old.path; END",
    "CREATE TRIGGER delete_new_album_attr_on_update_data AFTER UPDATE OF name, is_deleted ON data FOR EACH ROW "
    "WHEN new.type = 2 BEGIN DELETE FROM data_attr WHERE id_data = new.id AND id_attr = 0; END",
    "CREATE TRIGGER set_timestamp_attr_on_logical_delete AFTER UPDATE OF is_deleted ON data FOR EACH ROW "
    "WHEN old.is_deleted != 1 AND new.is_deleted = 1 BEGIN INSERT INTO data_attr (id_data, id_attr, value) "
    "VALUES (old.id, 3, datetime('now', 'localtime')); END",
    "CREATE TRIGGER delete_timestamp_attr_ol_logical_restore AFTER UPDATE OF is_deleted ON data FOR EACH ROW "
    "WHEN old.is_deleted = 1 AND new.is_deleted != 1 BEGIN DELETE FROM data_attr WHERE id_data = old.id AND "
    "id_attr = 3; END",
    "CREATE TRIGGER update_name_lower_after_insert AFTER INSERT ON data FOR EACH ROW BEGIN UPDATE data SET "
    "name_lower = LOWER(new.name) WHERE id = new.id; END",
    "CREATE TRIGGER update_name_lower_after_update AFTER UPDATE OF name ON data FOR EACH ROW BEGIN UPDATE data "
    "SET name_lower = LOWER(new.name) WHERE id = new.id; END",
    "CREATE TRIGGER remove_new_album_attribute_on_album_manipulation AFTER INSERT ON child FOR EACH ROW "
    "WHEN EXISTS( SELECT 42 FROM child WHERE id = 'a1a88cf4-08db-4e35-bfa4-417d13af79cb' AND child = new.child ) "
    "BEGIN DELETE FROM data_attr WHERE id_data = new.child AND id_attr = 0; END",
    "CREATE TRIGGER generate_num_on_add_child AFTER INSERT ON child FOR EACH ROW WHEN new.num IS NULL BEGIN "
    "UPDATE child SET num = (SELECT coalesce(max(num) + 1, 0) FROM child WHERE id = new.id) WHERE rowid = "
    "new.rowid; END",
    "CREATE TRIGGER delete_preview_on_remove_from_album AFTER DELETE ON child FOR EACH ROW BEGIN DELETE FROM "
    "PreviewIds WHERE id_parent = old.id AND id_data = old.child; END",
    "CREATE VIEW child_live AS SELECT c.* FROM child c JOIN data d ON d.id = c.child AND d.is_deleted = 0",
};

// The item insert of the version-1 schema, which has no path_lower column yet; later steps fill
// the lower-case columns of these rows.
char const* const INSERT_ITEM_VERSION_1 = "INSERT INTO data (id, name, type, path, date_time, file_size, geo_id) "
                                          "VALUES (:id, :name, :type, :path, :date_time, :file_size, :geo_id)";

// One row for the data table. The id is borrowed, not copied, so the string it is bound to must
// outlive the row.
struct Folder {
    QString const& id;
    char const* name;
    // Stored in data.type, which the kept-count queries test. FamilyPhotos has type 2 and sits
    // under Family, which sits under Tags, so it counts as an ordering folder; with another type
    // its photos could be counted as unordered.
    int type;
};

// One row for the child table, where the column named id holds the parent and the column named
// child holds the member. Swapping the two would turn the tree upside down.
struct Edge {
    QString const& parent;
    QString const& child;
};

// One attribute row giving a folder its icon. The primary key of data_attr is (id_data, id_attr),
// so a folder can have one icon row at most.
struct Icon {
    QString const& id;
    char const* path;
};

// Binds every placeholder of INSERT_ITEM_VERSION_1. Columns which that statement leaves out take
// their schema defaults, so a folder starts with is_deleted 0 and the current time as import_time.
Ambrel::QueryParameters FolderRow(Folder const& folder)
{
    // Path, date, size and geo id are typed null variants, so they are stored as NULL and not as
    // empty text or zero. The type is bound as text, and the column's int affinity turns "2" into
    // the integer 2.
    return {{":id", folder.id},
            {":name", QString::fromLatin1(folder.name)},
            {":type", QString::number(folder.type)},
            {":path", QVariant(QVariant::String)},
            {":date_time", QVariant(QVariant::DateTime)},
            {":file_size", QVariant(QVariant::ULongLong)},
            {":geo_id", QVariant(QVariant::ULongLong)}};
}

void InsertSystemTree(Ambrel::ISQLTransaction& transaction)
{
    using namespace SystemID;
    // Every id used in the edges and icons below needs a row here, because child and data_attr
    // refer to data(id). The ids must also differ from one another, since id is the primary key.
    Folder const folders[] = {
        {Root, "Root", 1},
        {Gallery, "Gallery", 1},
        {AllPhotos, "AllPhotos", 2},
        {AllAlbums, "AllAlbums", 1},
        {Favorites, "Favorites", 1},
        {FavoritesPhotos, "FavoritesPhotos", 2},
        {FavoritesAlbums, "FavoritesAlbums", 1},
        {Places, "Places", 4},
        {Tags, "Tags", 1},
        {Family, "Family", 1},
        {FamilyPhotos, "FamilyPhotos", 2},
        {FamilyAlbums, "FamilyAlbums", 1},
        {Travel, "Travel", 1},
        {TravelPhotos, "TravelPhotos", 2},
        {TravelAlbums, "TravelAlbums", 1},
        {Hobby, "Hobby", 1},
        {HobbyPhotos, "HobbyPhotos", 2},
        {HobbyAlbums, "HobbyAlbums", 1},
        {Landscapes, "Landscapes", 1},
        {LandscapesPhotos, "LandscapesPhotos", 2},
        {LandscapesAlbums, "LandscapesAlbums", 1},
        {Garbage, "", 1},
        {Archive, "Archive", 1},
        {ArchivePhotos, "ArchivePhotos", 2},
        {ArchiveAlbums, "ArchiveAlbums", 1},
    };
    // Each folder except Root appears once as a child, which makes 24 edges for 25 folders. The
    // order of edges under one parent matters, as it decides their num: Gallery's children get
    // Places 0, Favorites 1, AllAlbums 2 and AllPhotos 3.
    Edge const edges[] = {
        {Root, Gallery},
        {Gallery, Places},
        {Gallery, Favorites},
        {Gallery, AllAlbums},
        {Gallery, AllPhotos},
        {Favorites, FavoritesPhotos},
        {Favorites, FavoritesAlbums},
        {Root, Tags},
        {Tags, Family},
        {Family, FamilyPhotos},
        {Family, FamilyAlbums},
        {Tags, Travel},
        {Travel, TravelPhotos},
        {Travel, TravelAlbums},
        {Tags, Hobby},
        {Hobby, HobbyPhotos},
        {Hobby, HobbyAlbums},
        {Tags, Landscapes},
        {Landscapes, LandscapesPhotos},
        {Landscapes, LandscapesAlbums},
        {Root, Garbage},
        {Garbage, Archive},
        {Archive, ArchivePhotos},
        {Archive, ArchiveAlbums},
    };
    // Folders not listed here, such as Root and Tags, get no icon row. The %1 in a path is not
    // filled in here but stored as it stands.
    Icon const icons[] = {
        {AllPhotos, ":/BriskenUI/ItemIcon/AllPhotos/%1.png"},   {AllAlbums, ":/BriskenUI/ItemIcon/AllAlbums/%1.png"},
        {Favorites, ":/BriskenUI/ItemIcon/Favorites/%1.png"},   {Family, ":/BriskenUI/ItemIcon/Family/%1.png"},
        {Travel, ":/BriskenUI/ItemIcon/Travel/%1.png"},         {Hobby, ":/BriskenUI/ItemIcon/Hobby/%1.png"},
        {Landscapes, ":/BriskenUI/ItemIcon/Landscapes/%1.png"}, {Places, ":/BriskenUI/ItemIcon/Places/%1.png"},
        {Archive, ":/BriskenUI/ItemIcon/Archive/%1.png"},
    };
    std::vector<Ambrel::QueryParameters> folderRows, edgeRows, iconRows;
    for (Folder const& folder : folders)
        folderRows.push_back(FolderRow(folder));
    // A null num makes the generate_num_on_add_child trigger number the row. It takes the parent's
    // highest num plus one, or 0 when no sibling has a number yet.
    for (Edge const& edge : edges)
        edgeRows.push_back({{":id", edge.parent}, {":child", edge.child}, {":num", QVariant(QVariant::Int)}});
    // Attribute 2 is separate from attributes 0 and 3, which the schema's triggers remove or add,
    // so renaming or deleting a folder logically leaves its icon row alone.
    for (Icon const& icon : icons)
        iconRows.push_back({{":id_data", icon.id}, {":id_attr", 2}, {":value", QString::fromLatin1(icon.path)}});
    // The folders go in first because the edges and icons have foreign keys to them.
    DatabaseArtifact::Execute(INSERT_ITEM_VERSION_1, folderRows, transaction);
    // This statement and the next are shared with the rest of DatabaseArtifact, so they must keep
    // fitting the version-1 columns of child and data_attr.
    DatabaseArtifact::Execute(DatabaseArtifact::InsertToChildTable, edgeRows, transaction);
    DatabaseArtifact::Execute(DatabaseArtifact::InsertToDataAttributeTable, iconRows, transaction);
}

} // namespace

// Does nothing on a catalogue already at version 1 or later, so it can be called on every open.
void Database00000001(Ambrel::IDataBaseConnection& connection)
{
    if (DatabaseArtifact::GetDBVersion(connection) >= 1)
        return;
    auto transaction = connection.StartTransaction("Database00000001");
    // The data table alone stands for the whole schema. When it is found, nothing is created or
    // inserted.
    auto existing = connection.Read("SELECT name FROM sqlite_master WHERE type='table' AND name='data'", true);
    existing->Exec({});
    // The CREATE statements have no IF NOT EXISTS, so running them over an existing schema would
    // fail at the first table.
    if (!existing->Next()) {
        for (char const* statement : SCHEMA_VERSION_1)
            transaction->Write(QString::fromLatin1(statement))->Exec({});
        // Has to follow the schema loop: besides the tables, it relies on the triggers to fill
        // name_lower and num.
        InsertSystemTree(*transaction);
    }
    // Comes last, so version 1 is recorded only after the steps above have gone through.
    SetVersionAndCommit(*transaction, 1);
    existing.reset();
}

} // namespace Kelvor::Brisken::DatabaseMigration
