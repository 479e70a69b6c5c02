/*
 * Sends commands over the bus as the widgets do, or calls the controller directly, and then looks
 * at what came of them: the records in the catalogue, the undo history, the reported updates, the
 * statistics events and the messages put to the user. The handlers have done their work when an
 * emit returns, so the results are checked on the next line. Status() gives 0 for an item in
 * place, 1 for an archived one, 2 for one deleted for good and -1 when there is no record. The
 * later fixtures build on the catalogue readers of the first one.
 */
#include "ControllerCommandsTest.h"

#include "BriskenUI/Engine/Application/FileExplorer.h"

#include "BriskenUtil/Util/DateCountStrings.h"

#include "Nervil/GeoManager.h"

#include "TestSupport/LogCapture.h"

#include <algorithm>

namespace Kelvor::Brisken::Test {
namespace {

using Crestal::IStatisticsEventHandler;

class ControllerCatalogueCommandsTest : public ControllerCommandsTest {
protected:
    DataModels ChildrenOf(QString const& folder) const { return source->GetChildDataSimple(folder, false); }

    // The identifiers are sorted, so a test compares the members of a folder and not the order in
    // which the catalogue lists them. The expected list has to be sorted too.
    std::vector<QString> ChildIds(QString const& folder) const
    {
        auto ids = DataModel::ToIds(ChildrenOf(folder));
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // Moves the archive time, attribute 3, the given number of days into the past, as local time
    // in text form. The tests call it after the item is archived, so that the time written by the
    // command does not replace this one.
    void ArchivedDaysAgo(QString const& id, int days)
    {
        QString const when = QDateTime::currentDateTime().addDays(-days).toString("yyyy-MM-dd hh:mm:ss");
        source->SetDataAttributes({{id, {{3, when}}}}, false);
    }

    DataModel::GeoInfo PlaceAt(double latitude, double longitude)
    {
        auto const place =
            Ambrel::Geo::GeoManager::Create(m_connection)->FindPlace(Ambrel::Geo::GPSData(latitude, longitude));
        // An identifier of 0 would mean that no place was found, and tests that compare places by
        // it would then prove nothing.
        EXPECT_NE(place.id, 0u);
        return {place.id, QString::fromStdString(place.place), QString::fromStdString(place.country)};
    }

    // Gives 0 both for a photo without a place and for an identifier that is not in the catalogue.
    unsigned long long StoredGeoId(QString const& id) const
    {
        auto reader = m_connection->Read("SELECT geo_id FROM data WHERE id = :id", false);
        reader->Exec({{":id", id}});
        return reader->Next() ? reader->Value(0).toULongLong() : 0;
    }

    // Returns a pointer into the list it is given, or null when no item has the name. The caller
    // must keep that list alive, which is why the tests store the children in a variable first.
    DataModel const* FindByName(DataModels const& items, QString const& name) const
    {
        auto const found =
            std::find_if(items.begin(), items.end(), [&](DataModel const& item) { return item.name == name; });
        return found == items.end() ? nullptr : &*found;
    }
};

TEST_F(ControllerCatalogueCommandsTest, FavouritesAreMarkedUnmarkedAndAskedAbout)
{
    auto const photos = AddPhotos({Photo("a.jpg"), Photo("b.jpg")});
    auto const album = AddAlbum("Trip");

    emit bus->setFavorite(LaunchMode::TileButton, photos, true);
    emit bus->setFavorite(LaunchMode::ContextMenu, {album}, true);

    auto expected = DataModel::ToIds(photos);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ChildIds(SystemID::FavoritesPhotos), expected);
    EXPECT_EQ(ChildIds(SystemID::FavoritesAlbums), std::vector<QString>{album.id});
    // One reset for each command, although the first command marked two photos.
    ASSERT_EQ(bus->isChildOfResets.size(), 2u);
    EXPECT_EQ(bus->isChildOfResets[0].first, SystemID::FavoritesPhotos);
    bool favourite = false;
    // The answer comes back through the reference argument, so favourite holds it as soon as the
    // emit returns.
    emit bus->isFavorite(photos[0].id, favourite);
    EXPECT_TRUE(favourite);

