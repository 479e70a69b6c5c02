/*
 * Sends preview requests for real image files through the shared PreviewService and checks the
 * answers that come back. A Client appends each answer to a vector owned by the test, while a
 * DecodeGate watches decodes start and can hold the first one on its pool thread, so that a test
 * can act at a known moment. Answers to decoded requests arrive through the event loop, which the
 * tests must run with qWaitFor or processEvents. Because the service is a singleton, the fixture
 * resets it before a test and drains it afterwards. The tests at the end use PreviewCache and the
 * shared ImageCacheBudget directly.
 */
#include "SorventUtil/PreviewRequester.h"
#include "SorventUtil/ImageCacheBudget.h"
#include "SorventUtil/PreviewCache.h"
#include "SorventUtil/PreviewService.h"

#include "TestSupport/HeicMaker.h"
#include "TestSupport/PhotoMaker.h"
#include "TestSupport/TempDir.h"

#include <QDateTime>
#include <QFile>
#include <QPixmap>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <vector>

namespace Kelvor::Sorvent {
namespace {

using Mode = Ambrel::IPreviewRequester::Mode;
// Upper bound of a wait in milliseconds; qWaitFor returns as soon as its condition holds, so the
// full ten seconds pass only when a test fails.
constexpr int TIMEOUT_MS = 10000;

struct Answer {
    Mode mode;
    QPixmap pixmap;
};

class Client : public PreviewRequester {
public:
    // The vector is held by reference and must outlive the client. Tests declare it first, and
    // those that destroy the client early can still read it afterwards.
    explicit Client(std::vector<Answer>& answers, bool nonCached = false) : m_answers(answers), m_nonCached(nonCached)
    {}
    void SetPixmap(Mode mode, QPixmap const& pixmap) override
    {
        // QPixmap belongs to the GUI thread, so every delivery is checked here. It is also why
        // m_answers needs no lock.
        EXPECT_EQ(QThread::currentThread(), qApp->thread());
        m_answers.push_back({mode, pixmap});
    }
    // True makes a request pass over a cached thumbnail and decode again.
    bool NonCachedRequired() const override { return m_nonCached; }

private:
    std::vector<Answer>& m_answers;
    bool m_nonCached;
};

// Records the decodes started; the first one can be held until the test lets it go.
class DecodeGate {
public:
    explicit DecodeGate(bool holdFirst) : m_hold(holdFirst)
    {
        // The observer sees decodes started from here on, so a gate created after a warming
        // request doesn't count that decode. The lambda holds this, hence the reset in the
        // destructor.
        PreviewService::Instance().SetDecodeObserver([this](ioPath const& path) { OnDecode(path); });
    }
    ~DecodeGate()
    {
        // Releasing comes first so that a test left early by a failed ASSERT doesn't keep a pool
        // thread parked, which would make WaitIdle in TearDown run out its time.
        Release();
        PreviewService::Instance().SetDecodeObserver({});
    }
    // Blocks without running the event loop until the first decode is parked. Call it once per
    // gate, since a second get_future throws, and only with holdFirst true, since otherwise m_held
    // is never set.
    void WaitUntilHeld() { m_held.get_future().wait(); }
    void Release()
    {
        // Tests release by hand and the destructor releases again; a second set_value would throw,
        // so call_once turns repeats into nothing.
        std::call_once(m_released, [this] { m_release.set_value(); });
    }
    std::vector<std::string> Started()
    {
        // Returns a copy taken under the lock, because pool threads may still be appending.
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_started;
    }

private:
    void OnDecode(ioPath const& path)
    {
        bool first = false;
        {
            // Testing for empty and appending under one lock lets exactly one decode count as the
            // first, even with four pool threads. The lock ends before the wait below; otherwise
            // Started() and other decodes would block for as long as the first is held.
            std::lock_guard<std::mutex> lock(m_mutex);
            first = m_started.empty();
            m_started.push_back(path.utf8string());
        }
        if (!first || !m_hold)
            return;
        // Signal before waiting: the test calls Release only after WaitUntilHeld returns, so the
        // reverse order would deadlock.
        m_held.set_value();
        m_releaseFuture.wait();
    }

