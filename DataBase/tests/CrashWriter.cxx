// Child process of the crash test: commits numbered transactions into a database file and reports
// each on stdout, then opens one more write transaction and waits inside it to be killed. A third
// argument "log" writes through a write-ahead log, as the catalogue does.
#include "DataBase/SQLiteConnection.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace Kelvor;
using namespace Kelvor::Ambrel;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    int const committed = std::atoi(argv[2]);
    Sharing const sharing = argc > 3 && std::string(argv[3]) == "log" ? Sharing::GuiReadsApart : Sharing::Single;
    auto connection =
        SQLiteConnection::Create(ioPath(argv[1]), "CrashWriter", SQLiteConnection::SQLiteCreatorDefault, {}, sharing);
    for (int i = 0; i < committed; ++i) {
        auto transaction = connection->StartTransaction("commit one");
        auto writer = transaction->Write("INSERT INTO item(n, payload) VALUES(:n, :payload)");
        writer->Exec({{":n", i}, {":payload", QString(2000, QChar('a' + i % 26))}});
        writer.reset();
        transaction->Commit();
        std::printf("committed %d\n", i);
        std::fflush(stdout);
    }
    auto open = connection->StartTransaction("never committed");
    auto writer = open->Write("INSERT INTO item(n, payload) VALUES(:n, :payload)");
    for (int i = 0; i < 5000; ++i)
        writer->Exec({{":n", -1 - i}, {":payload", QString(2000, QChar('z'))}});
    std::printf("in transaction\n");
    std::fflush(stdout);
    for (;;)
        QThread::sleep(1);
}
