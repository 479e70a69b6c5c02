/*
 * Checks single photo tiles without a grid: what they drag, how their menu ends, when they ask for
 * a thumbnail and what they show for a file that gives no picture. Thumbnails arrive some time
 * after SetData, so the tests wait for an answer or until the shared PreviewService is idle. Two
 * counters make hidden steps visible: the selecter counts how often the selection is read, which a
 * drag of a selected tile does, and a derived tile counts the pixmaps it receives. The broken-file
 * cases overwrite a catalogue photo with generated bytes and compare the result with a photo that
 * decodes.
 */
#include "ControllerAnswerer.h"
#include "PhotoCatalogue.h"
#include "TestUIController.h"

#include "BriskenUI/Engine/Application/ISelecter.h"
#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/UI/Tiles/TilePhotoButton.h"

#include "BriskenInt/IObjectsConnectorID.h"
#include "Oskelt/ObjectsConnector.h"
#include "SorventUtil/PreviewService.h"
#include "SorventUtil/ToolButtonWithImage.h"

#include "Quolm/ThemePalette.h"

#include "TestSupport/LargePng.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace Kelvor::Brisken::Test {
namespace {

class CountingSelecter : public ISelecter {
public:
    void SelectItems(std::vector<QString> const&, bool) const override {}
    void SelectAll() override {}
    void UnselectAll(std::vector<QString> const&) override {}
    int GetSelectedCount() const override { return static_cast<int>(selected.size()); }
    int GetCount() const override { return 0; }
    DataModels GetSelectedData(bool) const override
    {
        // The tests read this count to see whether a drag got as far as collecting its items; it
        // is mutable because the method is const.
        ++calls;
        return selected;
    }

    DataModels selected;
    mutable int calls = 0;
};

class SelectingController : public TestUIController {
public:
    ISelecter* GetSelecter() override { return &selecter; }
    CountingSelecter selecter;
};

// Tells the tiles over the bus, as the grid model does, that a selection change begins and ends.
class ChangeAnnouncer : public QObject {
    Q_OBJECT
public:
    // Both signals are registered because a change is a pair: a tile told only of the beginning
    // would go on holding back its requests.
    ChangeAnnouncer()
    {
        Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::BEFORE_DATA_CHANGED, this,
                                                SIGNAL(beforeDataChanged(ModelPreviewRoles)), false);
        Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::AFTER_DATA_CHANGED, this,
                                                SIGNAL(afterDataChanged(ModelPreviewRoles)), false);
    }

signals:
    void beforeDataChanged(ModelPreviewRoles role);
    void afterDataChanged(ModelPreviewRoles role);
};

class TilePhotoButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes before the answerer and the tile are made, so that it cannot undo what they
        // register.
        Util::ObjectsConnector::Reset();
        answerer = std::make_unique<ControllerAnswerer>(&controller);
        photo = catalogue.AddPhoto("P", "one.jpg", QDateTime(QDate(2021, 3, 1), QTime(8, 0)));
        other = catalogue.AddPhoto("P", "two two.jpg", QDateTime(QDate(2021, 3, 1), QTime(9, 0)));
        tile = std::make_unique<TilePhotoButton>(0, DEFAULT_PHOTO_SETTINGS, nullptr);
        tile->resize(200, 150);
        tile->SetData(photo);
    }

    void TearDown() override
    {
        // The tile goes first so that it can ask for nothing more; then the requests under way
        // finish before the connector is reset and the catalogue's photos go.
        tile.reset();
        EXPECT_TRUE(QTest::qWaitFor([] { return Sorvent::PreviewService::Instance().IsIdle(); }, 10000));
        Util::ObjectsConnector::Reset();
    }

    // Moves with the left button held, several times past the start distance, then lets any drag
    // that started run and cancels it with Escape.
    void DragAcross()
    {
        QTest::mousePress(tile.get(), Qt::LeftButton, Qt::NoModifier, {5, 5});
        // Each step alone is longer than the start distance. With a distance of 10 the step is 12,
        // and the moves from x = 5 reach 17, 29 and 41, so each of the three could start a drag.
        int const step = QApplication::startDragDistance() + 2;
        for (int i = 1; i <= 3; ++i) {
            // A move has no button of its own; the held left button goes into the next argument,
            // without which this would be a mere hover.
            QMouseEvent move(QEvent::MouseMove, QPointF(5 + step * i, 5), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(tile.get(), &move);
        }
        // Queued, not sent, so that it is handled when events are processed and can end a drag
        // that runs a loop of its own; a direct call would come too early.
        QTimer::singleShot(0, [] {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(qApp, &escape);
        });
        QApplication::processEvents();
        QApplication::processEvents();
    }

    PhotoCatalogue catalogue;
    // Declared before the answerer, which is given its address, and before the tile, so that it is
    // destroyed after both.
    SelectingController controller;
    std::unique_ptr<ControllerAnswerer> answerer;
    DataModel photo;
    DataModel other;
    std::unique_ptr<TilePhotoButton> tile;
};

