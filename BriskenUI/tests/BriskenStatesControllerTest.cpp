/*
 * Feeds a BriskenStatesController one change at a time and checks the reaction: items taken out of
 * the grid, a reload, a forced re-entry of the current tree item, or nothing. GridAndTree plays
 * both the models and the data provider, and Outcome writes into the same actions list, so grid
 * calls and bus re-entries land in one ordered log. An Outcome has to exist before the change is
 * sent, or a re-entry leaves no trace in that log. FilmStrip covers the second path, where the
 * controller edits a whole model handed to it.
 */
#include "BriskenUI/Engine/Application/BriskenStatesController.h"
#include "BriskenUI/Engine/Application/IPreviewIdCounter.h"

#include "BriskenUI/Engine/Application/IDataInfoProvider.h"
#include "BriskenUI/Engine/Application/IModelsController.h"
#include "BriskenUI/Engine/Application/Stub.h"

#include "BriskenInt/DataModel.h"
#include "BriskenInt/SystemID.h"

#include "Oskelt/ObjectsConnector.h"

#include <QAbstractListModel>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace Kelvor::Brisken {
namespace {

using R = CheckStateReason;
using S = BriskenState;

// A grid of ids and a tree of counted items, writing down what the controller asks of them.
class GridAndTree : public IModelsController, public IDataInfoProvider {
public:
    QString const& GetCurrentIDModelPreview() const override { return gridId; }
    int ContainsInCurrentModelPreview(QString const& id) override
    {
        // Counted so that a test can prove the id-by-id way was not taken.
        ++perIdLookUps;
        return static_cast<int>(std::count(grid.begin(), grid.end(), id));
    }
    int CountOfElementsInCurrentModelPreview() override { return static_cast<int>(grid.size()); }
    void DeleteItemsFromPreviewModel(std::vector<QString> const&) override { actions.push_back("delete"); }
    void UpdatePreviewModel() const override { actions.push_back("reload"); }
    QString GetCurrentIDModelTree() const override { return treeId; }
    void UpdateTreeItem(QString const& id) const override { treeUpdates.push_back(id); }
    void UpdateTreeAfterDeleteTag() override { treeUpdates.push_back("tags"); }
    void EnableTreeItemDeleteActions() override {}
    void DisableTreeItemDeleteActionForCurrentId() override {}

    QString GetDataName(QString const&) const override { return {}; }
    int GetDataType(QString const& id) const override { return id.startsWith("tag") ? 1 : 0; }
    int GetDataCountElement(QString const&) const override { return treeCount; }
    // A test picks the kind of an item by its id alone: "tag1" is a tag, "a" is not.
    bool IsTag(QString const& id) const override { return id.startsWith("tag"); }

    QString gridId = "grid";
    QString treeId = "tree";
    std::vector<QString> grid;
    int treeCount = 0;
    int perIdLookUps = 0;
    // Both logs are mutable because const overrides write to them.
    mutable std::vector<std::string> actions;
    mutable std::vector<QString> treeUpdates;
};

// The same grid, able to count a set of ids in one pass.
class CountingGridAndTree : public GridAndTree, public IPreviewIdCounter {
public:
    // Counts grid entries, not ids: an id the grid lacks adds nothing, and 1002 ids against a grid
    // of two cost two set look-ups.
    int CountContainedInCurrentModelPreview(QSet<QString> const& ids) override
    {
        ++passes;
        return static_cast<int>(
            std::count_if(grid.begin(), grid.end(), [&](auto const& id) { return ids.contains(id); }));
    }
    int passes = 0;
};

// Writes down the re-entries that reach the bus and the count changes the controller emits.
class Outcome : public QObject {
    Q_OBJECT
public:
    explicit Outcome(BriskenStatesController& controller, std::vector<std::string>& actions) : m_actions(actions)
    {
        // The slot is named by text, which the compiler does not check, so the result is kept in
        // ok for a test to assert on.
        ok = Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::BRISKEN_NOTIFY, this,
                                                      SLOT(OnNotify(BriskenEvent&)), false);
        // With this object as context the connection ends when the Outcome is destroyed, so the
        // lambda cannot outlive countChanges.
        connect(&controller, &BriskenStatesController::dataCountChanged, this, [this] { ++countChanges; });
    }
    bool ok = false;
    int countChanges = 0;

private slots:
    // Other events on the bus are ignored. Only a forced click on "tree", the id GridAndTree
    // reports as current, counts as a re-entry.
    void OnNotify(BriskenEvent& event)
    {
        if (event.GetType() == BriskenEvent::TreeItemClicked && event.GetBoolValue(BriskenEvent::KEY_FORCE) == 1 &&
            event.GetStringValue(BriskenEvent::KEY_ID) == "tree")
            m_actions.push_back("reenter");
    }

private:
    std::vector<std::string>& m_actions;
};

