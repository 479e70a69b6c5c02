#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"

#include "DataBase/IDataBaseConnection.h"

namespace Kelvor::Brisken {

QString DatabaseArtifact::FolderOfPath(QString const& path)
{
    // rtrim drops the trailing characters that are not '/', which leaves the folder and its '/'.
    return QStringLiteral("coalesce(substr(%1, 1, length(rtrim(%1, replace(%1, '/', ''))) - 1), '')").arg(path);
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
    // The first screen of a large section by import day is read from the first or last import on.
    connection.Read(QStringLiteral("CREATE INDEX IF NOT EXISTS data_import_time_index ON data (import_time)"), true)
        ->Exec({});
    // The first screen of a large section by folder is read from the first or last folder on.
    connection
        .Read(QStringLiteral("CREATE INDEX IF NOT EXISTS data_folder_index ON data (%1)").arg(FolderOfPath("path")),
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