    emit bus->setFavorite(LaunchMode::ContextMenu, {photos[0]}, false);
    emit bus->isFavorite(photos[0].id, favourite);
    EXPECT_FALSE(favourite);
    // Taking the mark off one photo must leave the album marked.
    emit bus->isFavorite(album.id, favourite);
    EXPECT_TRUE(favourite);
    EXPECT_EQ(updates.back(), (Update{CheckStateReason::RemovedFromFavorites, {photos[0].id}}));
    EXPECT_EQ(EventNames(), (std::vector<std::string>{IStatisticsEventHandler::NAME_ADD_ITEMS_TO_FAVORITE,
                                                      IStatisticsEventHandler::NAME_ADD_ITEMS_TO_FAVORITE,
                                                      IStatisticsEventHandler::NAME_REMOVE_ITEMS_FROM_FAVORITE}));
}

TEST_F(ControllerCatalogueCommandsTest, AnEmptyFavouriteListReachesNothing)
{
    emit bus->setFavorite(LaunchMode::ContextMenu, {}, true);
    EXPECT_TRUE(updates.empty());
    EXPECT_TRUE(bus->isChildOfResets.empty());
}

struct CleanupCase {
    char const* name;
    int daysAgo;
    // Without a value the setting is not written, and the default of 30 days applies.
    std::optional<int> duration;
    bool removed;
};

void PrintTo(CleanupCase const& c, std::ostream* os)
{
    *os << c.name;
}

class ArchiveCleanupTest : public ControllerCatalogueCommandsTest, public ::testing::WithParamInterface<CleanupCase> {};

TEST_P(ArchiveCleanupTest, ExpiredArchivedItemsAreDeletedForGoodWithTheirUndoRecords)
{
    if (GetParam().duration)
        m_settings->Write(SystemID::ArchiveStorageDuration, *GetParam().duration);
    auto const photo = AddPhotos({Photo("a.jpg")}).front();
    auto const album = AddAlbum("Old");
    emit bus->deleteData(LaunchMode::ContextMenu, {photo}, true);
    emit bus->deleteData(LaunchMode::ContextMenu, {album}, true);
    ArchivedDaysAgo(photo.id, GetParam().daysAgo);
    ArchivedDaysAgo(album.id, GetParam().daysAgo);
    // The two deletions reported updates of their own. They are cleared so that the check below
    // sees just what the clean-up reports.
    updates.clear();

    m_controller->CleanupArchive();

    int const expected = GetParam().removed ? 2 : 1;
    EXPECT_EQ(Status(photo.id), expected);
    EXPECT_EQ(Status(album.id), expected);
    // The two deletions are the whole history. Once their items are gone for good there is nothing
    // left to take back, so undo must be off; otherwise both steps are still there.
    EXPECT_EQ(Undo()->IsUndoEnabled(), !GetParam().removed);
    // The photo and the album are reported together in a single update, and a clean-up that
    // removes nothing stays silent.
    if (GetParam().removed)
        EXPECT_EQ(updates.size(), 1u);
    else
        EXPECT_TRUE(updates.empty());
}

// The limit itself counts as expired: with the default of 30 days an item aged 30 goes and one
// aged 29 stays, and with 7 days the same holds for 7 and 6. A duration of 0 removes even what was
// archived today.
INSTANTIATE_TEST_SUITE_P(ControllerBrisken, ArchiveCleanupTest,
                         ::testing::Values(CleanupCase{"DefaultKeeps29Days", 29, std::nullopt, false},
                                           CleanupCase{"DefaultRemoves30Days", 30, std::nullopt, true},
                                           CleanupCase{"SevenDaysRemovesAWeek", 7, 7, true},
                                           CleanupCase{"SevenDaysKeepsSix", 6, 7, false},
                                           CleanupCase{"ZeroRemovesToday", 0, 0, true}),
                         [](auto const& info) { return std::string(info.param.name); });

TEST_F(ControllerCatalogueCommandsTest, OnlyAShorterDurationCleansTheArchiveAtOnce)
{
    auto const photos = AddPhotos({Photo("a.jpg"), Photo("b.jpg")});
    emit bus->deleteData(LaunchMode::ContextMenu, photos, true);
    ArchivedDaysAgo(photos[0].id, 10);
    ArchivedDaysAgo(photos[1].id, 5);

    // The setting is written before the signal, because the clean-up takes the duration from the
    // settings.
    m_settings->Write(SystemID::ArchiveStorageDuration, 7);
    // The signal carries the old and the new duration. From 7 to 7 nothing got shorter, so even
    // the photo archived 10 days ago stays.
    emit bus->archiveDurationChanged(7, 7);
    EXPECT_EQ(Status(photos[0].id), 1);
    // From 30 to 7 is shorter and cleans up at once: the photo of 10 days goes, the one of 5 days
    // stays.
    emit bus->archiveDurationChanged(30, 7);
    EXPECT_EQ(Status(photos[0].id), 2);
    EXPECT_EQ(Status(photos[1].id), 1);

    m_settings->Write(SystemID::ArchiveStorageDuration, 3);
    // From 3 to 30 is longer, so nothing is cleaned, although the setting says 3 and the photo has
    // been archived for 5 days.
    emit bus->archiveDurationChanged(3, 30);
    EXPECT_EQ(Status(photos[1].id), 1);
}

TEST_F(ControllerCatalogueCommandsTest, ArchivedTagsStayThroughTheArchiveCleanUp)
{
    DataModel const tag("Old tag", NewId(), ItemType::Tag);
    source->AddDataToParent(SystemID::Tags, DataModels{tag}, {});
    emit bus->deleteData(LaunchMode::ContextMenu, {tag}, true);
    ASSERT_EQ(Status(tag.id), 1);
    // 400 days is far beyond the default of 30, so age cannot be what keeps the tag.
    ArchivedDaysAgo(tag.id, 400);

    m_controller->CleanupArchive();

    EXPECT_EQ(Status(tag.id), 1);
}

TEST_F(ControllerCatalogueCommandsTest, ResettingTheUndoEmptiesTheHistory)
{
    auto const photos = AddPhotos({Photo("a.jpg")});
    emit bus->deleteData(LaunchMode::ContextMenu, photos, true);
    ASSERT_TRUE(Undo()->IsUndoEnabled());

    emit bus->resetUndo();

    EXPECT_FALSE(Undo()->IsUndoEnabled());
}

// Takes the place of the file manager for as long as the object lives and notes each folder with
// its files. The handler holds a pointer to this object, so the destructor has to remove it.
struct ExplorerCapture {
    ExplorerCapture()
    {
        FileExplorer::SetHandler([this](QString const& folder, QStringList const& files) {
            shown.emplace_back(folder, files);
            // True reports the folder as opened, so no message about a failure follows.
            return true;
        });
    }
    ~ExplorerCapture() { FileExplorer::SetHandler({}); }
    std::vector<std::pair<QString, QStringList>> shown;
};

TEST_F(ControllerCatalogueCommandsTest, RevealingGroupsTheFilesByFolder)
{
    QDir().mkpath(m_dir.File("photos/sub"));
    DataModel const a = Photo("a.jpg");
    DataModel const b = Photo("sub/b.jpg");
    DataModel const c = Photo("c.jpg");
    ExplorerCapture capture;

    emit bus->exploreData(LaunchMode::ContextMenu, {a, b, c});

    // Three files give two calls: c.jpg comes after the file in the subfolder but still joins
    // a.jpg, because both lie in the same folder.
    ASSERT_EQ(capture.shown.size(), 2u);
    EXPECT_EQ(capture.shown[0].first, m_dir.File("photos"));
    EXPECT_EQ(capture.shown[0].second, (QStringList{a.path.toQString(), c.path.toQString()}));
    EXPECT_EQ(capture.shown[1].first, m_dir.File("photos/sub"));
    EXPECT_EQ(capture.shown[1].second, QStringList{b.path.toQString()});
}

TEST_F(ControllerCatalogueCommandsTest, RevealingAListWhoseFirstItemHasNoFileDoesNothing)
{
    ExplorerCapture capture;
    // The first item decides for the whole list: the album has no path, so a.jpg is not revealed
    // either.
    emit bus->exploreData(LaunchMode::ContextMenu, {DataModel("x", NewId(), ItemType::Album), Photo("a.jpg")});
    emit bus->exploreData(LaunchMode::ContextMenu, {});
    EXPECT_TRUE(capture.shown.empty());
}

TEST_F(ControllerCatalogueCommandsTest, TagsAreCreatedAttachedAndRemoved)
{
    auto const photos = AddPhotos({Photo("a.jpg"), Photo("b.jpg")});

    emit bus->createNewTag(LaunchMode::Dialog, "Sea", ":/icons/tag/sea.png");

    auto const tags = ChildrenOf(SystemID::Tags);
    auto const* tag = FindByName(tags, "Sea");
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->type, ItemType::Tag);
    EXPECT_EQ(source->GetDataAttribute(tag->id, 2), ":/icons/tag/sea.png");
    auto const members = ChildrenOf(tag->id);
    // A new tag already has two children before any photo is attached to it.
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(Undo()->GetUndoItem().target, IUndo::Target::Tag);
    // Creating the tag and its two children counts as one item in the undo step.
    EXPECT_EQ(Undo()->GetUndoItem().count, 1u);

