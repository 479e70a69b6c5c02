/*
 * Checks the steps the controller takes after bus signals, direct calls and changes of screen
 * state: regrouping the grid, updating the side list, asking for tours, dropping thumbnails and
 * refreshing similar photos. ControllerStepsTest extends the command fixture with a tour answerer
 * and with helpers that read the side list, and the other fixtures derive from it. Those helpers
 * look only at the models in sections, so a test has to store the result of CreateModel there
 * first. Effects are seen through recorder objects, and those that arrive later are awaited with
 * qWaitFor, which keeps the event loop running.
 */
#include "ControllerCommandsTest.h"
#include "ProcessingTourAnswerer.h"

#include "BriskenUI/Engine/Application/BriskenEvent.h"
#include "BriskenUI/Engine/Application/BriskenStatesController.h"
#include "BriskenUI/Engine/Application/DemoInfoProvider.h"
#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Engine/AsyncRequestManager/ProcessDataManager.h"
#include "BriskenUI/Model/IItemModelTree.h"
#include "BriskenUI/Model/ModelPreviewRoles.h"
#include "BriskenUI/Model/ModelTree.h"
#include "BriskenUI/Model/ModelTreeRoles.h"

#include "BriskenInt/Cluster.h"

#include "SorventUtil/PreviewRequester.h"
#include "SorventUtil/PreviewService.h"
#include "Velmora/ApplicationDir.h"

#include "TestSupport/PhotoMaker.h"

#include <QStringListModel>
#include <QTest>

#include <atomic>

namespace Kelvor::Brisken::Test {
namespace {

// An upper limit only. qWaitFor returns as soon as its condition holds, so just a failing wait
// takes the full ten seconds.
constexpr int WAIT_MS = 10000;

// A grid stand-in that records what the controller writes to it as a whole.
class GridRecorder : public QStringListModel {
public:
    // An invalid index addresses the grid as a whole, and only such writes are kept. Writes to a
    // single tile are accepted and dropped, and the string list itself never changes.
    bool setData(QModelIndex const& index, QVariant const& value, int role) override
    {
        if (!index.isValid())
            writes.emplace_back(role, value);
        return true;
    }
    int Count(int role) const
    {
        return static_cast<int>(
            std::count_if(writes.begin(), writes.end(), [role](auto const& write) { return write.first == role; }));
    }
    std::vector<std::pair<int, QVariant>> writes;
};

// The tree clicks and forced opens that reach the bus.
class NotifyRecorder : public QObject {
    Q_OBJECT
public:
    // Recording starts with construction, so a test creates the recorder after its own preparing
    // clicks to keep them out of the list.
    NotifyRecorder()
    {
        Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::BRISKEN_NOTIFY, this,
                                                 SLOT(OnNotify(BriskenEvent&)), false);
    }
    std::vector<std::pair<QString, int>> clicks;

public slots:
    void OnNotify(BriskenEvent& event)
    {
        // The number is the force flag, 0 when the event carries none. A forced open of an item is
        // therefore recorded as its id with 1.
        if (event.GetType() == BriskenEvent::TreeItemClicked)
            clicks.emplace_back(event.GetStringValue(BriskenEvent::KEY_ID),
                                event.GetIntValue(BriskenEvent::KEY_FORCE, 0));
    }
};

class ControllerStepsTest : public ControllerCommandsTest {
protected:
    void SetUp() override
    {
        ControllerCommandsTest::SetUp();
        // Made after the base fixture is ready and released before that fixture is taken down.
        tours = std::make_unique<ProcessingTourAnswerer>();
    }
    void TearDown() override
    {
        tours.reset();
        ControllerCommandsTest::TearDown();
    }

    // Finds a section by its settings id and skips models that are not a ModelTree. Returns null
    // when there is no match, which is also the case while sections is still empty.
    ModelTree* Section(QString const& settingsId) const
    {
        for (auto* model : sections)
            if (auto* section = qobject_cast<ModelTree*>(model); section && section->GetSettingsId() == settingsId)
                return section;
        return nullptr;
    }

