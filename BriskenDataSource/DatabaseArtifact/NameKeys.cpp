#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"

#include "DataBase/IDataBaseConnection.h"

#include <glog/logging.h>

#include <QStringList>

#include <exception>

namespace Kelvor::Brisken {

namespace {

// lower(char(214)) is "ö" on a connection of this program and "Ö" on one with SQLite's own, ASCII-only
// lower(): a name written there gets a search key only that far lowered, so its item is kept to be
// lowered again at the next open. Built-in SQL only, so that any SQLite program can write the catalogue.
QString const WITHOUT_UNICODE_LOWER = QStringLiteral("lower(char(214)) = char(214)");

QStringList const TRIGGERS = {"name_key_on_add_item", "name_key_on_rename_item"};

QString KeepTrigger(QString const& name, QString const& when)
{
    return "CREATE TRIGGER IF NOT EXISTS " + name + " " + when + " ON data FOR EACH ROW WHEN " + WITHOUT_UNICODE_LOWER +
           " BEGIN INSERT OR IGNORE INTO name_key_queue(id) VALUES (NEW.id); END";
}

bool NameKeysComplete(Ambrel::IDataBaseConnection& connection)
{
    auto reader = connection.Read("SELECT count(*) FROM sqlite_master WHERE name IN ('name_key_queue', '" +
                                      TRIGGERS.join("', '") + "')",
                                  true);
    reader->Exec({});
    return reader->Next() && reader->Value(0).toInt() == TRIGGERS.size() + 1;
}

bool NamesToLower(Ambrel::IDataBaseConnection& connection)
{
    auto reader = connection.Read(QStringLiteral("SELECT EXISTS (SELECT 1 FROM name_key_queue)"), true);
    reader->Exec({});
    return reader->Next() && reader->Value(0).toInt() != 0;
}

void MakeTableAndTriggers(Ambrel::IDataBaseConnection& connection)
{
    auto transaction = connection.StartTransaction("make name keys");
    transaction->Write("CREATE TABLE IF NOT EXISTS name_key_queue (id varchar(36) PRIMARY KEY NOT NULL)")->Exec({});
    transaction->Write(KeepTrigger(TRIGGERS[0], "AFTER INSERT"))->Exec({});
    transaction->Write(KeepTrigger(TRIGGERS[1], "AFTER UPDATE OF name"))->Exec({});
    transaction->Commit();
}

void LowerNamesWrittenElsewhere(Ambrel::IDataBaseConnection& connection)
{
    if (!NamesToLower(connection))
        return;
    auto transaction = connection.StartTransaction("lower names written elsewhere");
    transaction
        ->Write("UPDATE data SET name_lower = lower(name) WHERE id IN (SELECT id FROM name_key_queue) AND "
                "name_lower IS NOT lower(name)")
        ->Exec({});
    transaction->Write("DELETE FROM name_key_queue")->Exec({});
    transaction->Commit();
}

} // namespace

bool DatabaseArtifact::NameKeysPending(Ambrel::IDataBaseConnection& connection)
{
    return !NameKeysComplete(connection) || NamesToLower(connection);
}

void DatabaseArtifact::MakeNameKeys(Ambrel::IDataBaseConnection& connection)
{
    if (!NameKeysComplete(connection))
        MakeTableAndTriggers(connection);
    LowerNamesWrittenElsewhere(connection);
}

void DatabaseArtifact::EnsureNameKeys(Ambrel::IDataBaseConnection& connection)
{
    // Looked up first: a write at the start, even one that changes nothing, waits for the catalogue's check.
    try {
        if (NameKeysPending(connection))
            MakeNameKeys(connection);
    } catch (std::exception const& e) {
        // A catalogue that cannot be written now still opens; the names wait for the next open.
        LOG(WARNING) << "The search keys of names written by another program could not be made: " << e.what();
    }
}

} // namespace Kelvor::Brisken
