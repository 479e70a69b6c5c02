/*
 * Searches for duplicate photos among small files on disk and checks the groups handed to the
 * callback. The fixture writes files, describes them as catalogue photos, and records the number
 * of callbacks, the groups and the stopped flag, while the tests run the event loop until the
 * answer arrives. Where timing matters, a controller that blocks inside the worker's stop test
 * lets a test start another search, request a stop or delete a file at a known point. The last
 * test checks the grouping by size alone, without files.
 */
#include "BriskenUI/Engine/AsyncRequestManager/DuplicateManager.h"

#include "TestSupport/LogCapture.h"
#include "TestSupport/PhotoMaker.h"
#include "TestSupport/TempDir.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <optional>

namespace Kelvor::Brisken::Test {
namespace {

using Groups = DuplicateManager::Groups;

// Holds the worker inside its given stop test (the first by default) until released.
class GateController final : public RefCounted<Core::IProgressController> {
public:
    // blockAt counts calls from 1: with 3, the first two stop tests return false at once and the
    // third blocks.
    explicit GateController(int blockAt = 1) : m_blockAt(blockAt) {}
    void SetProgress(double) override {}
    bool IsCancelled() const override { return false; }
    // Runs on the searching thread. Once the gate is open, later calls still reach the wait but
    // pass straight through it and give the same answer, so a stop stays in force.
    bool CheckForStop() const override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (++m_calls < m_blockAt)
            return false;
        m_entered = true;
        m_changed.notify_all();
        // Waiting gives up the mutex, which is what lets WaitEntered and Open take it while the
        // worker is held.
        m_changed.wait(lock, [&] { return m_open; });
        return m_stop;
    }
    // Returns at once if the worker is already held, because m_entered stays set. There is no time
    // limit: a search that makes fewer stop tests than blockAt would keep the test waiting.
    void WaitEntered()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [&] { return m_entered; });
    }
    // Both flags change under the lock before the wake-up, so the released worker cannot see the
    // gate open with an outdated stop answer.
    void Open(bool stop = false)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_stop = stop;
        m_changed.notify_all();
    }

private:
    int const m_blockAt;
    // The interface makes CheckForStop const, so what it counts and signals has to be mutable.
    mutable int m_calls = 0;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    mutable bool m_entered = false;
    bool m_open = false;
    bool m_stop = false;
};

class DuplicateManagerTest : public ::testing::Test {
protected:
    DuplicateManagerTest()
    {
        // The image is encoded once and read back, so photos made from these bytes are identical
        // to the last byte; encoding anew for each file would not promise that.
        TestSupport::WriteImage(TestSupport::QuadrantImage(64, 48), dir.File("source.jpg"));
        jpeg = TestSupport::ReadAll(dir.File("source.jpg"));
    }

    // A catalogue photo whose file holds the bytes; its recorded size is the file's size unless given.
    DataModel Photo(QString const& name, QByteArray const& bytes, std::optional<unsigned long long> recorded = {})
    {
        auto const file = dir.File(name + ".jpg");
        TestSupport::WriteAll(file, bytes);
        DataModel photo(name, "id-" + name, ItemType::Photo);
        photo.path = FromQString(file);
        // A recorded size that differs from the file's real one stands for a file changed after it
        // was catalogued.
        photo.file_size = recorded ? *recorded : static_cast<unsigned long long>(bytes.size());
        return photo;
    }

    QByteArray LastByteChanged() const
    {
        auto copy = jpeg;
        // XOR with a value other than zero always changes the byte. The length stays the same, so
        // the difference shows only to a comparison that reads to the end.
        copy[copy.size() - 1] = static_cast<char>(copy[copy.size() - 1] ^ 0x5A);
        return copy;
    }

    struct Answer {
        // Counted rather than flagged, so that a second callback for one search shows up.
        int calls = 0;
        Groups groups;
        bool stopped = false;
    };

    // The callback keeps a reference, so the Answer has to stay alive until the search has ended.
    DuplicateManager::Callback Into(Answer& answer)
    {
        return [&answer](Groups const& groups, bool stopped) {
            ++answer.calls;
            answer.groups = groups;
            answer.stopped = stopped;
        };
    }

    static std::vector<std::vector<QString>> Names(Groups const& groups)
    {
        std::vector<std::vector<QString>> names;
        for (auto const& group : groups) {
            names.emplace_back();
            for (auto const& photo : group)
                names.back().push_back(photo.name);
        }
        // Sorts the groups but not the photos within them: the order of groups is left open, while
        // the order inside a group is still checked.
        std::sort(names.begin(), names.end());
        return names;
    }

    TestSupport::TempDir dir;
    QByteArray jpeg;
    DuplicateManager manager;
};

