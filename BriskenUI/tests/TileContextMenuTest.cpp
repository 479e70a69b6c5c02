/*
 * Checks the context menu a photo tile builds: which entries appear for one tile or for a
 * selection, what a triggered entry sends, and what happens when the tile goes away. A stub
 * controller stands in for the screen. A test sets the selection, favourite state, tags or
 * shortcuts on it, has the tile fill a QMenu, then finds entries by their text. Commands reach the
 * tile's signals on a later turn of the event loop, so tests process events before they look for
 * an effect.
 */
#include "ControllerAnswerer.h"
#include "PhotoCatalogue.h"
#include "TestUIController.h"

#include "BriskenUI/Engine/Application/ISelecter.h"
#include "BriskenUI/UI/Batch/BriskenDownloadableButton.h"
#include "BriskenUI/UI/Batch/SettingsCreator.h"
#include "BriskenUI/UI/ContextMenu/ContextAction.h"
#include "BriskenUI/UI/Tiles/TilePhotoButton.h"

#include "Oskelt/ObjectsConnector.h"

#include "SorventUtil/PreviewService.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace Kelvor::Brisken::Test {
namespace {

using namespace ContextMenu;

// The selecting calls do nothing. Tests write `selected` directly, and both the count and the data
// are read from that one list, so they cannot disagree.
class ListSelecter : public ISelecter {
public:
    void SelectItems(std::vector<QString> const&, bool) const override {}
    void SelectAll() override {}
    void UnselectAll(std::vector<QString> const&) override {}
    int GetSelectedCount() const override { return static_cast<int>(selected.size()); }
    // Larger than the single item the tests select, so the selection never amounts to the whole
    // list.
    int GetCount() const override { return 10; }
    DataModels GetSelectedData(bool) const override { return selected; }
    DataModels selected;
};

// The screen as a tile's menu sees it: the selection, its favourites, the tagged items and the
// actions that carry a keyboard shortcut.
class MenuController : public TestUIController {
public:
    ISelecter* GetSelecter() override { return &selecter; }
    int GetSelectedFavoriteState() const override { return favoriteState; }
    // An empty id list asks about the selection, which has its own flag. Otherwise only the first
    // id is looked up: with `tagged` holding A, the list {A, B} gives true and {B, A} gives false.
    bool IsAnyItemsTagged(std::vector<QString> const& ids) const override
    {
        if (ids.empty())
            return selectionTagged;
        return tagged.count(ids.front()) > 0;
    }
    // Null means that no shortcut action is registered for this command.
    QAction* GetShortcutedAction(ContextAction action) const override
    {
        auto const found = shortcuts.find(action);
        return found == shortcuts.end() ? nullptr : found->second;
    }

    ListSelecter selecter;
    // Read for a selection only: 0 offers adding, 1 offers removal and 2 offers both, as the
    // parameter cases below expect.
    int favoriteState = 0;
    bool selectionTagged = false;
    std::set<QString> tagged;
    // Borrowed pointers: the test that registers an action keeps ownership of it.
    std::map<ContextAction, QAction*> shortcuts;
};

class TileContextMenuTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Runs before the answerer and the tile are built, so neither starts with what an earlier
        // test left in this static connector.
        Util::ObjectsConnector::Reset();
        answerer = std::make_unique<ControllerAnswerer>(&controller);
        photo = catalogue.AddPhoto("P", "one.jpg", QDateTime(QDate(2021, 3, 1), QTime(8, 0)));
        other = catalogue.AddPhoto("P", "two.jpg", QDateTime(QDate(2021, 3, 1), QTime(9, 0)));
        // The 4 is the tile's index. It comes back as the last argument of doubleclicked, where a
        // test below expects "view ... 4".
        tile = std::make_unique<TilePhotoButton>(4, DEFAULT_PHOTO_SETTINGS, nullptr);
        tile->SetData(photo);
    }
    void TearDown() override
    {
        // The tile goes first, so it cannot add preview work during the wait. If the service is
        // still busy after ten seconds the test fails, but the connector is still reset, because
        // EXPECT does not return.
        tile.reset();
        EXPECT_TRUE(QTest::qWaitFor([] { return Sorvent::PreviewService::Instance().IsIdle(); }, 10000));
        Util::ObjectsConnector::Reset();
    }

    // One joined string makes the order of entries count and prints a mismatch as two comparable
    // lines.
    static std::string Joined(QStringList const& texts) { return texts.join(" | ").toStdString(); }
    static QStringList Texts(QMenu const& menu)
    {
        QStringList texts;
        for (QAction* action : menu.actions())
            texts << action->text();
        return texts;
    }
    // Searches depth first and returns the first match, or null. Unlike Texts, which lists the top
    // level only, this also finds entries inside submenus such as Edit.
    static QAction* Named(QMenu const& menu, QString const& text)
    {
        for (QAction* action : menu.actions()) {
            if (action->text() == text)
                return action;
            if (action->menu())
                if (QAction* inner = Named(*action->menu(), text))
                    return inner;
        }
        return nullptr;
    }
    // Rebuilds the menu from the current controller state. QMenu::clear deletes actions that only
    // the menu owns, so look entries up again with Named after each call.
    QStringList Shown()
    {
        menu.clear();
        tile->ConfigureContextMenuActions(menu);
        return Texts(menu);
    }
    // Selects `other`, not the tile's own photo, so a test can tell an action on the clicked tile
    // from one on the selection.
    void SelectAnotherTile() { controller.selecter.selected = {other}; }

    PhotoCatalogue catalogue;
    // Declared before the answerer, which is given its address, and so destroyed after it.
    MenuController controller;
    std::unique_ptr<ControllerAnswerer> answerer;
    DataModel photo;
    DataModel other;
    std::unique_ptr<TilePhotoButton> tile;
    QMenu menu;
};

