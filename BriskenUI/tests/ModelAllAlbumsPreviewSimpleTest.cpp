/*
 * Checks the album tile model and the single tile's preview item against a catalogue that each
 * test fills. Row 0 is the tile for a new album and the albums follow it. Reading a tile's
 * decoration makes it ask for collage paths over the objects connector, where CollagePaths answers
 * through an out parameter and records the album id, so tests can count the questions. The
 * receiver therefore has to exist before the first decoration is read. Images and photo counts
 * arrive later as dataChanged, so those checks wait on the event loop.
 */
#include "PhotoCatalogue.h"

#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Engine/AsyncRequestManager/DataSourceRequestManager.h"
#include "BriskenUI/Model/ItemPreview.h"
#include "BriskenUI/Model/ModelAllAlbumsPreviewSimple.h"

#include "Oskelt/ObjectsConnector.h"

#include <QAbstractItemModelTester>
#include <QIcon>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Test {
namespace {

// Answers the collage pull as the controller does, counting the questions.
class CollagePaths : public QObject {
    Q_OBJECT
public:
    CollagePaths()
    {
        // The leading 1 is the code that Qt's SLOT() macro puts before a slot's signature, written
        // out by hand here. The rest must match OnGetPaths once Qt has normalised it.
        registered =
            Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::GET_PATH_FOR_COLLAGE_PREVIEW, this,
                                                     "1OnGetPaths(const QString&, std::vector<ioPath>&)", false);
    }
    bool registered = false;
    std::vector<QString> asked;

public slots:
    void OnGetPaths(QString const& id, std::vector<ioPath>& paths)
    {
        asked.push_back(id);
        // An empty `answer` means "not set": the asker then gets six entries, never an empty list.
        if (answer.empty())
            paths.assign(6, ioPath("/none.jpg"));
        else
            paths = answer;
    }

public:
    std::vector<ioPath> answer;
};

QColor PixelAt(QIcon const& icon, QPoint const& point)
{
    // QIcon::pixmap may return less than the size asked for, so `point` is in tile coordinates
    // only if the icon holds a 240x240 picture.
    return icon.pixmap(QSize(240, 240)).toImage().pixelColor(point);
}

TEST(ModelAllAlbumsPreviewSimpleTest, NewAlbumTileThenEveryAlbumWithItsNameAndTip)
{
    PhotoCatalogue catalogue;
    DataModel const shortName = catalogue.AddAlbum("Summer", false);
    // Three copies of a 56-character phrase make 168 characters, too wide for one line of a 240
    // pixel tile, so this album needs a tooltip and "Summer" does not.
    QString const longName = QString("A very long album name that never fits on one tile line ").repeated(3);
    DataModel const longAlbum = catalogue.AddAlbum(longName, false);
    CollagePaths paths;
    ASSERT_TRUE(paths.registered);
    ModelAllAlbumsPreviewSimple model(catalogue.source, nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.data(QModelIndex(), Qt::UserRole).toSize(), QSize(240, 240));
    EXPECT_TRUE(model.index(0).data(Qt::UserRole + 1).toString().isEmpty());
    EXPECT_EQ(model.index(0).data(Qt::DisplayRole).toString(), "Create new album");
    // The new-album tile is drawn at the tile's size, so that its text is shown unscaled.
    QIcon const newAlbum = model.index(0).data(Qt::DecorationRole).value<QIcon>();
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Selected})
        EXPECT_EQ(newAlbum.pixmap(QSize(240, 240), mode).size(), QSize(240, 240)) << mode;
    // The order of the albums is not assumed: rows are looked up by id, and at() throws if an
    // album is missing.
    std::map<QString, int> rows;
    for (int row = 1; row < 3; ++row)
        rows[model.index(row).data(Qt::UserRole + 1).toString()] = row;
    int const shortRow = rows.at(shortName.id);
    int const longRow = rows.at(longAlbum.id);
    EXPECT_EQ(model.index(shortRow).data(Qt::DisplayRole).toString(), "Summer");
    EXPECT_TRUE(model.index(shortRow).data(Qt::ToolTipRole).toString().isEmpty());
    EXPECT_EQ(model.index(longRow).data(Qt::ToolTipRole).toString(), longName);

    QIcon const icon = model.index(shortRow).data(Qt::DecorationRole).value<QIcon>();
    EXPECT_FALSE(icon.isNull());
    // The second read has to reuse the tile's collage, so only one question is recorded for the
    // two reads.
    model.index(shortRow).data(Qt::DecorationRole);
    EXPECT_EQ(paths.asked, std::vector<QString>{shortName.id});
    EXPECT_TRUE(model.setData(model.index(shortRow), true, Qt::UserRole));
    model.index(shortRow).data(Qt::DecorationRole);
    EXPECT_EQ(paths.asked.size(), 1u);
    // Writing true above kept the collage, while writing false drops it: the next read asks again
    // and the count goes from 1 to 2.
    EXPECT_TRUE(model.setData(model.index(shortRow), false, Qt::UserRole));
    model.index(shortRow).data(Qt::DecorationRole);
    EXPECT_EQ(paths.asked.size(), 2u);
    EXPECT_FALSE(model.setData(model.index(shortRow), false, Qt::DisplayRole));
}