    // Reads the name from the tree item itself, not from the catalogue, so an item that was not
    // updated shows its old name. The section must be built and must contain the id, as neither is
    // checked here.
    QString TreeName(QString const& settingsId, QString const& id) const
    {
        ModelTree* section = Section(settingsId);
        int const row = section->FindItemWithData(id);
        return section->index(row).data(TreeRoleItem).value<IItemModelTree::Ptr>()->GetData()->name;
    }

    // The number the side list shows beside the item, once its answer has come.
    int ShownCount(QString const& id) const
    {
        // The first section that knows the id gives the number. If none does, the result is -1, so
        // a wait for 0 is not satisfied by a missing item.
        for (auto* section : sections) {
            int const row = static_cast<ModelTree*>(section)->FindItemWithData(id);
            if (row >= 0)
                return section->index(row).data(TreeRoleChildrenCount).toInt();
        }
        return -1;
    }

    // Lets the posted tour requests through; true when `count` have been asked.
    bool ToursAsked(int count) const
    {
        // Waits for at least count requests, so callers compare the whole list afterwards to
        // notice any extra one.
        return QTest::qWaitFor([this, count] { return tours->asked.size() >= count; }, WAIT_MS);
    }

    // The tile grid of the item, as the screen state machine asks for it.
    QAbstractListModel* Grid(QString const& id)
    {
        // The number of tiles per row is set before the model is created. The first model returned
        // is taken, so the factory has to deliver at least one.
        m_controller->SetCurrentTileCount(3);
        IModelFactory::Initialaizer init;
        init.id = id;
        return static_cast<IModelFactory&>(*m_controller).CreateModel(IModelFactory::Preview, init).front();
    }

public:
    // Public because the lambdas in the ThumbnailCacheTest cases call these two from outside the
    // class, where protected members are out of reach.
    void AnnounceChange(DataModel const& photo) { emit bus->beforeUpdate(DataModels{photo}); }
    void ResetCaches() { m_controller->RefreshCash(); }

protected:
    std::unique_ptr<ProcessingTourAnswerer> tours;
    // Filled by the tests that need the side list. The fixture does not delete these models.
    std::vector<QAbstractListModel*> sections;
};

// regroupings is the expected number of RoleTileCount writes to the whole grid. With gridFirst
// false, the controller has no grid when the first value arrives.
struct TilesPerRowCase {
    char const* name;
    bool gridFirst;
    std::vector<int> choices;
    int regroupings;
};

class TilesPerRowTest : public ControllerStepsTest, public ::testing::WithParamInterface<TilesPerRowCase> {};

TEST_P(TilesPerRowTest, OnlyANewTilesPerRowValueRegroupsTheGrid)
{
    GridRecorder grid;
    if (GetParam().gridFirst)
        m_controller->SetModelPreview(&grid, SystemID::AllPhotos);
    // For 5, 6, 6, 5 with a grid already set, the first 5, the first 6 and the last 5 each write
    // once and the repeated 6 writes nothing, which makes 3.
    for (int count : GetParam().choices) {
        m_controller->SetCurrentTileCount(count);
        m_controller->SetModelPreview(&grid, SystemID::AllPhotos);
    }
    EXPECT_EQ(grid.Count(RoleTileCount), GetParam().regroupings);
    // The grid is a local object, so the controller has to let go of it before the test returns.
    m_controller->ClearModelPreview();
}

INSTANTIATE_TEST_SUITE_P(Steps, TilesPerRowTest,
                         ::testing::Values(TilesPerRowCase{"SameValueTwice", true, {5, 5}, 1},
                                           TilesPerRowCase{"TwoValues", true, {5, 6}, 2},
                                           TilesPerRowCase{"BackAndForth", true, {5, 6, 6, 5}, 3},
                                           TilesPerRowCase{"NoGridOnlyStoresTheValue", false, {5, 5}, 0}),
                         [](auto const& info) { return std::string(info.param.name); });

// A thumbnail client of the grid's kind; counts its answers.
class ThumbnailClient : public Sorvent::PreviewRequester {
public:
    // An empty pixmap brings no thumbnail and is not counted, so waiting on answers means waiting
    // for a real picture.
    void SetPixmap(Mode, QPixmap const& pixmap) override
    {
        if (!pixmap.isNull())
            ++answers;
    }
    int answers = 0;
};

// change is the step that must make the service forget the cached thumbnail. It gets the fixture,
// since both ways go through the controller's side.
struct ThumbnailCase {
    char const* name;
    std::function<void(ControllerStepsTest&, DataModel const&)> change;
};

class ThumbnailCacheTest : public ControllerStepsTest, public ::testing::WithParamInterface<ThumbnailCase> {};

TEST_P(ThumbnailCacheTest, ADroppedThumbnailIsDecodedAgainFromTheFile)
{
    QString const path = m_dir.File("thumb.jpg");
    // A real image is needed, because this test counts actual decodes.
    TestSupport::WriteImage(TestSupport::QuadrantImage(64, 48), path);
    DataModel photo("thumb.jpg", NewId(), ItemType::Photo, FromQString(path), QDateTime::currentDateTime(), 1, {},
                    QDateTime());
    // Atomic, so that the observer may count from a thread other than the test's.
    std::atomic<int> decodes{0};
    auto& service = Sorvent::PreviewService::Instance();
    service.SetDecodeObserver([&decodes](ioPath const&) { ++decodes; });
    ThumbnailClient client;
    auto const ask = [&] {
        // answers keeps growing over all requests, so each one waits for a value above the count
        // it started from.
        int const before = client.answers;
        client.RegisterPreviewRequest(photo.id, FromQString(path), 32, 24);
        return QTest::qWaitFor([&] { return client.answers > before; }, WAIT_MS);
    };
    ASSERT_TRUE(ask());
    ASSERT_TRUE(ask());
    EXPECT_EQ(decodes.load(), 1) << "the second request is answered from the cache";

    // The file is left untouched between the requests, so a second decode can only come from the
    // dropped cache entry.
    GetParam().change(*this, photo);
    ASSERT_TRUE(ask());
    EXPECT_EQ(decodes.load(), 2) << "the file's content may have changed under the same modification time";
    // The service outlives the test while the observer refers to a local counter, so it has to be
    // removed here.
    service.SetDecodeObserver({});
}

INSTANTIATE_TEST_SUITE_P(Steps, ThumbnailCacheTest,
                         ::testing::Values(ThumbnailCase{"AnnouncedChange",
                                                         [](ControllerStepsTest& test, DataModel const& photo) {
                                                             test.AnnounceChange(photo);
                                                         }},
                                           ThumbnailCase{"CachesReset", [](ControllerStepsTest& test,
                                                                           DataModel const&) { test.ResetCaches(); }}),
                         [](auto const& info) { return std::string(info.param.name); });

TEST_F(ControllerStepsTest, ArchivingAPhotoAsksForTheDeleteTourEvenFromATileButton)
{
    auto const photos = AddPhotos({Photo("a.jpg"), Photo("b.jpg")});
    // Each photo is archived by its own signal, and each signal must lead to its own request for
    // the tour.
    emit bus->deleteData(LaunchMode::TileButton, DataModels{photos[0]}, true);
    emit bus->deleteData(LaunchMode::TileButton, DataModels{photos[1]}, true);
    // Status 1 is what archiving leaves behind. The permanent delete in the next test leaves 2.
    ASSERT_EQ(Status(photos[0].id), 1);
    EXPECT_EQ(tours->asked, QStringList({"PhotoOrAlbumDelete", "PhotoOrAlbumDelete"}));
}

TEST_F(ControllerStepsTest, APermanentDeleteAsksForNoDeleteTour)
{
    auto const photos = AddPhotos({Photo("a.jpg")});
    emit bus->deleteDataPermanently(LaunchMode::ContextMenu, photos, true);
    ASSERT_EQ(Status(photos[0].id), 2);
    EXPECT_TRUE(tours->asked.isEmpty());
}

TEST_F(ControllerStepsTest, ANewTagFromTheBusKeepsTheActiveTreeItemHighlighted)
{
    DataModel const tag = m_controller->OnCreateNewTag(LaunchMode::Dialog, NewId(), "Summer", ":/icon.png");
    sections = static_cast<IModelFactory&>(*m_controller).CreateModel(IModelFactory::Tree, {});
    ASSERT_NE(Section(SystemID::Tags), nullptr);
    // Activated before the recorder exists, so this step is not among the clicks checked at the
    // end.
    m_controller->ActivateTreeItem(tag.id);
    int const tagsBefore = Section(SystemID::Tags)->rowCount();
    NotifyRecorder clicks;

    // The new tag makes the section read its items again, which could lose the highlight. The tag
    // activated above must still be current afterwards.
    emit bus->createNewTag(LaunchMode::TreeItemLabelButton, "Winter", ":/icon.png");

    EXPECT_EQ(Section(SystemID::Tags)->GetCurrentId(), tag.id);
    EXPECT_EQ(Section(SystemID::Tags)->rowCount(), tagsBefore + 1) << "the section was read again";
    EXPECT_TRUE(clicks.clicks.empty()) << "highlighted again without a tree event";
}

// The same two records are sent in either order, and shownName is the tree item's name afterwards.
struct TreeUpdateCase {
    char const* name;
    bool tagFirst;
    char const* shownName;
};

class TreeUpdateTest : public ControllerStepsTest, public ::testing::WithParamInterface<TreeUpdateCase> {};

TEST_P(TreeUpdateTest, ChangedRecordsLedByAUserTagUpdateItsTreeItem)
{
    DataModel tag = m_controller->OnCreateNewTag(LaunchMode::Dialog, NewId(), "Summer", ":/icon.png");
    auto const photos = AddPhotos({Photo("a.jpg")});
    sections = static_cast<IModelFactory&>(*m_controller).CreateModel(IModelFactory::Tree, {});
    // The source and the local record both get the new name, while the tree item keeps Summer
    // until an update reaches it.
    source->UdpateDataName({{tag.id, "Holidays"}});
    tag.name = "Holidays";
    // The first record decides. With the tag in front the item becomes Holidays, and with the
    // photo in front it stays Summer although the tag is in the list too.
    DataModels const changed = GetParam().tagFirst ? DataModels{tag, photos[0]} : DataModels{photos[0], tag};

    emit bus->dataUpdated(changed);

    EXPECT_EQ(TreeName(SystemID::Tags, tag.id), GetParam().shownName);
}

INSTANTIATE_TEST_SUITE_P(Steps, TreeUpdateTest,
                         ::testing::Values(TreeUpdateCase{"TagFirst", true, "Holidays"},
                                           TreeUpdateCase{"PhotoFirst", false, "Summer"}),
                         [](auto const& info) { return std::string(info.param.name); });

// albums chooses between the album grid and the photo grid, and byUser between a selection made in
// the grid and one made by ids.
struct SelectionTourCase {
    char const* name;
    BriskenState state;
    bool albums;
    int photos;
    bool byUser;
    char const* tour; // nullptr: no tour asked
};

class SelectionTourTest : public ControllerStepsTest, public ::testing::WithParamInterface<SelectionTourCase> {};

TEST_P(SelectionTourTest, AUserSelectionAsksForTheTourThatFitsTheScreen)
{
    auto const& param = GetParam();
    DataModels items;
    for (int i = 0; i < param.photos; ++i)
        items.push_back(Photo(QString("p%1.jpg").arg(i)));
    AddPhotos(items);
    QString shown = SystemID::AllPhotos;
    if (param.albums) {
        AddAlbum("Trip");
        AddAlbum("Home");
        shown = SystemID::AllAlbums;
    }
    // The photos have to be archived before the grid is built, or the archive would have nothing
    // to select.
    if (param.state == BriskenState::ViewArchive) {
        emit bus->deleteData(LaunchMode::Undefined, items, false);
        shown = SystemID::ArchivePhotos;
    }
    m_ui.state = param.state;
    auto* grid = Grid(shown);
    // Selecting all in an empty grid would select nothing, and the case without a tour could then
    // pass for the wrong reason.
    ASSERT_GT(grid->data(QModelIndex(), RoleTotalCount).toInt(), 0);

    // Writing RoleSelectAll to the whole grid stands for the user's own selection. SelectItems
    // makes the same selection from code, and that must not ask for a tour.
    if (param.byUser)
        grid->setData(QModelIndex(), QVariant(), RoleSelectAll);
    else
        m_controller->SelectItems(DataModel::ToIds(items), true);

    // A sentinel request, posted after any the selection made.
    DemoInfoProvider sentinel;
    // Deferred requests arrive in the order they were posted, so once this one is seen, those of
    // the selection have arrived too. That lets the test show that no tour was asked without a
    // fixed pause.
    sentinel.ShowDemo("Sentinel", DemoInfoProvider::StartMode::Deferred);
    ASSERT_TRUE(QTest::qWaitFor([this] { return tours->asked.contains("Sentinel"); }, WAIT_MS));
    tours->asked.removeAll("Sentinel");
    // Each change of the selection asks again; the tour controller shows a tour once.
    if (!param.tour)
        EXPECT_TRUE(tours->asked.isEmpty()) << tours->asked.join(',').toStdString();
    else
        EXPECT_EQ(tours->asked.size(), tours->asked.count(param.tour)) << tours->asked.join(',').toStdString();
    // An empty list would pass the comparison above as 0 == 0, so a missing tour is caught here.
    EXPECT_EQ(tours->asked.isEmpty(), param.tour == nullptr);
    m_controller->ClearModelPreview();
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SelectionTourTest,
    ::testing::Values(SelectionTourCase{"OnePhoto", BriskenState::ViewAllPhoto, false, 1, true, "InstrumentsPanel"},
                      SelectionTourCase{"TwoPhotos", BriskenState::ViewAllPhoto, false, 2, true, "AlbumsCreation"},
                      SelectionTourCase{"Albums", BriskenState::ViewAllAlbums, true, 0, true, "AlbumExport"},
                      SelectionTourCase{"ArchivedPhotos", BriskenState::ViewArchive, false, 2, true, "ArchivePhoto"},
                      SelectionTourCase{"ChosenForAnAlbum", BriskenState::ChoosePhotoOrAlbum, false, 2, true, ""},
                      SelectionTourCase{"ByIdentifiers", BriskenState::ViewAllPhoto, false, 2, false, nullptr}),
    [](auto const& info) { return std::string(info.param.name); });

// The archive's "Delete permanently" as its action bar sends it: for the selection.
class PermanentDeleter : public QObject {
    Q_OBJECT
public:
    // Registered as an emitter on construction, so the signal reaches the controller over the
    // connector as it would from the action bar.
    PermanentDeleter()
    {
        Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::DELETE_SELECTED_DATA_PERMANENTLY, this,
                                                SIGNAL(deleteSelectedDataPermanently(LaunchMode)), false);
    }

signals:
    void deleteSelectedDataPermanently(LaunchMode mode);
};

