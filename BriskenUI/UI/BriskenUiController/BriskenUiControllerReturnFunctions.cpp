/*
 * Builds the entries of the back stack, each of which can bring back a screen the user has left.
 * CreateReturnFunctionForState picks a factory from a screen state, the factory supplies the ids
 * and flags for its screen, CreateReturnFunction takes a snapshot of the selection and scroll
 * position where asked to, and MakeEntry adds the code that runs on return. The snapshot is taken
 * when the entry is created, so an entry has to be made while the screen being left is still
 * showing.
 */
#include "BriskenUI/UI/BriskenUiController/BriskenUiController.h"

#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"
#include "BriskenUI/UI/Navigation/ScreenStateMachine.h"
#include "BriskenUI/UI/Tiles/IPreviewViewPage.h"

#include "BriskenInt/SystemID.h"

#include <QPointer>
#include <QScrollBar>

#include <map>

namespace Kelvor::Brisken {
namespace {

using S = BriskenState;
using T = BackFunctionType;

} // namespace

// Nothing is shown at this point; the lambda runs when the entry is used. It receives the
// Initializer as a parameter instead of capturing it, because init is moved into the
// BackStackItem. It does capture this as a plain pointer, so entries must not outlive the
// controller.
BriskenUiController::ItemPtr BriskenUiController::MakeEntry(Initializer&& init, Build build, BriskenState state,
                                                            BackFunctionType type, bool orEmpty)
{
    auto function = [this, build, orEmpty, state](Initializer const& entry) {
        // The reset has to succeed before anything is built. On false no builder and no callback
        // runs, and the caller learns of it through the return value.
        if (!m_machine->ResetUiToDefault())
            return false;
        // The count is read on return, not when the entry was made. A tag that held 3 elements
        // when the user left it and holds 0 now leads to the empty state, with m_emptyTargetState
        // recording which screen it stands in for. With orEmpty false the builder runs even for an
        // id without elements.
        if (orEmpty && m_controller->GetDataCountElement(entry.id) == 0) {
            m_emptyTargetState = state;
            DefaultToEmptyState(entry);
        } else
            (this->*build)(entry);
        // Runs last on both branches, because a scroll position is limited to the range of the
        // content present at that moment. The check covers an empty std::function, which would
        // throw if called.
        if (entry.callback)
            entry.callback();
        return true;
    };
    return std::make_unique<BackStackItem>(std::move(init), std::move(function), state, type);
}

BriskenUiController::ItemPtr BriskenUiController::CreateReturnFunction(QString const& id, QString const& secondId,
                                                                       bool selected, bool scroll, BriskenState state,
                                                                       BackFunctionType type, Build build, bool orEmpty,
                                                                       bool forcePreviewModel)
{
    // This no-op stays in place when scroll is false or there is no page or scroll bar; the entry
    // then leaves the scroll position alone.
    std::function<void()> callback = [] {};
    if (scroll && m_previewPage && m_previewPage->GetVerticalScrollBar()) {
        // QPointer becomes null if the bar is destroyed while the entry waits in the stack, and
        // the callback then does nothing.
        QPointer<QScrollBar> bar = m_previewPage->GetVerticalScrollBar();
        // Copied as a number now, since the bar may serve other content by the time the callback
        // runs. Qt keeps slider positions within the bar's range, so 900 restored into a range of
        // 0 to 600 ends at 600.
        int const position = bar->value();
        callback = [bar, position] {
            if (bar)
                bar->setSliderPosition(position);
        };
    }
    std::vector<QString> const chosen = selected ? m_controller->GetSelectedItems() : std::vector<QString>();
    Initializer init(id, secondId, chosen, std::move(callback));
    init.forcePreviewModel = forcePreviewModel;
    return MakeEntry(std::move(init), build, state, type, orEmpty);
}

BriskenUiController::ItemPtr BriskenUiController::CreateReturnFunctionToViewAlbum(QString const& id)
{
    return CreateReturnFunction(id, {}, true, false, S::ViewAlbum, T::Single, &BriskenUiController::DefaultToViewAlbum,
                                false);
}

// DefaultToViewTag activates id in the tree and hands secondId to the photos-or-albums chooser, so
// the two must not be swapped.
BriskenUiController::ItemPtr BriskenUiController::CreateReturnFunctionToViewTag(QString const& id,
                                                                                QString const& secondId)
{
    return CreateReturnFunction(id, secondId, true, true, S::ViewTag, T::Single, &BriskenUiController::DefaultToViewTag,
                                true);
}

BriskenUiController::ItemPtr BriskenUiController::CreateReturnFunctionToViewFavorites(QString const& id,
                                                                                      QString const& secondId)
{
    return CreateReturnFunction(id, secondId, true, true, S::ViewFavorites, T::Single,
                                &BriskenUiController::DefaultToViewFavorites, true);
}

// Saves the scroll position but no selection, while the entry for all places saves both.
BriskenUiController::ItemPtr BriskenUiController::CreateReturnFunctionToViewAllPersons(QString const& id)
{
    return CreateReturnFunction(id, {}, false, true, S::ViewAllPersons, T::Single,
                                &BriskenUiController::DefaultToViewAllPersons, false);
}

BriskenUiController::ItemPtr BriskenUiController::CreateReturnFunctionToViewPerson(QString const& id)
{
    return CreateReturnFunction(id, {}, true, false, S::ViewPerson, T::Single,
                                &BriskenUiController::DefaultToViewPerson, false);
}

BriskenUiController::ItemPtr BriskenUiController::CreateReturnFunctionToViewAllPlaces(QString const& id)
{
    return CreateReturnFunction(id, {}, true, true, S::ViewAllPlaces, T::Single,
                                &BriskenUiController::DefaultToViewAllPlaces, false);
}

BriskenUiController::ItemPtr BriskenUiController::CreateReturnFunctionToViewPlace(QString const& id)
{
    return CreateReturnFunction(id, {}, true, false, S::ViewPlace, T::Single, &BriskenUiController::DefaultToViewPlace,
                                false);
}

BriskenUiController::ItemPtr BriskenUiController::CreateReturnFunctionToSearchPhotos(QString const& id)
{
    return CreateReturnFunction(id, {}, true, false, S::SearchPhotos, T::Single,
                                &BriskenUiController::DefaultToSearchPhotos, false);
}

// Neither selection nor scroll position is saved, so apart from its flags this entry carries only
// the id.
BriskenUiController::ItemPtr BriskenUiController::CreateReturnFunctionToSearchAlbums(QString const& id)
{
    return CreateReturnFunction(id, {}, false, false, S::SearchAlbums, T::Single,
                                &BriskenUiController::DefaultToSearchAlbums, false);
}

BriskenUiController::ItemPtr BriskenUiController::CreateReturnFunctionToSearchPlaces(QString const& id)
{
    return CreateReturnFunction(id, {}, true, false, S::SearchPlaces, T::Single,
                                &BriskenUiController::DefaultToSearchPlaces, false);
}

BriskenUiController::ItemPtr BriskenUiController::CreateReturnFunctionToSearchTags(QString const& id)
{
    // id is the previewed child and its parent becomes the main id. For child A of tag B the entry
    // holds B and A: DefaultToSearchTags activates B in the tree and gives A to the chooser.
    return CreateReturnFunction(m_controller->GetParent(id).id, id, true, false, S::SearchTags, T::Single,
                                &BriskenUiController::DefaultToSearchTags, false);
}

BriskenUiController::ItemPtr BriskenUiController::CreateReturnFunctionToViewAllPhoto(QString const& id)
{
    return CreateReturnFunction(id, {}, true, false, S::ViewAllPhoto, T::Single,
                                &BriskenUiController::DefaultToViewAllPhoto, true);
}

BriskenUiController::ItemPtr BriskenUiController::CreateReturnFunctionToViewUnorderedPhoto(QString const& id)
{
    return CreateReturnFunction(id, {}, true, false, S::ViewUnorderedPhoto, T::Single,
                                &BriskenUiController::DefaultToViewUnorderedPhoto, true);
}

BriskenUiController::ItemPtr BriskenUiController::CreateReturnFunctionToViewAllAlbums(QString const& id)
{
    // The one entry in these factories made as Chained; the others are Single.
    return CreateReturnFunction(id, {}, true, true, S::ViewAllAlbums, T::Chained,
                                &BriskenUiController::DefaultToViewAllAlbums, true);
}

// state only selects the builder here. The entry itself is filed under ChoosePhotoOrAlbum whatever
// state is passed.
BriskenUiController::ItemPtr BriskenUiController::CreateReturnFunctionToChoosePhoto(BriskenState state,
                                                                                    QString const& id)
{
    // EmptyState alone does not tell which section is empty, so the current tree item decides.
    // ViewAllAlbums, or EmptyState on AllAlbums, gives AddAlbumToAddAlbumChoosePhoto; ViewAlbum,
    // or EmptyState on a different tree item, gives DefaultToChoosePhotoOrAlbum.
    bool const albumCreation = state == S::ViewAllAlbums ||
                               (state == S::EmptyState && m_controller->GetCurrentIDModelTree() == SystemID::AllAlbums);
    Build const build = albumCreation ? &BriskenUiController::AddAlbumToAddAlbumChoosePhoto
                                      : &BriskenUiController::DefaultToChoosePhotoOrAlbum;
    return CreateReturnFunction(id, {}, true, false, S::ChoosePhotoOrAlbum, T::Single, build, false);
}

BriskenUiController::ItemPtr BriskenUiController::CreateReturnFunctionToViewArchive(QString const& id,
                                                                                    QString const& secondId)
{
    return CreateReturnFunction(id, secondId, true, false, S::ViewArchive, T::Single,
                                &BriskenUiController::DefaultToViewArchive, true);
}

BriskenUiController::ItemPtr BriskenUiController::CreateReturnFunctionToViewSimilarPhotos(QString const& id)
{
    // The last false makes the builder skip ForcePreviewModel. The search variant below leaves
    // that argument at its declared default.
    return CreateReturnFunction(id, {}, true, false, S::ViewSimilarPhotos, T::Single,
                                &BriskenUiController::DefaultToViewSimilarPhotos, false, false);
}

BriskenUiController::ItemPtr BriskenUiController::CreateReturnFunctionToViewSimilarPhotosFromSearch(QString const& id)
{
    return CreateReturnFunction(id, {}, true, false, S::ViewSimilarPhotos, T::Single,
                                &BriskenUiController::DefaultToViewSimilarPhotos, false);
}

// Gives null for a state without a case, such as EmptyState or ChoosePhotoOrAlbum, so callers must
// be ready for a missing entry.
BriskenUiController::ItemPtr BriskenUiController::CreateReturnFunctionForState(BriskenState state)
{
    // The two ids can differ on screens with a photos-or-albums chooser, where the tree holds the
    // section and the preview one of its children. That is why tags, favorites and the archive
    // take both.
    QString const preview = m_controller->GetCurrentIDModelPreview();
    QString const tree = m_controller->GetCurrentIDModelTree();
    switch (state) {
    case S::SearchAlbums:
        return CreateReturnFunctionToSearchAlbums(preview);
    case S::SearchPhotos:
        return CreateReturnFunctionToSearchPhotos(preview);
    case S::SearchPlaces:
        return CreateReturnFunctionToSearchPlaces(preview);
    case S::SearchTags:
        return CreateReturnFunctionToSearchTags(preview);
    case S::ViewAlbum:
        return CreateReturnFunctionToViewAlbum(preview);
    case S::ViewAllAlbums:
        // All albums, all persons and all places use fixed system ids, so their entries do not
        // depend on what the preview holds.
        return CreateReturnFunctionToViewAllAlbums(SystemID::AllAlbums);
    case S::ViewAllPersons:
        return CreateReturnFunctionToViewAllPersons(SystemID::Persons);
    case S::ViewAllPhoto:
        return CreateReturnFunctionToViewAllPhoto(preview);
    case S::ViewAllPlaces:
        return CreateReturnFunctionToViewAllPlaces(SystemID::Places);
    case S::ViewArchive:
        return CreateReturnFunctionToViewArchive(tree, preview);
    case S::ViewFavorites:
        return CreateReturnFunctionToViewFavorites(tree, preview);
    case S::ViewPerson:
        return CreateReturnFunctionToViewPerson(preview);
    case S::ViewPlace:
        return CreateReturnFunctionToViewPlace(preview);
    case S::ViewSimilarPhotos:
        return CreateReturnFunctionToViewSimilarPhotos(preview);
    case S::ViewTag:
        // While the empty state is on screen the preview id is not used as the tag's child, and
        // secondId stays empty.
        return CreateReturnFunctionToViewTag(tree, GetCurrentState() == S::EmptyState ? QString() : preview);
    case S::ViewUnorderedPhoto:
        return CreateReturnFunctionToViewUnorderedPhoto(preview);
    default:
        return nullptr;
    }
}

BriskenUiController::ItemPtr BriskenUiController::CreateReturnFunctionForItemClicked(ItemType type, BriskenState state)
{
    // The chooser's own state does not tell where it was opened from, so the previous state is
    // passed on to pick the right builder.
    if (state == S::ChoosePhotoOrAlbum && type == ItemType::Photo)
        return CreateReturnFunctionToChoosePhoto(GetPreviousState(), m_controller->GetCurrentIDModelPreview());
    // After an album is opened from the chooser, going back leads to all albums and not to the
    // chooser.
    if (state == S::ChoosePhotoOrAlbum && type == ItemType::Album)
        return CreateReturnFunctionToViewAllAlbums(SystemID::AllAlbums);
    // Clicks on other item types in the chooser also arrive here and yield null.
    return CreateReturnFunctionForState(state);
}

} // namespace Kelvor::Brisken