    // Set to the opposite of the expected answer, so the check fails if nobody answers the signal.
    bool tagged = true;
    emit bus->checkContainsTags(tagged, DataModel::ToIds(photos));
    EXPECT_FALSE(tagged);
    m_controller->AddDataToTag(LaunchMode::DragAndDrop, tag->id, DataModel::ToIds(photos));
    EXPECT_EQ(source->GetTags({photos[0].id}), std::vector<QString>{tag->id});
    emit bus->checkContainsTags(tagged, {photos[1].id});
    EXPECT_TRUE(tagged);
    EXPECT_EQ(updates.back(), (Update{CheckStateReason::AddedToTag, DataModel::ToIds(photos)}));

    // The return value is 2 for two photos that each lose one tag.
    EXPECT_EQ(m_controller->RemoveTagsFromData(LaunchMode::Dialog, DataModel::ToIds(photos), {tag->id}), 2);
    emit bus->checkContainsTags(tagged, DataModel::ToIds(photos));
    EXPECT_FALSE(tagged);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{IStatisticsEventHandler::NAME_ADD_NEW_TAG,
                                                      IStatisticsEventHandler::NAME_ADD_TAG_TO_ITEM,
                                                      IStatisticsEventHandler::NAME_REMOVE_TAG_FROM_ITEM}));
    // The second event is the one for attaching. It counts the tags, 1, and not the two photos.
    EXPECT_EQ(statistics.events[1].second.at(IStatisticsEventHandler::KEY_TAGS_COUNT), "1");
}

