#include "DataBaseFixture.h"

#include "DataBase/InterruptedWrite.h"

#include <QFileInfo>
#include <QProcess>

namespace Kelvor::Ambrel::Test {

class CrashTest : public DataBaseTest, public ::testing::WithParamInterface<Sharing> {};

// A writer killed with SIGKILL inside a large write transaction leaves a file that opens, passes
// the integrity check and holds exactly the transactions that committed before the kill; with a
// write-ahead log, the recovery before the start's checks brings them into the file itself.
TEST_P(CrashTest, KilledWriterLosesNothingCommitted)
{
    QString const file = m_dir.File("crash.db");
    bool const logged = GetParam() == Sharing::GuiReadsApart;
    {
        auto connection = Open("crash.db", NoCreator, {}, GetParam());
        RunSql(*connection, "CREATE TABLE item(n INTEGER, payload TEXT)");
    }
    constexpr int COMMITTED = 25;
    QProcess writer;
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{file, QString::number(COMMITTED)};
    if (logged)
        arguments << "log";
    writer.start(DATABASE_CRASH_WRITER, arguments);
    ASSERT_TRUE(writer.waitForStarted(10000));
    QByteArray output;
    while (!output.contains("in transaction") && writer.waitForReadyRead(30000))
        output += writer.readAllStandardOutput();
    ASSERT_TRUE(output.contains("in transaction")) << output.toStdString();
    writer.kill();
    ASSERT_TRUE(writer.waitForFinished(10000));
    EXPECT_EQ(writer.exitStatus(), QProcess::CrashExit);

    if (logged) {
        ASSERT_TRUE(QFileInfo::exists(file + "-wal"));
        EXPECT_EQ(RecoverInterruptedWrite(FromQString(file)).outcome, Recovery::Outcome::Recovered);
        EXPECT_FALSE(QFileInfo::exists(file + "-wal"));
    }
    auto connection = Open("crash.db", SQLiteConnection::SQLiteCreatorDefault, {}, GetParam());
    EXPECT_EQ(Scalar(*connection, "PRAGMA integrity_check").toString(), "ok");
    EXPECT_EQ(Scalar(*connection, "SELECT count(*) FROM item").toInt(), COMMITTED);
    EXPECT_EQ(Scalar(*connection, "SELECT count(*) FROM item WHERE n < 0").toInt(), 0);
    EXPECT_EQ(Scalar(*connection, "SELECT sum(n) FROM item").toInt(), COMMITTED * (COMMITTED - 1) / 2);
}

INSTANTIATE_TEST_SUITE_P(BothSharings, CrashTest, ::testing::Values(Sharing::Single, Sharing::GuiReadsApart),
                         [](auto const& info) {
                             return std::string(info.param == Sharing::Single ? "OneConnection" : "WriteAheadLog");
                         });

} // namespace Kelvor::Ambrel::Test
