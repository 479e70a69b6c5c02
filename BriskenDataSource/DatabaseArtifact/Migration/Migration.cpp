#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"
#include "BriskenDataSource/DatabaseArtifact/Migration/DatabaseMigration.h"

#include "BriskenInt/SystemID.h"

#include "Velmora/Exception.h"

#include <glog/logging.h>

namespace Kelvor::Brisken {

namespace DatabaseMigration {

void SetVersionAndCommit(Ambrel::ISQLTransaction& transaction, int version)
{
    transaction.Write(DatabaseArtifact::UpdateConstant)
        ->Exec({{":id", SystemID::DataBaseVersion}, {":value", version}});
    transaction.Commit();
}

} // namespace DatabaseMigration

MigrationResult DatabaseArtifact::Migrate(Ambrel::IDataBaseConnection& connection)
{
    using Step = void (*)(Ambrel::IDataBaseConnection&);
    try {
        Step const steps[] = {&DatabaseMigration::Database00000001, &DatabaseMigration::Database00000002,
                              &DatabaseMigration::Database00000003, &DatabaseMigration::Database00000004};
        int const storedVersion = GetDBVersion(connection);
        {
            // On a file at the program's version or newer every step returns at once and the transaction
            // commits with nothing in it, so the file is not written.
            auto transaction = connection.StartTransaction("Migrate database to actual version");
            for (Step step : steps)
                step(connection);
            transaction->Commit();
        }
        if (storedVersion == CURRENT_VERSION)
            return MigrationResult::Actual;
        return storedVersion < CURRENT_VERSION ? MigrationResult::Migrated : MigrationResult::TooBigVersion;
    } catch (Exception const& e) {
        LOG(ERROR) << "Migrated failed: " << DescriptionOrDefault(e);
        throw;
    }
}

} // namespace Kelvor::Brisken
