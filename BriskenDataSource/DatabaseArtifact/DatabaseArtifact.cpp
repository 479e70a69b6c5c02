/*
 * Reads the schema version, runs parameterized statements, lists the clean-up SQL for start and
 * exit, and supplies the functions that create new catalogue and geo files. The clean-up lists and
 * creators are only handed out here: the SQL runs when the caller executes it or calls the creator
 * with a connection. Each creator does all its writes in one transaction and commits last; a
 * failure before that is logged and thrown on.
 */
#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"

#include "BriskenInt/SystemID.h"

#include "Velmora/Exception.h"

#include <glog/logging.h>

namespace Kelvor::Brisken {

// The version is stored as text: "4" gives 4, while text that is no whole number, such as "4x",
// gives 0. Only a missing row throws.
int DatabaseArtifact::GetDBVersion(Ambrel::IDataBaseConnection& connection)
{
    auto reader = connection.Read(SelectConstant, true);
    reader->Exec({{":id", SystemID::DataBaseVersion}});
    if (!reader->Next())
        VELMORA_THROW(Core::CoreException, "Cannot read current database version");
    bool number = false;
    int const version = reader->Value(reader->IndexOf("VAL", true)).toString().toInt(&number, 10);
    return number ? version : 0;
}

// Committing is left to the caller, so several calls can share one transaction. An empty list
// prepares the statement but runs nothing.
void DatabaseArtifact::Execute(QString const& statement, std::vector<Ambrel::QueryParameters> const& parameterSets,
                               Ambrel::ISQLTransaction& transaction)
{
    auto writer = transaction.Write(statement);
    for (auto const& parameters : parameterSets)
        writer->Exec(parameters);
}

QString DatabaseArtifact::PlatformPathLower(QString const& expression)
{
    return expression;
}

DatabaseArtifact::CleanupSteps DatabaseArtifact::GetCleanupOnExitQuery()
{
    // Each pair is a label and its statement. The 42 in the first has no meaning, as EXISTS only
    // asks whether a row is found. The last one joins deleted items to their attribute 3 and keeps
    // those without one, so a time already stored is not overwritten: a deleted item 7 without it
    // gets one row now and none at the next exit.
    return {
        {"Orphan preview cache",
         "DELETE FROM preview_cache WHERE NOT EXISTS( SELECT 42 FROM data d WHERE d.path = preview_cache.path )"},
        {"Visited new albums", "DELETE FROM data_attr WHERE id_attr = 0"},
        {"Fix delete time",
         "insert into data_attr (id_data, id_attr, value) select d.id, 3, datetime('now', 'localtime') from data d "
         "left join data_attr a on a.id_data = d.id and a.id_attr = 3 where d.is_deleted = 1 and a.id_data is null"},
    };
}

DatabaseArtifact::CleanupSteps DatabaseArtifact::GetCleanupOnStartQuery()
{
    return {{"Delete attributes for deleted data", "DELETE FROM data_attr WHERE id_attr = 5"}};
}

// Its condition must stay the same as the DELETE's in GetCleanupOnStartQuery; if they differ, the
// clean-up may be skipped when needed or run for nothing.
QString const DatabaseArtifact::SelectCleanupOnStartNeeded =
    QStringLiteral("SELECT EXISTS (SELECT 1 FROM data_attr WHERE id_attr = 5)");

namespace {

// Call this only from inside a catch block: the bare throw picks up the exception being handled,
// and without one it ends the program through std::terminate.
void LogAndRethrow(char const* prefix)
{
    try {
        throw;
    } catch (Exception const& e) {
        LOG(ERROR) << prefix << DescriptionOrDefault(e);
        // Throws the same object on; "throw e" would copy it as a plain Exception and lose its
        // derived type.
        throw;
    }
}

} // namespace

DatabaseArtifact::Creator DatabaseArtifact::CreateBriskenDatabase()
{
    return [](Ambrel::IDataBaseConnection& connection) {
        try {
            auto transaction = connection.StartTransaction("Create database");
            transaction->Write("CREATE TABLE constant (name varchar(100) primary key, value varchar(100))")->Exec({});
            // A new catalogue starts at version 0 with nothing but the constant table. That is
            // below CURRENT_VERSION (4), so Migrate still has steps 1 to 4 to run on it.
            transaction->Write(UpdateConstant)->Exec({{":id", SystemID::DataBaseVersion}, {":value", 0}});
            transaction->Commit();
        } catch (Exception const&) {
            LogAndRethrow("Data upload failed: ");
        }
    };
}

DatabaseArtifact::Creator DatabaseArtifact::CreateGeoDatabase()
{
    return [](Ambrel::IDataBaseConnection& connection) {
        // Place and Locale come before Translation, whose foreign keys refer to them. A country is
        // itself a row of Place, which is why that table refers to itself. The double key of
        // Translation allows one description per place and locale.
        QString const statements[] = {
            "CREATE TABLE Place(id BIGINT PRIMARY KEY, name TEXT, latitude DOUBLE, longitude DOUBLE, country BIGINT, "
            "sector INT, population INT, FOREIGN KEY(country) REFERENCES Place(id))",
            "CREATE TABLE Locale (id INT PRIMARY KEY, locale TEXT)",
            "CREATE TABLE Translation (placeId BIGINT, localeId INT, description TEXT, PRIMARY KEY(placeId, localeId), "
            "FOREIGN KEY(placeId) REFERENCES Place(id), FOREIGN KEY(localeId) REFERENCES Locale(id))",
        };
        try {
            auto transaction = connection.StartTransaction("Create database");
            for (QString const& statement : statements)
                transaction->Write(statement)->Exec({});
            // Reached only when all the tables were made, so a failing statement does not leave a
            // committed file with some of them.
            transaction->Commit();
        } catch (Exception const&) {
            LogAndRethrow("CreateGeoDatabase failed: ");
        }
    };
}

} // namespace Kelvor::Brisken