// One row of the table: the state and change sent in, the grid and tree count the controller can
// read, and the one action expected back.
struct ReasonCase {
    S state;
    S emptyState;
    R reason;
    std::vector<QString> grid; // the changed ids are "a" and "b"
    int treeCount;
    std::string action; // empty: nothing, and no count change
};

// The bus is shared by the whole process, so it is emptied on both sides of each case and no
// receiver carries over into the next.
class StatesReasonTest : public ::testing::TestWithParam<ReasonCase> {
protected:
    void SetUp() override { Util::ObjectsConnector::Reset(); }
    void TearDown() override { Util::ObjectsConnector::Reset(); }
};

TEST_P(StatesReasonTest, TheStateAndTheChangeDecideTheAction)
{
    auto const& param = GetParam();
    GridAndTree models;
    models.grid = param.grid;
    models.treeCount = param.treeCount;
    BriskenStatesController controller(&models, &models);
    // Declared after the models and the controller, so it is destroyed first and its reference to
    // the actions list stays valid throughout.
    Outcome outcome(controller, models.actions);
    ASSERT_TRUE(outcome.ok);

    controller.OnDataUpdated(param.reason, param.state, param.emptyState, {"a", "b"});

    // A row without an action must become an empty list, not a list holding one empty string, or
    // the comparison with an untouched log would fail.
    std::vector<std::string> const expected =
        param.action.empty() ? std::vector<std::string>{} : std::vector<std::string>{param.action};
    EXPECT_EQ(models.actions, expected);
    // Whichever action is taken, the count change is expected exactly once; a change that is
    // ignored must not emit it at all.
    EXPECT_EQ(outcome.countChanges, param.action.empty() ? 0 : 1);
}

// The first three rows show the rule for a removal. Grid {a, c} keeps "c" once "a" and "b" go, so
// items are deleted. Grid {a, b} loses everything, and with a tree count of 0 the tree item is
// re-entered. The same grid with a tree count of 2 is only a delete, as the item still has
// content. ViewAlbum differs: there {a, b} with a count of 0 still expects a delete.
INSTANTIATE_TEST_SUITE_P(
    Table, StatesReasonTest,
    ::testing::Values(ReasonCase{S::ViewAllPhoto, S::Default, R::MovedToArchive, {"a", "c"}, 1, "delete"},
                      ReasonCase{S::ViewAllPhoto, S::Default, R::MovedToArchive, {"a", "b"}, 0, "reenter"},
                      ReasonCase{S::ViewAllPhoto, S::Default, R::MovedToArchive, {"a", "b"}, 2, "delete"},
                      ReasonCase{S::ViewAllPhoto, S::Default, R::FilesAdded, {"a"}, 3, "reload"},
                      ReasonCase{S::ViewAllPhoto, S::Default, R::AddedToFavorites, {"a"}, 3, ""},
                      ReasonCase{S::ViewAllAlbums, S::Default, R::MovedToArchive, {"a"}, 1, "delete"},
                      ReasonCase{S::ViewAllAlbums, S::Default, R::DeletedPermanently, {"a"}, 1, "reload"},
                      ReasonCase{S::ViewFavorites, S::Default, R::AddedToFavorites, {"a"}, 1, ""},
                      ReasonCase{S::ViewFavorites, S::Default, R::RemovedFromFavorites, {"a", "c"}, 1, "delete"},
                      ReasonCase{S::ViewFavorites, S::Default, R::RemovedFromFavorites, {"a", "b"}, 0, "reenter"},
                      ReasonCase{S::ViewArchive, S::Default, R::Restored, {"a", "c"}, 1, "delete"},
                      ReasonCase{S::ViewArchive, S::Default, R::MovedToArchive, {"c"}, 1, "reload"},
                      ReasonCase{S::ViewUnorderedPhoto, S::Default, R::AddedToAlbum, {"a", "c"}, 1, "delete"},
                      ReasonCase{S::ViewAlbum, S::Default, R::RemovedFromAlbum, {"a", "b"}, 0, "delete"},
                      ReasonCase{S::EmptyState, S::ViewAllPhoto, R::FilesAdded, {}, 2, "reenter"},
                      ReasonCase{S::EmptyState, S::ViewAllPhoto, R::FilesAdded, {}, 0, "reload"},
                      ReasonCase{S::EmptyState, S::ViewAllPhoto, R::MovedToArchive, {}, 0, "delete"},
                      ReasonCase{S::ViewAllPersons, S::Default, R::MovedToArchive, {"a"}, 0, ""},
                      ReasonCase{S::ViewPhoto, S::Default, R::MovedToArchive, {"a"}, 0, ""},
                      ReasonCase{S::AddNewAlbum, S::Default, R::FilesAdded, {}, 0, ""},
                      ReasonCase{S::SearchPhotos, S::Default, R::DataWasRenamed, {"a"}, 1, "reload"}));

