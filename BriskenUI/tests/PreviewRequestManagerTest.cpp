#include "PhotoCatalogue.h"

#include "BriskenUI/Engine/AsyncRequestManager/PreviewRequestManager.h"

#include "SorventUtil/PreviewRequester.h"
#include "SorventUtil/PreviewService.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <ctime>
#include <utime.h>

namespace Kelvor::Brisken::Test {
namespace {

constexpr int WAIT_MS = 30000;
constexpr int SIDE = 256;

class Client : public Sorvent::PreviewRequester {
public:
    void SetPixmap(Mode mode, QPixmap const& pixmap) override
    {
        modes.push_back(mode);
        image = pixmap.toImage();
    }
    std::vector<Mode> modes;
    QImage image;
};

// A photo of `side` x `side` pixels, one colour, written in the format.
void WritePhoto(QString const& path, int side, char const* format, QColor const& colour)
{
    QImage image(side, side, QImage::Format_RGB888);
    image.fill(colour);
    ASSERT_TRUE(image.save(path, format, 90));
}

// Sets the file's modification time to `seconds` after the epoch, as a copy tool that keeps times does.
void SetModified(QString const& path, std::time_t seconds)
{
    utimbuf const times{seconds, seconds};
    ASSERT_EQ(::utime(QFile::encodeName(path).constData(), &times), 0);
}

class PreviewRequestManagerTest : public ::testing::Test {
protected:
    PreviewRequestManagerTest()
    {
        auto& service = Sorvent::PreviewService::Instance();
        service.ClearCache();
        service.SetDecodeObserver([this](ioPath const&) { ++m_decodes; });
        PreviewRequestManager::Create(m_catalogue.source, &m_owner);
    }
    ~PreviewRequestManagerTest() override
    {
        qDeleteAll(m_owner.children());
        auto& service = Sorvent::PreviewService::Instance();
        service.SetDecodeObserver({});
        service.ClearCache();
    }

    // The tile's thumbnail asked for with an empty memory cache, as at a start of the program.
    QImage ThumbnailAtStart(QString const& path)
    {
        Sorvent::PreviewService::Instance().ClearCache();
        Client client;
        client.RegisterPreviewRequest("id", FromQString(path), SIDE, SIDE);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !client.modes.empty(); }, WAIT_MS));
        EXPECT_EQ(client.modes, std::vector<Client::Mode>{Client::Mode::MODE_FINAL});
        return client.image;
    }

    bool Stored(QString const& path) const { return !m_catalogue.source->GetPreviewCache({FromQString(path)}).empty(); }

    PhotoCatalogue m_catalogue;
    QObject m_owner;
    std::atomic<int> m_decodes{0};
};

struct StoreCase {
    char const* name;
    char const* file;
    char const* format;
    int side;
    bool stored;
};

void PrintTo(StoreCase const& c, std::ostream* out)
{
    *out << c.name;
}

class ThumbnailStore : public PreviewRequestManagerTest, public ::testing::WithParamInterface<StoreCase> {};

} // namespace

// A photo decoded whole for its tile (a PNG, which Qt decodes at full size before it scales) is kept in
// the catalogue's thumbnail store, so that the next start shows its tile without decoding it; a JPEG,
// decoded reduced at little cost, is decoded again instead of filling the catalogue.
TEST_P(ThumbnailStore, KeepsWhatWasCostlyToMake)
{
    auto const& param = GetParam();
    QString const path = m_catalogue.Folder(param.file);
    WritePhoto(path, param.side, param.format, QColor(200, 40, 40));

    QImage const first = ThumbnailAtStart(path);
    QImage const second = ThumbnailAtStart(path);

    EXPECT_EQ(m_decodes.load(), param.stored ? 1 : 2);
    EXPECT_EQ(Stored(path), param.stored);
    ASSERT_FALSE(second.isNull());
    EXPECT_EQ(second.size(), first.size());
    EXPECT_EQ(QColor(second.pixel(SIDE / 2, SIDE / 2)).red(), QColor(first.pixel(SIDE / 2, SIDE / 2)).red());
}

INSTANTIATE_TEST_SUITE_P(Photos, ThumbnailStore,
                         ::testing::Values(StoreCase{"LargePng", "large.png", "PNG", 2400, true},
                                           StoreCase{"LargeJpeg", "large.jpg", "JPG", 2400, false},
                                           StoreCase{"SmallPng", "small.png", "PNG", 300, false}),
                         [](auto const& info) { return std::string(info.param.name); });

// A photo changed since its thumbnail was stored is decoded again and shows its new pixels; one changed
// in place with its time kept is forgotten when the catalogue says so, and decoded again too.
TEST_F(PreviewRequestManagerTest, AStoredThumbnailOfAChangedPhotoIsMadeAgain)
{
    QString const path = m_catalogue.Folder("changed.png");
    WritePhoto(path, 2400, "PNG", QColor(200, 40, 40));
    SetModified(path, 1700000000);
    ThumbnailAtStart(path);

    WritePhoto(path, 2400, "PNG", QColor(40, 40, 200));
    SetModified(path, 1700000100);
    QImage const changed = ThumbnailAtStart(path);
    EXPECT_EQ(m_decodes.load(), 2);
    EXPECT_GT(QColor(changed.pixel(SIDE / 2, SIDE / 2)).blue(), 150);

    WritePhoto(path, 2400, "PNG", QColor(40, 200, 40));
    SetModified(path, 1700000100);
    auto* manager = m_owner.findChild<PreviewRequestManager*>();
    ASSERT_NE(manager, nullptr);
    manager->CleanupCache({FromQString(path)});
    QImage const inPlace = ThumbnailAtStart(path);
    EXPECT_EQ(m_decodes.load(), 3);
    EXPECT_GT(QColor(inPlace.pixel(SIDE / 2, SIDE / 2)).green(), 150);
}

// A larger tile than the stored thumbnail covers is decoded again at its size, not blown up.
TEST_F(PreviewRequestManagerTest, ALargerTileThanTheStoredThumbnailIsDecodedAgain)
{
    QString const path = m_catalogue.Folder("zoomed.png");
    WritePhoto(path, 2400, "PNG", QColor(200, 40, 40));
    ThumbnailAtStart(path);

    Sorvent::PreviewService::Instance().ClearCache();
    Client client;
    client.RegisterPreviewRequest("id", FromQString(path), 2 * SIDE, 2 * SIDE);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !client.modes.empty(); }, WAIT_MS));
    EXPECT_EQ(client.image.size(), QSize(2 * SIDE, 2 * SIDE));
    EXPECT_EQ(m_decodes.load(), 2);
}

} // namespace Kelvor::Brisken::Test
