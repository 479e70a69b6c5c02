/*
 * Supplies the SQL that records which demo names have been shown, lists them and clears them. The
 * insert binds :name and skips a row that would break a uniqueness constraint, so it raises no
 * error then.
 */
#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifactApplicationSettings.h"

namespace Kelvor::Brisken {

QString const DatabaseArtifactApplicationSettings::InsertToShownDemoTable =
    QStringLiteral("INSERT OR IGNORE INTO shown_demo_names (name) VALUES (:name)");
QString const DatabaseArtifactApplicationSettings::SelectAllFromShownDemoTable =
    QStringLiteral("SELECT p.name AS NAME FROM shown_demo_names p");
QString const DatabaseArtifactApplicationSettings::RemoveAllFromShownDemoTable =
    QStringLiteral("DELETE FROM shown_demo_names");

} // namespace Kelvor::Brisken
