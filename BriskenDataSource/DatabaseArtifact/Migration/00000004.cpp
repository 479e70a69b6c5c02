/*
 * Upgrades the database to version 4 by adding two empty tables and writing the version number in
 * the same transaction.
 */
#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"
#include "BriskenDataSource/DatabaseArtifact/Migration/DatabaseMigration.h"

namespace Kelvor::Brisken::DatabaseMigration {

void Database00000004(Ambrel::IDataBaseConnection& connection)
{
    if (DatabaseArtifact::GetDBVersion(connection) >= 4)
        return;
    auto transaction = connection.StartTransaction("Database00000004");
    // Holds at most one row per data item; where foreign keys are enforced, the row goes when the
    // item is deleted.
    transaction
        ->Write("CREATE TABLE processed(id varchar(36) PRIMARY KEY REFERENCES data(id) ON DELETE CASCADE, "
                "file_size bigint NOT NULL, file_time bigint NOT NULL, value bigint NOT NULL)")
        ->Exec({});
    transaction->Write("CREATE TABLE shown_demo_names (name VARCHAR(36) PRIMARY KEY)")->Exec({});
    SetVersionAndCommit(*transaction, 4);
}

} // namespace Kelvor::Brisken::DatabaseMigration