    bool m_hold;
    std::mutex m_mutex;
    std::vector<std::string> m_started;
    std::promise<void> m_held;
    std::promise<void> m_release;
    // Must stay declared after m_release, since members are initialised in declaration order.
    std::shared_future<void> m_releaseFuture = m_release.get_future().share();
    std::once_flag m_released;
};

// The default 2:1 shape gives the thumbnail sizes expected below: 80 x 40 in a box of 80, 64 x 32
// in a box of 64.
QImage Solid(QColor const& color, int width = 200, int height = 100)
{
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(color);
    return image;
}

// Runs the event loop while waiting, so answers can be delivered meanwhile. Callers that check for
// silence still call processEvents afterwards, for anything posted just as the service became
// idle.
bool WaitIdle()
{
    return QTest::qWaitFor([] { return PreviewService::Instance().IsIdle(); }, TIMEOUT_MS);
}

// Samples the centre pixel and allows 30 per channel, as JPEG compression shifts colours slightly.
// The ASSERT leaves only this helper; the calling test goes on.
void ExpectColor(QPixmap const& pixmap, QColor const& color)
{
    auto const image = pixmap.toImage();
    ASSERT_FALSE(image.isNull());
    auto const got = image.pixelColor(image.width() / 2, image.height() / 2);
    EXPECT_NEAR(got.red(), color.red(), 30);
    EXPECT_NEAR(got.green(), color.green(), 30);
    EXPECT_NEAR(got.blue(), color.blue(), 30);
}

class PreviewRequesterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An earlier test may have left thumbnails, a tiny budget or a single thread behind, so
        // all three are set again here.
        auto& service = PreviewService::Instance();
        service.ClearCache();
        service.SetCacheBudget(PreviewService::DEFAULT_CACHE_BUDGET);
        service.SetMaxThreadCount(4);
    }
    void TearDown() override
    {
        // Waits while m_dir still exists, so no decode outlasts the files it reads, and then
        // delivers what is still posted within this test and not the next.
        EXPECT_TRUE(WaitIdle());
        QCoreApplication::processEvents();
    }

    QString Photo(QString const& name, QColor const& color)
    {
        auto const path = m_dir.File(name);
        TestSupport::WriteImage(Solid(color), path);
        return path;
    }

    // toStdString yields UTF-8, as does utf8string in DecodeGate, so the tests can compare
    // recorded paths with their own.
    static ioPath PathOf(QString const& path) { return ioPath(path.toStdString()); }

    TestSupport::TempDir m_dir;
};

// Writes the file again in another colour, stamped later than before, as an editor saving it would.
bool RewriteLater(QString const& path, QColor const& colour)
{
    // The old time is read before writing and the new one set 10 seconds after it, so the two
    // differ even when the rewrite falls within one tick of the file system's clock. ReadWrite
    // matters too: WriteOnly alone would truncate the picture just written.
    auto const stamp = QFileInfo(path).lastModified();
    TestSupport::WriteImage(Solid(colour), path);
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(stamp.addSecs(10), QFileDevice::FileModificationTime);
}

TEST_F(PreviewRequesterTest, DecodesOnAPoolThreadAndAnswersFinalScaledToFit)
{
    auto const path = Photo("red.jpg", Qt::red);
    std::vector<Answer> answers;
    Client client(answers);

    client.RegisterPreviewRequest("red", PathOf(path), 80, 80);
    // No events have been processed since the request, so only an answer given inside the call
    // could be here.
    EXPECT_TRUE(answers.empty()) << "an uncached thumbnail is not made on the caller's thread";

    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.empty(); }, TIMEOUT_MS));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].mode, Mode::MODE_FINAL);
    // 200 x 100 fitted into 80 x 80 is scaled by 0.4, giving 80 x 40.
    EXPECT_EQ(answers[0].pixmap.size(), QSize(80, 40));
    ExpectColor(answers[0].pixmap, Qt::red);
    EXPECT_EQ(client.GetRequestId(), "red");
}

// Width and height are those of the stored picture, before it is turned.
struct UprightCase {
    char const* name;
    char const* file;
    int width;
    int height;
};

// GoogleTest finds this by argument lookup and prints the name in place of the raw bytes of the
// struct.
void PrintTo(UprightCase const& c, std::ostream* out)
{
    *out << c.name;
}

class UprightThumbnail : public PreviewRequesterTest, public ::testing::WithParamInterface<UprightCase> {};

