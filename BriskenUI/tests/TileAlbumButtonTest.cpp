/*
 * Checks album tiles from the data they are given to the pixels in their two by two collage. The
 * fixture fills a catalogue with photos of known colours, a tile asks for paths and then for
 * previews, and the tests poll until the cells are filled, because previews arrive asynchronously.
 * The preview service is shared between tests, so its cache is cleared before a test and its work
 * awaited after it. Further tests cover the name's font size, dragging and the factory's choice of
 * tile.
 */
#include "TileGridFixture.h"

#include "BriskenUI/Engine/Application/PreviewDataController.h"
#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Engine/AsyncRequestManager/CollagePreviewRequester.h"
#include "BriskenUI/Model/ItemModelRow.h"
#include "BriskenUI/Model/ModelMetaTypes.h"
#include "BriskenUI/UI/Tiles/TileAlbumButton.h"
#include "BriskenUI/UI/Tiles/TileFactory.h"
#include "BriskenUI/UI/Tiles/TilePersonButton.h"
#include "BriskenUI/UI/Tiles/TilePlaceButton.h"

#include "SorventUtil/PreviewService.h"
#include "SorventUtil/ToolButtonWithImage.h"

#include "TestSupport/Screenshot.h"

#include <QDir>
#include <QLabel>
#include <QStandardItemModel>
#include <QTest>

namespace Kelvor::Brisken::Test {
namespace {

// An upper limit, not a delay: qWaitFor returns as soon as its condition holds.
constexpr int TIMEOUT_MS = 10000;

// Answers every collage question with the same paths, in order.
class FixedCollagePaths : public QObject {
    Q_OBJECT
public:
    explicit FixedCollagePaths(std::vector<ioPath> paths) : m_paths(std::move(paths))
    {
        // SLOT turns the signature into text that is matched at run time, so a change to
        // OnGetPaths must be repeated here; the compiler won't notice a mismatch.
        registered =
            Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::GET_PATH_FOR_COLLAGE_PREVIEW, this,
                                                     SLOT(OnGetPaths(const QString&, std::vector<ioPath>&)), false);
    }
    // Kept for the test to assert on, as a constructor has no result to return.
    bool registered = false;

public slots:
    // Replaces whatever the list held and ignores the first argument, so the answer is the same
    // for any album.
    void OnGetPaths(QString const&, std::vector<ioPath>& paths) { paths = m_paths; }

private:
    std::vector<ioPath> m_paths;
};

// Album tiles over the real albums model, their collage paths answered from the catalogue.
class TileAlbumButtonTest : public TileGridFixture {
protected:
    void SetUp() override
    {
        TileGridFixture::SetUp();
        // Previews cached by an earlier test could otherwise fill cells without a request of this
        // one.
        Sorvent::PreviewService::Instance().ClearCache();
        previews = std::make_unique<PreviewDataController>(catalogue.source, nullptr);
    }

    void TearDown() override
    {
        TileGridFixture::TearDown();
        previews.reset();
        // Work still running would reach into the next test, so a service that does not become
        // idle in time fails this one.
        EXPECT_TRUE(QTest::qWaitFor([] { return Sorvent::PreviewService::Instance().IsIdle(); }, TIMEOUT_MS));
    }

    // The returned record is the one made before the photos were attached. Photo i is dated 1 + i
    // March, so six photos span 1 to 6 March, and more than 31 would give invalid dates.
    DataModel AddAlbumWithPhotos(QString const& name, int photos)
    {
        DataModel const album = catalogue.AddAlbum(name, false);
        std::vector<QString> children;
        for (int i = 0; i < photos; ++i) {
            DataModel const photo = catalogue.AddPhoto("P", QString("%1_%2.jpg").arg(album.id).arg(i),
                                                       QDateTime(QDate(2021, 3, 1 + i), QTime(9, 0)));
            // The hue runs on across albums: six photos take 47, 94, 141, 188, 235 and 282, the
            // next album starts at 329 and goes on with 376 % 360 = 16. As 47 and 360 share no
            // factor, a hue returns only after 360 photos.
            Colour(photo.path, QColor::fromHsv((m_hue += 47) % 360, 200, 220));
            children.push_back(photo.id);
        }
        if (!children.empty())
            catalogue.source->AddChildrenToParents({{album.id, children}});
        return album;
    }

