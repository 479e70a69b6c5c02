#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"

#include "DataBase/IDataBaseConnection.h"

namespace Kelvor::Brisken {

void DatabaseArtifact::EnsureSearchIndexes(Ambrel::IDataBaseConnection& connection)
{
    connection
        .Read(QStringLiteral("CREATE INDEX IF NOT EXISTS data_geo_id_deleted_index ON data (geo_id, is_deleted)"), true)
        ->Exec({});
}

} // namespace Kelvor::Brisken