// The parameter is true for a permanent delete and false for a move to the archive. Both must take
// the count from 3 to 1.
class DuplicateDeleteTest : public ControllerStepsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DuplicateDeleteTest, TheSideListCountsFollowADeleteFromTheDuplicatesDialog)
{
    auto const photos = AddPhotos({Photo("a.jpg"), Photo("b.jpg"), Photo("c.jpg")});
    sections = static_cast<IModelFactory&>(*m_controller).CreateModel(IModelFactory::Tree, {});
    // The first answer is awaited before anything is deleted, so a late 3 cannot mix with the
    // count that follows the delete.
    ASSERT_TRUE(QTest::qWaitFor([this] { return ShownCount(SystemID::AllPhotos) == 3; }, WAIT_MS))
        << ShownCount(SystemID::AllPhotos);

    emit bus->deleteDuplicated({photos[0].id, photos[1].id}, GetParam());

    EXPECT_TRUE(QTest::qWaitFor([this] { return ShownCount(SystemID::AllPhotos) == 1; }, WAIT_MS))
        << ShownCount(SystemID::AllPhotos);
    EXPECT_TRUE(updates.empty()) << "the dialog's deletes send no data-updated signal";
}

INSTANTIATE_TEST_SUITE_P(Steps, DuplicateDeleteTest, ::testing::Values(false, true),
                         [](auto const& info) { return info.param ? "Permanently" : "ToTheArchive"; });