    // Each photo its own colour, so a cell shows which thumbnail it holds.
    static void Colour(ioPath const& path, QColor const& colour)
    {
        QImage image(240, 180, QImage::Format_RGB888);
        image.fill(colour);
        EXPECT_TRUE(image.save(path.toQString(), "JPG"));
    }

    // Gives null until a visible tile has its data, so callers can poll it; readiness is checked
    // before the data is read.
    TileAlbumButton* TileOf(QString const& id) const
    {
        for (auto* tile : View()->findChildren<TileAlbumButton*>()) {
            if (tile->isVisible() && tile->IsDataReady() && tile->GetData().id == id)
                return tile;
        }
        return nullptr;
    }

    static int FilledCells(TileAlbumButton const* tile)
    {
        int filled = 0;
        // Cells count row by row: i = 2 is row 1, column 0, and i = 3 is row 1, column 1.
        for (int i = 0; i < 4; ++i)
            filled += tile->GetImageButton()->GetPreview(i / 2, i % 2).isNull() ? 0 : 1;
        return filled;
    }

    std::unique_ptr<PreviewDataController> previews;
    int m_hue = 0;
};

TEST_F(TileAlbumButtonTest, AlbumTilesShowCollagesOfTheirPhotos)
{
    DataModel const six = AddAlbumWithPhotos("Six <b>photos</b>", 6);
    DataModel const three = AddAlbumWithPhotos("Three", 3);
    DataModel const empty = AddAlbumWithPhotos("Empty", 0);
    MakeModel(SystemID::AllAlbums, 4);
    ShowPage(model.get(), {900, 600});

    TileAlbumButton* sixTile = nullptr;
    TileAlbumButton* threeTile = nullptr;
    TileAlbumButton* emptyTile = nullptr;
    // The tiles are looked up afresh at each poll, and the pointers count only once all three are
    // found together.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            sixTile = TileOf(six.id);
            threeTile = TileOf(three.id);
            emptyTile = TileOf(empty.id);
            return sixTile && threeTile && emptyTile;
        },
        TIMEOUT_MS));
    ASSERT_TRUE(QTest::qWaitFor([&] { return FilledCells(sixTile) == 4 && FilledCells(threeTile) == 3; }, TIMEOUT_MS));
    QImage const cell = sixTile->GetImageButton()->GetPreview(0, 0).toImage();
    // The photos were painted with saturation 200 while grey or white has 0, so 100 tells them
    // apart even after JPEG loss.
    EXPECT_GT(QColor(cell.pixel(cell.width() / 2, cell.height() / 2)).saturation(), 100) << "a photo, not a blank cell";
    // One requester per photo, up to the four cells: 6 photos give 4, 3 give 3 and none gives 0.
    EXPECT_EQ(sixTile->GetRequesterCount(), 4u);
    EXPECT_EQ(threeTile->GetRequesterCount(), 3u);
    EXPECT_TRUE(threeTile->GetImageButton()->GetPreview(1, 1).isNull());
    EXPECT_EQ(emptyTile->GetRequesterCount(), 0u);
    EXPECT_EQ(FilledCells(emptyTile), 0);

    EXPECT_EQ(sixTile->GetNameView()->text(), six.name);
    // The name holds markup on purpose: as plain text the <b> stays visible, while automatic
    // detection would take it for rich text.
    EXPECT_EQ(sixTile->GetNameView()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(sixTile->IsDragable());

    EXPECT_TRUE(TestSupport::SaveScreenshot(page->grab(), "albums"));
}

