/*
 * Holds the SQL for a photo library kept in SQLite. Items of every kind are rows of data, told
 * apart by type, and child links a parent (id) to a member (child) with a position (num).
 * Archiving sets is_deleted and keeps the row, so a statement must say which state it wants or it
 * sees both. Names with a colon are values bound at run time, whereas %1 and %2 stand for table
 * names or SQL fragments and must be filled in before the statement is prepared.
 */
#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"

// The named statements, built once when the library loads.

namespace Kelvor::Brisken {

// The lower-case columns are derived from the same bound name and path, so they agree with the
// originals on insert. SQLite's built-in lower() folds ASCII letters only. PlatformPathLower
// supplies an SQL expression, not a value, and it runs during static initialisation, so it must
// not rely on static objects of other source files.
QString const DatabaseArtifact::InsertToDataTable =
    QStringLiteral("INSERT INTO data (id, name, type, path, date_time, file_size, geo_id, name_lower, path_lower) "
                   "VALUES (:id, :name, :type, :path, :date_time, :file_size, :geo_id, lower(:name), %1)")
        .arg(DatabaseArtifact::PlatformPathLower(QStringLiteral(":path")));

// Folds the bound path with the same expression that InsertToDataTable used for path_lower. If the
// two ever differ, stored rows can no longer be found by path. Archived items are not returned.
QString const DatabaseArtifact::SelectSingleDataByPath =
    QStringLiteral(
        "SELECT d.ID ID, d.name NAME, d.type TYPE, d.path PATH, d.date_time DATE_TIME , d.file_size FILE_SIZE, "
        "d.import_time IMPORT_DATE_TIME, d.geo_id GEO_ID FROM data d WHERE d.path_lower = %1 and d.is_deleted = 0")
        .arg(DatabaseArtifact::PlatformPathLower(QStringLiteral(":path")));

// Writes every listed column, so the caller must bind current values even for those that stay the
// same; a null geo_id removes the place.
QString const DatabaseArtifact::UpdateData =
    QStringLiteral("UPDATE data SET name = :name, path = :path, date_time = :date_time, file_size = :file_size, geo_id "
                   "= :geo_id WHERE id = :id");
QString const DatabaseArtifact::UpdateDataName = QStringLiteral("UPDATE data SET name = :name WHERE id = :id");
// Archiving and restoring are the same update with a different status. The row and its child links
// stay, which is what makes restoring possible.
QString const DatabaseArtifact::UpdateDeletedStatus =
    QStringLiteral("UPDATE data SET is_deleted = :status WHERE id = :id");
// Both sides go through LOWER, so letter case in the path does not matter. There is no test of
// is_deleted, so archived rows are cleared too.
QString const DatabaseArtifact::EraseGPSInfo =
    QStringLiteral("UPDATE data SET geo_id = NULL WHERE LOWER(path) = LOWER(:path)");
// Asks for one archive state: an item that exists in the other state gives no row.
QString const DatabaseArtifact::SelectSingleData = QStringLiteral(
    "SELECT d.ID ID, d.name NAME, d.type TYPE, d.path PATH, d.date_time DATE_TIME , d.file_size FILE_SIZE, "
    "d.import_time IMPORT_DATE_TIME, d.geo_id GEO_ID FROM data d WHERE d.id = :id and d.is_deleted = :is_deleted");
// A translation is found by the item's stored name, not by its id, and the stored name is used
// when the locale has none. NAME may therefore be a translated text and must not be written back
// as the item's name. SelectNameUnlocalized leads back to the stored one.
QString const DatabaseArtifact::SelectSingleDataLocalized = QStringLiteral(
    "SELECT d.ID ID, COALESCE(t.value, d.name) NAME, d.type TYPE, d.path PATH, d.date_time DATE_TIME ,d.file_size "
    "FILE_SIZE, d.import_time IMPORT_DATE_TIME, d.geo_id GEO_ID FROM data d LEFT JOIN name_tr t ON t.id_locale = "
    ":id_locale AND t.name = d.name WHERE d.id = :id and d.is_deleted = :is_deleted");
// Place is joined twice: p is the item's own place and p1 the country that p points to. Each has
// its own translation and locale parameter, so both must be bound. The left joins keep items that
// have no place, and COALESCE falls back to the untranslated name. Nothing limits the result to
// one row when several items share name and type.
QString const DatabaseArtifact::SelectSingleDataByNameAndType =
    QStringLiteral("SELECT d.ID ID, d.name NAME, d.type TYPE, d.path PATH, d.date_time DATE_TIME , d.file_size "
                   "FILE_SIZE, d.import_time IMPORT_DATE_TIME, d.geo_id GEO_ID, COALESCE(t.description, p.name) "
                   "GEO_PLACE_NAME, COALESCE(t1.description, p1.name) GEO_COUNTRY_NAME FROM data d LEFT JOIN Place p "
                   "ON p.id = d.geo_id LEFT JOIN Place p1 ON p1.id = p.country LEFT JOIN Translation t on t.placeId = "
                   "p.id AND t.localeId = :id_locale_place LEFT JOIN Translation t1 on t1.placeId = p1.id AND "
                   "t1.localeId = :id_locale_country WHERE d.name = :name AND d.type = :type AND d.is_deleted = 0");
// Has no archive test, so the type of an archived item can be read as well.
QString const DatabaseArtifact::SelectDataType = QStringLiteral("SELECT d.type TYPE FROM data d WHERE d.ID =:id");
// c1 leads from the albums root to an album and c2 from the album to the photo. A photo is left
// out if such an album is live, or if the album carries attribute 1 even though it is archived. So
// a photo whose only album is archived is listed when that album lacks attribute 1 and hidden when
// it has it. The import time bound is inclusive.
QString const DatabaseArtifact::SelectLastImportedNonAlbumedPhoto = QStringLiteral(
    "SELECT d.ID ID, d.name NAME, d.type TYPE, d.path PATH, d.date_time DATE_TIME , d.file_size FILE_SIZE, "
    "d.import_time IMPORT_DATE_TIME FROM data d WHERE d.type = 0 and d.is_deleted = 0 AND d.import_time >= "
    ":import_time AND NOT EXISTS ( SELECT 42 FROM child c1 JOIN child c2 on c2.id = c1.child and c2.child = d.id JOIN "
    "data d1 on d1.id = c2.id LEFT JOIN data_attr a on a.id_data = c2.id and a.id_attr = 1 WHERE c1.id = "
    ":all_albums_id and (d1.is_deleted = 0 or a.rowid IS NOT NULL) )");
// Counts archived items of every type, not just photos.
QString const DatabaseArtifact::SelectArchiveCount =
    QStringLiteral("SELECT count(d.id) CNT FROM data d WHERE d.is_deleted = 1");
// The photos in no live album and in the photo folder of no live tag of the tags folder: the
// condition of the schema's unordered statements, with the album-and-tag view (which SQLite walks
// in full for every photo) replaced by one set of such folders, read once per statement. Each photo's
// own memberships are looked up in that set, so the cost follows the photos and their memberships,
// never a set of every member; the `+` keeps SQLite from driving the look-up from the folders.
QString const DatabaseArtifact::UnorderedCondition = QStringLiteral(
    "d.type = 0 AND d.is_deleted = 0 AND NOT EXISTS ( SELECT 1 FROM child c WHERE c.child = d.id AND "
    "+c.id IN ( SELECT a.child FROM child a JOIN data f ON f.id = a.child AND f.type = 2 AND f.is_deleted = 0 "
    "WHERE a.id = :all_albums_id UNION ALL SELECT s.child FROM child g JOIN data t ON t.id = g.child AND "
    "t.is_deleted = 0 JOIN child s ON s.id = t.id JOIN data f ON f.id = s.child AND f.type = 2 "
    "WHERE g.id = :tags_id ) )");

// Puts the question of UnorderedCondition through the view album_union_tag_photo, so no folder ids
// need binding. A photo with no parent at all counts as unordered. Keep the two conditions in
// step, or a count and a list built on them will disagree.
QString const DatabaseArtifact::SelectUnorderedCount = QStringLiteral(
    "select count(d.id) CNT from data d where d.type = 0 and d.is_deleted = 0 and not exists( select 42 from child c "
    "join album_union_tag_photo a on a.id = c.id and a.is_deleted = 0 where c.child = d.id)");
// Where the pair of id and child is unique, linking it again changes nothing: the old num stays
// and no error is raised. UpdateChildPermutation is the way to move an existing link.
QString const DatabaseArtifact::InsertToChildTable =
    QStringLiteral("INSERT OR IGNORE INTO child (id, child, num) VALUES (:id, :child, :num)");
// Puts the target under every parent of the source, at the source's position. If item 5 is in
// parent 1 at 3 and in parent 2 at 8, copying to 9 adds (1, 9, 3) and (2, 9, 8). The source keeps
// its links, so both share a num in each parent.
QString const DatabaseArtifact::InsertParentsCopy = QStringLiteral(
    "INSERT OR REPLACE INTO child( id, child, num) select c.id, :id_dst, c.num from child c where c.child = :id_src");
// The position belongs to the link, not to the item, so one item can stand at different places in
// different parents. A missing link is not created; the update just touches no row.
QString const DatabaseArtifact::UpdateChildPermutation =
    QStringLiteral("UPDATE child SET num = :num WHERE id = :id AND child = :child");
// Removes one link only. The item itself and its links to other parents remain.
QString const DatabaseArtifact::DeleteFromChildsTable =
    QStringLiteral("DELETE FROM child WHERE id = :id and child = :child");
// Goes one level down, not through the whole tree. There is no ORDER BY, so row order must not be
// relied on; positions come from SelectChildPermutation.
QString const DatabaseArtifact::SelectChildrenSimple =
    QStringLiteral("SELECT d.ID ID, d.name NAME, d.type TYPE, d.path PATH, d.date_time DATE_TIME , d.file_size "
                   "FILE_SIZE, d.import_time IMPORT_DATE_TIME FROM data d JOIN child c on c.child = d.id and c.id = "
                   ":id WHERE d.is_deleted = :is_deleted");
QString const DatabaseArtifact::SelectChildrenSimpleTyped =
    QStringLiteral("SELECT d.ID ID, d.name NAME, d.type TYPE, d.path PATH, d.date_time DATE_TIME , d.file_size "
                   "FILE_SIZE, d.import_time IMPORT_DATE_TIME FROM data d JOIN child c on c.child = d.id and c.id = "
                   ":id WHERE d.is_deleted = :is_deleted and d.type = :type");
// Looks for a name inside one parent, so the same name elsewhere does not interfere. Several
// children may still match.
QString const DatabaseArtifact::SelectChildrenByNameAndType =
    QStringLiteral("SELECT d.ID ID, d.name NAME, d.type TYPE, d.path PATH, d.date_time DATE_TIME , d.file_size "
                   "FILE_SIZE, d.import_time IMPORT_DATE_TIME FROM data d JOIN child c ON c.child = d.id AND c.id = "
                   ":id WHERE d.name = :name AND d.type = :type AND d.is_deleted = 0");
// Uses the translation rule of SelectSingleDataLocalized for all children of a parent.
QString const DatabaseArtifact::SelectChildrenLocalized = QStringLiteral(
    "SELECT d.ID ID, COALESCE(t.value, d.name) NAME, d.type TYPE, d.path PATH, d.date_time DATE_TIME , d.file_size "
    "FILE_SIZE, d.import_time IMPORT_DATE_TIME FROM data d JOIN child c ON c.child = d.id AND c.id = :id LEFT JOIN "
    "name_tr t ON t.id_locale = :id_locale AND t.name = d.name WHERE d.is_deleted = :is_deleted");
// Reads just id and path, for callers that do not need the full item.
QString const DatabaseArtifact::SelectChildrenPaths =
    QStringLiteral("SELECT d.ID ID, d.path PATH FROM child c JOIN data d ON d.id = c.child and d.is_deleted = "
                   ":is_deleted WHERE c.id = :id");
// The joins to Place and Translation have to stay left joins: as inner joins they would drop each
// child that has no geo_id or no translation.
QString const DatabaseArtifact::SelectChildrenWithGeo = QStringLiteral(
    "SELECT d.ID ID, d.name NAME, d.type TYPE, d.path PATH, d.date_time DATE_TIME , d.file_size FILE_SIZE, "
    "d.import_time IMPORT_DATE_TIME, d.geo_id GEO_ID , COALESCE(t.description, p.name) GEO_PLACE_NAME, "
    "COALESCE(t1.description, p1.name) GEO_COUNTRY_NAME FROM child c JOIN data d ON d.id = c.child and d.is_deleted = "
    ":is_deleted LEFT JOIN Place p ON p.id = d.geo_id LEFT JOIN Place p1 ON p1.id = p.country LEFT JOIN Translation t "
    "on t.placeId = p.id AND t.localeId = :id_locale_place LEFT JOIN Translation t1 on t1.placeId = p1.id AND "
    "t1.localeId = :id_locale_country WHERE c.id = :id");
// Returns the same columns as SelectChildrenWithGeo, but for photos without a live folder. The
// condition is that of SelectUnorderedCount and must change with it, or the count stops fitting
// the list.
QString const DatabaseArtifact::SelectChildrenWithGeoUnordered = QStringLiteral(
    "SELECT d.ID ID, d.name NAME, d.type TYPE, d.path PATH, d.date_time DATE_TIME , d.file_size FILE_SIZE, "
    "d.import_time IMPORT_DATE_TIME, d.geo_id GEO_ID , COALESCE(t.description, p.name) GEO_PLACE_NAME, "
    "COALESCE(t1.description, p1.name) GEO_COUNTRY_NAME FROM data d LEFT JOIN Place p ON p.id = d.geo_id LEFT JOIN "
    "Place p1 ON p1.id = p.country LEFT JOIN Translation t on t.placeId = p.id AND t.localeId = :id_locale_place LEFT "
    "JOIN Translation t1 on t1.placeId = p1.id AND t1.localeId = :id_locale_country WHERE d.type = 0 AND d.is_deleted "
    "= 0 AND NOT EXISTS ( SELECT 42 FROM child c JOIN album_union_tag_photo a on a.id = c.id AND a.is_deleted = 0 "
    "WHERE c.child = d.id )");
// An aggregate without GROUP BY gives one row even for a parent with no children, with CNT 0.
QString const DatabaseArtifact::SelectChildrenCount =
    QStringLiteral("SELECT count(*) AS CNT FROM child_live c2 WHERE c2.id = :id");
// Gives NULL, not 0, for a parent without links, so the first child needs its own case. It reads
// child without an archive test: with positions 1, 2 and 5 where 5 is archived the result is 5,
// and a new child placed at 6 cannot clash with it after a restore.
QString const DatabaseArtifact::SelectChildMaxNumber = QStringLiteral("select max(num) NUM from child where id = :id");
// Positions may have gaps, since child_live is read rather than every link in child.
QString const DatabaseArtifact::SelectChildPermutation =
    QStringLiteral("SELECT c.child ID, c.num N FROM child_live c WHERE c.id = :id");
// Gives one row holding 0 or 1, and the search stops at the first child found. The column has no
// alias, so read it by position.
QString const DatabaseArtifact::SelectHasChildren =
    QStringLiteral("SELECT EXISTS(SELECT 42 FROM data d JOIN child c ON c.child = d.id AND c.id = :id_parent WHERE "
                   "d.is_deleted = :is_deleted)");
// An item can be in several parents, so expect more than one row.
QString const DatabaseArtifact::SelectParentID =
    QStringLiteral("SELECT c.id PARENT_ID FROM child_live c WHERE c.child = :id");
// Sets an attribute whether or not it was there before, provided id_data and id_attr together are
// unique; UpdateDataAttribute changes an existing one only and otherwise affects no row.
QString const DatabaseArtifact::InsertToDataAttributeTable =
    QStringLiteral("INSERT OR REPLACE INTO data_attr (id_data, id_attr, value) VALUES (:id_data, :id_attr, :value)");
QString const DatabaseArtifact::UpdateDataAttribute =
    QStringLiteral("UPDATE data_attr SET value = :value WHERE id_data = :id_data AND id_attr = :id_attr");
// An attribute that was never set gives no row, which differs from a row with a null value.
QString const DatabaseArtifact::SelectDataAttribute =
    QStringLiteral("SELECT value VALUE FROM data_attr WHERE id_data = :id_data and id_attr = :id_attr");
// Fetches one attribute for all children of a parent in a single query. Children without the
// attribute are missing from the result, so the caller must supply a default for them.
QString const DatabaseArtifact::SelectChildDataAttribute = QStringLiteral(
    "SELECT a.id_data ID_DATA, value VALUE FROM data_attr a JOIN data d on d.id = a.id_data AND d.is_deleted = "
    ":is_deleted JOIN child c on c.child = a.id_data AND c.id = :id_parent WHERE a.id_attr = :id_attr");
QString const DatabaseArtifact::InsertToDataFolderTable = QStringLiteral("INSERT INTO data_folder(path) VALUES(:path)");
QString const DatabaseArtifact::SelectDataFolder = QStringLiteral("SELECT path PATH from data_folder");
// Creates the entry as well as changing it, given that name is unique. The parameter :id carries
// the name of the constant, not a number.
QString const DatabaseArtifact::UpdateConstant =
    QStringLiteral("INSERT OR REPLACE INTO constant(name, value) values(:id, :value)");
QString const DatabaseArtifact::SelectConstant = QStringLiteral("SELECT value VAL FROM constant WHERE name = :id");
// This is a key in the constant table, not a statement. A value saved under the old key would no
// longer be found if the text changed.
QString const DatabaseArtifact::SignatureVersionConstant = QStringLiteral("similar_signature_version");
// Goes from a displayed text back to the stored name within one locale. Several stored names may
// share one translation, so more than one row is possible.
QString const DatabaseArtifact::SelectNameUnlocalized =
    QStringLiteral("SELECT name NAME FROM name_tr WHERE id_locale = :id_locale AND value = :value");
// The value is a set of bits, and new bits are added to those already queued: 1 stored and 4 bound
// gives 5, while an item not yet queued starts from 0 and gets 4. Plain replacement would lose
// pending work. Selecting from data means an unknown id queues nothing.
QString const DatabaseArtifact::InsertToProcessQueue =
    QStringLiteral("INSERT OR REPLACE INTO process_queue(id, value) SELECT d.id, COALESCE(p.value, 0) | :value FROM "
                   "data d LEFT JOIN process_queue p ON p.id = d.id WHERE d.id = :id");
// Merges bits as InsertToProcessQueue does, but without looking in data, so the caller must be
// sure that the id belongs to an item.
QString const DatabaseArtifact::InsertAddedToProcessQueue =
    QStringLiteral("INSERT OR REPLACE INTO process_queue(id, value) VALUES (:id, COALESCE((SELECT value FROM "
                   "process_queue WHERE id = :id), 0) | :value)");
// Adds the same bits for every id in the table named by %1, in one statement. A table name cannot
// be bound as a parameter, so it has to be put into the text first. The ids are not checked
// against data.
QString const DatabaseArtifact::MergeToProcessQueue =
    QStringLiteral("INSERT OR REPLACE INTO process_queue(id, value) select d.id, :value | coalesce(p.value, 0) from %1 "
                   "d left join process_queue p on d.id = p.id");
// Reading does not remove entries, so a repeated call can return the same ones until they are
// taken off the queue. Entries whose item is gone are skipped by the join.
QString const DatabaseArtifact::SelectProcessQueue = QStringLiteral(
    "select q.id ID, q.value VALUE, d.path PATH from process_queue q join data d on d.id = q.id limit :lim");
// The queue in the order of its plain read (its rows as stored), from the entry after ":after" on, so that
// a reader going through the queue in steps reads each entry once whatever it left behind.
QString const DatabaseArtifact::SelectProcessQueueAfter =
    QStringLiteral("select q.rowid POSITION, q.id ID, q.value VALUE, d.path PATH from process_queue q join data d on "
                   "d.id = q.id where q.rowid > :after order by q.rowid limit :lim");
// The table put in for %1 limits the answer to the ids it holds. Items without a processed row are
// absent, not returned with nulls.
QString const DatabaseArtifact::SelectProcessed =
    QStringLiteral("SELECT p.id ID, d.path PATH, p.file_size FILE_SIZE, p.file_time FILE_TIME, p.value VALUE FROM "
                   "processed p JOIN data d ON d.id = p.id JOIN %1 t ON t.id = p.id");
// Reports rows changed by the latest completed insert, update or delete on this connection, so run
// it straight after that statement and on the same connection.
QString const DatabaseArtifact::SelectChanges = QStringLiteral("SELECT changes()");
// Counts since the connection was opened and includes changes made by triggers. The effect of a
// group of statements is the difference between two readings.
QString const DatabaseArtifact::SelectChangesTotal = QStringLiteral("SELECT total_changes()");
// SQLite keeps sqlite_sequence only for tables with AUTOINCREMENT, and a table has no row there
// before its first insert. The number is shared by all connections, so another writer can move it
// between an insert and this read unless both are in one transaction.
QString const DatabaseArtifact::SelectLastRowId = QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = :name");
// Creates an ordinary table, not a TEMP one, so it stays until dropped. A table already there
// under that name keeps its rows and its columns, whatever %2 says.
QString const DatabaseArtifact::TempCreateTable = QStringLiteral("CREATE TABLE IF NOT EXISTS %1(%2)");
// %2 takes an SQL expression for the path. It must fold the path as PlatformPathLower does,
// because TempSelectOnCheckDataAdd compares the result with path_lower.
QString const DatabaseArtifact::TempInsertIntoTableCheckDataAdd =
    QStringLiteral("INSERT INTO %1(id, path) VALUES(:id, %2)");
QString const DatabaseArtifact::TempInsertIntoTableIds = QStringLiteral("INSERT INTO %1(id) VALUES(:id)");
// For TempSelectOnChildrenAdd, id1 is the parent and id2 the child.
QString const DatabaseArtifact::TempInsertIntoTableIds2 = QStringLiteral("INSERT INTO %1(id1, id2) VALUES(:id1, :id2)");
// Pairs each candidate path with the item already stored under it. Archived items are included
// along with their state, so the caller can tell an item to restore from one that is present.
QString const DatabaseArtifact::TempSelectOnCheckDataAdd = QStringLiteral(
    "select d.id ID_OLD, t.id ID_NEW, d.is_deleted IS_DELETED from data d join %1 t on t.path = d.path_lower");
// Walks three links down from :id: to a live folder, to a folder inside it, to a listed item. With
// links 1 to 10, 10 to 20 and 20 to 300, listing 300 and binding 1 gives a row, but none if 10 is
// archived. The answer is one row or no row, never a 0.
QString const DatabaseArtifact::TempSelectOnCheckDataTagged = QStringLiteral(
    "select 42 where exists( select 42 from child c join child c1 on c1.id = c.child join data d1 on d1.id = c1.id and "
    "d1.is_deleted = 0 join child c2 on c2.id = c1.child join %1 t on t.id = c2.child where c.id = :id)");
// Keeps the pairs that are not linked yet: the left join finds no child row for them, so its rowid
// is null. Given (1, 5) and (1, 6) with 5 already under 1, only (1, 6) returns. The join to data
// drops children that do not exist; parents are not checked.
QString const DatabaseArtifact::TempSelectOnChildrenAdd =
    QStringLiteral("select d.id1 ID_PARENT, d.id2 ID_CHILD from %1 d join data t on t.id = d.id2 left join child c on "
                   "c.id = d.id1 and c.child = d.id2 where c.rowid is null");
// The opposite test: which of the listed ids are already children of :id.
QString const DatabaseArtifact::TempSelectOnChildren =
    QStringLiteral("select d.id from %1 d join child c on c.child = d.id and c.id = :id");
// The condition 42 = 42 is always true, so each item in %1 meets each tag in %2. ID_TAG is not the
// tag but its sub-folder of the matching type: 2 for an item of type 0, otherwise 1. For photo 300
// and tag 10 with sub-folder 20 of type 2, the row is (300, 20). NOT EXISTS drops a pair if the
// item already stands in any sub-folder of that tag, where the tag hangs under :id.
QString const DatabaseArtifact::TempSelectOnTagsAdd =
    QStringLiteral("select i.id ID_DATA, p.id ID_TAG from %1 i join %2 t on 42 = 42 join data d on d.id = i.id join "
                   "child c on c.id = t.id join data p on p.id = c.child and p.type = case d.type when 0 then 2 else 1 "
                   "end where not exists( select 42 from child c1 join child c2 on c2.child = c1.id and c2.id = t.id "
                   "join child c3 on c3.child = c2.id and c3.id = :id where c1.child = i.id) order by c.id");
// Climbs from the items to their sub-folder and on to the tag, which must hang under :id. A tag
// carried by just one of the listed items is included, and DISTINCT returns it once however many
// carry it.
QString const DatabaseArtifact::TempSelectOnTagsGet =
    QStringLiteral("select distinct c2.id from %1 d join child c1 on c1.child = d.id join child c2 on c2.child = c1.id "
                   "join child c3 on c3.child = c2.id and c3.id = :id");
// Archived items and ids without a row in data are left out, so the result may be shorter than the
// list.
QString const DatabaseArtifact::TempSelectDataByIdList = QStringLiteral(
    "select d.ID ID, d.name NAME, d.type TYPE, d.path PATH, d.date_time DATE_TIME , d.file_size FILE_SIZE, "
    "d.import_time IMPORT_DATE_TIME, d.geo_id GEO_ID from data d join %1 as t on t.id = d.id where d.is_deleted = 0");
// Pairs items with sub-folders as TempSelectOnTagsAdd does, but the last join keeps only links
// that exist. Each row names a link to delete, ID_TAG being the parent and ID_DATA the child.
QString const DatabaseArtifact::TempSelectOnTagsRemove =
    QStringLiteral("select i.id ID_DATA, p.id ID_TAG from %1 i join %2 t on 42 = 42 join data d on d.id = i.id join "
                   "child c on c.id = t.id join data p on p.id = c.child and p.type = case d.type when 0 then 2 else 1 "
                   "end join child l on l.child = d.id and l.id=p.id");
// Sets one state on all listed items, whatever state each had. Old states needed for undo must be
// read beforehand.
QString const DatabaseArtifact::TempUpdateDeletedStatus =
    QStringLiteral("update data set is_deleted = :is_deleted where id in( select t.id from %1 as t )");
// Stores the file's time next to the preview. Where path is unique, a newer preview takes the
// place of the old one.
QString const DatabaseArtifact::InsertToPreviewCacheTable = QStringLiteral(
    "INSERT OR REPLACE INTO preview_cache (path, file_time, preview) VALUES (:path, :file_time, :preview)");
// Does not judge whether the preview is still current: file_time is returned so that the caller
// can compare it with the file.
QString const DatabaseArtifact::SelectPreviewCache =
    QStringLiteral("SELECT file_time, preview from preview_cache WHERE path = :path");
QString const DatabaseArtifact::DeleteFromPreviewCacheTable =
    QStringLiteral("DELETE from preview_cache where path = :path");
QString const DatabaseArtifact::InsertToFacePreviewCacheTable =
    QStringLiteral("INSERT OR REPLACE INTO face_preview_cache(id_face, preview) VALUES (:id_face, :preview)");
QString const DatabaseArtifact::SelectFacePreviewCache =
    QStringLiteral("SELECT preview from face_preview_cache WHERE id_face = :id_face");
// The insertion order matters, because SelectPreviewData sorts by the row id that each insert
// receives.
QString const DatabaseArtifact::InsertToAlbumPreviewIdsTable =
    QStringLiteral("INSERT INTO PreviewIds (id_parent, id_data) VALUES(:id_parent, :id_data)");
QString const DatabaseArtifact::SelectPreviewData =
    QStringLiteral("SELECT d.id ID_DATA, d.path PATH, p.id ID FROM PreviewIds p JOIN data d ON d.id = p.id_data WHERE "
                   "id_parent = :id_parent ORDER BY p.id");
// Compares only id_data, so the item disappears from the previews of every parent at once.
QString const DatabaseArtifact::DeleteFromPreviewIds =
    QStringLiteral("DELETE FROM PreviewIds WHERE id_data = :id_data");
// A new person starts without id_face, since a face row needs the person's id first. Insert the
// person, then the face, then call UpdatePersonFaceId.
QString const DatabaseArtifact::InsertToPersonTable = QStringLiteral("INSERT INTO person(name) VALUES (:name)");
QString const DatabaseArtifact::InsertToFaceTable = QStringLiteral(
    "INSERT INTO face(id_person, id_data, x1, y1, x2, y2) VALUES (:id_person, :id_data, :x1, :y1, :x2, :y2)");
// Stores one element of a face's descriptor per row, with number giving its place, so a whole
// descriptor takes many inserts.
QString const DatabaseArtifact::InsertToFeaturesTable =
    QStringLiteral("INSERT INTO face_descriptor(id_face, number, value) VALUES (:id_face, :number, :value)");
// The null test makes the first face win. For a person without one, binding face 9 sets 9, and
// binding 12 later changes no row.
QString const DatabaseArtifact::UpdatePersonFaceId =
    QStringLiteral("UPDATE person SET id_face = :id_face WHERE id = :id_person AND id_face IS NULL");
QString const DatabaseArtifact::UpdatePersonName = QStringLiteral("UPDATE person SET name = :name WHERE id = :id");
// Uses only the face that person.id_face points to. If its photo is archived there is no row, even
// if the person has other faces in live photos.
QString const DatabaseArtifact::SelectPreviewFaceData =
    QStringLiteral("SELECT f.id_data AS DATA_ID, d.path AS PATH, f.id_face AS FACE_ID, p.id AS PERSON_ID , f.x1 AS X1, "
                   "f.y1 AS Y1, f.x2 AS X2, f.y2 AS Y2 FROM person AS p JOIN face AS f ON p.id_face = f.id_face JOIN "
                   "data AS d ON f.id_data = d.id AND d.is_deleted = 0 WHERE p.id = :id_person");
// Gives one row per face, so a photo in which the same person was found twice is listed twice. A
// single locale serves both names. The place falls back to its untranslated name, but the country
// has no fallback and can be null.
QString const DatabaseArtifact::SelectDataByPerson = QStringLiteral(
    "SELECT d.id AS ID, d.name AS NAME, d.type AS TYPE, d.path AS PATH, d.date_time DATE_TIME, d.file_size FILE_SIZE, "
    "d.import_time IMPORT_DATE_TIME, d.geo_id AS GEO_ID, COALESCE(t1.description, p.name) AS PLACE_NAME, "
    "t2.description AS COUNTRY_NAME FROM data AS d JOIN face AS f ON f.id_person = :id_person AND d.id = f.id_data "
    "LEFT JOIN Place AS p ON d.geo_id = p.id LEFT JOIN Place as p1 ON p1.id = p.country LEFT JOIN Translation as t1 ON "
    "p.id = t1.placeID AND t1.localeID = :id_locale LEFT JOIN Translation AS t2 ON p.country = t2.placeID AND "
    "t2.localeID = :id_locale WHERE d.is_deleted = 0");
// Counts faces in live photos, not distinct photos, which fits the rows of SelectDataByPerson. The
// column has no alias.
QString const DatabaseArtifact::SelectPersonChildrenCount =
    QStringLiteral("SELECT count(f.id_face) FROM face AS f JOIN data AS d ON d.id = f.id_data AND d.is_deleted = 0 "
                   "WHERE f.id_person = :id_person");
QString const DatabaseArtifact::SelectPerson =
    QStringLiteral("SELECT p.id AS ID, p.name AS NAME FROM person AS p WHERE p.id = :id_person");
QString const DatabaseArtifact::SelectAllPersons = QStringLiteral("SELECT p.id AS ID, p.name AS NAME FROM person AS p");
// Each face is spread over as many rows as its descriptor has elements. No order is promised, so
// group the rows by FACE_ID and place each VALUE by its NUMBER. A face without a stored descriptor
// does not appear.
QString const DatabaseArtifact::SelectAllFaces =
    QStringLiteral("SELECT f.id_data AS DATA_ID, d.path AS PATH, f.id_face AS FACE_ID, p.id AS PERSON_ID, p.name AS "
                   "NAME , fd.number AS NUMBER, fd.value AS VALUE, f.x1 AS X1, f.y1 AS Y1, f.x2 AS X2, f.y2 AS Y2 FROM "
                   "face f JOIN person p ON p.id = f.id_person JOIN face_descriptor fd ON f.id_face = fd.id_face JOIN "
                   "data d ON d.id = f.id_data WHERE d.is_deleted = 0");
// The rectangle must equal the stored one exactly, so bind the coordinates unrounded. If the same
// rectangle was stored more than once, the face with the highest id decides.
QString const DatabaseArtifact::SelectFacePerson = QStringLiteral(
    "SELECT f.id_person AS PERSON_ID FROM face AS f WHERE f.id_data = :id_data AND f.x1 = :x1 AND f.y1 = "
    ":y1 AND f.x2 = :x2 AND f.y2 = :y2 ORDER BY f.id_face DESC LIMIT 1");
// The entry holds what was done; the affected items are kept in the undo_str tables, whose id_item
// refers to this id.
QString const DatabaseArtifact::InsertUndoItem =
    QStringLiteral("INSERT OR REPLACE INTO undo_item(id, act, target) VALUES(:id, :act, :target)");
// Keeps the old and the new name, since a step back needs one and a step forward the other.
QString const DatabaseArtifact::InsertUndoStrDataRename =
    QStringLiteral("INSERT OR REPLACE INTO undo_str_data_rename(id_item, id_data, old_name, new_name) VALUES(:id_item, "
                   ":id_data, :old_name, :new_name)");
// The old state is stored per item, because items changed together need not have started in the
// same state.
QString const DatabaseArtifact::InsertUndoStrDelete =
    QStringLiteral("INSERT OR REPLACE INTO undo_str_delete(id_item, id_data, old_status, new_status) VALUES(:id_item, "
                   ":id_data, :old_status, :new_status)");
QString const DatabaseArtifact::InsertUndoStrFileRename =
    QStringLiteral("INSERT OR REPLACE INTO undo_str_file_rename(id_item, id_data, old_path, new_path) VALUES(:id_item, "
                   ":id_data, :old_path, :new_path)");
QString const DatabaseArtifact::InsertUndoStrImageProcess =
    QStringLiteral("INSERT OR REPLACE INTO undo_str_image_process(id_item, id_data, old_path, new_path, temp_path) "
                   "VALUES(:id_item, :id_data, :old_path, :new_path, :temp_path)");
// Has no WHERE, so it relies on undo_index holding its single row already; on an empty table it
// stores nothing.
QString const DatabaseArtifact::UpdateUndoIndex =
    QStringLiteral("UPDATE undo_index SET current_index = :current_index");
QString const DatabaseArtifact::SelectUndoCurrentIndex =
    QStringLiteral("SELECT current_index CURRENT_INDEX FROM undo_index");
// Rows come without a promised order, so sort by ID when the sequence of steps matters.
QString const DatabaseArtifact::SelectUndoItem = QStringLiteral("SELECT id ID, act ACT, target TARGET FROM undo_item");
// OLD_NAME and NEW_NAME are the recorded texts, while NAME is the item's name as it is now. Rows
// for all undo entries come back together and are told apart by ID_ITEM. An entry whose item no
// longer exists in data is left out.
QString const DatabaseArtifact::SelectUndoStrDataRename =
    QStringLiteral("SELECT u.id_item ID_ITEM, u.old_name OLD_NAME, u.new_name NEW_NAME , d.id ID_DATA, d.name NAME, "
                   "d.type TYPE, d.path PATH, d.date_time DATE_TIME, d.file_size FILE_SIZE , d.import_time "
                   "IMPORT_DATE_TIME, d.geo_id GEO_ID FROM undo_str_data_rename u JOIN data d on d.id = u.id_data");
// Reads data without an archive test on purpose of the join: the items of a delete step are
// normally archived, and a filter on live items would lose them.
QString const DatabaseArtifact::SelectUndoStrDelete =
    QStringLiteral("SELECT u.id_item ID_ITEM, old_status OLD_STATUS, new_status NEW_STATUS , d.id ID_DATA, d.name "
                   "NAME, d.type TYPE, d.path PATH, d.date_time DATE_TIME, d.file_size FILE_SIZE , d.import_time "
                   "IMPORT_DATE_TIME, d.geo_id GEO_ID FROM undo_str_delete u JOIN data d ON d.id = u.id_data");
QString const DatabaseArtifact::SelectUndoStrFileRename =
    QStringLiteral("SELECT u.id_item ID_ITEM, u.old_path OLD_PATH, u.new_path NEW_PATH , d.id ID_DATA, d.name NAME, "
                   "d.type TYPE, d.path PATH, d.date_time DATE_TIME, d.file_size FILE_SIZE , d.import_time "
                   "IMPORT_DATE_TIME, d.geo_id GEO_ID FROM undo_str_file_rename u JOIN data d on d.id = u.id_data");
QString const DatabaseArtifact::SelectUndoStrImageProcess = QStringLiteral(
    "SELECT u.id_item ID_ITEM, u.old_path OLD_PATH, u.new_path NEW_PATH, u.temp_path TEMP_PATH , d.id ID_DATA, d.name "
    "NAME, d.type TYPE, d.path PATH, d.date_time DATE_TIME, d.file_size FILE_SIZE , d.import_time IMPORT_DATE_TIME, "
    "d.geo_id GEO_ID FROM undo_str_image_process u JOIN data d on d.id = u.id_data");
// Removes the given entry and all later ones: with entries 1 to 5, binding 3 leaves 1 and 2. Only
// undo_item is named here, not the tables with the details.
QString const DatabaseArtifact::DeleteFromUndoItem = QStringLiteral("DELETE FROM undo_item WHERE id >= :id_item");
// Translates a locale name into the id that the :id_locale parameters expect. An unknown locale
// gives no row, so the caller needs a fallback.
QString const DatabaseArtifact::SelectLocaleId =
    QStringLiteral("SELECT id AS ID FROM Locale WHERE locale = :locale_name");
// The inner query collects each country once if any live item lies in one of its places. The join
// to Translation is an inner one, so a country without a text in the chosen locale is not listed.
QString const DatabaseArtifact::SelectAllCountries =
    QStringLiteral("WITH country(id) as ( SELECT distinct c.id FROM place p JOIN place c ON c.id = p.country JOIN data "
                   "d ON d.is_deleted = 0 AND d.geo_id = p.id ) SELECT c.id ID, t.description NAME FROM country c JOIN "
                   "Translation AS t ON t.placeId = c.id AND t.localeId = :id_locale");
QString const DatabaseArtifact::SelectCountryChildrenCount =
    QStringLiteral("SELECT count(d.id) CNT FROM place p JOIN data d ON d.is_deleted = 0 AND d.geo_id = p.id WHERE "
                   "p.country = :id_place");
// COUNT without GROUP BY gives exactly one row. All matching rows belong to the same country, so
// ID and NAME are well defined; if nothing matches, CNT is 0 and both are null, which the caller
// must expect.
QString const DatabaseArtifact::SelectCountry =
    QStringLiteral("SELECT t.placeId AS ID, t.description AS NAME, COUNT(d.id) AS CNT FROM data AS d JOIN Place AS p1 "
                   "ON d.geo_id = p1.id JOIN Place AS p2 ON p1.country = p2.id AND p1.country = :id_place JOIN "
                   "Translation AS t ON p2.id = t.placeId AND t.localeId = :id_locale WHERE d.is_deleted = 0");
// The place's translation is optional but the country's is not: without one in the chosen locale,
// the photos of that country are not returned.
QString const DatabaseArtifact::SelectDataByCountry = QStringLiteral(
    "SELECT d.id AS ID, d.name AS NAME, d.type AS TYPE, d.path AS PATH, d.date_time DATE_TIME, d.file_size FILE_SIZE, "
    "d.import_time IMPORT_DATE_TIME, d.geo_id AS GEO_ID, COALESCE(t1.description, p.name) AS PLACE_NAME, "
    "t2.description AS COUNTRY_NAME FROM data AS d JOIN Place AS p ON d.geo_id = p.id JOIN Place as p1 ON p1.id = "
    "p.country LEFT JOIN Translation as t1 ON p.id = t1.placeID AND t1.localeID = :id_locale JOIN Translation AS t2 ON "
    "p.country = t2.placeID AND t2.localeID = :id_locale WHERE d.type = 0 AND d.is_deleted = 0 AND p1.id = :id_place");
// The attribute of the photos that SelectDataByCountry lists.
QString const DatabaseArtifact::SelectCountryDataAttribute = QStringLiteral(
    "SELECT d.id ID_DATA, a.value VALUE FROM data AS d JOIN Place AS p ON d.geo_id = p.id JOIN data_attr AS a ON "
    "a.id_data = d.id AND a.id_attr = :id_attr WHERE d.type = 0 AND d.is_deleted = 0 AND p.country = :id_place");
// Matches the photo's own place, where SelectDataByCountry matches the country of that place. The
// country must have a translation here too.
QString const DatabaseArtifact::SelectDataByCity = QStringLiteral(
    "SELECT d.id AS ID, d.name AS NAME, d.type AS TYPE, d.path AS PATH, d.date_time DATE_TIME, d.file_size FILE_SIZE, "
    "d.import_time IMPORT_DATE_TIME, d.geo_id AS GEO_ID, COALESCE(t1.description, p.name) AS PLACE_NAME, "
    "t2.description AS COUNTRY_NAME FROM data AS d JOIN Place AS p ON d.geo_id = p.id LEFT JOIN Translation as t1 ON "
    "p.id = t1.placeID AND t1.localeID = :id_locale JOIN Translation AS t2 ON p.country = t2.placeID AND t2.localeID = "
    ":id_locale WHERE d.type = 0 AND d.is_deleted = 0 AND d.geo_id = :id_place");
// Prefix suggestions take the lower-case names from the typed text up to the text followed by the
// byte FF, which no UTF-8 text holds: every name that begins with the text lies below it, whatever
// character of Unicode comes next (CHAR() of a number beyond Unicode gives U+FFFD, below emoji).
QString const DatabaseArtifact::SelectSearchPhotos = QStringLiteral(
    "SELECT d.name AS NAME, count(d.id) AS CNT FROM data AS d WHERE d.type = 0 AND d.is_deleted = 0 AND d.name_lower "
    "BETWEEN LOWER(:search_str) AND LOWER(:search_str) || CAST(x'FF' AS TEXT) GROUP BY d.name");
// Albums of the same name form one row with their number in CNT. Grouping uses the name as
// written, so two spellings that differ in case both match but stay separate.
QString const DatabaseArtifact::SelectSearchAlbums =
    QStringLiteral("SELECT d.name AS NAME, count(d.id) AS CNT FROM album AS d WHERE d.is_deleted = 0 AND d.name_lower "
                   "BETWEEN LOWER(:search_str) AND LOWER(:search_str) || CAST(x'FF' AS TEXT) GROUP BY d.name");
// The few names found lead every join (CROSS JOIN keeps that order): led by the parent's children
// instead, the planner walks every photo under every tag before it looks at the names. A tag is
// offered when one live photo stands under it: the first one found answers, however many follow.
QString const DatabaseArtifact::SelectSearchTags = QStringLiteral(
    "WITH found(id, name) AS ( SELECT d.id, d.name FROM data d WHERE d.is_deleted = 0 AND d.name_lower BETWEEN "
    "LOWER(:search_str) AND LOWER(:search_str) || CAST(x'FF' AS TEXT) AND NOT EXISTS(SELECT 42 FROM name_tr t WHERE "
    "t.name = d.name) UNION ALL SELECT d.id, t.value FROM name_tr t CROSS JOIN data d ON d.name = t.name WHERE "
    "t.id_locale = :id_locale AND t.value_lower BETWEEN LOWER(:search_str) AND LOWER(:search_str) || CAST(x'FF' AS "
    "TEXT) AND d.is_deleted = 0 UNION ALL SELECT d.id, t.value FROM name_tr_synonym s CROSS JOIN name_tr t ON t.id = "
    "s.id_name CROSS JOIN data d ON d.name = t.name WHERE LENGTH(:search_str) > 2 AND s.value_lower BETWEEN "
    "LOWER(:search_str) AND LOWER(:search_str) || CAST(x'FF' AS TEXT) AND t.id_locale = :id_locale AND d.is_deleted "
    "= 0 ) SELECT f.id ID, f.name NAME FROM found f CROSS JOIN child c1 ON c1.child = f.id AND c1.id = :id_parent "
    "GROUP BY f.id, f.name HAVING EXISTS (SELECT 1 FROM child c2 JOIN child_live c3 ON c3.id = c2.child WHERE c2.id = "
    "f.id)");
// The photos of a place are counted in the index of places and archive states alone, without
// reading one row of the items per photo.
QString const DatabaseArtifact::SelectSearchCities = QStringLiteral(
    "WITH resData(id, cnt) AS ( WITH res(id) AS ( SELECT t.placeID AS id FROM Translation AS t WHERE "
    "t.description_lower BETWEEN LOWER(:search_str) AND LOWER(:search_str) || CAST(x'FF' AS TEXT) AND t.localeID = "
    ":id_locale UNION SELECT p.id FROM Place AS p WHERE p.name_lower BETWEEN LOWER(:search_str) AND LOWER(:search_str) "
    "|| CAST(x'FF' AS TEXT) ) SELECT res.id AS id, COUNT(*) AS cnt FROM res JOIN data AS d ON d.geo_id = res.id AND "
    "d.is_deleted = 0 GROUP BY res.id HAVING cnt > 0 ) SELECT resData.id AS ID, coalesce(t1.description, p1.name) AS "
    "NAME, resData.cnt AS CNT FROM resData JOIN Place AS p1 ON p1.id = resData.id LEFT JOIN Translation AS t1 ON "
    "t1.placeID = p1.id AND t1.localeID = :id_locale");
// A place whose country is null is itself a country. UNION, unlike UNION ALL, keeps a country once
// when both its translation and its own name match; otherwise its items would be counted twice.
// Items are counted through the places of the country: 3 in one city and 2 in another give 5. The
// name shown is the translated one, even if the untranslated name matched.
QString const DatabaseArtifact::SelectSearchCountries = QStringLiteral(
    "WITH resData(id, cnt) AS ( WITH res(id) AS ( WITH c(id) AS ( SELECT p.id AS id FROM Place AS p WHERE p.country IS "
    "NULL ) SELECT t.placeID AS id FROM Translation AS t JOIN c ON t.placeID = c.id WHERE t.description_lower BETWEEN "
    "LOWER(:search_str) AND LOWER(:search_str) || CAST(x'FF' AS TEXT) AND t.localeID = :id_locale UNION SELECT p.id "
    "FROM Place AS p JOIN c ON p.id = c.id WHERE p.name_lower BETWEEN LOWER(:search_str) AND LOWER(:search_str) || "
    "CAST(x'FF' AS TEXT) ) SELECT res.id AS id, COUNT(*) AS cnt FROM res JOIN Place AS p on p.country = res.id JOIN "
    "data AS d ON d.geo_id = p.id AND d.is_deleted = 0 GROUP BY res.id HAVING cnt > 0 ) SELECT resData.id AS ID, "
    "coalesce(t1.description, p1.name) AS NAME, resData.cnt AS CNT FROM resData JOIN Place AS p1 ON p1.id = resData.id "
    "LEFT JOIN Translation AS t1 ON t1.placeID = p1.id AND t1.localeID = :id_locale");
// BETWEEN includes both ends, so two ranges that share a boundary would both count a photo taken
// at that moment. Photos without a date never match.
QString const DatabaseArtifact::SelectSearchPhotoByDate =
    QStringLiteral("SELECT COUNT(d.id) CNT FROM data d WHERE d.type = 0 AND d.is_deleted = 0 AND d.date_time BETWEEN "
                   ":from_date AND :to_date");
// Filters as SelectSearchPhotoByDate does, so its count agrees with this list as long as both
// conditions stay the same.
QString const DatabaseArtifact::SelectPhotoByDate = QStringLiteral(
    "SELECT d.ID ID, d.name NAME, d.type TYPE, d.path PATH, d.date_time DATE_TIME, d.file_size FILE_SIZE, "
    "d.import_time IMPORT_DATE_TIME, d.geo_id AS GEO_ID, COALESCE(t.description, p.name) GEO_PLACE_NAME, "
    "COALESCE(t1.description, p1.name) GEO_COUNTRY_NAME FROM data d LEFT JOIN Place p ON p.id = d.geo_id LEFT JOIN "
    "Place p1 ON p1.id = p.country LEFT JOIN Translation t on t.placeId = p.id AND t.localeId = :id_locale_place LEFT "
    "JOIN Translation t1 on t1.placeId = p1.id AND t1.localeId = :id_locale_country WHERE d.type = 0 AND d.is_deleted "
    "= 0 AND d.date_time BETWEEN :from_date AND :to_date");

} // namespace Kelvor::Brisken