TEST_F(ControllerCatalogueCommandsTest, TaggingNothingReadsNoFirstItem)
{
    // An empty list of identifiers has no first element, so both calls must return before they
    // look at one. The count is then 0, with no update and no event.
    m_controller->OnAddDataToTag(LaunchMode::DragAndDrop, {}, {SystemID::Tags});
    EXPECT_EQ(m_controller->RemoveTagsFromData(LaunchMode::Dialog, {}, {SystemID::Tags}), 0);
    bool tagged = true;
    emit bus->checkContainsTags(tagged, {});
    EXPECT_FALSE(tagged);
    EXPECT_TRUE(updates.empty());
    EXPECT_TRUE(statistics.events.empty());
}

TEST_F(ControllerCatalogueCommandsTest, AnAlbumIsCreatedWithItsPhotosAndOneUndoStep)
{
    auto const imported = Photo("imported.jpg");
    // The value 1 in attribute 5 marks a photo that was imported for an album which does not exist
    // yet. A start of the controller deletes photos that still carry it.
    source->AddDataToParent(SystemID::AllPhotos, DataModels{imported}, {{imported.id, {{5, "1"}}}});
    auto const other = AddPhotos({Photo("other.jpg")}).front();
    Album const album(DataModel("Summer", NewId(), ItemType::Album), {imported.id, other.id},
                      {{NEW_ALBUM_ATTRIBUTE, QString()}});

    m_controller->CreateNewAlbum(LaunchMode::Dialog, album);

    auto const albums = ChildrenOf(SystemID::AllAlbums);
    ASSERT_NE(FindByName(albums, "Summer"), nullptr);
    EXPECT_EQ(source->GetChildrenCount(album.GetHead().id), 2);
    // Creating the album turns the mark from 1 into 2, so the next start keeps the photo. The
    // photo that had no mark does not get one.
    EXPECT_EQ(source->GetDataAttribute(imported.id, 5), "2");
    EXPECT_TRUE(source->GetDataAttribute(other.id, 5).isEmpty());
    auto const step = Undo()->GetUndoItem();
    EXPECT_EQ(step.action, IUndo::Action::Add);
    EXPECT_EQ(step.target, IUndo::Target::Album);
    EXPECT_EQ(updates.back(), (Update{CheckStateReason::AlbumCreated, {album.GetHead().id}}));
    EXPECT_EQ(EventNames().back(), IStatisticsEventHandler::NAME_ADD_NEW_ALBUM);
    EXPECT_EQ(statistics.events.back().second.at(IStatisticsEventHandler::KEY_RESULT),
              IStatisticsEventHandler::VAL_RESULT_SUCCESS);
}

