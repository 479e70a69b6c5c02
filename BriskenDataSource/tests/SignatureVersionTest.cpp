#include "FeatureSourcesFixture.h"

#include "TestSupport/SqlStatements.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

namespace Kelvor::Brisken::Test {
namespace {

constexpr int PHOTOS = 24000;
constexpr int PER_GROUP = 4;
QString const VERSION = QStringLiteral("image_signature.yml 2");
// The environment variable that makes a run of the kill test the child that it kills.
char const* const CHILD_CATALOGUE = "BRISKEN_REGROUP_CHILD_CATALOGUE";
// The parts the child writes before it stops and waits to be killed.
constexpr int CHILD_PARTS = 6;

// A catalogue whose photos were all grouped, four to a group, by a signature of an earlier version that
// it does not name, and whose queue is empty.
class SignatureVersionTest : public FeatureSourcesFixture {
protected:
    void SetUp() override
    {
        FeatureSourcesFixture::SetUp();
        if (qEnvironmentVariableIsSet(CHILD_CATALOGUE))
            return;
        auto transaction = connection->StartTransaction("test: groups of an earlier signature");
        auto const run = [&transaction](QString const& statement) { transaction->Write(statement)->Exec({}); };
        run(QString("INSERT INTO data (id, name, name_lower, type, path, date_time, file_size) WITH RECURSIVE n(i) AS "
                    "(SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) SELECT printf('p%06d', i), "
                    "printf('IMG_%06d.jpg', i), printf('img_%06d.jpg', i), 0, printf('/photos/IMG_%06d.jpg', i), "
                    "'2021-03-04 05:06:07', 10 FROM n")
                .arg(PHOTOS));
        for (auto const& statement : TestSupport::GroupedUnderAnEarlierSignature(PHOTOS, PER_GROUP))
            run(statement);
        transaction->Commit();
        ASSERT_EQ(Rows("SELECT count(*) FROM l_similar_photo_cluster"), PHOTOS);
    }

    QString KeptVersion()
    {
        QStringList const kept =
            Column(*connection, "SELECT value FROM constant WHERE name = 'similar_signature_version'");
        return kept.isEmpty() ? QString() : kept.front();
    }

    // Photos that are linked and queued, or neither: a photo leaves its group only queued again.
    int LinkedAsQueued()
    {
        return Rows("SELECT count(*) FROM data d WHERE d.id LIKE 'p%' AND EXISTS (SELECT 42 FROM "
                    "l_similar_photo_cluster l WHERE l.id_data = d.id) = EXISTS (SELECT 42 FROM process_queue q WHERE "
                    "q.id = d.id AND q.value & 10 = 10)");
    }

    void ExpectRegrouped()
    {
        EXPECT_EQ(KeptVersion(), VERSION);
        EXPECT_EQ(Rows("SELECT count(*) FROM l_similar_photo_cluster"), 0);
        EXPECT_EQ(Rows("SELECT count(*) FROM similar_photo_cluster"), 0);
        EXPECT_EQ(Rows("SELECT count(*) FROM process_queue WHERE value & 10 = 10 AND id LIKE 'p%'"), PHOTOS);
    }

