/*
 * Builds ItemRowTiles over a one-line model and checks what the row does with the signals of its
 * tiles. A selection travels from the tile to the row's editingFinished, whose listener calls
 * getData, which writes the edit to the model. Other commands leave as signals of the row that
 * carry the items or their ids, some at once and some on the next turn of the event loop. A table
 * of commands runs the same two tests for each: one for normal delivery and one where the row is
 * deleted around the command. The photo in slot 1 is the only item with a tile, so the tests act
 * on that slot.
 */
#include "PhotoCatalogue.h"
#include "TestUIController.h"

#include "BriskenUI/Engine/Application/BriskenEvent.h"
#include "BriskenUI/Engine/Application/BriskenState.h"
#include "BriskenUI/Engine/Application/ITileRenamable.h"
#include "BriskenUI/Model/ItemModelRow.h"
#include "BriskenUI/Model/ModelMetaTypes.h"
#include "BriskenUI/Model/ModelPreviewRoles.h"
#include "BriskenUI/UI/Tiles/ItemRowTiles.h"
#include "BriskenUI/UI/Tiles/TilePhotoButton.h"

#include "SorventUtil/PreviewService.h"
#include "SorventUtil/ToolButtonWithImage.h"

#include "Oskelt/ObjectsConnector.h"

#include <QApplication>
#include <QPointer>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace Kelvor::Brisken::Test {
namespace {

// Records the edits a row writes.
class RecordingModel : public QStandardItemModel {
public:
    RecordingModel() : QStandardItemModel(0, 1) {}
    bool setData(QModelIndex const& index, QVariant const& value, int role) override
    {
        // Only these roles are recorded, so the size of writes counts edits and other data set on
        // the model does not disturb it. The base class still stores each value.
        if (role == RoleSelectItem || role == RoleUnselectItem || role == RoleRename)
            writes.emplace_back(role, value);
        return QStandardItemModel::setData(index, value, role);
    }
    std::vector<std::pair<int, QVariant>> writes;
};

// A line of a tag (no tile of its own), a photo and another tag.
class ItemRowTilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Util::ObjectsConnector::Reset();
        m_items.push_back(DataModel("Trip", PhotoCatalogue::NewId(), ItemType::Tag));
        m_items.push_back(catalogue.AddPhoto("P", "one.jpg", QDateTime(QDate(2021, 3, 1), QTime(8, 0))));
        m_items.push_back(DataModel("Home", PhotoCatalogue::NewId(), ItemType::Tag));
        for (auto const& item : m_items)
            m_records.push_back(m_store.Keep(item));
        // The row receives a pointer into m_records, so it is made after the loop: a later
        // push_back could move the storage.
        m_row = std::make_unique<ItemModelRow>(0, m_store, m_records.data(), m_records.size());
        // One flag for each item, in order. The photo in slot 1 starts selected, which is why a
        // click on it later gives an unselect edit.
        m_row->SetSelectedIndices({false, true, true});
        auto* line = new QStandardItem;
        line->setData(QVariant::fromValue(IItemModelPreview::Row), RoleItemType);
        // A QVariant remembers the exact type it was given, so the cast stores the interface
        // pointer and not one to the concrete class. The variant does not own the row; m_row does.
        line->setData(QVariant::fromValue(static_cast<IItemModelRow*>(m_row.get())), RoleItemRow);
        line->setData(3, RoleCount);
        line->setData(QVariant::fromValue(m_row->GetSelectedIndices()), RoleSelectedIndices);
        model.appendRow(line);
    }

    void TearDown() override
    {
        // The preview service is shared by the whole process, so its work is allowed to finish,
        // for up to ten seconds, before the fixture's members go and the next test starts.
        EXPECT_TRUE(QTest::qWaitFor([] { return Sorvent::PreviewService::Instance().IsIdle(); }, 10000));
        Util::ObjectsConnector::Reset();
    }

    QModelIndex Index() const { return model.index(0, 0); }

    PhotoCatalogue catalogue;
    TestUIController controller;
    RecordingModel model;
    std::vector<DataModel> m_items;
    TileRecordStore m_store;
    TileGroup m_records;
    std::unique_ptr<ItemModelRow> m_row;
};

TEST_F(ItemRowTilesTest, SlotsWithoutATileAreSkippedEverywhere)
{
    controller.state = BriskenState::ViewSimilarPhotos;
    ItemRowTiles row(controller, Index(), nullptr);
    // The count is of slots, not of tiles: the two tags count although their slots are null, so
    // callers must check Tile for null.
    ASSERT_EQ(row.TileCount(), 3);
    EXPECT_EQ(row.Tile(0), nullptr);
    EXPECT_EQ(row.Tile(2), nullptr);
    auto* photo = qobject_cast<TilePhotoButton*>(row.Tile(1));
    ASSERT_TRUE(photo);

    row.setData(Index());
    // Each tile is given 200 by 150, with margins of 4 and a spacing of 6. The height expected
    // below is 154, the tile's 150 plus a single 4.
    row.updateContentGeometry(200, 150, {4, 4, 4, 4}, 6);

    EXPECT_EQ(photo->GetData().id, m_items[1].id);
    EXPECT_TRUE(photo->CheckSelected());
    EXPECT_EQ(photo->size(), QSize(200, 150));
    EXPECT_EQ(row.height(), 154);
}