// The catalogue fails under the creation: the user is warned, nothing of the album stays, and the screens
// are told to read the albums again all the same.
TEST_F(ControllerCatalogueCommandsTest, AFailedAlbumCreationWarnsLeavesNoAlbumNorUndoStepAndRefreshesTheAlbums)
{
    auto const photo = AddPhotos({Photo("a.jpg")}).front();
    {
        auto transaction = m_connection->StartTransaction("test: break the album links");
        // Without this table the photos cannot be linked to the album, so the creation fails on a
        // catalogue that otherwise still answers.
        transaction->Write("DROP TABLE child")->Exec({});
        transaction->Commit();
    }
    Album const album(DataModel("Broken", NewId(), ItemType::Album), {photo.id}, {{NEW_ALBUM_ATTRIBUTE, QString()}});

    m_controller->CreateNewAlbum(LaunchMode::Dialog, album);

    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].contains("Broken"));
    // There is no record of the album at all, so its own entry was taken back together with the
    // failed links.
    EXPECT_EQ(Status(album.GetHead().id), -1);
    EXPECT_FALSE(Undo()->IsUndoEnabled());
    ASSERT_FALSE(updates.empty());
    EXPECT_EQ(updates.back(), (Update{CheckStateReason::AlbumCreated, {album.GetHead().id}}));
    EXPECT_EQ(statistics.events.back().second.at(IStatisticsEventHandler::KEY_RESULT),
              IStatisticsEventHandler::VAL_RESULT_FAILURE);
}

TEST_F(ControllerCatalogueCommandsTest, ATakenAlbumNameIsRefusedExactlyAndArchivedAlbumsDoNotCount)
{
    AddAlbum("Trip");
    auto const archived = AddAlbum("Gone");
    emit bus->deleteData(LaunchMode::ContextMenu, {archived}, true);

    bool taken = false;
    emit bus->checkContainsAlbums(taken, {"Trip"}, QPoint(10, 10));
    EXPECT_TRUE(taken);
    // Names are compared with their case, so this one is free although Trip is taken.
    emit bus->checkContainsAlbums(taken, {"trip"}, QPoint(10, 10));
    EXPECT_FALSE(taken);
    // The album of this name is in the archive, where it no longer holds the name.
    emit bus->checkContainsAlbums(taken, {"Gone"}, QPoint(10, 10));
    EXPECT_FALSE(taken);
}