TEST_F(TileContextMenuTest, OneTileMenuListsTheScreensActionsWithImageProcessingUnderEdit)
{
    // This tag is what brings "Remove Tags" into the list; an untagged item does not get that
    // entry.
    controller.tagged = {photo.id};
    QStringList const expected = {"View Photo",   "View Photo In Fullscreen",
                                  "Edit",         "Open with Marbleo",
                                  "Add to Album", "Add Tags",
                                  "Remove Tags",  "Add to Favorite",
                                  "Duplicate",    "Export",
                                  "Rename",       "Explore",
                                  "Delete",       "Properties"};
    EXPECT_EQ(Joined(Shown()), Joined(expected));
    QMenu const* edit = Named(menu, "Edit")->menu();
    ASSERT_TRUE(edit);
    EXPECT_EQ(Joined(Texts(*edit)), Joined({"Rotate left", "Rotate right", "Flip vertically", "Flip horizontally",
                                            "Resize", "AutoAlign", "AutoEnhance"}));
}

// Without the horizon models the menu's Auto align is what the Align buttons are: disabled, with their tip.
TEST_F(TileContextMenuTest, AutoAlignWithoutItsModelsIsDisabledWithTheAlignButtonsTip)
{
    BriskenDownloadableButton align(nullptr);
    DownloadableButtonSetup(align);
    // The tip may arrive only after events have run, hence the wait. From here on it is the
    // reference for the menu entry.
    ASSERT_TRUE(QTest::qWaitFor([&] { return align.toolTip() == BriskenDownloadableButton::UnavailableTip(); }, 5000))
        << align.toolTip().toStdString();
    // The single tile must come first: a selection, once made, stays in force for the rest of the
    // test.
    for (bool const single : {true, false}) {
        if (!single)
            SelectAnotherTile();
        Shown();
        QAction* entry = Named(menu, "AutoAlign");
        ASSERT_NE(entry, nullptr);
        EXPECT_FALSE(entry->isEnabled()) << single;
        EXPECT_FALSE(align.isEnabled());
        EXPECT_EQ(entry->toolTip(), align.toolTip()) << single;
        EXPECT_TRUE(Named(menu, "Edit")->menu()->toolTipsVisible()) << "the tip shows in the menu too";
        EXPECT_TRUE(Named(menu, "AutoEnhance")->isEnabled()) << "the other edits stay usable";
    }
    EXPECT_EQ(GetUnavailableReason(QStringLiteral("align")), align.toolTip()) << "one wording wherever it is asked";
}

TEST_F(TileContextMenuTest, AFavouriteOffersRemovalAndAnUntaggedItemNoTagRemoval)
{
    // For one tile the favourite flag of the tile decides. The controller's state is still 0 here,
    // which for a selection would offer adding.
    tile->SetFavorite(true);
    QStringList const shown = Shown();
    EXPECT_TRUE(shown.contains("Remove from Favorite"));
    EXPECT_FALSE(shown.contains("Add to Favorite"));
    EXPECT_FALSE(shown.contains("Remove Tags"));
    EXPECT_FALSE(shown.contains("Clusterize"));
}

struct FavoriteCase {
    int state;
    bool add;
    bool remove;
};

class SelectionFavoriteTest : public TileContextMenuTest, public testing::WithParamInterface<FavoriteCase> {};

TEST_P(SelectionFavoriteTest, TheSelectionsFavouritesChooseTheEntries)
{
    // Without a selection the menu would follow the tile's own flag and ignore the state set on
    // the next line.
    SelectAnotherTile();
    controller.favoriteState = GetParam().state;
    QStringList const shown = Shown();
    EXPECT_EQ(shown.contains("Add to Favorite"), GetParam().add);
    EXPECT_EQ(shown.contains("Remove from Favorite"), GetParam().remove);
}

INSTANTIATE_TEST_SUITE_P(States, SelectionFavoriteTest,
                         testing::Values(FavoriteCase{0, true, false}, FavoriteCase{1, false, true},
                                         FavoriteCase{2, true, true}));

