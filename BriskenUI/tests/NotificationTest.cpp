/*
 * Checks which toasts the controller shows for archiving, deleting, restoring, tagging and other
 * operations, and where a click on a toast leads. Most tests run an operation through the bus, the
 * controller or a data source, then compare everything gathered in m_ui.toasts, flattened by
 * Toasts(), with one full expected list. An unwanted toast therefore fails a test just as a
 * missing one does. The click test instead builds its toasts directly with Make and watches the
 * event bus through EventListener. Toasts pile up during a test, so setup steps that may show some
 * have to clear them or go around the controller.
 */
#include "ControllerCommandsTest.h"

#include "BriskenUI/Engine/Application/BriskenEvent.h"
#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBriskenHelper.h"
#include "BriskenUI/Engine/Application/NotificationProvider.h"
#include "BriskenUI/Engine/Application/Stub.h"

#include "BriskenInt/Album.h"

#include <QObject>

namespace Kelvor::Brisken::Test {
namespace {

// Hears the events raised on the bus, as the event handler list does.
class EventListener : public QObject {
    Q_OBJECT
public:
    // The slot is named as text and looked up at run time, so a changed name or parameter type
    // would still compile. The result is kept for the test to assert.
    EventListener()
    {
        registered = Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::BRISKEN_NOTIFY, this,
                                                              SLOT(OnNotify(BriskenEvent&)), false);
    }
    // Has to be checked before opened is trusted, because an unregistered listener would also hear
    // nothing.
    bool registered = false;
    // The id and second id of each click event, in order of arrival. Nothing clears it, so later
    // checks in a test compare against the running total.
    std::vector<std::pair<QString, QString>> opened;

public slots:
    void OnNotify(BriskenEvent& event)
    {
        // Other kinds of event on the bus are passed over, so they can't upset the count of opened
        // views.
        if (event.GetType() == BriskenEvent::TreeItemClicked)
            opened.emplace_back(event.GetStringValue(BriskenEvent::KEY_ID),
                                event.GetStringValue(BriskenEvent::KEY_SECOND_ID));
    }
};

// A plain copy of what a toast reports and where it leads, so that whole lists can be compared in
// one expectation. Expected values are written in field order: type, count, name, id, secondId,
// ids.
struct Toast {
    NotificationType type;
    unsigned long count;
    QString name;
    // Toasts() writes "-" here and in secondId when the toast has no target at all.
    QString id;
    QString secondId;
    std::vector<QString> ids;
    bool operator==(Toast const& other) const
    {
        // The ids compare as a vector, so their order counts too.
        return type == other.type && count == other.count && name == other.name && id == other.id &&
               secondId == other.secondId && ids == other.ids;
    }
};

// GoogleTest finds this by its name and namespace and uses it in failure messages. It prints only
// how many ids there are, so two toasts that differ just in which ids they hold look alike in the
// output.
void PrintTo(Toast const& toast, std::ostream* out)
{
    *out << "type " << static_cast<int>(toast.type) << " count " << toast.count << " name " << toast.name.toStdString()
         << " id " << toast.id.toStdString() << '/' << toast.secondId.toStdString() << " ids " << toast.ids.size();
}

class NotificationTest : public ControllerCommandsTest {
protected:
    // Flattens the toasts in the order they were shown. Fields of the initializer and the optional
    // target are copied, so the result can be compared without touching the providers again.
    std::vector<Toast> Toasts() const
    {
        std::vector<Toast> toasts;
        for (auto const& shown : m_ui.toasts) {
            auto const* toast = dynamic_cast<NotificationProvider const*>(shown.get());
            // An ASSERT can't be used in a function that returns a value, so the failure is
            // recorded here and the entry is skipped before it is dereferenced.
            EXPECT_NE(toast, nullptr);
            if (!toast)
                continue;
            auto const& what = toast->GetInitializer();
            auto const* target = toast->GetTarget();
            toasts.push_back({what.type, what.count, what.name, target ? target->id : "-",
                              target ? target->secondId : "-", target ? target->ids : std::vector<QString>{}});
        }
        return toasts;
    }