class StatesControllerTest : public ::testing::Test {
protected:
    void SetUp() override { Util::ObjectsConnector::Reset(); }
    void TearDown() override { Util::ObjectsConnector::Reset(); }
};

TEST_F(StatesControllerTest, RemovingTheShownItemReentersTheTreeItemAtOnce)
{
    GridAndTree models;
    // The grid itself shows "b", one of the removed ids. Its content "x" is untouched and the tree
    // count is 5, so neither of those can be the cause of the re-entry.
    models.gridId = "b";
    models.grid = {"x"};
    models.treeCount = 5;
    BriskenStatesController controller(&models, &models);
    Outcome outcome(controller, models.actions);

    controller.OnDataUpdated(R::MovedToArchive, S::ViewAlbum, S::Default, {"a", "b"});

    EXPECT_EQ(models.actions, std::vector<std::string>{"reenter"});
}

// With an empty id list there is no first id to look at, so the controller must not take one to
// find out what kind of item changed. The system items are still refreshed, and the comparison
// fixes their order as well.
TEST_F(StatesControllerTest, AChangeWithoutIdsRefreshesTheTreeWithoutReadingAnId)
{
    GridAndTree models;
    models.treeCount = 1;
    BriskenStatesController controller(&models, &models);

    controller.OnDataUpdated(R::MovedToArchive, S::ViewAllAlbums, S::Default, {});

    EXPECT_EQ(models.treeUpdates, (std::vector<QString>{SystemID::Unordered, SystemID::AllPhotos, SystemID::AllAlbums,
                                                        SystemID::SimilarPhotos}));
    EXPECT_EQ(models.actions, std::vector<std::string>{"delete"});
}

TEST_F(StatesControllerTest, DeletingATagRefreshesTheTagsAlone)
{
    GridAndTree models;
    BriskenStatesController controller(&models, &models);

    controller.OnDataUpdated(R::MovedToArchive, S::ViewAllPersons, S::Default, {"tag1"});

    // Exact equality also proves that no single tree item was refreshed beside the tags.
    EXPECT_EQ(models.treeUpdates, std::vector<QString>{"tags"});
}

TEST_F(StatesControllerTest, TheGridIsCountedInOnePassWhenTheModelsControllerCan)
{
    CountingGridAndTree models;
    models.grid = {"a", "b"};
    BriskenStatesController controller(&models, &models);
    Outcome outcome(controller, models.actions);
    std::vector<QString> ids;
    // A thousand ids the grid lacks, then the two it holds. The grid is far smaller than the id
    // list, so a single walk over it finds 2 matches out of 2 entries; with the tree count left at
    // 0 that means a re-entry.
    for (int i = 0; i < 1000; ++i)
        ids.push_back(QString::number(i));
    ids.push_back("a");
    ids.push_back("b");

    controller.OnDataUpdated(R::MovedToArchive, S::ViewAllPhoto, S::Default, ids);

    EXPECT_EQ(models.passes, 1);
    EXPECT_EQ(models.perIdLookUps, 0);
    EXPECT_EQ(models.actions, std::vector<std::string>{"reenter"});
}

