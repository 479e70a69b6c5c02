/*
 * Checks what one tile of the grid shows for a present and for a missing photo, and on which
 * threads the thumbnails are decoded. Tests write small JPEG files, delete some of them, then
 * build the model and show the page, so the tiles meet the final state of the disk. Since records
 * and previews arrive later, TileOf and AllThumbnailsArrived let the event loop run until the
 * tiles are filled. The decode observer writes to a set shared with the test body, guarded by a
 * mutex. The last test works on an overlay alone, without a grid.
 */
#include "TileGridFixture.h"

#include "BriskenUI/UI/Tiles/FileUnavailableWidget.h"
#include "BriskenUI/UI/Tiles/TilePhotoButton.h"

#include "SorventUtil/PreviewService.h"
#include "SorventUtil/ToolButtonWithImage.h"

#include "TestSupport/Screenshot.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QTest>
#include <QThread>

#include <mutex>
#include <set>

namespace Kelvor::Brisken::Test {
namespace {

constexpr int TIMEOUT_MS = 10000;

class TileGridTilesTest : public TileGridFixture {
protected:
    void SetUp() override
    {
        TileGridFixture::SetUp();
        // An emptied cache makes the photos go through decoding, which is what the observer
        // records.
        Sorvent::PreviewService::Instance().ClearCache();
        // The observer runs on whichever thread decodes, so the set is locked here and again where
        // the test reads it.
        Sorvent::PreviewService::Instance().SetDecodeObserver([this](ioPath const&) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_decodeThreads.insert(QThread::currentThread());
        });
    }

    void TearDown() override
    {
        TileGridFixture::TearDown();
        // The observer holds a pointer to this fixture, so it is taken away only after the wait
        // for running decodes.
        EXPECT_TRUE(QTest::qWaitFor([] { return Sorvent::PreviewService::Instance().IsIdle(); }, TIMEOUT_MS));
        Sorvent::PreviewService::Instance().SetDecodeObserver({});
    }

    // A photo of its own colours, so thumbnails can be told apart on a screenshot.
    DataModel AddColouredPhoto(int day, int i)
    {
        // The day must exist in March and i must stay below 16, because the hour is 8 + i. The
        // returned record carries the new id by which TileOf finds the tile.
        QDir().mkpath(catalogue.Folder("P"));
        QString const path = QDir(catalogue.Folder("P")).filePath(QString("d%1_%2.jpg").arg(day).arg(i));
        QImage image(320, 240, QImage::Format_RGB888);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, 320, 240);
        // Day 1, photo 0 runs from hue 67 to 187; day 3, photo 3 starts at 201 + 69 = 270 and ends
        // at 390 % 360 = 30.
        gradient.setColorAt(0, QColor::fromHsv((day * 67 + i * 23) % 360, 200, 230));
        gradient.setColorAt(1, QColor::fromHsv((day * 67 + i * 23 + 120) % 360, 200, 120));
        painter.fillRect(image.rect(), gradient);
        painter.end();
        // The file has to be written before the record is built, which reads its size. EXPECT is
        // used because ASSERT cannot return from a function with a result.
        EXPECT_TRUE(image.save(path, "JPG"));
        DataModel const photo(QFileInfo(path).completeBaseName(), PhotoCatalogue::NewId(), ItemType::Photo,
                              FromQString(path), QDateTime(QDate(2021, 3, day), QTime(8 + i, 0)),
                              QFileInfo(path).size(), DataModel::GeoInfo(), QDateTime());
        catalogue.source->AddDataToParent(SystemID::AllPhotos, DataModels{photo}, {});
        return photo;
    }

    std::vector<TilePhotoButton*> VisibleTiles() const
    {
        std::vector<TilePhotoButton*> tiles;
        for (auto* tile : View()->findChildren<TilePhotoButton*>()) {
            if (tile->isVisible())
                tiles.push_back(tile);
        }
        return tiles;
    }

    static bool HasThumbnail(TilePhotoButton const* tile) { return !tile->GetImageButton()->GetPreview(0, 0).isNull(); }

    bool AllThumbnailsArrived() const
    {
        auto const tiles = VisibleTiles();
        // The check for an empty list matters: all_of holds for no tiles at all, which would end
        // the wait before the grid has made one. A tile with an overlay counts as finished, since
        // no thumbnail will come.
        return !tiles.empty() && std::all_of(tiles.begin(), tiles.end(),
                                             [](auto* tile) { return tile->GetOverlay() || HasThumbnail(tile); });
    }

    // The item's tile once it shows the item's record: the grid's pages are read off the GUI thread.
    TilePhotoButton* TileOf(QString const& id) const
    {
        // Readiness is tested before the id is read. The result is null after a timeout, so
        // callers assert it before use.
        TilePhotoButton* found = nullptr;
        bool const shown = QTest::qWaitFor(
            [&] {
                for (auto* tile : VisibleTiles())
                    if (tile->IsDataReady() && tile->GetData().id == id)
                        found = tile;
                return found != nullptr;
            },
            TIMEOUT_MS);
        return shown ? found : nullptr;
    }

    std::mutex m_mutex;
    std::set<QThread*> m_decodeThreads;
};