TEST_F(TilePhotoButtonTest, ASelectedTileDragsTheIdsOfTheSelectionInItsOrder)
{
    // The photo made second is listed first, so the expected ids can only come from the order of
    // the selection.
    controller.selecter.selected = {other, photo};
    tile->SetSelected(true);

    DataModels const items = tile->GetDragItems();
    ASSERT_EQ(items.size(), 2u);
    std::unique_ptr<QMimeData> data(TilePhotoButton::MakeDragData(items));
    EXPECT_EQ(QString::fromUtf8(data->data(ModelMimeDataConstant::MODEL_PREVIEW_ITEMS_IDS)), other.id + " " + photo.id);
    // The text joins the names without their extensions by spaces. A name may hold spaces itself,
    // as "two two" does, so the text cannot be split back into names.
    EXPECT_EQ(data->text(), "two two one");
}

TEST_F(TilePhotoButtonTest, AnUnselectedTileDragsOnlyItsOwnItem)
{
    // The selection holds the other photo, so taking the items from there would show at once; the
    // count of 0 proves that it was not even read.
    controller.selecter.selected = {other};
    DataModels const items = tile->GetDragItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].id, photo.id);
    EXPECT_EQ(controller.selecter.calls, 0);
}

TEST_F(TilePhotoButtonTest, OnePressStartsAtMostOneDrag)
{
    controller.selecter.selected = {photo};
    tile->SetSelected(true);
    // All three moves pass the start distance, yet the selection is read once: the later moves of
    // the same press start nothing.
    DragAcross();
    EXPECT_EQ(controller.selecter.calls, 1);
}

TEST_F(TilePhotoButtonTest, AMissingPhotoStartsNoDrag)
{
    ASSERT_TRUE(QFile::remove(photo.path.toQString()));
    // The tile was filled while the file still existed, so it is filled again to notice the loss.
    // The photo is selected below because only a selected tile's drag would show in the count.
    tile->SetData(photo);
    controller.selecter.selected = {photo};
    tile->SetSelected(true);
    EXPECT_FALSE(tile->IsDragable());
    DragAcross();
    EXPECT_EQ(controller.selecter.calls, 0);
}

TEST_F(TilePhotoButtonTest, ATileOfTheArchiveStartsNoDrag)
{
    // Set before the tile is made, and on a tile of its own, since the fixture's tile was made in
    // the state before.
    controller.state = BriskenState::ViewArchive;
    TilePhotoButton archived(0, DEFAULT_PHOTO_SETTINGS, nullptr);
    archived.SetData(photo);
    EXPECT_FALSE(archived.IsDragable());
}

// A photo tile whose menu offers one entry.
class MenuTile : public TilePhotoButton {
public:
    using TilePhotoButton::TilePhotoButton;
    void ConfigureContextMenuActions(QMenu& menu) override { menu.addAction("Only"); }
};

TEST_F(TilePhotoButtonTest, TheTileOwnsItsMenuAndMayBeDeletedWhileItRuns)
{
    // Held by a plain pointer because the test deletes the tile itself, in the middle of its own
    // method.
    auto* menuTile = new MenuTile(0, DEFAULT_PHOTO_SETTINGS, nullptr);
    menuTile->SetData(photo);
    QPointer<MenuTile> guard(menuTile);
    QPointer<QMenu> menu;
    // Runs inside the event loop of the open menu, so the tile is deleted while OnShowMenu is
    // still on the stack. After the menu returns, that method must not touch the tile any more.
    // The captures by reference hold because the timer fires before the test ends.
    QTimer::singleShot(0, [&] {
        menu = guard->GetMenu();
        delete guard.data();
    });
    menuTile->OnShowMenu({});
    EXPECT_TRUE(guard.isNull());
    EXPECT_TRUE(menu.isNull()) << "the menu went with its tile";
}