TEST_F(DuplicateManagerTest, EqualFilesGroupAndALastByteAGrownFileAndAMissingFileDoNot)
{
    TestSupport::LogCapture log(google::GLOG_WARNING);
    auto const a = Photo("a", jpeg);
    auto const b = Photo("b", jpeg);
    auto const lastByte = Photo("lastbyte", LastByteChanged());
    // Ten bytes longer than recorded, so the catalogue size puts it beside a and b and only the
    // file itself tells it apart.
    auto const grown = Photo("grown", jpeg + "more bytes", jpeg.size());
    auto const missing = Photo("missing", jpeg);
    // Removed after its size was recorded, so it still joins the others of that size and fails
    // only when it is to be read.
    ASSERT_TRUE(QFile::remove(missing.path.toQString()));
    auto const other = Photo("other", "small");

    Answer answer;
    manager.FindDuplicates({a}, {a, b, lastByte, grown, missing, other}, nullptr, Into(answer));
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.calls == 1; }, 5000));
    EXPECT_FALSE(answer.stopped);
    // Files of the shared size that match nothing come back as groups of one. The unreadable photo
    // is left out and logged, and the one of another size does not appear.
    EXPECT_EQ(Names(answer.groups), (std::vector<std::vector<QString>>{{"a", "b"}, {"grown"}, {"lastbyte"}}));
    EXPECT_TRUE(log.Contains(missing.path.utf8string() + ": "));
}

// Many files of one size, more than are read at once: copies of three contents, files that differ
// in their first block and files that differ only in their last byte; each content is one group, in
// catalogue order, and every other file stands alone.
TEST_F(DuplicateManagerTest, ManyFilesOfOneSizeGroupByContentWhateverBlockTheyDifferIn)
{
    // 12305 bytes: three stretches of 4096 and a tail of 17. The changed positions 5 and 6 lie in
    // the first stretch, 4099 and 8000 in the second, and 12304 is the last byte.
    QByteArray const base(3 * 4096 + 17, 'x');
    auto variant = [&](int at, char value) {
        QByteArray bytes = base;
        bytes[at] = value;
        return bytes;
    };
    // The copies are interleaved, so neither neighbours in the catalogue nor the first files read
    // can stand in for a group.
    std::vector<std::pair<QString, QByteArray>> const files = {
        {"first1", variant(5, 'a')},          {"last1", variant(base.size() - 1, 'a')},
        {"first2", variant(5, 'a')},          {"middle1", variant(4096 + 3, 'b')},
        {"alone-first", variant(6, 'c')},     {"last2", variant(base.size() - 1, 'a')},
        {"middle2", variant(4096 + 3, 'b')},  {"alone-last", variant(base.size() - 1, 'd')},
        {"first3", variant(5, 'a')},          {"middle3", variant(4096 + 3, 'b')},
        {"alone-middle", variant(8000, 'e')}, {"last3", variant(base.size() - 1, 'a')},
    };
    DataModels catalogue;
    for (auto const& [name, bytes] : files)
        catalogue.push_back(Photo(name, bytes));
    // Twice: the threads that read a bucket this large beside the worker end with each search.
    for (int search = 0; search < 2; ++search) {
        Answer answer;
        // Only the first photo is selected, yet the answer covers every file of its size,
        // including groups that do not contain it. The catalogue is passed as a copy because the
        // second round needs it again.
        manager.FindDuplicates({catalogue.front()}, DataModels(catalogue), nullptr, Into(answer));
        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.calls == 1; }, 5000)) << search;
        EXPECT_FALSE(answer.stopped);
        EXPECT_EQ(Names(answer.groups), (std::vector<std::vector<QString>>{{"alone-first"},
                                                                           {"alone-last"},
                                                                           {"alone-middle"},
                                                                           {"first1", "first2", "first3"},
                                                                           {"last1", "last2", "last3"},
                                                                           {"middle1", "middle2", "middle3"}}))
            << search;
    }
}

TEST_F(DuplicateManagerTest, TheReferencePhotoIsTheEarliestCatalogueOne)
{
    auto const a = Photo("a", jpeg);
    auto const b = Photo("b", jpeg);
    auto const c = Photo("c", jpeg);
    Answer answer;
    // The selected photo is c and the first by name is a, so b in front can only come from the
    // catalogue order.
    manager.FindDuplicates({c}, {b, c, a}, nullptr, Into(answer));
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.calls == 1; }, 5000));
    ASSERT_EQ(answer.groups.size(), 1u);
    EXPECT_EQ(answer.groups[0].front().name, "b");
    EXPECT_EQ(answer.groups[0].size(), 3u);
}