TEST_F(ItemRowTilesTest, ClickingATileWritesOneSelectionEditWithItsIndex)
{
    ItemRowTiles row(controller, Index(), nullptr);
    // This listener stands in for the view: the row only announces that an edit is ready, and
    // getData is what writes it to the model.
    QObject::connect(&row, &ItemRowTiles::editingFinished,
                     [this](ItemRowTiles* editor) { editor->getData(&model, Index()); });
    row.setData(Index());
    auto* photo = qobject_cast<TilePhotoButton*>(row.Tile(1));
    ASSERT_TRUE(photo);

    photo->GetImageButton()->click();

    ASSERT_EQ(model.writes.size(), 1u);
    EXPECT_EQ(model.writes[0].first, RoleUnselectItem);
    EXPECT_EQ(model.writes[0].second.toInt(), 1);
}

// A delete can open a dialog or reset the grid, which deletes the row: it leaves on the next turn,
// and not at all once the row is gone.
TEST_F(ItemRowTilesTest, DeleteLeavesOnTheNextTurnAndNeverFromADeletedRow)
{
    // On the heap, because the test deletes the row while a command is still waiting.
    auto* row = new ItemRowTiles(controller, Index(), nullptr);
    row->setData(Index());
    std::vector<DataModels> deleted;
    QObject::connect(row, &ItemRowTiles::deleteData,
                     [&](LaunchMode, DataModels const& items, bool) { deleted.push_back(items); });

    emit row->Tile(1)->deleteClicked(LaunchMode::TileButton, 1);
    EXPECT_TRUE(deleted.empty());
    QApplication::processEvents();
    ASSERT_EQ(deleted.size(), 1u);
    ASSERT_EQ(deleted[0].size(), 1u);
    EXPECT_EQ(deleted[0][0].id, m_items[1].id);

    // This command is still queued when the row is deleted, so the count must stay at the 1 left
    // by the first.
    emit row->Tile(1)->deleteClicked(LaunchMode::TileButton, 1);
    delete row;
    QApplication::processEvents();
    EXPECT_EQ(deleted.size(), 1u);
}

// What reached the bus side of the row: the launch mode and the ids carried.
using Heard = std::vector<std::pair<LaunchMode, QStringList>>;

// Two overloads, one for items and one for bare ids, let the generic listener in Commands record
// either kind of signal as the same list of ids.
QStringList IdsOf(DataModels const& items)
{
    QStringList ids;
    for (auto const& item : items)
        ids << item.id;
    return ids;
}

QStringList IdsOf(std::vector<QString> const& ids)
{
    return QStringList(ids.begin(), ids.end());
}

// One row of the command table: press emits the tile's signal, listen connects a recorder to the
// row signal that should answer it, and deferred tells whether that answer waits for the next
// turn.
struct CommandCase {
    char const* name;
    std::function<void(TileButtonBase&)> press;
    std::function<void(ItemRowTiles&, Heard&)> listen;
    // Commands that can reach a dialog or a model reset leave on the next turn.
    bool deferred;
};

LaunchMode const MENU = LaunchMode::ContextMenu;

std::vector<CommandCase> Commands()
{
    using T = TileButtonBase;
    using R = ItemRowTiles;
    // For row signals that carry a list. The trailing parameter pack swallows whatever further
    // arguments a signal has, so one listener fits them all.
    auto ids = [](auto signal) {
        return [signal](R& row, Heard& heard) {
            QObject::connect(&row, signal, [&heard](LaunchMode mode, auto const& carried, auto&&...) {
                heard.emplace_back(mode, IdsOf(carried));
            });
        };
    };
    // For row signals that carry a single item; its id is wrapped in a list of one, so the tests
    // compare both kinds alike.
    auto one = [](auto signal) {
        return [signal](R& row, Heard& heard) {
            QObject::connect(&row, signal, [&heard](LaunchMode mode, DataModel const& item, auto&&...) {
                heard.emplace_back(mode, QStringList{item.id});
            });
        };
    };
    // Emits the given signal with the tile's own index, as the row expects. The favorite command
    // has an extra flag and is therefore written out in the table.
    auto press = [](auto signal) { return [signal](T& tile) { emit(tile.*signal)(MENU, tile.GetIndex()); }; };
    return {
        {"addTag", press(&T::addDataTagClicked), ids(&R::addDataToTag), true},
        {"addToAlbum", press(&T::addToAlbumClicked), ids(&R::addToAlbum), true},
        {"albumInfo", press(&T::albumInfoClicked), one(&R::showAlbumInfo), true},
        {"dataInfo", press(&T::dataInfoClicked), one(&R::showDataInfo), true},
        {"delete", press(&T::deleteClicked), ids(&R::deleteData), true},
        {"deletePermanently", press(&T::deletePermanentlyClicked), ids(&R::deleteDataPermanently), true},
        {"duplicate", press(&T::duplicateClicked), ids(&R::showDuplicateDialog), true},
        {"explore", press(&T::exploreFileClicked), ids(&R::exploreData), false},
        {"export", press(&T::exportClicked), ids(&R::exportData), true},
        {"favorite", [](T& tile) { emit tile.favoriteChanged(MENU, tile.GetIndex(), true); }, ids(&R::setFavorite),
         false},
        {"find", press(&T::findFileClicked), one(&R::findFile), true},
        {"marbleo", press(&T::openWithMarbleoClicked), one(&R::openWithMarbleo), false},
        {"removeTag", press(&T::removeDataTagClicked), ids(&R::removeTagFromData), true},
        {"rename", press(&T::renameDataClicked), ids(&R::renameData), true},
        {"restore", press(&T::restoreClicked), ids(&R::restoreData), true},
    };
}