// left is the number of tiles that remain in the archive's grid. Only when it is 0 is the archive
// expected to be opened again.
struct ArchiveDeleteCase {
    char const* name;
    int archived;
    int left;
    bool reentered;
};

class ArchiveDeleteTest : public ControllerStepsTest, public ::testing::WithParamInterface<ArchiveDeleteCase> {};

TEST_P(ArchiveDeleteTest, DeletingPermanentlyInTheArchiveActsOnTheFirstPress)
{
    DataModels photos;
    for (int i = 0; i < GetParam().archived; ++i)
        photos.push_back(Photo(QString("p%1.jpg").arg(i)));
    AddPhotos(photos);
    // The permanent delete is tested on photos already in the archive, so they are moved there
    // first.
    emit bus->deleteData(LaunchMode::ContextMenu, photos, true);
    ASSERT_EQ(Status(photos[0].id), 1);
    sections = static_cast<IModelFactory&>(*m_controller).CreateModel(IModelFactory::Tree, {});
    m_controller->ActivateTreeItem(SystemID::Archive);
    m_ui.state = BriskenState::ViewArchive;
    BriskenStatesController states(m_controller.get(), m_controller.get(), nullptr);
    // The states controller hears of the delete through this connection. Being a local QObject, it
    // is disconnected when it is destroyed at the end of the test.
    QObject::connect(m_controller.get(), &ControllerBrisken::dataUpdated, &states,
                     &BriskenStatesController::OnDataUpdated);
    auto* grid = Grid(SystemID::ArchivePhotos);
    ASSERT_EQ(grid->data(QModelIndex(), RoleTotalCount).toInt(), GetParam().archived);
    // Only the first photo is selected, so of two archived photos one must remain.
    m_controller->SelectItems({photos[0].id}, true);
    PermanentDeleter deleter;
    // Created after the archive was activated, so any click it holds comes from the delete.
    NotifyRecorder reentered;

    // Sent exactly once: the checks below fail if the delete needs a second press to take effect.
    emit deleter.deleteSelectedDataPermanently(LaunchMode::MultiplePanelButton);

    EXPECT_EQ(Status(photos[0].id), 2);
    EXPECT_EQ(m_controller->GetCount(), GetParam().left) << "the tile leaves the archive's grid";
    EXPECT_EQ(!reentered.clicks.empty(), GetParam().reentered) << "the emptied archive is opened again";
    m_controller->ClearModelPreview();
}