TEST_F(StatesControllerTest, AGridLargerThanTheRemovedIdsIsNotReadThrough)
{
    CountingGridAndTree models;
    // Three entries against the ids a, b, a, which are only two distinct ones. Two ids cannot
    // empty a grid of three, so the answer is known without a pass. The repeated "a" matters: a
    // plain list size of 3 would equal the grid size and rule nothing out.
    models.grid = {"a", "b", "c"};
    models.treeCount = 0;
    BriskenStatesController controller(&models, &models);
    Outcome outcome(controller, models.actions);

    controller.OnDataUpdated(R::MovedToArchive, S::ViewAllPhoto, S::Default, {"a", "b", "a"});

    EXPECT_EQ(models.passes, 0);
    EXPECT_EQ(models.actions, std::vector<std::string>{"delete"});
}

// A film strip that answers the two whole-model roles the way the single-photo screens' model does.
class FilmStrip : public QAbstractListModel {
public:
    explicit FilmStrip(DataModels records) : m_records(std::move(records))
    {
        // The type id is obtained at run time under the full name and kept, because data() builds
        // its variant from that id.
        m_pointerType = qRegisterMetaType<DataModels*>("Kelvor::Brisken::DataModels*");
    }
    int rowCount(QModelIndex const& = {}) const override { return static_cast<int>(m_records.size()); }
    QVariant data(QModelIndex const& index, int role) const override
    {
        // An invalid index stands for the whole model; any other index or role gets an empty
        // variant.
        if (index.isValid() || role != 263)
            return {};
        // The variant carries a pointer to the strip's own records, not a copy, so it is valid
        // only while the strip lives. The constructor below copies the value found at the given
        // address, hence the address of the pointer.
        auto* records = const_cast<DataModels*>(&m_records);
        return QVariant(m_pointerType, &records);
    }
    bool setData(QModelIndex const& index, QVariant const& value, int role) override
    {
        if (index.isValid() || role != 265)
            return false;
        // Counted only for an accepted write, so a refused role or index does not show up as a
        // refresh.
        ++refreshes;
        beginResetModel();
        // A variant that cannot be converted yields a default-constructed DataModels, so the
        // caller has to pass exactly this type.
        m_records = value.value<DataModels>();
        endResetModel();
        return true;
    }
    std::vector<QString> Ids() const { return DataModel::ToIds(m_records); }
    int refreshes = 0;

private:
    DataModels m_records;
    int m_pointerType = 0;
};

// What the strip a, b, c, d must hold after the change, and how many whole-model writes it took.
struct FilmStripCase {
    R reason;
    std::vector<QString> left;
    int refreshes;
};

class FilmStripTest : public ::testing::TestWithParam<FilmStripCase> {};

TEST_P(FilmStripTest, PhotosThatLeftAreDroppedInOrder)
{
    GridAndTree models;
    BriskenStatesController controller(&models, &models);
    FilmStrip strip(DataModel::FromId({"a", "b", "c", "d"}));

    // The ids come in another order than the strip's, and "x" is not in it at all. The photos left
    // must keep their own order, and the unknown id must do no harm.
    controller.OnPreviewSimpleUpdated(&strip, GetParam().reason, S::ViewPhoto, S::Default, {"c", "a", "x"});

    EXPECT_EQ(strip.Ids(), GetParam().left);
    // Two photos leave in one write, not one write each; for a reason that removes nothing the
    // model must not be reset at all.
    EXPECT_EQ(strip.refreshes, GetParam().refreshes);
}

INSTANTIATE_TEST_SUITE_P(Reasons, FilmStripTest,
                         ::testing::Values(FilmStripCase{R::MovedToArchive, {"b", "d"}, 1},
                                           FilmStripCase{R::Restored, {"b", "d"}, 1},
                                           FilmStripCase{R::RemovedFromAlbum, {"b", "d"}, 1},
                                           FilmStripCase{R::DeletedPermanently, {"b", "d"}, 1},
                                           FilmStripCase{R::AddedToFavorites, {"a", "b", "c", "d"}, 0},
                                           FilmStripCase{R::DataWasRenamed, {"a", "b", "c", "d"}, 0}));

} // namespace
} // namespace Kelvor::Brisken

#include "BriskenStatesControllerTest.moc"