class RowCommandTest : public ItemRowTilesTest, public testing::WithParamInterface<CommandCase> {};

TEST_P(RowCommandTest, EachTileCommandLeavesOnceWithTheTilesItem)
{
    ItemRowTiles row(controller, Index(), nullptr);
    row.setData(Index());
    Heard heard;
    GetParam().listen(row, heard);
    GetParam().press(*row.Tile(1));
    // An immediate command has been heard by now and a deferred one has not. After the next turn
    // both must stand at exactly one, so an immediate command that is sent again fails too.
    EXPECT_EQ(heard.empty(), GetParam().deferred);
    QApplication::processEvents();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, MENU);
    EXPECT_EQ(heard[0].second, QStringList{m_items[1].id});
}

// The receiver resets the grid inside the command: the row and its tiles go while the command is
// delivered, and nothing reaches a deleted row or tile.
TEST_P(RowCommandTest, AReceiverThatDeletesTheRowLeavesNothingDangling)
{
    auto* row = new ItemRowTiles(controller, Index(), nullptr);
    row->setData(Index());
    // Becomes null when the tile is destroyed, which is how the end of the test tells whether the
    // row is already gone.
    QPointer<TileButtonBase> tile = row->Tile(1);
    Heard heard;
    GetParam().listen(*row, heard);
    // Connected after the recorder, so the delete command is noted before its receiver destroys
    // the row. With the row as context, the connection ends together with it.
    QObject::connect(row, &ItemRowTiles::deleteData, row, [row] { delete row; });
    GetParam().press(*tile);
    if (!GetParam().deferred)
        delete row;
    QApplication::processEvents();
    // Objects released with deleteLater are not destroyed by processEvents here, so their deletion
    // is forced before the checks.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The row may go before or after delivery, so zero and one are both right; only a repeat is an
    // error.
    EXPECT_LE(heard.size(), 1u);
    // Deferred commands other than delete leave the row alive. Its tile is then still there, and
    // deleting the tile's parent cleans up both.
    if (tile)
        delete tile->parent();
}

// The case name becomes the end of the test's name, so it must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Commands, RowCommandTest, testing::ValuesIn(Commands()),
                         [](auto const& info) { return std::string(info.param.name); });

TEST_F(ItemRowTilesTest, AlbumInfoCarriesTheTileToRename)
{
    ItemRowTiles row(controller, Index(), nullptr);
    row.setData(Index());
    ITileRenamable* carried = nullptr;
    QObject::connect(&row, &ItemRowTiles::showAlbumInfo,
                     [&](LaunchMode, DataModel const&, ITileRenamable* tile) { carried = tile; });
    emit row.Tile(1)->albumInfoClicked(MENU, 1);
    QApplication::processEvents();
    // The cast matters with several base classes: the interface part of a tile can have another
    // address than the tile itself.
    EXPECT_EQ(carried, static_cast<ITileRenamable*>(row.Tile(1)));
}

TEST_F(ItemRowTilesTest, FullScreenSelectsTheTileFirstThenAsksForTheViewer)
{
    ItemRowTiles row(controller, Index(), nullptr);
    row.setData(Index());
    std::vector<QString> order;
    QObject::connect(&row, &ItemRowTiles::editingFinished, [&](ItemRowTiles* editor) {
        editor->getData(&model, Index());
        order.push_back("select");
    });
    QObject::connect(&row, &ItemRowTiles::notify, [&](BriskenEvent& event) {
        order.push_back(QString::number(event.GetType()) + ":" + event.GetStringValue(BriskenEvent::KEY_ID));
    });
    // No turn of the event loop follows, so both the selection and the request for the viewer must
    // arrive inside this emit.
    emit row.Tile(1)->openPhotoInFullScreen(LaunchMode::TileButton, 1);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], "select");
    EXPECT_EQ(order[1], QString("%1:%2").arg(int(BriskenEvent::OpenPhotoInFullScreen)).arg(m_items[1].id));
    ASSERT_EQ(model.writes.size(), 1u);
    // The photo was already selected, yet the edit is a select: opening full screen does not
    // toggle as a click does.
    EXPECT_EQ(model.writes[0].first, RoleSelectItem);
}

} // namespace
} // namespace Kelvor::Brisken::Test
