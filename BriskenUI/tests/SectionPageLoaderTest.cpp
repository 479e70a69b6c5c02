#include "BriskenUI/Model/SectionPageLoader.h"

#include "BriskenDataSource/DataSource/DataSourceBase.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Kelvor::Brisken::Test {
namespace {

// Held pages: a read waits until the test lets it go (or ten seconds have passed, so that a
// loader that waits for its read fails the test instead of hanging it).
struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    std::atomic<int> entered{0};
    std::atomic<int> left{0};

    void Open()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            open = true;
        }
        opened.notify_all();
    }
    void Pass()
    {
        ++entered;
        std::unique_lock<std::mutex> lock(mutex);
        opened.wait_for(lock, std::chrono::seconds(10), [this] { return open; });
    }
};

// A section of photos "p0", "p1", … read in pages: the bound of a page is the index of its first
// photo; a page of size 0 holds the rest.
class PagedSource : public DataSourceBase {
public:
    PagedSource(int photos, std::shared_ptr<Gate> gate) : m_photos(photos), m_gate(std::move(gate)) {}

    std::optional<SectionPage> GetChildrenPage(QString const& /*id*/, bool /*archive*/, QString const& before, int size,
                                               SectionPageOrder const& /*order*/) const override
    {
        m_gate->Pass();
        SectionPage page;
        int const first = before.toInt();
        int const end = size == 0 ? m_photos : std::min(m_photos, first + size);
        for (int i = first; i < end; ++i)
            page.records.emplace_back(QString("p%1").arg(i), QString("p%1").arg(i), ItemType::Photo);
        page.next = QString::number(end);
        page.last = end == m_photos;
        ++m_gate->left;
        return page;
    }

private:
    int const m_photos;
    std::shared_ptr<Gate> const m_gate;
};

std::vector<QString> Ids(std::vector<SectionPage> const& pages)
{
    std::vector<QString> ids;
    for (auto const& page : pages)
        for (auto const& record : page.records)
            ids.push_back(record.id);
    return ids;
}

std::vector<QString> Photos(int from, int to)
{
    std::vector<QString> ids;
    for (int i = from; i < to; ++i)
        ids.push_back(QString("p%1").arg(i));
    return ids;
}

class SectionPageLoaderTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        gate->Open();
        EXPECT_TRUE(SectionPageLoader::WaitForReads(5000));
    }

    std::unique_ptr<SectionPageLoader> Make(std::shared_ptr<IDataSource> source, QString next)
    {
        return std::make_unique<SectionPageLoader>(
            std::move(source), "folder", false, SectionPageOrder(), std::move(next), 4,
            [this](SectionPage&& page) { pages.push_back(std::move(page)); }, nullptr);
    }

    std::shared_ptr<Gate> gate = std::make_shared<Gate>();
    std::vector<SectionPage> pages;
};

TEST_F(SectionPageLoaderTest, PagesArriveInOrderUntilTheLast)
{
    gate->Open();
    auto loader = Make(std::make_shared<PagedSource>(11, gate), "1");
    loader->Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return loader->Done(); }, 5000));
    EXPECT_EQ(Ids(pages), Photos(1, 11));
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_TRUE(pages.back().last);
    EXPECT_TRUE(loader->Finish().empty());
}

TEST_F(SectionPageLoaderTest, FinishTakesThePageUnderWayAndTheRest)
{
    auto loader = Make(std::make_shared<PagedSource>(11, gate), "1");
    loader->Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate->entered == 1; }, 5000));
    std::thread opener([gate = gate] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        gate->Open();
    });
    auto const finished = loader->Finish();
    opener.join();
    EXPECT_EQ(Ids(finished), Photos(1, 11));
    EXPECT_TRUE(loader->Done());
    // The page Finish took does not come a second time.
    QTest::qWait(50);
    EXPECT_TRUE(pages.empty());
}

TEST_F(SectionPageLoaderTest, DestroyedDuringASlowReadReturnsAtOnceAndGetsNothingAfterwards)
{
    auto source = std::make_shared<PagedSource>(100, gate);
    auto loader = Make(source, "0");
    loader->Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate->entered == 1; }, 5000));

    QElapsedTimer timer;
    timer.start();
    loader.reset();
    // The read owns its source: the caller's share can go as well.
    source.reset();
    EXPECT_LT(timer.elapsed(), 1000);

    gate->Open();
    ASSERT_TRUE(SectionPageLoader::WaitForReads(5000));
    EXPECT_EQ(gate->left, 1);
    QTest::qWait(50);
    EXPECT_TRUE(pages.empty());
    // No further page was asked for.
    EXPECT_EQ(gate->entered, 1);
}

} // namespace
} // namespace Kelvor::Brisken::Test