INSTANTIATE_TEST_SUITE_P(Steps, ArchiveDeleteTest,
                         ::testing::Values(ArchiveDeleteCase{"OneOfTwo", 2, 1, false},
                                           ArchiveDeleteCase{"TheLastOne", 1, 1, true}),
                         [](auto const& info) { return std::string(info.param.name); });

class SimilarPhotosTest : public ControllerStepsTest {
protected:
    // Short enough to wait through several intervals in a test.
    static constexpr int INTERVAL_MS = 300;

    void SetUp() override
    {
        ControllerStepsTest::SetUp();
        m_controller->SetSimilarPhotoInterval(INTERVAL_MS);
    }

    // A group as the analysis makes it, with the version of the shipped signature kept beside it.
    void AddSimilarGroup()
    {
        auto const photos = AddPhotos({Photo("a.jpg"), Photo("b.jpg")});
        // The version is worked out from the signature file in the application's folder, so the
        // test follows that file instead of a fixed value. It is stored before the group is added.
        source->KeepSignatureVersion(QString::fromStdString(ProcessDataManager::SimilarityVersion(
                                         (Core::GetApplicationDir() / ioPath("image_signature.yml")).utf8string())),
                                     {});
        source->AddNewCluster(Cluster({0.5f}, 2), DataModel::ToIds(photos));
    }
};