// The photo is stored lying on its side and says so in its metadata (a HEIC also in its container,
// which must not turn it twice).
TEST_P(UprightThumbnail, IsTurnedUprightOnce)
{
    auto const& c = GetParam();
    auto const path = m_dir.File(c.file);
    auto const source = TestSupport::QuadrantImage(c.width, c.height);
    if (QString(c.file).endsWith(".heic")) {
        // Orientation 6 is written in both places. Applying both would turn the picture by 180
        // degrees and give 100 x 50, which the size check catches.
        TestSupport::WriteHeic(source, path, 6, {{"Image", "Orientation", "6"}});
    } else {
        TestSupport::WriteImage(source, path);
        TestSupport::WriteExif(path, {{"Image", "Orientation", "6"}});
    }
    std::vector<Answer> answers;
    Client client(answers);

    client.RegisterPreviewRequest("turned", PathOf(path), 100, 100);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.empty(); }, TIMEOUT_MS));
    ASSERT_EQ(answers[0].mode, Mode::MODE_FINAL);
    // A stored 200 x 100 becomes 100 x 200 once turned and is then halved to fit the box.
    EXPECT_EQ(answers[0].pixmap.size(), QSize(50, 100));
    // Turned a quarter clockwise, the stored top-left red quadrant comes to the top right.
    auto const image = answers[0].pixmap.toImage();
    // The middle of the top right quadrant of a 50 x 100 image, away from the edges where scaling
    // and compression mix colours.
    auto const topRight = image.pixelColor(37, 25);
    EXPECT_GT(topRight.red(), 200);
    EXPECT_LT(topRight.green(), 60);
    EXPECT_LT(topRight.blue(), 60);
}

// All three pictures are 2:1, so the one expected size of 50 x 100 serves them all.
INSTANTIATE_TEST_SUITE_P(Photos, UprightThumbnail,
                         ::testing::Values(UprightCase{"SmallJpeg", "small.jpg", 200, 100},
                                           UprightCase{"LargeJpegReadReduced", "large.jpg", 1600, 800},
                                           UprightCase{"Heic", "photo.heic", 256, 128}));

TEST_F(PreviewRequesterTest, CachedThumbnailIsAnsweredAtOnceWithoutDecoding)
{
    auto const path = Photo("red.jpg", Qt::red);
    std::vector<Answer> first;
    Client warm(first);
    warm.RegisterPreviewRequest("a", PathOf(path), 64, 64);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !first.empty(); }, TIMEOUT_MS));

    DecodeGate gate(false);
    std::vector<Answer> answers;
    Client client(answers);
    client.RegisterPreviewRequest("b", PathOf(path), 64, 64);

    ASSERT_EQ(answers.size(), 1u) << "a cached thumbnail is answered inside the request";
    EXPECT_EQ(answers[0].mode, Mode::MODE_FINAL);
    // Equal cache keys mean both answers share the same pixmap data; a second decode with
    // identical pixels would have another key.
    EXPECT_EQ(answers[0].pixmap.cacheKey(), first[0].pixmap.cacheKey());
    EXPECT_TRUE(gate.Started().empty());
}

TEST_F(PreviewRequesterTest, ClientRequiringNonCachedGetsAFreshDecode)
{
    auto const path = Photo("red.jpg", Qt::red);
    std::vector<Answer> first;
    Client warm(first);
    warm.RegisterPreviewRequest("a", PathOf(path), 64, 64);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !first.empty(); }, TIMEOUT_MS));

    DecodeGate gate(false);
    std::vector<Answer> answers;
    Client client(answers, true);
    client.RegisterPreviewRequest("b", PathOf(path), 64, 64);
    // The cache holds this very path and size, yet nothing is answered inside the call.
    EXPECT_TRUE(answers.empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.empty(); }, TIMEOUT_MS));
    EXPECT_EQ(gate.Started().size(), 1u);
}

// The parameter is the file's content; when it is empty no file is written, and the same checks
// then cover a missing path.
class UnreadablePhoto : public PreviewRequesterTest, public ::testing::WithParamInterface<char const*> {};