TEST_F(ControllerCatalogueCommandsTest, PhotosLeftFromAnUnfinishedAlbumCreationAreRemovedAtStart)
{
    DataModel const marked = Photo("marked.jpg");
    DataModel const placed = Photo("placed.jpg");
    DataModel const odd = Photo("odd.jpg");
    DataModel const plain = Photo("plain.jpg");
    // The four photos cover the marks 1, 2 and an unexpected x, and a photo with no mark.
    source->AddDataToParent(SystemID::AllPhotos, DataModels{marked, placed, odd, plain},
                            {{marked.id, {{5, "1"}}}, {placed.id, {{5, "2"}}}, {odd.id, {{5, "x"}}}});
    // The bus and the controller are ended here, because the removal happens at the start of a new
    // controller.
    bus.reset();
    m_controller.reset();

    m_controller = std::make_unique<ControllerBrisken>(m_ui, nullptr);
    m_controller->CreateSource();

    // Any mark other than 2 counts as unfinished, so x is treated like 1 and both photos are
    // deleted for good. The mark 2 and no mark at all leave the photo in place.
    EXPECT_EQ(Status(marked.id), 2);
    EXPECT_EQ(Status(odd.id), 2);
    EXPECT_EQ(Status(placed.id), 0);
    EXPECT_EQ(Status(plain.id), 0);
}

TEST_F(ControllerCatalogueCommandsTest, AnInlineRenameIsRecordedAndReported)
{
    auto const album = AddAlbum("Old name");
    DataModel renamed = album;
    renamed.name = "New name";

    // The signal carries the record before and after the change, in this order.
    emit bus->dataWasRenamed(LaunchMode::TileDoubleClick, album, renamed);

    auto const step = Undo()->GetUndoItem();
    EXPECT_EQ(step.action, IUndo::Action::Rename);
    EXPECT_EQ(step.target, IUndo::Target::Album);
    EXPECT_EQ(updates.back(), (Update{CheckStateReason::DataWasRenamed, {album.id}}));
    EXPECT_EQ(statistics.events.back().second.at(IStatisticsEventHandler::KEY_RENAME_TYPE),
              IStatisticsEventHandler::VAL_RENAME_TYPE_TEXT);
}

TEST_F(ControllerCatalogueCommandsTest, ChangedRecordsAreWrittenAndAnEmptyListTouchesNothing)
{
    auto photo = AddPhotos({Photo("a.jpg")}).front();
    photo.name = "b.jpg";

    // The name is still the old one after the empty list, so the change read below comes from the
    // second signal alone.
    emit bus->dataUpdated({});
    EXPECT_EQ(source->GetData(photo.id).name, "a.jpg");
    emit bus->dataUpdated({photo});
    EXPECT_EQ(source->GetData(photo.id).name, "b.jpg");
}

class ClusterizeTest : public ControllerCatalogueCommandsTest {
protected:
    // An interval that starts and ends on the same day gives the date text that the controller
    // puts into the name of an album.
    static QString OnDay(QDate const& day) { return Util::GetDateIntervalString(day, day); }
};