TEST_F(TileAlbumButtonTest, PreviewHeightZeroAsksForSquareCells)
{
    DataModel const album = AddAlbumWithPhotos("Flat", 2);
    TileAlbumButton tile(0, DEFAULT_ALBUM_SETTINGS, nullptr);
    tile.GetImageButton()->resize(200, 8);
    // Makes sure the case is really met: a button 8 pixels high has no height left for a preview
    // cell.
    ASSERT_EQ(tile.GetImageButton()->GetPreviewSize().height(), 0);
    tile.SetData(album);
    EXPECT_EQ(tile.GetRequesterCount(), 2u);
    EXPECT_EQ(CollagePreviewRequester::CellWidth({200, 0}), CollagePreviewRequester::CELL_HEIGHT);
}

TEST_F(TileAlbumButtonTest, NameFontSizeFollowsTheWidthAndReplacesItsRule)
{
    TileAlbumButton tile(0, DEFAULT_ALBUM_SETTINGS, nullptr);
    for (int width : {100, 300, 164, 223, 190}) {
        tile.resize(width, 200);
        // Qt holds back the resize event of a widget that is not shown, so it is sent by hand.
        QResizeEvent event(tile.size(), QSize());
        QApplication::sendEvent(&tile, &event);
    }
    QString const sheet = tile.GetNameView()->styleSheet();
    // A single brace after five resizes shows that the rule is replaced, not appended; the size
    // must fit the last width, 190.
    EXPECT_EQ(sheet.count("{"), 1) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QString("font-size: %1px;").arg(TileAlbumButton::NameFontSize(190))));
}

struct FontCase {
    int width;
    int size;
};

class NameFontSizeTest : public ::testing::TestWithParam<FontCase> {};

TEST_P(NameFontSizeTest, IsClampedAndTruncated)
{
    EXPECT_EQ(TileWithCollagePreviewButton::NameFontSize(GetParam().width), GetParam().size);
}

// 0 and 400 pin the limits of 12 and 18, while the neighbours 164 and 165 pin the step from 12 to
// 13.
INSTANTIATE_TEST_SUITE_P(Widths, NameFontSizeTest,
                         ::testing::Values(FontCase{0, 12}, FontCase{153, 12}, FontCase{164, 12}, FontCase{165, 13},
                                           FontCase{200, 16}, FontCase{223, 18}, FontCase{400, 18}));

TEST_F(TileAlbumButtonTest, PlacesAndPersonsCannotBeDragged)
{
    TilePlaceButton place(0, DEFAULT_PLACE_SETTINGS, nullptr);
    TilePersonButton person(0, DEFAULT_PERSON_SETTINGS, nullptr);
    EXPECT_FALSE(place.IsDragable());
    EXPECT_FALSE(person.IsDragable());
}

