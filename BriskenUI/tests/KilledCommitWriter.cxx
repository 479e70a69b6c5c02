// Child process of the killed-commit test: adds photos to a catalogue with SQLite alone, commits some,
// then adds more in one transaction and stops inside that commit, at the first write that grows the
// file, until it is killed. The journal beside the file is then the engine's own, and hot.
#include "WriteWatchVfs.h"

#include <sqlite3.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool g_armed = false;

void Exec(sqlite3* db, std::string const& statement)
{
    char* error = nullptr;
    if (sqlite3_exec(db, statement.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", statement.c_str(), error ? error : "");
        std::exit(3);
    }
}

// Photos named `prefix`0 … in one transaction; `armed` stops the commit at its first growing write.
void AddPhotos(sqlite3* db, std::string const& allPhotos, char const* prefix, int count, bool armed)
{
    Exec(db, "BEGIN IMMEDIATE");
    for (int i = 0; i < count; ++i) {
        std::string const id = prefix + std::to_string(i);
        std::string const name = id + ".jpg";
        Exec(db, "INSERT INTO data (id, name, name_lower, type, path, date_time, file_size) VALUES ('" + id + "', '" +
                     name + "', '" + name + "', 0, '/photos/" + name + "', '2021-03-04 05:06:07', 1000)");
        Exec(db, "INSERT INTO child (id, child, num) VALUES ('" + allPhotos + "', '" + id + "', " + std::to_string(i) +
                     ")");
    }
    g_armed = armed;
    Exec(db, "COMMIT");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5)
        return 2;
    using Kelvor::Brisken::Test::WriteWatchVfs;
    WriteWatchVfs::Install("stop-in-commit", false,
                           [](sqlite3_file* real, bool main, int amount, sqlite3_int64 offset) {
                               if (g_armed && main && WriteWatchVfs::Growth(real, amount, offset) > 0) {
                                   std::printf("in commit\n");
                                   std::fflush(stdout);
                                   for (;;)
                                       pause();
                               }
                               return SQLITE_OK;
                           });
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, "stop-in-commit") != SQLITE_OK)
        return 4;
    sqlite3_busy_timeout(db, 20000);
    std::string const allPhotos = argv[2];
    AddPhotos(db, allPhotos, "kept", std::atoi(argv[3]), false);
    std::printf("committed\n");
    std::fflush(stdout);
    AddPhotos(db, allPhotos, "lost", std::atoi(argv[4]), true);
    std::printf("commit ended\n");
    return 1;
}