TEST_P(UnreadablePhoto, IsAnsweredWithNoThumbnail)
{
    auto const path = m_dir.File("broken.jpg");
    QByteArray const content = GetParam();
    if (!content.isEmpty()) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    std::vector<Answer> answers;
    Client client(answers);

    client.RegisterPreviewRequest("broken", PathOf(path), 64, 64);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.empty(); }, TIMEOUT_MS));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].mode, Mode::MODE_NONE);
    EXPECT_TRUE(answers[0].pixmap.isNull());
}

INSTANTIATE_TEST_SUITE_P(CorruptOrMissing, UnreadablePhoto,
                         ::testing::Values("\xFF\xD8\xFF\xE0 not a photo at all", ""));

TEST_F(PreviewRequesterTest, MissingFileIsAnsweredWithoutDecoding)
{
    DecodeGate gate(false);
    std::vector<Answer> answers;
    Client client(answers);

    client.RegisterPreviewRequest("gone", PathOf(m_dir.File("gone.jpg")), 64, 64);

    // A missing file is found out without a decode, yet the answer still waits for the event loop,
    // so callers needn't expect a failure inside the call.
    EXPECT_TRUE(answers.empty()) << "a failure is answered from the event loop, as before";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.empty(); }, TIMEOUT_MS));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].mode, Mode::MODE_NONE);
    EXPECT_TRUE(gate.Started().empty());
}

TEST_F(PreviewRequesterTest, FailedDecodeIsNotRepeatedUntilTheFileChanges)
{
    auto const path = m_dir.File("broken.jpg");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\xFF\xD8\xFF\xE0 not a photo at all");
    }
    DecodeGate gate(false);
    std::vector<Answer> answers;
    Client client(answers);
    client.RegisterPreviewRequest("broken", PathOf(path), 64, 64);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.empty(); }, TIMEOUT_MS));
    ASSERT_EQ(gate.Started().size(), 1u);

    // Another client asks for the same path and size. The count staying at 1 shows that the
    // failure is remembered outside the client that met it.
    std::vector<Answer> again;
    Client other(again);
    other.RegisterPreviewRequest("broken", PathOf(path), 64, 64);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !again.empty(); }, TIMEOUT_MS));
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].mode, Mode::MODE_NONE);
    EXPECT_EQ(gate.Started().size(), 1u);

    // The file now holds a real picture and a later time, so the remembered failure no longer
    // applies and a second decode starts.
    ASSERT_TRUE(RewriteLater(path, Qt::blue));
    std::vector<Answer> mended;
    Client third(mended);
    third.RegisterPreviewRequest("broken", PathOf(path), 64, 64);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !mended.empty(); }, TIMEOUT_MS));
    EXPECT_EQ(mended[0].mode, Mode::MODE_FINAL);
    ExpectColor(mended[0].pixmap, Qt::blue);
    EXPECT_EQ(gate.Started().size(), 2u);
}

TEST_F(PreviewRequesterTest, DestroyedClientIsNeverCalledAndItsQueuedDecodeNeverStarts)
{
    // With a single thread, the held decode occupies the whole pool and the next request has to
    // stay queued. With more threads it could start at once.
    PreviewService::Instance().SetMaxThreadCount(1);
    auto const held = Photo("held.jpg", Qt::red);
    auto const queued = Photo("queued.jpg", Qt::blue);
    DecodeGate gate(true);
    std::vector<Answer> heldAnswers;
    Client holder(heldAnswers);
    holder.RegisterPreviewRequest("held", PathOf(held), 64, 64);
    gate.WaitUntilHeld();

    std::vector<Answer> goneAnswers;
    auto gone = std::make_unique<Client>(goneAnswers);
    gone->RegisterPreviewRequest("queued", PathOf(queued), 64, 64);
    // The client must go before the gate opens; released first, the queued decode could start
    // while its client still lives.
    gone.reset();
    gate.Release();

    ASSERT_TRUE(QTest::qWaitFor([&] { return !heldAnswers.empty(); }, TIMEOUT_MS));
    // That nothing arrived can be judged only once the service is idle and the posted events have
    // been delivered.
    ASSERT_TRUE(WaitIdle());
    QCoreApplication::processEvents();
    EXPECT_TRUE(goneAnswers.empty());
    EXPECT_EQ(gate.Started(), std::vector<std::string>{held.toStdString()});
}

