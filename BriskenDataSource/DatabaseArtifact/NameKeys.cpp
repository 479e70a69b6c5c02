#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"

#include "DataBase/IDataBaseConnection.h"
#include "DataBase/SQLiteConnection.h"

#include <glog/logging.h>

#include <QCoreApplication>
#include <QStringList>
#include <QThreadPool>

#include <exception>

namespace Kelvor::Brisken {

namespace {

// lower(char(214)) is "ö" on a connection of this program and "Ö" on one with SQLite's own, ASCII-only
// lower(): a name written there gets a search key only that far lowered, so its item is kept to be
// lowered again at the next open. Built-in SQL only, so that any SQLite program can write the catalogue.
QString const WITHOUT_UNICODE_LOWER = QStringLiteral("lower(char(214)) = char(214)");

QStringList const TRIGGERS = {"name_key_on_add_item", "name_key_on_rename_item"};

// Tries of the later write of the name keys, each waiting for the write lock as long as any write does.
constexpr int MAKE_ATTEMPTS = 4;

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

void MakeNameKeys(Ambrel::IDataBaseConnection& connection)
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

void WarnNotMade(std::exception const& e)
{
    // A catalogue that cannot be written now still opens; the names wait for the next open.
    LOG(WARNING) << "The search keys of names written by another program could not be made: " << e.what();
}

// A catalogue that existed before the open is checked beside it, and its writes wait for the check.
bool HoldsCommits(Ambrel::IDataBaseConnection const& connection)
{
    auto const* sqlite = dynamic_cast<Ambrel::SQLiteConnection const*>(&connection);
    return sqlite && sqlite->HoldsCommits();
}

// The connection is let go on the thread that made it, which owns its timer and its Qt handle.
void ReleaseOnTheGuiThread(SP<Ambrel::IDataBaseConnection> connection)
{
    auto* const application = QCoreApplication::instance();
    if (!application)
        return;
    QMetaObject::invokeMethod(
        application, [kept = std::move(connection)] { (void)kept; }, Qt::QueuedConnection);
}

// A catalogue made before the name keys gets them on a thread of its own: their write waits for the
// catalogue's integrity check, and the first screen must not. Off the GUI thread the write takes the
// connection only once the check has ended, so the screens' reads go on meanwhile.
void MakeNameKeysLater(Ambrel::IDataBaseConnection& connection)
{
    SP<Ambrel::IDataBaseConnection> kept(&connection);
    QThreadPool::globalInstance()->start([kept]() mutable {
        // Each try waits for the catalogue's write lock as any write does; another program that holds it
        // past that wait gets a few more, and then the names wait for the next open.
        for (int attempt = 1; attempt <= MAKE_ATTEMPTS; ++attempt) {
            try {
                MakeNameKeys(*kept);
                LowerNamesWrittenElsewhere(*kept);
                LOG(INFO) << "Name keys made";
                break;
            } catch (std::exception const& e) {
                if (attempt == MAKE_ATTEMPTS)
                    WarnNotMade(e);
            }
        }
        ReleaseOnTheGuiThread(std::move(kept));
    });
}

} // namespace

void DatabaseArtifact::EnsureNameKeys(Ambrel::IDataBaseConnection& connection)
{
    // Looked up first: a write at the start, even one that changes nothing, waits for the catalogue's check.
    try {
        if (!NameKeysComplete(connection) && HoldsCommits(connection)) {
            MakeNameKeysLater(connection);
            return;
        }
        if (!NameKeysComplete(connection))
            MakeNameKeys(connection);
        LowerNamesWrittenElsewhere(connection);
    } catch (std::exception const& e) {
        WarnNotMade(e);
    }
}

} // namespace Kelvor::Brisken
