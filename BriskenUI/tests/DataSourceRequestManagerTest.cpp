/*
 * Checks how questions about items, such as a child count, are answered in the background and
 * delivered to the client that asked. A DataSourceRequester registers a question with a callback;
 * the manager, created by the fixture over a catalogue database, hands the answer back through the
 * event loop, or within the call itself when it is cached. The tests therefore pump events with
 * qWaitFor until a callback has run. Where something must not happen, a later question from
 * another client gives the earlier answer time to come in.
 */
#include "PhotoCatalogue.h"

#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Engine/AsyncRequestManager/DataSourceRequestManager.h"
#include "BriskenUI/Engine/AsyncRequestManager/DataSourceRequester.h"

#include "BriskenInt/SystemID.h"

#include "Oskelt/ObjectsConnector.h"

#include "Quolm/Application.h"
#include "Quolm/SettingsManager.h"

#include "TestSupport/LogCapture.h"

#include <QTest>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <atomic>
#include <future>
#include <optional>

namespace Kelvor::Brisken::Test {
namespace {

// Upper limit for a wait; qWaitFor returns as soon as its condition holds, so the full time is
// spent only on a failure.
constexpr int WAIT_MS = 5000;

// Emits the controller's cache reset on the bus.
class CacheResetter : public QObject {
    Q_OBJECT
public:
    CacheResetter()
    {
        Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::DATASOURCE_REQUEST_IS_CHILD_OF_CACHE_RESET, this,
                                                SIGNAL(dataSourceRequestIsChildOfCacheReset(
                                                    const std::vector<std::pair<QString, std::vector<QString>>>&)),
                                                false);
    }

signals:
    void dataSourceRequestIsChildOfCacheReset(const std::vector<std::pair<QString, std::vector<QString>>>& changes);
};

// Makes every read of the children of an item run long: the catalogue's live-children view gets a
// condition that counts to 200 000 first and calls gate() once per read, from which the test
// learns that a read began and how many there were.
class SlowChildren {
public:
    explicit SlowChildren(PhotoCatalogue& catalogue)
    {
        sqlite3* const handle = catalogue.Handle();
        // The object itself is passed as user data, so it must stay in place while the connection
        // can still run the view. SQLITE_INNOCUOUS keeps the function usable from inside a view.
        EXPECT_EQ(sqlite3_create_function(handle, "gate", 0, SQLITE_UTF8 | SQLITE_INNOCUOUS, this, &Gate, nullptr,
                                          nullptr),
                  SQLITE_OK);
        catalogue.Sql("DROP VIEW child_live");
        // The recursion starts at gate()'s 1 and stops at 200000, so the count is 200000 and the
        // condition holds for every row: it slows the read down without dropping a child.
        catalogue.Sql("CREATE VIEW child_live AS SELECT c.* FROM child c JOIN data d ON d.id = c.child AND "
                      "d.is_deleted = 0 WHERE (WITH RECURSIVE r(x) AS (SELECT gate() UNION ALL SELECT x + 1 FROM r "
                      "WHERE x < 200000) SELECT count(*) FROM r) > 0");
    }

    // May be called once per object, as a promise gives out its future only once.
    void WaitForFirstRead() { m_firstRead.get_future().wait(); }
    int Reads() const { return m_reads.load(); }

private:
    static void Gate(sqlite3_context* context, int, sqlite3_value**)
    {
        auto* self = static_cast<SlowChildren*>(sqlite3_user_data(context));
        // Reads come from another thread than the waiting one, hence the atomic. fetch_add returns
        // the old value, so just the first read sees 0; setting the promise a second time would
        // throw.
        if (self->m_reads.fetch_add(1) == 0)
            self->m_firstRead.set_value();
        sqlite3_result_int(context, 1);
    }

    std::promise<void> m_firstRead;
    std::atomic<int> m_reads{0};
};

class DataSourceRequestManagerTest : public ::testing::Test {
protected:
    // The bus is cleared before the manager is created, so the manager starts without
    // registrations left by an earlier test.
    DataSourceRequestManagerTest()
    {
        Util::ObjectsConnector::Reset();
        App::Application::SetSettingsManager(App::SettingsManager::Create(m_catalogue.Folder("settings.ini")));
        DataSourceRequestManager::Create(m_catalogue.source, &m_owner);
    }
    ~DataSourceRequestManagerTest() override
    {
        qDeleteAll(m_owner.children());
        App::Application::SetSettingsManager(nullptr);
        Util::ObjectsConnector::Reset();
    }

    Ambrel::ICache& Manager() { return *dynamic_cast<Ambrel::ICache*>(m_owner.children().front()); }