TEST_F(ClusterizeTest, PhotosAreGroupedIntoAlbumsNamedByPlaceAndDate)
{
    auto const paris = PlaceAt(48.8566, 2.3522);
    auto const london = PlaceAt(51.5074, -0.1278);
    QDate const june(2017, 6, 3);
    QDate const october(2015, 10, 10);
    // Three photos in Paris within 40 minutes, two in London on another day and one without a
    // place should make three groups.
    auto const photos = AddPhotos({Photo("p1.jpg", false, QDateTime(june, QTime(10, 0)), paris),
                                   Photo("p2.jpg", false, QDateTime(june, QTime(10, 20)), paris),
                                   Photo("p3.jpg", false, QDateTime(june, QTime(10, 40)), paris),
                                   Photo("l1.jpg", false, QDateTime(october, QTime(15, 0)), london),
                                   Photo("l2.jpg", false, QDateTime(october, QTime(15, 30)), london),
                                   Photo("n1.jpg", false, QDateTime(QDate(1965, 2, 2), QTime(8, 0)), {})});
    QString const parisName = paris.place + " " + OnDay(june);
    // An album already has the name that the Paris group would get, so the new one must take the
    // ending (1) instead of joining or replacing it.
    AddAlbum(parisName);
    bus->cacheResets.clear();

    m_controller->ClusterizeData(LaunchMode::MainMenu, photos);

    auto const albums = ChildrenOf(SystemID::AllAlbums);
    auto const* parisAlbum = FindByName(albums, parisName + " (1)");
    auto const* londonAlbum = FindByName(albums, london.place + " " + OnDay(october));
    // Without a place the name is the date alone, with no space in front.
    auto const* unplaced = FindByName(albums, OnDay(QDate(1965, 2, 2)));
    ASSERT_NE(parisAlbum, nullptr);
    ASSERT_NE(londonAlbum, nullptr);
    ASSERT_NE(unplaced, nullptr);
    EXPECT_EQ(source->GetChildrenCount(parisAlbum->id), 3);
    EXPECT_EQ(source->GetChildrenCount(londonAlbum->id), 2);
    EXPECT_EQ(source->GetChildrenCount(unplaced->id), 1);
    // Three new albums and the one created beforehand.
    EXPECT_EQ(albums.size(), 4u);
    EXPECT_EQ(updates.back(), (Update{CheckStateReason::AddedToAlbum, DataModel::ToIds(photos)}));
    EXPECT_EQ(bus->beforeUpdates.size(), 1u);
    EXPECT_EQ(statistics.events.back().first, IStatisticsEventHandler::NAME_CLUSTERIZE_PHOTOS);
    // The event counts the albums that were made, 3, and not the six photos that went in.
    EXPECT_EQ(statistics.events.back().second.at(IStatisticsEventHandler::KEY_OUTPUT_ITEMS_COUNT), "3");
    EXPECT_EQ(Undo()->GetUndoItem().action, IUndo::Action::Add);
}

TEST_F(ClusterizeTest, NoSelectionDoesNothing)
{
    // Nothing is selected here, so this signal must end the same way as the direct call with an
    // empty list.
    emit bus->clusterizeSelected(LaunchMode::MainMenu);
    m_controller->ClusterizeData(LaunchMode::MainMenu, {});
    EXPECT_TRUE(updates.empty());
    EXPECT_TRUE(statistics.events.empty());
}

} // namespace
} // namespace Kelvor::Brisken::Test

