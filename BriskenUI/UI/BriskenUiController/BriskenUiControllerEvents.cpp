/*
 * Turns UI events into requests for screen changes. HandleBriskenEvent is the guarded entrance:
 * DispatchBriskenEvent unpacks the event and calls the matching handler, and an exception on the
 * way is reported and may lead to All Photos being reopened. The handlers work out a target state,
 * push a return function where the user should be able to go back, and leave the change itself to
 * RequestTransition. They share the back stack, the search history, the state an empty screen
 * stands for, and the chooser's source and target ids, which are set before the transition is
 * requested.
 */
#include "BriskenUI/UI/BriskenUiController/BriskenUiController.h"

#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"
#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBriskenHelper.h"
#include "BriskenUI/Engine/Application/NotificationProvider.h"
#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/UI/Navigation/IBackStack.h"
#include "BriskenUI/UI/Navigation/ScreenStateMachine.h"
#include "BriskenUI/UI/Notices/FailureNotice.h"
#include "BriskenUI/UI/Tiles/IPreviewViewPage.h"

#include "BriskenInt/SystemID.h"

#include "BriskenUtil/SearchHelper.h"
#include "BriskenUtil/Statistics.h"

#include "Crestal/IStatisticsEventHandler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <glog/logging.h>

namespace Kelvor::Brisken {
namespace {

using S = BriskenState;
using Stat = Crestal::IStatisticsEventHandler;

// The texts below are only marked with QT_TRANSLATE_NOOP, which leaves them in the source
// language; they are looked up here, at the moment of display. The context has to match the one in
// the markers, or no translation is found.
QString TranslateHandler(char const* text)
{
    return QCoreApplication::translate("BriskenEventHandler", text);
}

char const* const LEAVE_ALBUM_CREATION =
    QT_TRANSLATE_NOOP("BriskenEventHandler",
                      "Do you want to leave the album creation mode? The album will not be saved.");
char const* const PHOTOS_NOT_TO_ALBUM =
    QT_TRANSLATE_NOOP("BriskenEventHandler",
                      "Are you sure you want to change the tab? Photos will not be added to the album!");
char const* const PHOTOS_NOT_TO_TAG =
    QT_TRANSLATE_NOOP("BriskenEventHandler",
                      "Are you sure you want to change the tab? Photos will not be added to the tag!");
char const* const ALBUM_NOT_TO_TAG =
    QT_TRANSLATE_NOOP("BriskenEventHandler",
                      "Are you sure you want to change the tab? Album will not be added to the tag!");

std::vector<std::pair<QString const*, BriskenState>> const& SystemItemStates()
{
    static std::vector<std::pair<QString const*, BriskenState>> const table = {
        {&SystemID::AllAlbums, S::ViewAllAlbums},      {&SystemID::AllPhotos, S::ViewAllPhoto},
        {&SystemID::Archive, S::ViewArchive},          {&SystemID::Favorites, S::ViewFavorites},
        {&SystemID::Persons, S::ViewAllPersons},       {&SystemID::Places, S::ViewAllPlaces},
        {&SystemID::Unordered, S::ViewUnorderedPhoto}, {&SystemID::SimilarPhotos, S::ViewSimilarPhotos},
    };
    return table;
}

// The state of a fixed tree item, or Default for any other id.
BriskenState StateOfSystemItem(QString const& id)
{
    for (auto const& [systemId, state] : SystemItemStates()) {
        if (*systemId == id)
            return state;
    }
    return S::Default;
}

// The warning shown when the chooser is left through the tree, or none.
char const* ChooserWarning(BriskenState previous, BriskenState emptyTarget, ItemType shown)
{
    char const* const tagText = shown == ItemType::Photo ? PHOTOS_NOT_TO_TAG : ALBUM_NOT_TO_TAG;
    switch (previous) {
    case S::ViewAllAlbums:
        return LEAVE_ALBUM_CREATION;
    case S::ViewAlbum:
        return PHOTOS_NOT_TO_ALBUM;
    case S::ViewTag:
        return tagText;
    // EmptyState does not tell which section it stood for, so emptyTarget decides: ViewAllAlbums
    // gives the album creation text, any other section the tag text.
    case S::EmptyState:
        return emptyTarget == S::ViewAllAlbums ? LEAVE_ALBUM_CREATION : tagText;
    default:
        return nullptr;
    }
}

struct SearchTarget {
    BriskenState state;
    std::string statistics;
    QString modelId;
};

SearchTarget TargetOf(SearchInfoRecord const& record)
{
    // Dates win over the record type: a photo record that searches by dates gets the date id and
    // is counted as a date search, not as a photo search.
    if (record.SearchByDates())
        return {S::SearchPhotos, Stat::VAL_SEARCH_MODE_DATE,
                SearchHelper::GetDatesStr(record.GetSearchDate()) + SystemID::SearchPhotosByDate};
    switch (record.type) {
    case SearchInfoRecord::Photo:
        return {S::SearchPhotos, Stat::VAL_ITEM_TYPE_PHOTO, record.name + SystemID::SearchPhotos};
    case SearchInfoRecord::Album:
        return {S::SearchAlbums, Stat::VAL_ITEM_TYPE_ALBUM, record.name + SystemID::SearchAlbums};
    case SearchInfoRecord::Tag:
        return {S::SearchTags, Stat::VAL_ITEM_TYPE_TAG, record.id};
    case SearchInfoRecord::Place:
        // Places are keyed by number, not by name: a geo_id of 42 gives the text 42 followed by
        // the SearchPlaces suffix.
        return {S::SearchPlaces, Stat::VAL_ITEM_TYPE_PLACE, QString::number(record.geo_id) + SystemID::SearchPlaces};
    default:
        return {S::Default, {}, {}};
    }
}

// The viewer state depends on the screen the photo was clicked on: from the archive it is
// ViewArchivePhoto, from the chooser ViewPhotoAddedToAlbum. A screen without a case of its own,
// such as ViewAlbum or ViewTag, leads to plain ViewPhoto.
BriskenState PhotoTargetFrom(BriskenState current)
{
    switch (current) {
    case S::ViewPerson:
        return S::ViewPersonPhoto;
    case S::ViewPlace:
        return S::ViewPlacePhoto;
    case S::ChoosePhotoOrAlbum:
        return S::ViewPhotoAddedToAlbum;
    case S::ViewArchive:
        return S::ViewArchivePhoto;
    case S::ViewSimilarPhotos:
        return S::ViewSimilarPhoto;
    default:
        return S::ViewPhoto;
    }
}

BriskenState TileTarget(int type, BriskenState current)
{
    switch (static_cast<ItemType>(type)) {
    case ItemType::Place:
        return S::ViewPlace;
    case ItemType::Album:
        return S::ViewAlbum;
    case ItemType::Person:
        return S::ViewPerson;
    case ItemType::Photo:
        return PhotoTargetFrom(current);
    default:
        return S::Default;
    }
}

} // namespace

void BriskenUiController::HandleBriskenEvent(BriskenEvent& event)
{
    // The screens are built from catalogue calls: one that fails is told to the person, and the
    // window is left on a screen that works instead of half torn down.
    try {
        DispatchBriskenEvent(event);
    } catch (...) {
        FailureNotice::Report("A screen change", std::current_exception());
        RecoverFromFailure(event.GetType());
    }
}

// Reopens All Photos after a failed screen change; failures of the event types not listed here are
// only reported. If the reopening fails too, it comes back here through HandleBriskenEvent with
// m_recovering set and stops, which prevents an endless loop.
void BriskenUiController::RecoverFromFailure(BriskenEvent::EventType failed)
{
    bool const screenChange = failed == BriskenEvent::TreeItemClicked || failed == BriskenEvent::SearchRecordClicked ||
                              failed == BriskenEvent::PreviewItemClicked ||
                              failed == BriskenEvent::ForceSetPreviewModel ||
                              failed == BriskenEvent::OpenPhotoInFullScreen;
    if (!screenChange || m_recovering)
        return;
    QPointer<BriskenUiController> self(this);
    // Posted to the event loop so that the failed handler has returned before the next screen is
    // built.
    QTimer::singleShot(0, this, [self] {
        if (!self)
            return;
        self->m_recovering = true;
        // KEY_FORCE is needed because the state may already be ViewAllPhoto, and
        // HandleTreeItemClicked would otherwise take the click as a repeat and do nothing.
        BriskenEvent reopen(BriskenEvent::TreeItemClicked,
                            {{BriskenEvent::KEY_ID, SystemID::AllPhotos}, {BriskenEvent::KEY_FORCE, true}});
        self->HandleBriskenEvent(reopen);
        self->m_recovering = false;
    });
}

void BriskenUiController::DispatchBriskenEvent(BriskenEvent& event)
{
    switch (event.GetType()) {
    case BriskenEvent::TreeItemClicked: {
        QString const id = event.GetStringValue(BriskenEvent::KEY_ID);
        VLOG(30) << id.toStdString() << " clicked";
        QElapsedTimer timer;
        timer.start();
        HandleTreeItemClicked(id, event.GetStringValue(BriskenEvent::KEY_SECOND_ID),
                              event.GetBoolValue(BriskenEvent::KEY_FORCE) == 1);
        VLOG(30) << id.toStdString() << " clicked done for " << timer.elapsed() << " ms";
        return;
    }
    case BriskenEvent::ForceSetPreviewModel:
        HandleForceSetPreviewModel(event.GetStringValue(BriskenEvent::KEY_ID));
        return;
    case BriskenEvent::BeginChoosePhoto:
        HandleBeginChoosePhoto();
        return;
    case BriskenEvent::PreviewItemClicked:
        HandlePreviewItemClicked(event.GetStringValue(BriskenEvent::KEY_ID),
                                 static_cast<LaunchMode>(event.GetIntValue(BriskenEvent::KEY_LAUNCH_MODE, -1)));
        return;
    case BriskenEvent::CloseRequested:
        event.SetValue(BriskenEvent::KEY_IS_ACCEPTED, QVariant(m_machine->CheckTransitionAccepted(S(-1))));
        return;
    case BriskenEvent::WindowShown:
        if (!m_firstStartTourAsked)
            ShowDemo(DemoTypes::FIRST_START, StartMode::Deferred);
        m_firstStartTourAsked = true;
        return;
    case BriskenEvent::SearchRecordClicked:
        HandleSearchRecordClicked(event.GetSearchInfoRecord(BriskenEvent::KEY_SEARCH));
        return;
    case BriskenEvent::FinishCreateAlbum:
        HandleFinishCreateAlbum(event.GetStringValue(BriskenEvent::KEY_ID));
        return;
    case BriskenEvent::OpenPhotoInFullScreen:
        HandleOpenPhotoInFullScreenClicked(event.GetStringValue(BriskenEvent::KEY_ID),
                                           static_cast<LaunchMode>(
                                               event.GetIntValue(BriskenEvent::KEY_LAUNCH_MODE, -1)));
        return;
    default:
        return;
    }
}

// Returns false when the user chooses to stay, and the caller must then drop its navigation. With
// no warning for the previous state, the chooser is left without a question.
bool BriskenUiController::LeaveChooser()
{
    char const* const warning =
        ChooserWarning(GetPreviousState(), m_emptyTargetState, m_controller->GetCurrentTypeOfElementsModelPreview());
    if (warning &&
        ControllerBriskenHelper::ShowMessageBox(Util::AlertBox::Information, tr("Attention"), TranslateHandler(warning),
                                                QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok) {
        // Cancelling brings back the previous tree item, but only after the current click has been
        // handled. The guarded pointer covers a controller destroyed before the timer fires.
        QPointer<ControllerBrisken> controller = m_controller;
        QTimer::singleShot(0, this, [controller] {
            if (controller)
                controller->ActivatePreviousTreeItem();
        });
        return false;
    }
    // The album is not saved; the photos loaded for it stay, and no mark outlives the flow.
    EndAlbumCreationFlow();
    // Has to run before HandleTreeItemClicked resets the stack, which would discard the return
    // function pushed on entering the chooser.
    if (!m_backStack->IsEmpty())
        m_backStack->ExecuteTop();
    return true;
}

// Opens the screen of a tree item as a fresh starting point. Leaving the chooser comes first
// because it may be refused and because it still uses the back stack. After that the stack and the
// search history are cleared, even if the id turns out to be unknown or already shown.
void BriskenUiController::HandleTreeItemClicked(QString const& id, QString const& secondId, bool force)
{
    if (GetCurrentState() == S::ChoosePhotoOrAlbum && !LeaveChooser())
        return;
    m_backStack->ResetStack();
    m_searchHistory.clear();
    Initializer const init(id, secondId);
    BriskenState target = m_controller->IsTag(id) ? S::ViewTag : StateOfSystemItem(id);
    if (target == S::Default)
        return;
    // A repeated click is ignored, but all tags share ViewTag, so for them an equal state is not
    // enough and the id on show is checked too. An empty section is on screen as EmptyState, which
    // is never the target at this point, so clicking it again goes through.
    if (!force && target == GetCurrentState()) {
        if (target != S::ViewTag || m_controller->CheckTagIsChildOf(m_controller->GetCurrentIDModelPreview(), id))
            return;
    }
    // Favorites with 0 elements sets m_emptyTargetState to ViewFavorites and goes to EmptyState.
    // ChooserWarning and HandleBeginChoosePhoto later use the remembered state to tell which
    // section was empty.
    if (m_controller->GetDataCountElement(id) == 0) {
        m_emptyTargetState = target;
        target = S::EmptyState;
    }
    RequestTransition(target, init);
}

// Swaps the model inside the current screen without requesting a transition or touching the back
// stack. An empty result sets a null model. The signal follows the swap because the strip
// switching reacts to it by asking which kind of item is shown.
void BriskenUiController::HandleForceSetPreviewModel(QString const& id)
{
    m_previewPage->ResetScrollBarPosition(GetCurrentState());
    IModelFactory::Initialaizer const init{id, QString(), nullptr, static_cast<BriskenState>(-2), {}, {}};
    auto const models = m_controller->CreateModel(IModelFactory::Preview, init);
    m_previewPage->SetPreviewModel(models.empty() ? nullptr : models.front());
    emit modelPreviewWasChanged();
    m_controller->UpdateCurrentCount();
}

void BriskenUiController::Alert(QString const& text) const
{
    ControllerBriskenHelper::ShowMessageBox(Util::AlertBox::Information, tr("Attention"), text, QMessageBox::Ok);
}

void BriskenUiController::HandleBeginChoosePhoto()
{
    BriskenState const current = GetCurrentState();
    if (current == S::AddNewAlbum) {
        m_chooserTargetId = m_controller->GetCurrentIDModelTree();
        m_chooserSourceId = m_controller->GetCurrentIDModelPreview();
        RequestTransition(S::ChoosePhotoOrAlbum, Initializer());
        return;
    }
    // An empty screen has no items whose type could be asked, so photos are assumed.
    ItemType const kind =
        current == S::EmptyState ? ItemType::Photo : m_controller->GetCurrentTypeOfElementsModelPreview();
    bool const albums = kind == ItemType::Album;
    if (!m_controller->HasChildren(albums ? SystemID::AllAlbums : SystemID::AllPhotos)) {
        Alert(albums ? tr("You have not created any albums yet!") : tr("You have not loaded any photos yet!"));
        return;
    }
    // The return leads to the section that was empty, not to EmptyState. It and both ids are taken
    // before the transition, while the controller still describes the screen being left.
    PushReturn(CreateReturnFunctionForState(current == S::EmptyState ? m_emptyTargetState : current));
    // Inside an open album the album itself is the target; elsewhere it is the current tree item,
    // for example a tag.
    m_chooserTargetId =
        current == S::ViewAlbum ? m_controller->GetCurrentIDModelPreview() : m_controller->GetCurrentIDModelTree();
    m_chooserSourceId = current == S::EmptyState ? SystemID::AllPhotos : m_controller->GetCurrentIDModelPreview();
    RequestTransition(S::ChoosePhotoOrAlbum, Initializer());
}

void BriskenUiController::HandlePreviewItemClicked(QString const& id, LaunchMode mode)
{
    Initializer init(id, QString());
    init.launchMode = mode;
    int const type = m_controller->GetDataType(id);
    BriskenState const target = TileTarget(type, GetCurrentState());
    if (target == S::Default) {
        LOG(WARNING) << "A tile of type " << type << " opens no screen";
        return;
    }
    // Checked before PushReturn: the viewer methods also give up without a selection, and the back
    // stack would then hold an entry for a screen that never opened.
    if ((IsViewPhotoState(target) || target == S::ViewPersonPhoto) && !HasPhotoToOpen())
        return;
    PushReturn(CreateReturnFunctionForItemClicked(static_cast<ItemType>(type), GetCurrentState()));
    RequestTransition(target, init);
}

void BriskenUiController::HandleOpenPhotoInFullScreenClicked(QString const& id, LaunchMode mode)
{
    Initializer init(id, QString());
    init.launchMode = mode;
    if (!HasPhotoToOpen())
        return;
    int const type = m_controller->GetDataType(id);
    PushReturn(CreateReturnFunctionForItemClicked(static_cast<ItemType>(type), GetCurrentState()));
    RequestTransition(S::ViewPhotoInFullScreen, init);
}

void BriskenUiController::SendStatistics(std::string const& name, std::map<std::string, std::string>&& parameters)
{
    ControllerBriskenHelper::SendStatistics(*this, name, std::move(parameters));
}

void BriskenUiController::HandleSearchRecordClicked(SearchInfoRecord&& record)
{
    SearchTarget const target = TargetOf(record);
    if (target.state == S::Default)
        return;
    SendStatistics(Stat::NAME_SEARCH_ITEMS, {{Stat::KEY_INPUT_ITEMS_COUNT, std::to_string(record.count)},
                                             {Stat::KEY_SEARCH_MODE, target.statistics}});
    // The record is moved only after its target and count have been read. It must be in the
    // history before the transition, because the search subtitle is built from the last entry.
    m_searchHistory.push_back(std::move(record));
    BriskenState const current = GetCurrentState();
    PushReturn(current == S::ViewSimilarPhotos
                   ? CreateReturnFunctionToViewSimilarPhotosFromSearch(m_controller->GetCurrentIDModelPreview())
                   : CreateReturnFunctionForState(current));
    RequestTransition(target.state, Initializer(target.modelId, QString()));
}

// Ends the flow by going to All Albums and selecting the new album there. An album with elements
// is then opened as if its tile had been clicked; one with 0 elements is only selected. The
// notification is shown in both cases.
void BriskenUiController::HandleFinishCreateAlbum(QString const& albumId)
{
    m_controller->DeleteDataAddedInAlbumCreationMode();
    m_controller->ClearAlbumCreationMarks();
    m_controller->UpdateTreeItem(SystemID::AllPhotos);
    m_controller->UpdateTreeItem(SystemID::Unordered);
    HandleTreeItemClicked(SystemID::AllAlbums, QString(), false);
    m_controller->SelectItems({albumId}, false);
    if (m_controller->GetDataCountElement(albumId) != 0)
        HandlePreviewItemClicked(albumId, LaunchMode::Automatic);
    NotificationInitializer toast;
    toast.type = NotificationType::Created;
    toast.itemType = ItemType::Album;
    toast.name = m_controller->GetDataName(albumId);
    toast.count = 1;
    ShowToolTip(new NotificationProvider(toast));
}

} // namespace Kelvor::Brisken
