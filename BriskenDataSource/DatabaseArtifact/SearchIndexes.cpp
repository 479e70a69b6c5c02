#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"

#include "DataBase/IDataBaseConnection.h"

#include <QStringList>

namespace Kelvor::Brisken {

QString DatabaseArtifact::FolderOfPath(QString const& path)
{
    // rtrim drops the trailing characters that are not '/', which leaves the folder and its '/'.
    return QStringLiteral("coalesce(substr(%1, 1, length(rtrim(%1, replace(%1, '/', ''))) - 1), '')").arg(path);
}

namespace {

// Whether the text `t` starts with a valid date and time "yyyy-MM-dd HH:mm:ss" (or a 'T' between
// them). The engine's date function takes the 30th of February: a day past the 28th is valid when
// it reads back unchanged. Year 0 is no year of the calendar the grid uses.
QString ValidDateTime(QString const& t)
{
    return QStringLiteral("%1 GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9][ T][0-9][0-9]:[0-9][0-9]:[0-9][0-9]*' "
                          "AND substr(%1, 1, 4) != '0000' AND substr(%1, 6, 2) BETWEEN '01' AND '12' AND "
                          "substr(%1, 12, 2) <= '23' AND substr(%1, 15, 2) <= '59' AND substr(%1, 18, 2) <= '59' AND "
                          "( substr(%1, 9, 2) BETWEEN '01' AND '28' OR date(substr(%1, 1, 10), '+0 days') = "
                          "substr(%1, 1, 10) )")
        .arg(t);
}

// The text `t` without the characters that a text's trimming drops: the controls from tab to
// carriage return, the next-line control and the separators.
QString Trimmed(QString const& t)
{
    return QStringLiteral("trim(%1, ' ' || char(9, 10, 11, 12, 13, 133, 160, 5760, 8192, 8193, 8194, 8195, 8196, "
                          "8197, 8198, 8199, 8200, 8201, 8202, 8232, 8233, 8239, 8287, 12288))")
        .arg(t);
}

// The characters [from, from + count) of the taken time `t` when it is a valid date and time. Only
// a text that does not start with a digit is trimmed.
QString PartOfTakenTime(QString const& t, int from, int count)
{
    QString const trimmed = Trimmed(t);
    return QStringLiteral("CASE WHEN %1 GLOB '[0-9]*' THEN CASE WHEN %2 THEN substr(%1, %5, %6) END WHEN %3 THEN "
                          "substr(%4, %5, %6) END")
        .arg(t, ValidDateTime(t), ValidDateTime(trimmed), trimmed)
        .arg(from)
        .arg(count);
}

} // namespace

QString DatabaseArtifact::TimeOfDayOf(QString const& dateTime)
{
    return PartOfTakenTime(dateTime, 12, 8);
}

QString DatabaseArtifact::TakenDayOf(QString const& dateTime)
{
    return PartOfTakenTime(dateTime, 1, 10);
}

QString DatabaseArtifact::ImportTimeOf(QString const& importTime)
{
    return QStringLiteral("CASE WHEN typeof(%1) = 'text' THEN %2 || ' ' || %3 END")
        .arg(importTime, TakenDayOf(importTime), TimeOfDayOf(importTime));
}

QString DatabaseArtifact::OddImportTime(QString const& importTime)
{
    return QStringLiteral("CASE WHEN %1 IS NULL THEN 0 WHEN typeof(%1) = 'text' AND %1 GLOB "
                          "'[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9]' AND %2 THEN 0 "
                          "ELSE 1 END = 1")
        .arg(importTime, ValidDateTime(importTime));
}

QString DatabaseArtifact::ExtensionOfPath(QString const& path)
{
    // `y` is the extension with the character before it: an extension that follows a character of
    // the name other than '/', holds no '/', and is not the second dot of "..".
    QString const y = QStringLiteral("substr(%1, length(rtrim(%1, replace(%1, '.', ''))) - 1)").arg(path);
    QString const any = QStringLiteral("CASE WHEN %1 GLOB '[^/].*' AND instr(%1, '/') = 0 AND NOT ( %2 = '..' OR "
                                       "substr(%2, -3) = '/..' ) THEN substr(%1, 2) ELSE '' END")
                            .arg(y, path);
    // Most extensions have three or four characters, found without looking for the last '.'.
    return QStringLiteral("coalesce(CASE WHEN %1 GLOB '*[^/].[^./][^./][^./]' THEN substr(%1, -4) WHEN %1 GLOB "
                          "'*[^/].[^./][^./][^./][^./]' THEN substr(%1, -5) ELSE %2 END, '')")
        .arg(path, any);
}

namespace {

// Where the first digit of the name `name` is (1 for the first character), past its end without one.
QString FirstDigitOf(QString const& name)
{
    QStringList places;
    for (char digit = '0'; digit <= '9'; ++digit)
        places << QStringLiteral("coalesce(nullif(instr(%1, '%2'), 0), 1000000000)").arg(name).arg(QChar(digit));
    return QStringLiteral("min(%1)").arg(places.join(QStringLiteral(", ")));
}

} // namespace

QString DatabaseArtifact::NameTextOf(QString const& name)
{
    return QStringLiteral("substr(%1, 1, %2 - 1) COLLATE NOCASE").arg(name, FirstDigitOf(name));
}

QString DatabaseArtifact::NameNumberOf(QString const& name)
{
    // The cast reads the longest run of digits from the first one on.
    return QStringLiteral("CAST(substr(%1, %2) AS INTEGER)").arg(name, FirstDigitOf(name));
}

QString DatabaseArtifact::NameOutOfOrder(QString const& name)
{
    // A NUL ends the text that length() counts, but not its bytes.
    return QStringLiteral("( typeof(%1) = 'blob' OR length(CAST(%1 AS BLOB)) <> length(%1) OR %1 GLOB '*[^' || "
                          "char(1) || '-' || char(127) || ']*' OR %1 GLOB '*%2*' )")
        .arg(name, QStringLiteral("[0-9]").repeated(19));
}

namespace {

// Every index that EnsureSearchIndexes makes.
QStringList const SEARCH_INDEXES = {"data_geo_id_deleted_index",    "child_child_id_index",
                                    "data_not_live_index",          "data_date_time_index",
                                    "data_date_time_id_index",      "data_import_time_index",
                                    "data_odd_import_time_index",   "data_folder_time_path_id_index",
                                    "data_time_of_day_path_index",  "data_id_name_index",
                                    "data_name_order_index",        "data_name_out_of_order_index",
                                    "data_extension_index",         "data_attr_value_index",
                                    "data_attr_archive_time_index", "l_similar_photo_cluster_cluster_index"};

} // namespace

bool DatabaseArtifact::HasSearchIndexes(Ambrel::IDataBaseConnection& connection)
{
    auto reader = connection.Read("SELECT count(*) FROM main.sqlite_master WHERE type = 'index' AND name IN ('" +
                                      SEARCH_INDEXES.join("', '") + "')",
                                  true);
    reader->Exec({});
    return reader->Next() && reader->Value(0).toInt() == SEARCH_INDEXES.size();
}

void DatabaseArtifact::EnsureSearchIndexes(Ambrel::IDataBaseConnection& connection)
{
    connection
        .Read(QStringLiteral("CREATE INDEX IF NOT EXISTS data_geo_id_deleted_index ON data (geo_id, is_deleted)"), true)
        ->Exec({});
    // Without it the search for the photos in no album walks every album for each photo (minutes with
    // 10 000 albums); with it each photo's own memberships are looked up.
    connection.Read(QStringLiteral("CREATE INDEX IF NOT EXISTS child_child_id_index ON child (child, id)"), true)
        ->Exec({});
    // The few items that are not live (archived or gone): the counts of the archive and of the
    // largest folders read them instead of every item.
    connection
        .Read(QStringLiteral("CREATE INDEX IF NOT EXISTS data_not_live_index ON data (is_deleted, id) WHERE "
                             "is_deleted != 0"),
              true)
        ->Exec({});
    // The first screen of a large section is read from the newest taken times down, a page at a time.
    connection.Read(QStringLiteral("CREATE INDEX IF NOT EXISTS data_date_time_index ON data (date_time)"), true)
        ->Exec({});
    // The page of a folder by taken day is found by walking the taken times with the ids and the
    // archive state beside them, without reading the items' rows of the photos outside the folder.
    connection
        .Read(QStringLiteral("CREATE INDEX IF NOT EXISTS data_date_time_id_index ON data (date_time, id, is_deleted)"),
              true)
        ->Exec({});
    // The first screen of a large section by import day is read from the first or last import on.
    connection.Read(QStringLiteral("CREATE INDEX IF NOT EXISTS data_import_time_index ON data (import_time)"), true)
        ->Exec({});
    // The few import times in another form than the one written here, whose texts may stand outside
    // the texts of their days: a section by import day finds them apart.
    connection
        .Read(QStringLiteral("CREATE INDEX IF NOT EXISTS data_odd_import_time_index ON data (import_time) WHERE %1")
                  .arg(OddImportTime("import_time")),
              true)
        ->Exec({});
    // The first screen of a large section by folder is read from the first or last folder on, each
    // folder's photos in the order inside a group of the grid (the later time of day first, then the
    // path), so that a page of a folder is read without sorting the whole folder. The archive state
    // and the id beside them count a folder's members without reading the items' rows.
    connection
        .Read(QStringLiteral("CREATE INDEX IF NOT EXISTS data_folder_time_path_id_index ON data (%1, %2 DESC, "
                             "coalesce(path, ''), is_deleted, id)")
                  .arg(FolderOfPath("path"), TimeOfDayOf("date_time")),
              true)
        ->Exec({});
    // A large section by format, camera, import day or folder is read a page at a time in the order
    // inside a group of the grid: the later time of day first, then the path, then the identifier.
    // With the path beside the time, a page stops at its last photo rather than sorting every photo
    // of its time of day.
    connection
        .Read(QStringLiteral("CREATE INDEX IF NOT EXISTS data_time_of_day_path_index ON data (%1 DESC, "
                             "coalesce(path, ''))")
                  .arg(TimeOfDayOf("date_time")),
              true)
        ->Exec({});
    // The indexes that the two above take the place of, made by earlier versions: their keys begin
    // the keys above.
    connection.Read(QStringLiteral("DROP INDEX IF EXISTS data_folder_index"), true)->Exec({});
    connection.Read(QStringLiteral("DROP INDEX IF EXISTS data_time_of_day_index"), true)->Exec({});
    // A large section by name is put in the order of its names from the index of ids, without reading
    // the rows of its photos.
    connection
        .Read(QStringLiteral("CREATE INDEX IF NOT EXISTS data_id_name_index ON data (id, is_deleted, name)"), true)
        ->Exec({});
    // The first page of a large section by name is read from the index of the names' first texts and
    // numbers, walked until no photo left can come before the page's last one, once the few names
    // that the grid orders otherwise are known to be none of the section's.
    connection
        .Read(QStringLiteral("CREATE INDEX IF NOT EXISTS data_name_order_index ON data (%1, %2, is_deleted)")
                  .arg(NameTextOf(QStringLiteral("name")), NameNumberOf(QStringLiteral("name"))),
              true)
        ->Exec({});
    connection
        .Read(QStringLiteral("CREATE INDEX IF NOT EXISTS data_name_out_of_order_index ON data (is_deleted) WHERE %1")
                  .arg(NameOutOfOrder(QStringLiteral("name"))),
              true)
        ->Exec({});
    // The formats of a section by format are found from the index of extensions, one look-up each.
    connection
        .Read(
            QStringLiteral("CREATE INDEX IF NOT EXISTS data_extension_index ON data (%1)").arg(ExtensionOfPath("path")),
            true)
        ->Exec({});
    // The camera models of a section by camera, likewise.
    connection
        .Read(QStringLiteral("CREATE INDEX IF NOT EXISTS data_attr_value_index ON data_attr (id_attr, value)"), true)
        ->Exec({});
    // The archive by archive time is read a page at a time: the times in the order of their texts,
    // and the items of one time in the order of their ids.
    connection
        .Read(QStringLiteral("CREATE INDEX IF NOT EXISTS data_attr_archive_time_index ON data_attr (value, id_data) "
                             "WHERE id_attr = 3"),
              true)
        ->Exec({});
    // A similar photo is listed when another live photo shares its cluster: without the index each
    // link looks through every other link (seconds with a few thousand similar photos).
    connection
        .Read(QStringLiteral("CREATE INDEX IF NOT EXISTS l_similar_photo_cluster_cluster_index ON "
                             "l_similar_photo_cluster (id_cluster, id_data)"),
              true)
        ->Exec({});
}

} // namespace Kelvor::Brisken