TEST_F(TileContextMenuTest, ASelectionMenuActsOnTheSelectionButViewsTheClickedTile)
{
    SelectAnotherTile();
    QStringList const shown = Shown();
    EXPECT_FALSE(shown.contains("Properties"));
    EXPECT_TRUE(shown.contains("Clusterize"));

    std::vector<QString> heard;
    QObject::connect(tile.get(), &TileButtonBase::doubleclicked, [&](LaunchMode mode, int index) {
        heard.push_back(QString("view %1 %2").arg(static_cast<int>(mode)).arg(index));
    });
    // The two delete signals are recorded under different words, so `heard` shows which one fired.
    // Only "selection" is expected.
    QObject::connect(tile.get(), &TileButtonBase::deleteClicked, [&](LaunchMode, int) { heard.push_back("tile"); });
    QObject::connect(tile.get(), &TileButtonBase::deleteSelectedData,
                     [&](LaunchMode) { heard.push_back("selection"); });
    Named(menu, "View Photo")->trigger();
    Named(menu, "Delete")->trigger();
    EXPECT_TRUE(heard.empty()) << "commands leave on the next turn";
    QApplication::processEvents();
    EXPECT_EQ(heard,
              (std::vector<QString>{QString("view %1 4").arg(static_cast<int>(LaunchMode::ContextMenu)), "selection"}));
}

TEST_F(TileContextMenuTest, TheEditEntriesProcessACopyOfTheTilesItemOrTheSelection)
{
    std::vector<std::pair<QString, QString>> processed;
    // processData carries the item, while processSelectedData carries just the name and leaves the
    // receiver to take the selection.
    QObject::connect(tile.get(), &TileButtonBase::processData,
                     [&](LaunchMode, QString const& name, DataModel const& item) {
                         processed.emplace_back(name, item.id);
                     });
    QObject::connect(tile.get(), &TileButtonBase::processSelectedData,
                     [&](LaunchMode, QString const& name) { processed.emplace_back(name, "selection"); });
    Shown();
    Named(menu, "Rotate left")->trigger();
    // The selection changes and the menu is rebuilt while "Rotate left" is still waiting. That
    // command must keep the target it had when triggered, so the first pair expected below still
    // holds photo.id.
    SelectAnotherTile();
    Shown();
    Named(menu, "Flip horizontally")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(processed,
              (std::vector<std::pair<QString, QString>>{{"transposeLeft", photo.id}, {"flipH", "selection"}}));
}

TEST_F(TileContextMenuTest, AllSelectedItemsLostGivesTheLostList)
{
    // Only the selected photo's file is removed. The clicked tile's file is still there, so the
    // short list follows from the selection.
    ASSERT_TRUE(QFile::remove(other.path.toQString()));
    SelectAnotherTile();
    EXPECT_EQ(Joined(Shown()), Joined({"Add to Album", "Add Tags", "Add to Favorite", "Delete"}));
}

// Delete carries a keyboard shortcut. The shortcut acts on the selection, so once a tile's menu has
// closed, the action no longer reaches that tile.
TEST_F(TileContextMenuTest, AShortcutActionIsBorrowedOnlyWhileTheMenuRuns)
{
    QAction shortcut(nullptr);
    shortcut.setShortcut(QKeySequence::Delete);
    controller.shortcuts[Delete] = &shortcut;
    int tileDeletes = 0;
    QObject::connect(tile.get(), &TileButtonBase::deleteClicked, [&](LaunchMode, int) { ++tileDeletes; });

    // Set up before OnShowMenu so that it fires while the menu is running, inspects it from inside
    // and closes it, letting the call return.
    QTimer::singleShot(0, [this, &shortcut] {
        QMenu* shown = tile->GetMenu();
        ASSERT_TRUE(shown && shown->actions().contains(&shortcut));
        EXPECT_EQ(shortcut.text(), "Delete");
        shown->close();
    });
    tile->OnShowMenu({});
    shortcut.trigger();
    QApplication::processEvents();
    EXPECT_EQ(tileDeletes, 0);

    // With the tile destroyed, triggering the action once more must not touch it. Getting through
    // these lines is the check.
    tile.reset();
    shortcut.trigger();
    QApplication::processEvents();
}

TEST_F(TileContextMenuTest, AReceiverThatDeletesTheTileInsideACommandLeavesNothingDangling)
{
    Shown();
    // The receiver destroys the sender while its signal is still being delivered.
    QObject::connect(tile.get(), &TileButtonBase::deleteClicked, [this](LaunchMode, int) { tile.reset(); });
    Named(menu, "Delete")->trigger();
    // Both commands are queued before either runs, so Export comes due after Delete's receiver has
    // destroyed the tile, and must then do nothing.
    Named(menu, "Export")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(tile, nullptr);
}

} // namespace
} // namespace Kelvor::Brisken::Test