    // An album holding `count` photos.
    DataModel Album(QString const& name, int count)
    {
        DataModel const album = m_catalogue.AddAlbum(name, false);
        for (int i = 0; i < count; ++i) {
            DataModel const photo = m_catalogue.AddPhoto(name, QString("p%1.jpg").arg(i), QDateTime::currentDateTime());
            m_catalogue.source->AddChildrenToParents({{album.id, {photo.id}}});
        }
        return album;
    }

    // Returns the answer only if it comes within the call, as a cached one does; nullopt means it
    // is still to be read. The callback refers to a local variable, so the caller must not let the
    // event loop run while that question is open.
    static std::optional<bool> AskIsChildOf(DataSourceRequester& client, QString const& id, QString const& parent)
    {
        std::optional<bool> answer;
        client.RegisterDataSourceRequestIsChildOf(id, parent, [&answer](bool value) { answer = value; });
        return answer;
    }

    PhotoCatalogue m_catalogue;
    QObject m_owner;
};

TEST_F(DataSourceRequestManagerTest, RepeatedQuestionIsAnsweredOnceToTheLastCallback)
{
    DataModel const album = Album("trip", 2);
    DataSourceRequester client;
    std::vector<int> first;
    std::vector<int> last;
    client.RegisterDataSourceRequestChidrenCount(album.id, [&first](int count) { first.push_back(count); });
    // The same client asks the same question twice, so the second callback takes the place of the
    // first.
    client.RegisterDataSourceRequestChidrenCount(album.id, [&last](int count) { last.push_back(count); });

    ASSERT_TRUE(QTest::qWaitFor([&last] { return !last.empty(); }, WAIT_MS));
    QCoreApplication::processEvents();
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(last, std::vector<int>{2});
}

TEST_F(DataSourceRequestManagerTest, IsChildOfIsCachedAndCleanedPerParent)
{
    DataModel const album = Album("kept", 1);
    DataModel const photo = m_catalogue.source->GetChildDataSimple(album.id, false).front();
    DataSourceRequester asker;
    std::optional<bool> answer;
    asker.RegisterDataSourceRequestIsChildOf(photo.id, album.id, [&answer](bool value) { answer = value; });
    ASSERT_TRUE(QTest::qWaitFor([&answer] { return answer.has_value(); }, WAIT_MS));
    EXPECT_TRUE(*answer);

    // A client that never asked before gets the answer at once, so the cache is shared between
    // clients.
    DataSourceRequester other;
    EXPECT_EQ(AskIsChildOf(other, photo.id, album.id), std::optional<bool>(true)) << "answered during the emission";

    CacheResetter resetter;
    // The reset names pairs of a parent and its children: the same photo under another parent
    // leaves the entry alone, while the next one with the album's id removes it.
    emit resetter.dataSourceRequestIsChildOfCacheReset({{QString("another parent"), {photo.id}}});
    EXPECT_EQ(AskIsChildOf(other, photo.id, album.id), std::optional<bool>(true));
    emit resetter.dataSourceRequestIsChildOfCacheReset({{album.id, {photo.id}}});
    DataSourceRequester third;
    EXPECT_EQ(AskIsChildOf(third, photo.id, album.id), std::nullopt);
}

TEST_F(DataSourceRequestManagerTest, AnswerToAnUnregisteredClientIsDroppedAndNotCached)
{
    DataModel const album = Album("gone", 1);
    DataModel const photo = m_catalogue.source->GetChildDataSimple(album.id, false).front();
    bool called = false;
    {
        // The client is destroyed at the end of this block with its question still open, which
        // must withdraw the callback.
        DataSourceRequester leaving;
        leaving.RegisterDataSourceRequestIsChildOf(photo.id, album.id, [&called](bool) { called = true; });
    }
    // A later question of another client marks when the first answer has been delivered too.
    DataSourceRequester marker;
    std::optional<int> count;
    marker.RegisterDataSourceRequestChidrenCount(album.id, [&count](int value) { count = value; });
    ASSERT_TRUE(QTest::qWaitFor([&count] { return count.has_value(); }, WAIT_MS));
    DataSourceRequester probe;
    std::optional<bool> late;
    probe.RegisterDataSourceRequestIsChildOf(photo.id, album.id, [&late](bool value) { late = value; });
    // A cached answer would have arrived inside the call, so an empty value here shows that the
    // dropped answer was not stored.
    EXPECT_FALSE(late.has_value()) << "nothing was cached";
    ASSERT_TRUE(QTest::qWaitFor([&late] { return late.has_value(); }, WAIT_MS));
    EXPECT_FALSE(called);
}

// A reused tile withdraws its question and asks the same kind of question about another item: the
// answer to the withdrawn one, still on its way, must not reach the new callback.
TEST_F(DataSourceRequestManagerTest, WithdrawnQuestionsAnswerDoesNotReachTheNextQuestion)
{
    DataModel const three = Album("three", 3);
    DataModel const one = Album("one", 1);
    DataSourceRequester client;
    std::vector<int> counts;
    // Sign and size tell the wrong paths apart: -3 would mean that the withdrawn callback ran, 3
    // that its answer reached the new one, and 1 is the right answer.
    client.RegisterDataSourceRequestChidrenCount(three.id, [&counts](int count) { counts.push_back(-count); });
    client.UnregisterDataSourceRequest();
    client.RegisterDataSourceRequestChidrenCount(one.id, [&counts](int count) { counts.push_back(count); });

    ASSERT_TRUE(QTest::qWaitFor([&counts] { return !counts.empty(); }, WAIT_MS));
    DataSourceRequester marker;
    std::optional<int> later;
    marker.RegisterDataSourceRequestChidrenCount(three.id, [&later](int value) { later = value; });
    ASSERT_TRUE(QTest::qWaitFor([&later] { return later.has_value(); }, WAIT_MS));
    EXPECT_EQ(counts, std::vector<int>{1});
}

struct DaysLeftCase {
    int daysAgo;
    int delivered;
};

class DaysLeftTest : public DataSourceRequestManagerTest, public ::testing::WithParamInterface<DaysLeftCase> {};

TEST_P(DaysLeftTest, FollowsTheArchiveDuration)
{
    App::Application::GetSettingsManager()->Write(SystemID::ArchiveStorageDuration, 30);
    DataModel const photo = m_catalogue.AddPhoto("archive", "old.jpg", QDateTime::currentDateTime());
    // The cases differ only in this stored time; the photo's own date is now in each of them.
    QString const movedAt = QDateTime::currentDateTime().addDays(-GetParam().daysAgo).toString("yyyy-MM-dd hh:mm:ss");
    m_catalogue.SetAttribute(photo.id, 3, movedAt);

    DataSourceRequester client;
    std::optional<int> days;
    client.RegisterDataSourceRequestDaysLeft(photo.id, [&days](int value) { days = value; });
    ASSERT_TRUE(QTest::qWaitFor([&days] { return days.has_value(); }, WAIT_MS));
    EXPECT_EQ(*days, GetParam().delivered);
}

// With a duration of 30, 10 days ago leaves 20 and today leaves 30; 31 days ago gives -1, so the
// result is not cut off at 0.
INSTANTIATE_TEST_SUITE_P(Archive, DaysLeftTest,
                         ::testing::Values(DaysLeftCase{10, 20}, DaysLeftCase{0, 30}, DaysLeftCase{31, -1}));

TEST_F(DataSourceRequestManagerTest, FailedQuestionCanBeAskedAgain)
{
    TestSupport::LogCapture warnings(google::GLOG_WARNING);
    DataModel const album = Album("broken", 1);
    // Without the view the count query fails, and the warning that names it is the only sign the
    // test looks for, since the callbacks do nothing.
    m_catalogue.Sql("DROP VIEW child_live");
    auto failures = [&warnings] {
        int count = 0;
        for (auto const& line : warnings.Lines())
            count += line.find("child_live") != std::string::npos;
        return count;
    };
    DataSourceRequester client;
    client.RegisterDataSourceRequestChidrenCount(album.id, [](int) {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return failures() >= 1; }, WAIT_MS));
    // A failed question must not stay marked as open: this identical one would then be merged into
    // it and no second warning would come.
    client.RegisterDataSourceRequestChidrenCount(album.id, [](int) {});
    EXPECT_TRUE(QTest::qWaitFor([&] { return failures() >= 2; }, WAIT_MS));
}

TEST_F(DataSourceRequestManagerTest, ACountCutShortForTheGuiThreadIsAskedAgain)
{
    DataModel const album = Album("slow", 2);
    SlowChildren slow(m_catalogue);
    DataSourceRequester client;
    std::optional<int> count;
    client.RegisterDataSourceRequestChidrenCount(album.id, [&count](int value) { count = value; });
    // The count must already be running, or the statement below would have nothing to interrupt.
    slow.WaitForFirstRead();
    // The GUI thread asks for the shared connection while the count runs (with a statement that is no
    // query: a query of the GUI thread is read on a connection of its own).
    m_catalogue.Sql("PRAGMA schema_version");
    ASSERT_TRUE(QTest::qWaitFor([&count] { return count.has_value(); }, WAIT_MS));
    EXPECT_EQ(*count, 2);
    // The read that was cut short counts as one and the repeat as another, so fewer than 2 means
    // that no interruption took place.
    EXPECT_GE(slow.Reads(), 2) << "the count ran to its end while the GUI thread waited";
}

} // namespace
} // namespace Kelvor::Brisken::Test

#include "DataSourceRequestManagerTest.moc"
