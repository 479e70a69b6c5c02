#include "BriskenUI/Engine/Application/CatalogueOpenException.h"
#include "BriskenUI/Engine/Application/StartPrepare.h"

#include "DataBase/ISQLReader.h"

#include "Oskelt/AlertBox.h"

#include "TestSupport/TempDir.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QtEndian>

#include <sqlite3.h>

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Test {
namespace {

constexpr int PHOTOS = 2000;
QString const PHOTO_ROWS = QStringLiteral("SELECT count(*) FROM data WHERE path LIKE '%/many%'");

// When the import is killed: at the first write of the catalogue's log after `commits` × 10 notices of
// its writes (so inside a commit: the log is written only by commits), or `afterMs` after the import
// began.
struct KillMoment {
    int commits;
    int afterMs;
};

// The kill moments of a run: a few by default, more when BRISKEN_IMPORT_KILLS asks for more.
std::vector<KillMoment> Moments()
{
    std::vector<KillMoment> moments{{0, 0}, {4, 0}, {11, 0}, {0, 2500}};
    int const wanted = qEnvironmentVariableIntValue("BRISKEN_IMPORT_KILLS");
    for (int i = static_cast<int>(moments.size()); i < wanted; ++i)
        moments.push_back(i % 4 == 3 ? KillMoment{0, 150 * i} : KillMoment{i % 23, 0});
    return moments;
}

int Count(QString const& file, QString const& statement)
{
    sqlite3* db = nullptr;
    int count = -1;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, statement.toUtf8().constData(), -1, &query, nullptr) == SQLITE_OK &&
            sqlite3_step(query) == SQLITE_ROW)
            count = sqlite3_column_int(query, 0);
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return count;
}

// The file is shorter than its header says: what a kill inside a commit that grows the file leaves.
bool ShorterThanItsHeader(QString const& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray const header = file.read(100);
    if (header.size() < 100)
        return false;
    auto const* at = reinterpret_cast<uchar const*>(header.constData());
    qint64 const pageSize = qFromBigEndian<quint16>(at + 16);
    return file.size() < qFromBigEndian<quint32>(at + 28) * pageSize;
}

// A journal whose rollback the engine would play: one that begins with its header.
bool Hot(QString const& journal)
{
    QFile file(journal);
    return file.open(QIODevice::ReadOnly) && file.read(1) != QByteArray(1, '\0') && file.size() > 0;
}

QVariant Scalar(Ambrel::IDataBaseConnection& connection, QString const& statement)
{
    auto reader = connection.Read(statement, true);
    reader->Exec({});
    return reader->Next() ? reader->Value(0) : QVariant();
}

class ImportKillTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        Util::AlertBox::SetAnswerProvider({});
        qunsetenv("BRISKEN_DATA_DIR");
        qunsetenv("BRISKEN_RESOURCES_DIR");
    }

    // Runs the driven program's import of PHOTOS photos into a new data folder and kills it with SIGKILL at
    // the moment; false when the import ended first.
    bool ImportAndKill(KillMoment const& moment, QString const& data, QString const& photos)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("BRISKEN_DATA_DIR", data);
        env.insert("BRISKEN_CONFIG_DIR", m_dir.File("config"));
        env.insert("XDG_RUNTIME_DIR", m_dir.File("runtime"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("GLOG_minloglevel", "2");
        env.remove("BRISKEN_SCREENSHOT_DIR");
        QDir().mkpath(m_dir.File("runtime"));
        QFile::setPermissions(m_dir.File("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcess driver;
        driver.setProcessEnvironment(env);
        driver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        driver.start(QStringLiteral(BRISKEN_DRIVER_PATH), {"close-in-import", photos, QString::number(PHOTOS)});
        EXPECT_TRUE(driver.waitForStarted(10000));
        QByteArray output;
        QDeadlineTimer const deadline(120000);
        while (!output.contains("IMPORTING") && driver.state() == QProcess::Running && !deadline.hasExpired()) {
            driver.waitForReadyRead(200);
            output += driver.readAllStandardOutput();
        }
        EXPECT_TRUE(output.contains("IMPORTING")) << output.toStdString();
        // A commit appends the part's pages to the log; the notices of its writes are counted.
        constexpr int WRITES_A_COMMIT = 10;
        int const watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        inotify_add_watch(watch, QFile::encodeName(data).constData(), IN_MODIFY);
        QDeadlineTimer const late(moment.afterMs > 0 ? moment.afterMs : 120000);
        int writes = 0;
        bool inCommit = false;
        while (driver.state() == QProcess::Running && !late.hasExpired() && !inCommit) {
            pollfd wait{watch, POLLIN, 0};
            if (poll(&wait, 1, 20) <= 0)
                continue;
            alignas(inotify_event) char events[4096];
            ssize_t const got = read(watch, events, sizeof events);
            for (ssize_t at = 0; at < got && !inCommit;) {
                auto const* event = reinterpret_cast<inotify_event const*>(events + at);
                QByteArray const name = event->len > 0 ? QByteArray(event->name) : QByteArray();
                if ((event->mask & IN_MODIFY) != 0 && name == "Brisken.db-wal")
                    inCommit = moment.afterMs == 0 && ++writes > moment.commits * WRITES_A_COMMIT;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        bool const running = driver.state() == QProcess::Running;
        if (running)
            ::kill(static_cast<pid_t>(driver.processId()), SIGKILL);
        close(watch);
        driver.waitForFinished(10000);
        return running;
    }

    TestSupport::TempDir m_dir;
};

// The driven program is killed with SIGKILL at many moments of an import of 2000 photos, inside the
// commits of its parts and between them. Every start afterwards opens the catalogue, and it holds every
// photo that the engine's own recovery of the file keeps: a commit cut short is dropped, not refused.
TEST_F(ImportKillTest, EveryStartAfterAKilledImportOpensTheCatalogueWithEveryCommittedPhoto)
{
    QString const photos = m_dir.File("photos");
    qputenv("BRISKEN_RESOURCES_DIR", QFileInfo(QStringLiteral(BRISKEN_PROGRAM_PATH)).absolutePath().toUtf8());
    std::vector<QString> texts;
    Util::AlertBox::SetAnswerProvider([&](Util::AlertBox const& box) {
        texts.push_back(box.GetText());
        return QMessageBox::Close;
    });
    int kills = 0, starts = 0, journals = 0, hot = 0, cutShort = 0, logs = 0;
    std::vector<KillMoment> const moments = Moments();
    for (std::size_t k = 0; k < moments.size(); ++k) {
        QString const data = m_dir.File(QString("data%1").arg(k));
        QDir().mkpath(data);
        bool const killed = ImportAndKill(moments[k], data, photos);
        kills += killed ? 1 : 0;
        QString const catalogue = QDir(data).filePath("Brisken.db");
        ASSERT_TRUE(QFile::exists(catalogue));
        bool const journal = QFile::exists(catalogue + "-journal");
        journals += journal ? 1 : 0;
        hot += Hot(catalogue + "-journal") ? 1 : 0;
        cutShort += journal && ShorterThanItsHeader(catalogue) ? 1 : 0;
        bool const log = QFileInfo(catalogue + "-wal").size() > 0;
        logs += log ? 1 : 0;
        // What the engine itself recovers, from a copy of the file and its journal or log.
        QString const copy = m_dir.File(QString("copy%1/Brisken.db").arg(k));
        QDir().mkpath(QFileInfo(copy).absolutePath());
        ASSERT_TRUE(QFile::copy(catalogue, copy));
        if (journal) {
            ASSERT_TRUE(QFile::copy(catalogue + "-journal", copy + "-journal"));
        }
        if (log) {
            ASSERT_TRUE(QFile::copy(catalogue + "-wal", copy + "-wal"));
        }
        int const committed = Count(copy, PHOTO_ROWS);
        ASSERT_GE(committed, 0);
        std::printf("[ MEASURE  ] kill %zu: %s, %d photos committed%s%s%s\n", k, killed ? "killed" : "ended first",
                    committed, log ? ", a log" : "",
                    journal ? (Hot(catalogue + "-journal") ? ", hot journal" : ", journal not hot") : "",
                    journal && ShorterThanItsHeader(catalogue) ? ", file cut short" : "");

        qputenv("BRISKEN_DATA_DIR", data.toUtf8());
        for (int start = 0; start < 2; ++start) {
            ++starts;
            try {
                auto connection = CreateDBConnection();
                EXPECT_EQ(Scalar(*connection, PHOTO_ROWS).toInt(), committed) << "kill " << k;
                EXPECT_EQ(Scalar(*connection, "PRAGMA integrity_check").toString(), "ok") << "kill " << k;
                if (!killed) {
                    EXPECT_EQ(committed, PHOTOS);
                }
            } catch (CatalogueOpenException const& e) {
                ADD_FAILURE() << "start " << start << " after kill " << k << " (moment " << moments[k].commits << ", "
                              << moments[k].afterMs << " ms) refused the catalogue: " << GetDescription(e);
            }
            QCoreApplication::sendPostedEvents();
        }
        // A journal that was never hot (the kill came before its header was written) may stay until the
        // next write; a hot one is gone.
        EXPECT_FALSE(Hot(catalogue + "-journal")) << "kill " << k;
    }
    EXPECT_TRUE(texts.empty()) << texts.front().toStdString();
    std::printf("[ MEASURE  ] %d kills of an import of %d photos (%d with a log, %d with a journal, %d of them hot, "
                "%d cut short), %d starts\n",
                kills, PHOTOS, logs, journals, hot, cutShort, starts);
}

} // namespace
} // namespace Kelvor::Brisken::Test