TEST(ModelAllAlbumsPreviewSimpleTest, ACatalogueWithoutAlbumsHasOnlyTheNewAlbumTile)
{
    PhotoCatalogue catalogue;
    ModelAllAlbumsPreviewSimple model(catalogue.source, nullptr);
    EXPECT_EQ(model.rowCount(), 1);
}

// One red photo in the album: its preview fills the top-left cell only, the count arrives from the
// catalogue, and each arrival refreshes the tile's row.
TEST(ModelAllAlbumsPreviewSimpleTest, CollageAndCountArriveAndRefreshTheRow)
{
    PhotoCatalogue catalogue;
    DataModel const album = catalogue.AddAlbum("Red", false);
    auto const photo = catalogue.AddPhoto("photos", "red.jpg", QDateTime(QDate(2021, 3, 4), QTime(5, 6)));
    QImage red(64, 64, QImage::Format_RGB888);
    red.fill(Qt::red);
    // The file needs real image data, since the red cell can only come from decoding it.
    ASSERT_TRUE(red.save(photo.path.toQString(), "JPG"));
    catalogue.source->AddChildrenToParents({{album.id, {photo.id}}});
    // Nothing below calls this object. It is held so that it exists while the model runs, and
    // being declared earlier it is destroyed after the model.
    std::unique_ptr<Ambrel::ICache> counts(DataSourceRequestManager::Create(catalogue.source, nullptr));
    CollagePaths paths;
    paths.answer = {photo.path};

    ModelAllAlbumsPreviewSimple model(catalogue.source, nullptr);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    auto const index = model.index(1);
    model.data(index, Qt::DecorationRole);
    // The two points are the centres of the top-left and bottom-right quarters of a 240x240 tile.
    QPoint const topLeft(60, 60);
    QPoint const bottomRight(180, 180);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Each poll reads the icon anew, because an icon fetched earlier would not change. The
            // margin of 40 compares the cells with each other, so JPEG loss in the red does not
            // matter.
            auto const icon = model.data(index, Qt::DecorationRole).value<QIcon>();
            return PixelAt(icon, topLeft).red() > PixelAt(icon, bottomRight).red() + 40;
        },
        10000));
    // One refresh for the cell, one for the count.
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.count() >= 2; }, 10000));
    for (auto const& arguments : changed)
        EXPECT_EQ(arguments.at(0).toModelIndex(), index);
}

TEST(ItemPreviewTest, TheBusDropsADestroyedTile)
{
    CollagePaths paths;
    DataModel const album("Summer", "album-id", ItemType::Album);
    int changed = -1;
    auto item = std::make_unique<ItemPreview>(
        1, album, QSize(240, 240), [&changed](int row) { changed = row; }, nullptr);
    item->SetPhotoCount(3);
    EXPECT_EQ(changed, 1);
    // The first tile goes before the second one asks. Only `other` reads its preview, so exactly
    // one question must be recorded.
    item.reset();
    ItemPreview other(
        2, album, QSize(240, 240), [](int) {}, nullptr);
    other.GetPreview();
    EXPECT_EQ(paths.asked.size(), 1u);
}

} // namespace
} // namespace Kelvor::Brisken::Test

#include "ModelAllAlbumsPreviewSimpleTest.moc"