TEST_F(PreviewRequesterTest, ClientDestroyedWhileItsDecodeRunsIsNeverCalled)
{
    auto const path = Photo("red.jpg", Qt::red);
    DecodeGate gate(true);
    std::vector<Answer> answers;
    auto client = std::make_unique<Client>(answers);
    client->RegisterPreviewRequest("red", PathOf(path), 64, 64);
    gate.WaitUntilHeld();
    // The decode is already running here, so it can't be taken off the queue; what is tested is
    // that its result is dropped.
    client.reset();
    gate.Release();

    ASSERT_TRUE(WaitIdle());
    QCoreApplication::processEvents();
    EXPECT_TRUE(answers.empty());
}

TEST_F(PreviewRequesterTest, WithdrawnRequestIsNotAnswered)
{
    auto const path = Photo("red.jpg", Qt::red);
    DecodeGate gate(true);
    std::vector<Answer> answers;
    Client client(answers);
    client.RegisterPreviewRequest("red", PathOf(path), 64, 64);
    gate.WaitUntilHeld();
    // Unlike the test above, the client stays alive, so the withdrawal alone has to stop the
    // answer.
    client.UnregisterPreviewRequest();
    gate.Release();

    ASSERT_TRUE(WaitIdle());
    QCoreApplication::processEvents();
    EXPECT_TRUE(answers.empty());
}

TEST_F(PreviewRequesterTest, NewRequestReplacesTheOldOne)
{
    PreviewService::Instance().SetMaxThreadCount(1);
    auto const blocker = Photo("blocker.jpg", Qt::green);
    auto const old = Photo("old.jpg", Qt::red);
    auto const current = Photo("new.jpg", Qt::blue);
    DecodeGate gate(true);
    std::vector<Answer> blockerAnswers;
    Client holder(blockerAnswers);
    holder.RegisterPreviewRequest("blocker", PathOf(blocker), 64, 64);
    gate.WaitUntilHeld();

    std::vector<Answer> answers;
    Client client(answers);
    // Both requests wait behind the blocker, and the second replaces the first before it can
    // start. That is why the old path is missing from Started() as well as from the answers.
    client.RegisterPreviewRequest("old", PathOf(old), 64, 64);
    client.RegisterPreviewRequest("new", PathOf(current), 64, 64);
    gate.Release();

    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.empty(); }, TIMEOUT_MS));
    ASSERT_TRUE(WaitIdle());
    QCoreApplication::processEvents();
    ASSERT_EQ(answers.size(), 1u);
    ExpectColor(answers[0].pixmap, Qt::blue);
    EXPECT_EQ(client.GetRequestId(), "new");
    EXPECT_EQ(gate.Started(), (std::vector<std::string>{blocker.toStdString(), current.toStdString()}));
}

TEST_F(PreviewRequesterTest, LeastRecentlyUsedIsEvictedUnderTheBudget)
{
    auto& service = PreviewService::Instance();
    // Three 64 x 32 thumbnails of 32-bit pixels; room for two.
    service.SetCacheBudget(2 * 64 * 32 * 4);
    // The budget is 16384 bytes and a thumbnail takes 8192, so a third one forces an eviction.
    std::vector<QString> paths{Photo("a.jpg", Qt::red), Photo("b.jpg", Qt::green), Photo("c.jpg", Qt::blue)};
    // Returns whether the answer came inside the request, which means a cache hit. It waits for
    // the answer either way, so one load is finished before the next begins.
    auto load = [&](QString const& path) {
        std::vector<Answer> answers;
        Client client(answers);
        client.RegisterPreviewRequest(path, PathOf(path), 64, 64);
        bool const atOnce = !answers.empty();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !answers.empty(); }, TIMEOUT_MS));
        EXPECT_EQ(answers.at(0).pixmap.size(), QSize(64, 32));
        return atOnce;
    };

    EXPECT_FALSE(load(paths[0]));
    EXPECT_FALSE(load(paths[1]));
    // Without this hit a would be the oldest, and c would evict it in place of b.
    EXPECT_TRUE(load(paths[0])) << "a is now the most recently used";
    EXPECT_FALSE(load(paths[2])) << "c evicts b, the least recently used";
    EXPECT_EQ(service.GetCachedCount(), 2u);
    // The evicted b is asked for last, because decoding it again evicts a; asked for first, it
    // would spoil the check on a.
    EXPECT_TRUE(load(paths[0]));
    EXPECT_TRUE(load(paths[2]));
    EXPECT_FALSE(load(paths[1]));
}