// Six photos of six hues: the first four fill the cells row by row; the same request again asks for
// nothing, another size asks anew.
TEST_F(TileAlbumButtonTest, FirstFourPathsFillTheCellsInOrderAndARepeatAsksNothing)
{
    // Drops the fixture's own source of collage paths, so that the fixed answer below is the one
    // the tile gets. TearDown may reset the empty pointer again.
    previews.reset();
    std::vector<ioPath> paths;
    std::vector<int> hues;
    for (int i = 0; i < 6; ++i) {
        paths.push_back(
            catalogue.AddPhoto("P", QString("c%1.jpg").arg(i), QDateTime(QDate(2021, 3, 1), QTime(9, i))).path);
        hues.push_back(i * 60);
        Colour(paths.back(), QColor::fromHsv(hues.back(), 255, 230));
    }
    FixedCollagePaths answer(paths);
    ASSERT_TRUE(answer.registered);
    DataModel const album = catalogue.AddAlbum("Six", false);
    TileAlbumButton tile(0, DEFAULT_ALBUM_SETTINGS, nullptr);
    tile.setFixedSize(240, 270);
    tile.show();
    QApplication::processEvents();
    tile.SetData(album);
    // The name shown by the first fill takes room from the picture: the next fill asks at the final size.
    QApplication::processEvents();
    tile.SetData(album);
    // Two fills have run, yet the count is 4 and not 8: requesters do not pile up.
    EXPECT_EQ(tile.GetRequesterCount(), 4u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return FilledCells(&tile) == 4; }, TIMEOUT_MS));
    for (int i = 0; i < 4; ++i) {
        QImage const cell = tile.GetImageButton()->GetPreview(i / 2, i % 2).toImage();
        int const hue = QColor(cell.pixel(cell.width() / 2, cell.height() / 2)).hsvHue();
        // Neighbouring photos are 60 degrees of hue apart, so a tolerance of 8 absorbs JPEG loss
        // without mistaking one for the next.
        EXPECT_LE(std::abs(hue - hues[i]), 8) << "cell " << i;
    }

    // A preview arriving late would refill a cell blanked below and look like a new request.
    ASSERT_TRUE(QTest::qWaitFor([] { return Sorvent::PreviewService::Instance().IsIdle(); }, TIMEOUT_MS));
    QApplication::processEvents();
    QSize const size = tile.GetImageButton()->GetPreviewSize();
    for (int i = 0; i < 4; ++i)
        tile.GetImageButton()->SetPreview(QPixmap(), i / 2, i % 2);
    tile.SetData(album);
    ASSERT_TRUE(QTest::qWaitFor([] { return Sorvent::PreviewService::Instance().IsIdle(); }, TIMEOUT_MS));
    QApplication::processEvents();
    QApplication::processEvents();
    // A changed size would justify a new request, so the check for empty cells means something
    // only if the size stayed the same.
    ASSERT_EQ(tile.GetImageButton()->GetPreviewSize(), size);
    EXPECT_EQ(FilledCells(&tile), 0) << "the same photos at the same size are not asked again";

    tile.setFixedSize(300, 270);
    QApplication::processEvents();
    tile.SetData(album);
    EXPECT_TRUE(QTest::qWaitFor([&] { return FilledCells(&tile) == 4; }, TIMEOUT_MS));
}

TEST_F(TileAlbumButtonTest, FactoryMakesTheTileOfEachItemType)
{
    std::vector<DataModel> items{DataModel("Trip", PhotoCatalogue::NewId(), ItemType::Album),
                                 DataModel("Berlin", PhotoCatalogue::NewId(), ItemType::Place),
                                 DataModel("Ann", PhotoCatalogue::NewId(), ItemType::Person),
                                 DataModel("Tag", PhotoCatalogue::NewId(), ItemType::Tag)};
    TileRecordStore store;
    TileGroup records;
    for (auto const& item : items)
        records.push_back(store.Keep(item));
    ItemModelRow row(0, store, records.data(), records.size());
    // The records are complete before the row takes their address, since a later push_back could
    // move them.
    QStandardItemModel lines(0, 1);
    auto* line = new QStandardItem;
    // QVariant stores the exact pointer type, hence the cast to the interface. It does not own the
    // row, which must outlive its use through the model.
    line->setData(QVariant::fromValue(static_cast<IItemModelRow*>(&row)), RoleItemRow);
    lines.appendRow(line);
    QWidget parent;

    auto tile = [&](int i) { return TileFactory::Create(controller, lines.index(0, 0), i, &parent).data(); };
    // qobject_cast gives null for a null pointer as well as for another type, so these checks also
    // prove that a tile was made.
    EXPECT_TRUE(qobject_cast<TileAlbumButton*>(tile(0)));
    EXPECT_TRUE(qobject_cast<TilePlaceButton*>(tile(1)));
    EXPECT_TRUE(qobject_cast<TilePersonButton*>(tile(2)));
    // A tag has no tile of its own, and the factory answers with null.
    EXPECT_EQ(tile(3), nullptr);
}

} // namespace
} // namespace Kelvor::Brisken::Test

#include "TileAlbumButtonTest.moc"