TEST_F(SimilarPhotosTest, ABurstOfUpdatesRefreshesTheScreenAtOnceAndOnceMoreWhenTheIntervalIsOver)
{
    GridRecorder grid;
    m_controller->SetModelPreview(&grid, SystemID::SimilarPhotos);
    m_ui.state = BriskenState::ViewSimilarPhotos;
    // No event loop runs between the three calls, so the interval cannot end among them. The first
    // refreshes at once, and the other two are joined into one refresh when the 300 ms are over, 2
    // in all.
    for (int i = 0; i < 3; ++i)
        m_controller->SimilarPhotoUpdated();
    EXPECT_EQ(grid.Count(RoleRefresh), 1);
    EXPECT_TRUE(QTest::qWaitFor([&grid] { return grid.Count(RoleRefresh) == 2; }, WAIT_MS));
    // Waits 900 ms, three intervals, in which a timer that kept running would have refreshed
    // again.
    QTest::qWait(3 * INTERVAL_MS);
    EXPECT_EQ(grid.Count(RoleRefresh), 2) << "the timer is not restarted without new updates";
    m_controller->ClearModelPreview();
}

TEST_F(SimilarPhotosTest, GroupsAppearingLeaveTheEmptyScreenThatStoodForThemAndBringTheirTour)
{
    AddSimilarGroup();
    sections = static_cast<IModelFactory&>(*m_controller).CreateModel(IModelFactory::Tree, {});
    NotifyRecorder notices;
    // Both values matter: the empty screen is shown, and it stands in for the similar photos.
    m_ui.state = BriskenState::EmptyState;
    m_ui.emptyTarget = BriskenState::ViewSimilarPhotos;

    m_controller->SimilarPhotoUpdated();

    ASSERT_EQ(notices.clicks.size(), 1u);
    // The 1 is the force flag, so the item is opened by force and not by an ordinary click.
    EXPECT_EQ(notices.clicks[0], std::make_pair(SystemID::SimilarPhotos, 1));
    ASSERT_TRUE(ToursAsked(1));
    EXPECT_EQ(tours->asked, QStringList({"SimilarPhotos"}));
}