    // The kill test's child: regroups the catalogue it is given and stops between two parts, where it
    // waits to be killed.
    void RegroupUntilKilled()
    {
        auto catalogue =
            Ambrel::SQLiteConnection::Create(FromQString(qEnvironmentVariable(CHILD_CATALOGUE)), UniqueConnectionName(),
                                             DatabaseArtifact::CreateBriskenDatabase(),
                                             {{FromQString(GeoPath()), "geo"}, {ioPath(":memory:"), "tmp"}});
        auto childSource = MetaDataSource::Create(catalogue, handler);
        int parts = 0;
        childSource->KeepSignatureVersion(VERSION, [&] {
            if (++parts <= CHILD_PARTS)
                return false;
            std::printf("regrouping in parts\n");
            std::fflush(stdout);
            for (;;)
                pause();
        });
        ADD_FAILURE() << "the child was not killed";
    }
};

// The groups are dropped in short parts while another thread reads the catalogue: a read waits for one
// part at most, every photo is queued again for its vector, and the version is kept last. A second
// call finds it kept and writes nothing.
TEST_F(SignatureVersionTest, TheGroupsOfAnotherSignatureGoInShortPartsAndEveryPhotoIsQueuedAgain)
{
    std::atomic<int> parts{0};
    std::atomic<bool> done{false};
    bool regrouped = false;
    QElapsedTimer whole;
    whole.start();
    std::thread regroup([&] {
        regrouped = features->KeepSignatureVersion(VERSION, [&] {
            ++parts;
            return false;
        });
        done = true;
    });
    qint64 longest = 0;
    int reads = 0;
    while (!done) {
        QElapsedTimer clock;
        clock.start();
        KeptVersion();
        longest = std::max(longest, clock.elapsed());
        ++reads;
        std::this_thread::yield();
    }
    regroup.join();
    qint64 const regrouping = whole.elapsed();

    EXPECT_TRUE(regrouped);
    EXPECT_GT(parts, 20);
    EXPECT_GT(reads, 20) << "reads came between the parts";
    // A read waits for one part of a few hundred rows, a small share of the whole; behind a regrouping in
    // one transaction it would wait for nearly all of it. Against the whole, so that a loaded machine, which
    // slows both, does not decide.
    EXPECT_LT(longest * 2, regrouping) << "the longest read waited " << longest << " ms of " << regrouping;
    ExpectRegrouped();

    EXPECT_FALSE(features->KeepSignatureVersion(VERSION, [] { return false; }));
    ExpectRegrouped();
}

// A regrouping stopped between two parts keeps no version, and every photo whose link went is queued
// again: the next call drops the groups left and keeps the version.
TEST_F(SignatureVersionTest, AStoppedRegroupingIsTakenUpByTheNextCall)
{
    int asked = 0;
    EXPECT_FALSE(features->KeepSignatureVersion(VERSION, [&] { return ++asked > 3; }));
    EXPECT_TRUE(KeptVersion().isEmpty());
    int const left = Rows("SELECT count(*) FROM l_similar_photo_cluster");
    EXPECT_GT(left, 0);
    EXPECT_LT(left, PHOTOS);
    EXPECT_EQ(LinkedAsQueued(), 0);

    EXPECT_TRUE(features->KeepSignatureVersion(VERSION, {}));
    ExpectRegrouped();
}

// A program killed in the middle of the regrouping (a child process, SIGKILLed between two parts)
// leaves a catalogue that keeps no version, whose photos out of their groups are queued again, and
// whose next start drops the groups left.
TEST_F(SignatureVersionTest, AKillInTheMiddleLeavesACatalogueThatTheNextStartRegroups)
{
    if (qEnvironmentVariableIsSet(CHILD_CATALOGUE)) {
        RegroupUntilKilled();
        return;
    }
    QProcess child;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(CHILD_CATALOGUE, CataloguePath());
    // The kill leaves the child's own folders behind: they are made inside this test's, which goes with it.
    QString const childTemp = QFileInfo(CataloguePath()).dir().filePath("child-tmp");
    ASSERT_TRUE(QDir().mkpath(childTemp));
    environment.insert("TMPDIR", childTemp);
    // A sharded run's shard would hand the child's one test to another shard, and the child would run none.
    environment.remove("GTEST_TOTAL_SHARDS");
    environment.remove("GTEST_SHARD_INDEX");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=SignatureVersionTest.AKillInTheMiddleLeavesACatalogueThatTheNextStartRegroups"});
    ASSERT_TRUE(child.waitForStarted(10000));
    QByteArray output;
    while (!output.contains("regrouping in parts") && child.waitForReadyRead(120000))
        output += child.readAllStandardOutput();
    ASSERT_TRUE(output.contains("regrouping in parts")) << output.toStdString();
    child.kill();
    ASSERT_TRUE(child.waitForFinished(10000));
    ASSERT_EQ(child.exitStatus(), QProcess::CrashExit);

    EXPECT_TRUE(KeptVersion().isEmpty());
    int const left = Rows("SELECT count(*) FROM l_similar_photo_cluster");
    EXPECT_GT(left, 0);
    EXPECT_LT(left, PHOTOS) << "the child dropped " << CHILD_PARTS << " parts";
    EXPECT_EQ(LinkedAsQueued(), 0);

    auto next = OpenCatalogue();
    auto nextSource = MetaDataSource::Create(next, handler);
    EXPECT_TRUE(nextSource->KeepSignatureVersion(VERSION, {}));
    ExpectRegrouped();
}

} // namespace
} // namespace Kelvor::Brisken::Test