    // Builds a toast for three photos added to "Summer"; only the view state and the target ids
    // vary. The caller owns the result, which is null if the helper made something other than a
    // NotificationProvider.
    static std::unique_ptr<NotificationProvider> Make(BriskenState state, QString const& id, QString const& secondId)
    {
        auto* provider =
            ControllerBriskenHelper::CreateNotificationProvider(NotificationType::AddedToAlbum, state, ItemType::Photo,
                                                                "Summer", 3, id, secondId, {"x"});
        return std::unique_ptr<NotificationProvider>(dynamic_cast<NotificationProvider*>(provider));
    }
};

TEST_F(NotificationTest, AToastLeadsBackToItsItemsExceptOverASinglePhoto)
{
    EventListener listener;
    ASSERT_TRUE(listener.registered);
    auto grid = Make(BriskenState::ViewAllPhoto, SystemID::AllAlbums, "");
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->NeedToDelete());
    EXPECT_EQ(grid->GetDescription(), "3 photos added to album \"Summer\".");
    ASSERT_TRUE(grid->IsClickEnabled());
    // The handler is called directly, as a click would do, and the listener should then hold
    // exactly one event.
    grid->GetOnClickHandler()();
    EXPECT_EQ(listener.opened, (std::vector<std::pair<QString, QString>>{{SystemID::AllAlbums, ""}}));

    auto single = Make(BriskenState::ViewPhoto, SystemID::AllAlbums, "");
    // In the single photo view the click is disabled, and the handler does nothing even when it is
    // called anyway, so the total stays at one.
    EXPECT_FALSE(single->IsClickEnabled());
    single->GetOnClickHandler()();
    EXPECT_EQ(listener.opened.size(), 1u);

    auto nowhere = Make(BriskenState::ViewAllPhoto, "", "");
    nowhere->GetOnClickHandler()();
    EXPECT_EQ(listener.opened.size(), 1u) << "a toast without an item opens no other view";
}

TEST_F(NotificationTest, ArchivingFromTheGridReportsTheArchivedItemsButATileButtonDoesNot)
{
    auto const photos = AddPhotos({Photo("a.jpg"), Photo("b.jpg"), Photo("c.jpg")});
    // Two of the three photos go through the context menu and the third through a tile button.
    // Only the first call shows a toast: its count is 2, its name is that of the first photo, and
    // c.jpg appears nowhere.
    emit bus->deleteData(LaunchMode::ContextMenu, {photos[0], photos[1]}, true);
    emit bus->deleteData(LaunchMode::TileButton, {photos[2]}, true);
    EXPECT_EQ(Toasts(), (std::vector<Toast>{{NotificationType::MovedToArchive,
                                             2,
                                             "a.jpg",
                                             SystemID::Archive,
                                             SystemID::ArchivePhotos,
                                             {photos[0].id, photos[1].id}}}));
}

TEST_F(NotificationTest, DeletingForGoodReportsACountOnly)
{
    auto const photos = AddPhotos({Photo("a.jpg")});
    emit bus->deleteDataPermanently(LaunchMode::ContextMenu, photos, true);
    EXPECT_EQ(Toasts(), (std::vector<Toast>{{NotificationType::Deleted, 1, "a.jpg", "", "", {}}}));
}