TEST_F(PreviewRequesterTest, ChangedModificationTimeMissesTheCache)
{
    auto const path = Photo("photo.jpg", Qt::red);
    std::vector<Answer> first;
    Client warm(first);
    warm.RegisterPreviewRequest("a", PathOf(path), 64, 64);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !first.empty(); }, TIMEOUT_MS));

    ASSERT_TRUE(RewriteLater(path, Qt::blue));

    std::vector<Answer> answers;
    Client client(answers);
    // The id, path and size are the same as before, leaving the changed file as the reason for the
    // miss.
    client.RegisterPreviewRequest("a", PathOf(path), 64, 64);
    EXPECT_TRUE(answers.empty()) << "the rewritten file is decoded again";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.empty(); }, TIMEOUT_MS));
    ExpectColor(answers[0].pixmap, Qt::blue);
}

TEST_F(PreviewRequesterTest, EmptySizeIsAnsweredWithNoThumbnail)
{
    auto const path = Photo("red.jpg", Qt::red);
    std::vector<Answer> answers;
    Client client(answers);
    client.RegisterPreviewRequest("zero", PathOf(path), 0, 64);
    // Unlike a missing file, an empty box is answered inside the call, so there is no wait here.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].mode, Mode::MODE_NONE);
}

TEST(PreviewCacheTest, ThumbnailLargerThanTheBudgetIsNotKept)
{
    PreviewCache cache(100);
    // At 32 bits per pixel this takes 400 bytes, four times the budget, so it isn't stored at all.
    QPixmap big(10, 10);
    cache.Insert({"a", 10, 10, 1}, big);
    EXPECT_EQ(cache.GetCount(), 0u);
    EXPECT_EQ(cache.GetUsedBytes(), 0u);
}

// The caches of images kept in memory share one byte budget: a cache that passes it drops its own
// least recently used thumbnails, keeping the newest, until the caches together fit again, and what
// a cache lets go (or holds when it goes) is given back.
TEST(PreviewCacheTest, TheCachesTogetherKeepToTheOneBudget)
{
    auto& budget = ImageCacheBudget::Instance();
    auto const saved = budget.GetLimit();
    // Caches outside this test may already hold bytes, so the limit and the checks are counted
    // from this figure.
    auto const before = budget.GetUsed();
    budget.SetLimit(before + 10 * 400); // ten thumbnails of 10 x 10 at 32 bits
    QPixmap tile(10, 10);
    tile.fill(Qt::red);
    ASSERT_EQ(PreviewCache::BytesOf(tile), 400u);
    {
        // Each cache may hold 1 GiB by itself, so only the shared limit can cause evictions here.
        PreviewCache first(1u << 30);
        PreviewCache second(1u << 30);
        for (int i = 0; i < 6; ++i)
            first.Insert({QString("a%1").arg(i), 10, 10, 1}, tile);
        for (int i = 0; i < 6; ++i)
            second.Insert({QString("b%1").arg(i), 10, 10, 1}, tile);

        // The first cache takes 2400 bytes, and b0 to b3 fill the limit of 4000. Then b4 pushes
        // out b0 and b5 pushes out b1, leaving six and four.
        EXPECT_EQ(first.GetCount() + second.GetCount(), 10u);
        EXPECT_EQ(second.GetCount(), 4u) << "the cache that passed the budget dropped its own oldest";
        EXPECT_TRUE(second.Find({"b5", 10, 10, 1}).isNull() == false);
        EXPECT_TRUE(second.Find({"b0", 10, 10, 1}).isNull());
        EXPECT_EQ(budget.GetUsed(), before + 10 * 400);
    }
    // Both caches were destroyed at the end of the block and gave back their 4000 bytes.
    EXPECT_EQ(budget.GetUsed(), before);
    budget.SetLimit(saved);
}

TEST(PreviewCacheTest, TheBudgetOfThumbnailsAndFacePreviewsIs64Mebibytes)
{
    EXPECT_EQ(ImageCacheBudget::DEFAULT_BYTES, 64u << 20);
    // A service budget above the shared limit could never be filled.
    EXPECT_LE(PreviewService::DEFAULT_CACHE_BUDGET, ImageCacheBudget::DEFAULT_BYTES);
}

} // namespace
} // namespace Kelvor::Sorvent
