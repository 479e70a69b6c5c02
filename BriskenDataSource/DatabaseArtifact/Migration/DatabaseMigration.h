#pragma once

#include "DataBase/IDataBaseConnection.h"

#include <QString>

namespace Kelvor::Brisken::DatabaseMigration {

// The migration steps. Step N works only when the stored version is below N, in a nested
// transaction "Database" + N in eight digits, and writes N into the version row.
void Database00000001(Ambrel::IDataBaseConnection& connection);
void Database00000002(Ambrel::IDataBaseConnection& connection);
void Database00000003(Ambrel::IDataBaseConnection& connection);
void Database00000004(Ambrel::IDataBaseConnection& connection);
// Not run by the migration runner: the current version stays 4.
void Database00000005(Ambrel::IDataBaseConnection& connection);

// Fills name_tr and name_tr_synonym from the vocabulary resource ":/BriskenUtil/configs/<name>.json";
// with a parent id it also creates one tag item per entry under that parent. Used by step 3.
void TagsLocalize(Ambrel::IDataBaseConnection& connection, Ambrel::ISQLTransaction& transaction,
                  QString const& resourceName, QString const& parentId);

// Writes the step's number into the version row and commits the step's transaction.
void SetVersionAndCommit(Ambrel::ISQLTransaction& transaction, int version);

} // namespace Kelvor::Brisken::DatabaseMigration
