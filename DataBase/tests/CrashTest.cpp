#include "DataBaseFixture.h"

#include <QProcess>

namespace Kelvor::Ambrel::Test {

// A writer killed with SIGKILL inside a large write transaction leaves a file that opens, passes
// the integrity check and holds exactly the transactions that committed before the kill.
TEST_F(DataBaseTest, KilledWriterLosesNothingCommitted)
{
    QString const file = m_dir.File("crash.db");
    {
        auto connection = Open("crash.db");
        RunSql(*connection, "CREATE TABLE item(n INTEGER, payload TEXT)");
    }
    constexpr int COMMITTED = 25;
    QProcess writer;
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    writer.start(DATABASE_CRASH_WRITER, {file, QString::number(COMMITTED)});
    ASSERT_TRUE(writer.waitForStarted(10000));
    QByteArray output;
    while (!output.contains("in transaction") && writer.waitForReadyRead(30000))
        output += writer.readAllStandardOutput();
    ASSERT_TRUE(output.contains("in transaction")) << output.toStdString();
    writer.kill();
    ASSERT_TRUE(writer.waitForFinished(10000));
    EXPECT_EQ(writer.exitStatus(), QProcess::CrashExit);

    auto connection = Open("crash.db", SQLiteConnection::SQLiteCreatorDefault);
    EXPECT_EQ(Scalar(*connection, "PRAGMA integrity_check").toString(), "ok");
    EXPECT_EQ(Scalar(*connection, "SELECT count(*) FROM item").toInt(), COMMITTED);
    EXPECT_EQ(Scalar(*connection, "SELECT count(*) FROM item WHERE n < 0").toInt(), 0);
    EXPECT_EQ(Scalar(*connection, "SELECT sum(n) FROM item").toInt(), COMMITTED * (COMMITTED - 1) / 2);
}

} // namespace Kelvor::Ambrel::Test