TEST_F(NotificationTest, AnUndoReplayShowsNoToast)
{
    auto const photos = AddPhotos({Photo("a.jpg")});
    // Both directions are replayed, since an undo may archive items as well as bring them back.
    emit bus->deleteData(LaunchMode::Undo, photos, false);
    emit bus->restoreData(LaunchMode::Undo, photos, false);
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(NotificationTest, ARestoreIsReportedEvenFromATileButton)
{
    auto const photos = AddPhotos({Photo("a.jpg")});
    // Archived straight through the source and not over the bus, so the restore is the only
    // operation that can show a toast.
    source->DeleteData(DataModel::ToIds(photos));
    emit bus->restoreData(LaunchMode::TileButton, photos, true);
    EXPECT_EQ(Toasts(), (std::vector<Toast>{{NotificationType::RestoredFromArchive, 1, "a.jpg", SystemID::AllPhotos, "",
                                             DataModel::ToIds(photos)}}));
}

TEST_F(NotificationTest, FavouritesCountOnlyTheItemsThatChanged)
{
    auto const photos = AddPhotos({Photo("a.jpg"), Photo("b.jpg")});
    // The first call marks a.jpg. The second passes both photos but changes only b.jpg, so it
    // counts 1 and carries the id of b.jpg, while the name is still that of the first photo
    // passed, a.jpg. The third call clears both from a tile button and shows nothing.
    emit bus->setFavorite(LaunchMode::ContextMenu, {photos[0]}, true);
    emit bus->setFavorite(LaunchMode::ContextMenu, photos, true);
    emit bus->setFavorite(LaunchMode::TileButton, photos, false);
    EXPECT_EQ(Toasts(), (std::vector<Toast>{{NotificationType::AddedToFavorites,
                                             1,
                                             "a.jpg",
                                             SystemID::Favorites,
                                             SystemID::FavoritesPhotos,
                                             {photos[0].id}},
                                            {NotificationType::AddedToFavorites,
                                             1,
                                             "a.jpg",
                                             SystemID::Favorites,
                                             SystemID::FavoritesPhotos,
                                             {photos[1].id}}}));
}

TEST_F(NotificationTest, TaggingReportsTheNewLinksAndNamesTheFirstItem)
{
    auto const photos = AddPhotos({Photo("a.jpg"), Photo("b.jpg")});
    auto const tag = m_controller->OnCreateNewTag(LaunchMode::Dialog, NewId(), "Sea", "");
    // Drops whatever creating the tag has shown, so the list below holds only the tagging itself.
    m_ui.toasts.clear();
    // Two photos and one tag make two new links. The repeated call finds them in place and shows
    // no toast, and the removal then reports the same two links.
    m_controller->OnAddDataToTag(LaunchMode::Dialog, DataModel::ToIds(photos), {tag.id});
    m_controller->OnAddDataToTag(LaunchMode::Dialog, DataModel::ToIds(photos), {tag.id});
    m_controller->RemoveTagsFromData(LaunchMode::Dialog, DataModel::ToIds(photos), {tag.id});
    EXPECT_EQ(Toasts(), (std::vector<Toast>{{NotificationType::AddedToTags, 2, "a.jpg", "", "", {}},
                                            {NotificationType::RemovedFromTags, 2, "a.jpg", "", "", {}}}));
}

TEST_F(NotificationTest, NewAlbumsAreReportedButNotWhilePhotosAreChosen)
{
    // Kept in a variable because its id is needed again in the expected toast.
    Album const summer(DataModel("Summer", NewId(), ItemType::Album), {}, {});
    m_controller->CreateNewAlbum(LaunchMode::Dialog, summer);
    // The state is switched between the two calls, so the same operation is seen once with a toast
    // and once without.
    m_ui.state = BriskenState::ChoosePhotoOrAlbum;
    m_controller->CreateNewAlbum(LaunchMode::Dialog, Album(DataModel("Winter", NewId(), ItemType::Album), {}, {}));
    EXPECT_EQ(Toasts(), (std::vector<Toast>{
                            {NotificationType::Created, 1, "Summer", SystemID::AllAlbums, "", {summer.GetHead().id}}}));
}

TEST_F(NotificationTest, ImportedPhotosAreCountedWithTheRestoredOnes)
{
    auto const archived = AddPhotos({Photo("old.jpg")}).front();
    // The photo has to be in the archive before the import, or adding it again would not be a
    // restore.
    source->DeleteData({archived.id});
    // A second source on the same connection, with the controller as its event handler, so what is
    // added through it reaches the controller as an import.
    auto const reporting = MetaDataSource::Create(m_connection, *(ISourceEventHandler*)m_controller.get());
    // One new photo and one brought back from the archive give a single toast with a count of 2.
    reporting->AddDataToParent(SystemID::AllPhotos, DataModels{Photo("new.jpg"), archived}, {});
    EXPECT_EQ(Toasts(), (std::vector<Toast>{{NotificationType::Loaded, 2, "", "", "", {}}}));
}

} // namespace
} // namespace Kelvor::Brisken::Test

#include "NotificationTest.moc"