TEST_F(DuplicateManagerTest, ASelectionWithoutSharedSizesAnswersAtOnce)
{
    auto const a = Photo("a", jpeg);
    auto const other = Photo("other", "small");
    Answer answer;
    manager.FindDuplicates({a}, {a, other}, nullptr, Into(answer));
    // No event loop runs before this check, so the callback has to come from within FindDuplicates
    // itself.
    EXPECT_EQ(answer.calls, 1);
    // Finding nothing to compare is reported as one empty group, not as an empty list.
    ASSERT_EQ(answer.groups.size(), 1u);
    EXPECT_TRUE(answer.groups[0].empty());
    EXPECT_FALSE(answer.stopped);
}

TEST_F(DuplicateManagerTest, ASecondSearchDuringTheFirstGetsOnlyItsOwnGroups)
{
    auto const a = Photo("a", jpeg);
    auto const b = Photo("b", jpeg);
    // Two bytes longer than the jpeg, so x and y have a size of their own, apart from a and b.
    auto const x = Photo("x", LastByteChanged() + "xx");
    auto const y = Photo("y", LastByteChanged() + "xx");
    SP<GateController> gate(new GateController);
    Answer first, second;
    manager.FindDuplicates({a}, {a, b, x, y}, gate, Into(first));
    // Makes sure the first search is really under way; without this the second could replace it
    // before it had begun.
    gate->WaitEntered();
    manager.FindDuplicates({x}, {a, b, x, y}, nullptr, Into(second));
    gate->Open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.calls == 1; }, 5000));
    // Gives a late answer from the first search its chance to arrive, so that the zero below means
    // it was discarded.
    QCoreApplication::processEvents();
    EXPECT_EQ(first.calls, 0);
    EXPECT_EQ(Names(second.groups), (std::vector<std::vector<QString>>{{"x", "y"}}));
}

TEST_F(DuplicateManagerTest, AStopDuringTheChecksumsEndsTheSearchOnceAsStopped)
{
    auto const a = Photo("a", jpeg);
    auto const b = Photo("b", jpeg);
    // A second size, four bytes long, leaves more work waiting when the stop comes.
    auto const x = Photo("x", "same");
    auto const y = Photo("y", "same");
    SP<GateController> gate(new GateController);
    Answer answer;
    manager.FindDuplicates({a, x}, {a, b, x, y}, gate, Into(answer));
    gate->WaitEntered();
    gate->Open(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.calls == 1; }, 5000));
    // A second callback still in the queue would be delivered here and raise the count to 2.
    QCoreApplication::processEvents();
    EXPECT_EQ(answer.calls, 1);
    EXPECT_TRUE(answer.stopped);
    ASSERT_EQ(answer.groups.size(), 1u);
    EXPECT_TRUE(answer.groups[0].empty());
}

TEST_F(DuplicateManagerTest, AFileRemovedBeforeItsComparisonStillEndsTheSearch)
{
    TestSupport::LogCapture log(google::GLOG_WARNING);
    auto const a = Photo("a", jpeg);
    auto const b = Photo("b", jpeg);
    // The stop tests before the comparison and before a is opened, then the one before b is opened.
    SP<GateController> gate(new GateController(3));
    Answer answer;
    manager.FindDuplicates({a}, {a, b}, gate, Into(answer));
    gate->WaitEntered();
    // The worker is held just before it opens b, so the file disappears after the search has
    // accepted it and a has had its turn.
    ASSERT_TRUE(QFile::remove(b.path.toQString()));
    gate->Open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.calls == 1; }, 5000));
    EXPECT_FALSE(answer.stopped);
    // Here the list holds no group at all, unlike the single empty group of a stopped search.
    EXPECT_TRUE(answer.groups.empty());
    EXPECT_TRUE(log.Contains("cannot open"));
}

TEST(DuplicateClusterTest, SizesSharedByTwoCataloguePhotosFormOneClusterEach)
{
    auto photo = [](QString const& name, unsigned long long size) {
        DataModel model(name, "id-" + name, ItemType::Photo);
        model.file_size = size;
        return model;
    };
    // Size 10 is selected twice but forms one cluster. Size 30 occurs once in the catalogue and
    // forms none. Size 20 is selected through a photo the catalogue lacks, yet gathers b and d, so
    // clusters are filled from the second list.
    auto const clusters =
        DuplicateManager::ClusterizeBySize({photo("a", 10), photo("c", 10), photo("lonely", 30), photo("absent", 20)},
                                           {photo("a", 10), photo("b", 20), photo("c", 10), photo("lonely", 30),
                                            photo("d", 20)});
    ASSERT_EQ(clusters.size(), 2u);
    EXPECT_EQ(clusters[0].size(), 2u);
    EXPECT_EQ(clusters[1][0].name, "b");
    EXPECT_EQ(clusters[1][1].name, "d");
}

} // namespace
} // namespace Kelvor::Brisken::Test