// Counts the thumbnails it is given.
class CountingTile : public TilePhotoButton {
public:
    using TilePhotoButton::TilePhotoButton;
    void SetPixmap(Mode mode, QPixmap const& pixmap) override
    {
        // Counts every pixmap whatever its mode, then passes it on so that the tile behaves as
        // usual.
        ++answers;
        TilePhotoButton::SetPixmap(mode, pixmap);
    }
    int answers = 0;
};

TEST_F(TilePhotoButtonTest, OnlyAnUpdateOfItsOwnItemMakesTheSameTileAskAgain)
{
    CountingTile counting(0, DEFAULT_PHOTO_SETTINGS, nullptr);
    counting.resize(200, 150);
    counting.SetData(photo);
    // The first answer must be in before the refills, or it could not be told from a second one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return counting.answers == 1; }, 10000));

    counting.SetData(photo);
    // The update names another photo, so the refill after it must still count as the same,
    // unchanged item.
    counting.OnBeforeDataUpdated({other});
    counting.SetData(photo);
    ASSERT_TRUE(QTest::qWaitFor([] { return Sorvent::PreviewService::Instance().IsIdle(); }, 10000));
    // An idle service may still have answers queued for the tile; they are delivered here, so that
    // a wrong one would be counted.
    QApplication::processEvents();
    EXPECT_EQ(counting.answers, 1);

    // The announcement alone is not enough: the SetData after it makes the new request.
    counting.OnBeforeDataUpdated({photo});
    counting.SetData(photo);
    EXPECT_TRUE(QTest::qWaitFor([&] { return counting.answers == 2; }, 10000));
}

// A selection change of the grid refills every tile: none of them asks for a thumbnail meanwhile.
TEST_F(TilePhotoButtonTest, ASelectionChangeAsksForNoThumbnail)
{
    CountingTile counting(0, DEFAULT_PHOTO_SETTINGS, nullptr);
    counting.resize(200, 150);
    ChangeAnnouncer announcer;
    emit announcer.beforeDataChanged(RoleSelectItem);
    // This first fill would normally ask for a thumbnail, as the test above shows, so 0 answers
    // can only come from the announced change.
    counting.SetData(photo);
    ASSERT_TRUE(QTest::qWaitFor([] { return Sorvent::PreviewService::Instance().IsIdle(); }, 10000));
    QApplication::processEvents();
    EXPECT_EQ(counting.answers, 0);

    emit announcer.afterDataChanged(RoleSelectItem);
    // The tile is filled again here, after the end of the change, and this time the thumbnail has
    // to come.
    counting.SetData(photo);
    EXPECT_TRUE(QTest::qWaitFor([&] { return counting.answers == 1; }, 10000));
}

// The bytes of a real JPEG up to its first scan: a header that names the picture's size, no picture.
QByteArray TruncatedJpeg()
{
    QImage image(64, 48, QImage::Format_RGB888);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    // FF DA is the JPEG marker that starts a scan. Everything before it is kept, including the
    // frame header with the size of 64 x 48.
    return bytes.left(bytes.indexOf(QByteArray("\xFF\xDA", 2)));
}

