#include "DataBase/InterruptedWrite.h"

#include <QFileInfo>

#include <sqlite3.h>

namespace Kelvor::Ambrel {
namespace {

// How long the recovery waits for another connection's lock before it leaves the file to that one.
constexpr int BUSY_WAIT_MS = 2000;

bool HasJournalOrLog(QString const& file)
{
    for (char const* suffix : {"-journal", "-wal"})
        if (QFileInfo::exists(file + suffix))
            return true;
    return false;
}

} // namespace

Recovery RecoverInterruptedWrite(ioPath const& path)
{
    Recovery recovery;
    if (!HasJournalOrLog(path.toQString()))
        return recovery;
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(path.utf8string().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (code == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, BUSY_WAIT_MS);
        // The first read of the schema takes the shared lock, which rolls a hot journal back first.
        code = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    int const primary = code & 0xff;
    if (code == SQLITE_OK)
        recovery.outcome = Recovery::Outcome::Recovered;
    else if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        recovery.outcome = Recovery::Outcome::Busy;
    else {
        recovery.outcome = Recovery::Outcome::Failed;
        recovery.error = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    }
    // The last connection's close writes a write-ahead log into the file and removes it.
    sqlite3_close(db);
    return recovery;
}

} // namespace Kelvor::Ambrel