TEST_F(SimilarPhotosTest, TheSideListCountsTheNewGroups)
{
    sections = static_cast<IModelFactory&>(*m_controller).CreateModel(IModelFactory::Tree, {});
    // Waits until the list shows 0 before the group exists, so the later number must come from the
    // update.
    ASSERT_TRUE(QTest::qWaitFor([this] { return ShownCount(SystemID::SimilarPhotos) == 0; }, WAIT_MS));
    AddSimilarGroup();
    // The expected number is taken from the source, so the test does not depend on how the photos
    // are grouped.
    int const groups = source->GetChildrenCount(SystemID::SimilarPhotos);
    // With no groups, the count of 0 already shown would satisfy the wait below.
    ASSERT_GT(groups, 0);

    m_controller->SimilarPhotoUpdated();

    EXPECT_TRUE(QTest::qWaitFor([&] { return ShownCount(SystemID::SimilarPhotos) == groups; }, WAIT_MS))
        << ShownCount(SystemID::SimilarPhotos);
}

TEST_F(SimilarPhotosTest, WhileAPhotoIsShownTheTourWaitsForAListScreen)
{
    AddSimilarGroup();
    m_ui.state = BriskenState::ViewPhoto;
    m_controller->SimilarPhotoUpdated();
    // Three intervals give a request that was not held back ample time to arrive.
    QTest::qWait(3 * INTERVAL_MS);
    EXPECT_TRUE(tours->asked.isEmpty());

    // Only the screen state changes here. SimilarPhotoUpdated is not called again, so the tour
    // asked next must be the one that was held back.
    m_ui.state = BriskenState::ViewAllPhoto;
    ASSERT_TRUE(ToursAsked(1));
    EXPECT_EQ(tours->asked, QStringList({"SimilarPhotos"}));
}

} // namespace
} // namespace Kelvor::Brisken::Test

#include "ControllerStepsTest.moc"