// A whole PNG of 20000 x 20000 pixels: no decoder may hold it, whatever it reduces.
QByteArray TooLargePng()
{
    QTemporaryDir folder;
    QString const path = folder.filePath(QStringLiteral("large.png"));
    TestSupport::WriteLargePng(path, 20000, 20000, TestSupport::LargePngColour::Grey);
    QFile file(path);
    // The bytes are read into memory because the folder and its file are removed on return; a file
    // that cannot be opened gives an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A BMP of `side` x `side` pixels, RLE8-coded, whose data ends at once: its header alone claims the size.
QByteArray Rle8Bmp(std::uint32_t side = 20000)
{
    QByteArray bytes;
    // Appends the lowest `size` bytes of the value, lowest first, as BMP stores numbers: put(1078,
    // 4) gives 36 04 00 00.
    auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    // File header, info header and 256 palette entries of four bytes: 1078, where the picture data
    // starts. With the two end bytes the whole file has 1080 bytes, whatever size it claims.
    std::uint32_t const offset = 14 + 40 + 256 * 4;
    bytes.append("BM");
    put(offset + 2, 4);
    put(0, 4);
    put(offset, 4);
    put(40, 4);
    put(side, 4);
    put(side, 4);
    put(1, 2);
    put(8, 2);
    put(1, 4); // BI_RLE8
    put(2, 4);
    put(2835, 4);
    put(2835, 4);
    put(256, 4);
    put(0, 4);
    // A grey palette: the factor puts i into blue, green and red and leaves the fourth byte 0, so
    // entry 255 is FF FF FF 00.
    for (int i = 0; i < 256; ++i)
        put(static_cast<std::uint32_t>(i * 0x010101), 4);
    bytes.append('\0');
    bytes.append('\1'); // end of the picture
    return bytes;
}

char const* const DAMAGED = "the file is damaged or not a photo Brisken can read";

struct BrokenCase {
    char const* name;
    // A function, so that the bytes are made when the case runs and not when the cases are listed.
    // Its type takes no arguments, and a default argument is not part of a type, so Rle8Bmp goes
    // in through a lambda.
    QByteArray (*bytes)();
    // What the tile's tip says beside the name.
    char const* told;
};

class TileBrokenFileTest : public TilePhotoButtonTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(TileBrokenFileTest, AFileThatGivesNoPictureShowsTheBrokenMarkWithItsName)
{
    DataModel broken = catalogue.AddPhoto("P", "damaged photo.jpg", QDateTime(QDate(2021, 3, 2), QTime(8, 0)));
    QFile file(QString::fromStdString(broken.path.utf8string()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(GetParam().bytes());
    file.close();
    // The record has to agree with the file as it is now, since its size was taken from the photo
    // that was overwritten.
    broken.file_size = file.size();
    auto const* picture = tile->GetImageButton();
    // The fixture's photo is shown first, which gives a good picture to compare with and proves
    // that the tile does not start out broken.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !picture->GetPreview(0, 0).isNull(); }, 10000));
    ASSERT_FALSE(tile->IsBroken()) << "a photo that decodes";
    QImage const good = picture->GetPreview(0, 0).toImage();

    tile->SetData(broken);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tile->IsBroken(); }, 10000));
    EXPECT_TRUE(picture->toolTip().startsWith("damaged photo.jpg cannot be shown: "))
        << picture->toolTip().toStdString();
    EXPECT_TRUE(picture->toolTip().contains(GetParam().told)) << picture->toolTip().toStdString();
    QImage const mark = picture->GetPreview(0, 0).toImage();
    ASSERT_FALSE(mark.isNull());
    EXPECT_NE(mark, good);
    // The mark is drawn in the middle of the tile's ground, in the icons' colour.
    QColor const ground = App::ThemeColor(App::ThemeRole::TileBackground);
    // A pixel near the corner must be plain ground; the loop below then needs one pixel of another
    // colour on the middle row.
    EXPECT_EQ(mark.pixelColor(2, 2).rgb(), ground.rgb());
    bool marked = false;
    for (int x = 0; x < mark.width() && !marked; ++x)
        marked = mark.pixelColor(x, mark.height() / 2).rgb() != ground.rgb();
    EXPECT_TRUE(marked) << "no mark across the middle";

    tile->SetData(photo);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tile->IsBroken(); }, 10000)) << "the next photo is no broken one";
    EXPECT_TRUE(picture->toolTip().isEmpty());
}

// At four bytes a pixel, 20000 x 20000 takes 1,600,000,000 bytes, about three times the
// 536,870,912 of 512 MiB. The texts are searched for inside the tip, so the BMP case can stop
// after the size and leave the rest of the sentence open.
INSTANTIATE_TEST_SUITE_P(
    Files, TileBrokenFileTest,
    ::testing::Values(BrokenCase{"TruncatedAfterItsHeader", &TruncatedJpeg, DAMAGED},
                      BrokenCase{"NoPhotoAtAll", [] { return QByteArray("\xFF\xD8\xFF no picture here"); }, DAMAGED},
                      BrokenCase{"AnRle8BmpTooLargeToShow", [] { return Rle8Bmp(); },
                                 "it is too large (20000 × 20000 pixels"},
                      BrokenCase{"TooLargeToShow", &TooLargePng,
                                 "it is too large (20000 × 20000 pixels; Brisken decodes at "
                                 "most 512 MiB at once)"}),
    [](auto const& info) { return std::string(info.param.name); });

} // namespace
} // namespace Kelvor::Brisken::Test

#include "TilePhotoButtonTest.moc"
