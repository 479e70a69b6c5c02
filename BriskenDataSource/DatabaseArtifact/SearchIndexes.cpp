#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"

#include "DataBase/IDataBaseConnection.h"

namespace Kelvor::Brisken {

void DatabaseArtifact::EnsureSearchIndexes(Ambrel::IDataBaseConnection& connection)
{
    connection
        .Read(QStringLiteral("CREATE INDEX IF NOT EXISTS data_geo_id_deleted_index ON data (geo_id, is_deleted)"), true)
        ->Exec({});
    // Without it the search for the photos in no album walks every album for each photo (minutes with
    // 10 000 albums); with it each photo's own memberships are looked up.
    connection.Read(QStringLiteral("CREATE INDEX IF NOT EXISTS child_child_id_index ON child (child, id)"), true)
        ->Exec({});
}

} // namespace Kelvor::Brisken