TEST_F(TileGridTilesTest, ThumbnailsArriveDecodedOnPoolThreads)
{
    for (int day = 1; day <= 3; ++day) {
        for (int i = 0; i < 4; ++i)
            AddColouredPhoto(day, i);
    }
    MakeModel(SystemID::AllPhotos, 4);
    ShowPage(model.get(), {900, 600});

    ASSERT_TRUE(QTest::qWaitFor([this] { return AllThumbnailsArrived(); }, TIMEOUT_MS));
    auto const tiles = VisibleTiles();
    ASSERT_GE(tiles.size(), 4u);
    for (auto* tile : tiles) {
        EXPECT_TRUE(tile->size().width() > 0 && tile->size().height() > 0);
        EXPECT_FALSE(tile->GetOverlay());
        EXPECT_TRUE(tile->IsDragable());
    }
    // Decodes for other photos may still be running, so the set is read under the lock. The thread
    // pointers are compared and not followed.
    std::lock_guard<std::mutex> lock(m_mutex);
    EXPECT_FALSE(m_decodeThreads.empty());
    EXPECT_EQ(m_decodeThreads.count(qApp->thread()), 0u);

    EXPECT_TRUE(TestSupport::SaveScreenshot(page->grab(), "tiles"));
}

TEST_F(TileGridTilesTest, MissingPhotoShowsTheOverlayWithItsFileNameAndCannotBeDragged)
{
    DataModel const lost = AddColouredPhoto(1, 0);
    AddColouredPhoto(1, 1);
    // Removed before the model is made, so the tile's first look at the file already finds it
    // missing.
    ASSERT_TRUE(QFile::remove(lost.path.toQString()));
    MakeModel(SystemID::AllPhotos, 4);
    ShowPage(model.get(), {900, 600});

    TilePhotoButton* tile = TileOf(lost.id);
    ASSERT_TRUE(tile);
    ASSERT_TRUE(tile->GetOverlay());
    EXPECT_TRUE(tile->GetOverlay()->isVisible());
    EXPECT_EQ(tile->GetOverlay()->size(), tile->size());
    auto* label = tile->GetOverlay()->findChild<QLabel*>("labelText");
    ASSERT_TRUE(label);
    // Plain text keeps a file name that looks like markup from being rendered as such.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(tile->GetOverlay()->GetFileName(), "d1_0.jpg");
    EXPECT_FALSE(tile->IsDragable());
    EXPECT_FALSE(tile->IsPhotoNameShown());

    EXPECT_TRUE(QTest::qWaitFor([this] { return AllThumbnailsArrived(); }, TIMEOUT_MS));
    EXPECT_TRUE(TestSupport::SaveScreenshot(page->grab(), "tiles-missing"));

    // The pointer travels 55 pixels each way, well past Qt's default drag distance of 10, so a
    // draggable tile would have cause to start a drag.
    QTest::mousePress(tile, Qt::LeftButton, Qt::NoModifier, {5, 5});
    QTest::mouseMove(tile, {60, 60});
    QApplication::processEvents();
    EXPECT_TRUE(tile->IsDataReady());
}

// The overlay holds its own record: the tile replacing its record never leaves it reading a freed one.
TEST_F(TileGridTilesTest, OverlayKeepsItsRecordWhenTheTileIsRefilled)
{
    DataModel const lost = AddColouredPhoto(1, 0);
    ASSERT_TRUE(QFile::remove(lost.path.toQString()));
    MakeModel(SystemID::AllPhotos, 4);
    ShowPage(model.get(), {900, 600});
    TilePhotoButton* tile = TileOf(lost.id);
    ASSERT_TRUE(tile && tile->GetOverlay());

    // A QPointer turns null when its object is deleted, which lets the test see that the old
    // overlay is gone without touching it.
    QPointer<FileUnavailableWidget> overlay = tile->GetOverlay();
    std::vector<DataModel> found;
    QObject::connect(overlay, &FileUnavailableWidget::findFile,
                     [&](LaunchMode, DataModel const& item) { found.push_back(item); });
    auto* find = overlay->findChild<QToolButton*>("findButton");
    ASSERT_TRUE(find);
    find->click();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].id, lost.id);

    // Same missing path under a new id: the tile needs an overlay again, but one for the new
    // record.
    DataModel other = lost;
    other.id = PhotoCatalogue::NewId();
    tile->SetData(other);
    EXPECT_TRUE(overlay.isNull()) << "a refill replaces the overlay";
    ASSERT_TRUE(tile->GetOverlay());
}

TEST_F(TileGridTilesTest, OverlayStyleRulesAreReplacedOnResize)
{
    DataModel const lost = AddColouredPhoto(1, 0);
    ASSERT_TRUE(QFile::remove(lost.path.toQString()));
    FileUnavailableWidget overlay(lost, nullptr);
    overlay.resize(200, 150);
    overlay.UpdateSize();
    auto* find = overlay.findChild<QToolButton*>("findButton");
    QString const first = find->styleSheet();
    // Passes through an empty, a tiny and larger sizes before returning to 200 by 150. Rules added
    // at each step instead of replaced would make the sheet longer than the first one and give it
    // more than one opening brace.
    for (int side : {0, 10, 300, 150}) {
        overlay.resize(side, side);
        overlay.UpdateSize();
    }
    overlay.resize(200, 150);
    overlay.UpdateSize();
    EXPECT_EQ(find->styleSheet(), first);
    EXPECT_EQ(first.count("{"), 1);
}

} // namespace
} // namespace Kelvor::Brisken::Test