namespace Kelvor::Brisken::Test {
namespace {

class ControllerWiringTest : public ControllerCatalogueCommandsTest {};

TEST_F(ControllerWiringTest, TheControllerAndTheWidgetsRegisterWithoutARefusal)
{
    bus.reset();
    m_controller.reset();
    // The fixture has already registered its own controller and bus. Both are ended and the
    // registry is emptied, so that all registrations happen again, this time while the log is
    // captured.
    Util::ObjectsConnector::Reset();
    TestSupport::LogCapture log;

    m_controller = std::make_unique<ControllerBrisken>(m_ui, nullptr);
    m_controller->CreateSource();
    bus = std::make_unique<CommandBus>();

    EXPECT_TRUE(bus->registered);
    EXPECT_FALSE(log.Contains("ObjectsConnector"));
    EXPECT_FALSE(log.Contains("could not"));
}

TEST_F(ControllerWiringTest, ItemsAboutToChangeDropTheirCachedImagesOncePerFile)
{
    // The photos are not added to the catalogue, so the images are dropped by the paths in the
    // list and not by looking the records up.
    auto const photos = DataModels{Photo("a.jpg"), Photo("b.jpg"), Photo("c.jpg")};
    std::vector<DataModels> cleaned;
    QObject::connect(m_controller.get(), &ControllerBrisken::cleanupCache,
                     [&](DataModels const& items) { cleaned.push_back(items); });

    emit bus->beforeUpdate(photos);

    EXPECT_EQ(bus->cacheResets, (std::vector<std::string>{photos[0].path.utf8string(), photos[1].path.utf8string(),
                                                          photos[2].path.utf8string()}));
    // The cached images are reset file by file, but the signal goes out once with the whole list.
    ASSERT_EQ(cleaned.size(), 1u);
    EXPECT_EQ(cleaned[0].size(), 3u);
}

TEST_F(ControllerWiringTest, TheBatchUndoOutlivingTheControllerNoLongerCallsIt)
{
    // With the default the exit would empty the history, and there would be no step left to undo
    // below.
    m_settings->Write(SystemID::ResetUndoOnExit, false);
    auto const photos = AddPhotos({Photo("a.jpg")});
    emit bus->deleteData(LaunchMode::ContextMenu, photos, true);
    auto undo = Undo();
    bus.reset();
    m_controller.reset();

    // The controller that handled changes of the history is gone. The undo has to run without
    // calling it, which works because the controller's exit took its handler away.
    undo->UnDo();

    EXPECT_TRUE(undo->IsRedoEnabled());
    // No update may come from the undo itself, so the last one, if there is any, is still the
    // archiving from before.
    EXPECT_TRUE(updates.empty() || updates.back().reason == CheckStateReason::MovedToArchive);
}

TEST_F(ControllerWiringTest, GPSDataIsErasedOnlyForTheExactPathsTheEditorSent)
{
    auto const somewhere = PlaceAt(48.8566, 2.3522);
    // The two names differ in case alone. A comparison that ignores case would erase the place of
    // both photos.
    DataModel const lower = Photo("gps.jpg", false, QDateTime(QDate(2020, 1, 1), QTime(1, 0)), somewhere);
    DataModel const upper = Photo("GPS.jpg", false, QDateTime(QDate(2020, 1, 1), QTime(1, 0)), somewhere);
    AddPhotos({lower, upper});
    ASSERT_EQ(StoredGeoId(lower.id), somewhere.geo_id);

    emit bus->removeGpsInfo({lower.path.toQString()});

    // An erased place is stored as 0, and the second photo keeps its own.
    EXPECT_EQ(StoredGeoId(lower.id), 0u);
    EXPECT_EQ(StoredGeoId(upper.id), somewhere.geo_id);
}

TEST_F(ControllerWiringTest, ResettingTheToursForgetsTheShownOnesAndSaysSo)
{
    m_controller->SetDemoShowed("FirstStart");

    emit bus->resetDemo();

    EXPECT_TRUE(m_controller->GetAllShownDemo().empty());
    EXPECT_EQ(asked, std::vector<QString>{"Demo mode is on!"});
}

// Offscreen there is neither a file manager on the session bus nor a desktop to open a folder: the
// person is told which folder could not be opened, once per folder, instead of nothing happening.
TEST_F(ControllerCatalogueCommandsTest, RevealingWhereNoFileManagerOpensTheFolderSaysSo)
{
    QDir().mkpath(m_dir.File("photos/sub"));
    DataModel const a = Photo("a.jpg");
    DataModel const b = Photo("sub/b.jpg");

    // No ExplorerCapture is set up here, so the request goes the real way and fails.
    emit bus->exploreData(LaunchMode::ContextMenu, {a, b});

    ASSERT_EQ(asked.size(), 2u);
    // The path of the first folder is also the beginning of the second one. Checking it together
    // with the words that follow makes sure the message names exactly this folder.
    EXPECT_TRUE(asked[0].contains(m_dir.File("photos") + " could not be opened")) << asked[0].toStdString();
    EXPECT_TRUE(asked[1].contains(m_dir.File("photos/sub") + " could not be opened")) << asked[1].toStdString();
}

} // namespace
} // namespace Kelvor::Brisken::Test
