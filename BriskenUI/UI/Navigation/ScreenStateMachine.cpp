#include "BriskenUI/UI/Navigation/ScreenStateMachine.h"

#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/UI/Navigation/IScreenBuilder.h"
#include "BriskenUI/UI/Navigation/ITransitionHost.h"

#include "Oskelt/ObjectsConnector.h"

#include <QStackedWidget>
#include <QVariant>

#include <glog/logging.h>

#include <vector>

namespace Kelvor::Brisken {

ScreenStateMachine::ScreenStateMachine(ITransitionHost& host, IScreenBuilder& screens, QObject* parent)
    : QObject(parent), m_host(host), m_screens(screens), m_transitionMatrix(CreateTransitionMatrix()),
      m_transitionThroughDefault(CreateTransitionThroughDefault()), m_noTransition([](Initializer const&) {})
{
    namespace Id = IObjectsConnectorID;
    Util::ObjectsConnector::registerEmitter(Id::BRISKEN_STATE_CHANGE_REQUEST, this,
                                            SIGNAL(requestStateChange(BriskenStateChangeRequest&)), false);
    Util::ObjectsConnector::registerEmitter(Id::BRISKEN_NOTIFY, this, SIGNAL(notify(BriskenEvent&)), false);
}

ScreenStateMachine::~ScreenStateMachine()
{
    m_transitionThroughDefault.clear();
    m_transitionMatrix.clear();
}

void ScreenStateMachine::SetWorkspace(WorkspaceStacks const& stacks)
{
    m_stacks = stacks;
}

ScreenStateMachine::TransitionMatrix ScreenStateMachine::CreateTransitionMatrix()
{
    TransitionMatrix matrix;
    matrix[BriskenState::AddNewAlbum][BriskenState::ChoosePhotoOrAlbum] = [this](Initializer const& init) {
        m_screens.AddAlbumToAddAlbumChoosePhoto(init);
    };
    return matrix;
}

ScreenStateMachine::TransitionFunction ScreenStateMachine::ThroughDefault(
    void (IScreenBuilder::*build)(Initializer const&))
{
    return [this, build](Initializer const& init) {
        if (!ResetUiToDefault())
            return;
        // Called through a local reference: through the member, GCC's sanitizer build warns that the
        // adjusted object may be unset.
        IScreenBuilder& screens = m_screens;
        (screens.*build)(init);
    };
}

ScreenStateMachine::TransitionThroughDefault ScreenStateMachine::CreateTransitionThroughDefault()
{
    using S = BriskenState;
    using B = IScreenBuilder;
    std::vector<std::pair<S, void (B::*)(Initializer const&)>> const builds = {
        {S::AddNewAlbum, &B::DefaultToAddNewAlbum},
        {S::SearchAlbums, &B::DefaultToSearchAlbums},
        {S::SearchPhotos, &B::DefaultToSearchPhotos},
        {S::SearchPlaces, &B::DefaultToSearchPlaces},
        {S::SearchTags, &B::DefaultToSearchTags},
        {S::ViewAlbum, &B::DefaultToViewAlbum},
        {S::ViewAllAlbums, &B::DefaultToViewAllAlbums},
        {S::ViewAllPersons, &B::DefaultToViewAllPersons},
        {S::ViewAllPhoto, &B::DefaultToViewAllPhoto},
        {S::ViewAllPlaces, &B::DefaultToViewAllPlaces},
        {S::ViewArchive, &B::DefaultToViewArchive},
        {S::ViewArchivePhoto, &B::DefaultToViewArchivePhoto},
        {S::ViewFavorites, &B::DefaultToViewFavorites},
        {S::ViewPerson, &B::DefaultToViewPerson},
        {S::ViewPersonPhoto, &B::DefaultToViewPersonPhoto},
        {S::ViewPhoto, &B::DefaultToViewPhoto},
        {S::ViewPhotoAddedToAlbum, &B::DefaultToViewPhotoAddedToAlbum},
        {S::ViewPhotoInFullScreen, &B::DefaultToViewPhotoInFullScreen},
        {S::ViewPlace, &B::DefaultToViewPlace},
        {S::ViewPlacePhoto, &B::DefaultToViewPlacePhoto},
        {S::ViewSimilarPhoto, &B::DefaultToViewSimilarPhoto},
        {S::ViewSimilarPhotos, &B::DefaultToViewSimilarPhotos},
        {S::ViewTag, &B::DefaultToViewTag},
        {S::ViewUnorderedPhoto, &B::DefaultToViewUnorderedPhoto},
        {S::EmptyState, &B::DefaultToEmptyState},
        {S::ChoosePhotoOrAlbum, &B::DefaultToChoosePhotoOrAlbum},
    };
    TransitionThroughDefault table;
    for (auto const& [state, build] : builds)
        table.emplace(state, ThroughDefault(build));
    return table;
}

ScreenStateMachine::TransitionFunction const& ScreenStateMachine::FindTransitionFunction(BriskenState from,
                                                                                         BriskenState to) const
{
    auto const direct = m_transitionMatrix.find(from);
    if (direct != m_transitionMatrix.end()) {
        auto const function = direct->second.find(to);
        if (function != direct->second.end())
            return function->second;
    }
    auto const throughDefault = m_transitionThroughDefault.find(to);
    if (throughDefault != m_transitionThroughDefault.end())
        return throughDefault->second;
    LOG(WARNING) << "No transition from state " << static_cast<int>(from) << " to state " << static_cast<int>(to);
    return m_noTransition;
}

void ScreenStateMachine::RequestTransition(BriskenState to, Initializer const& init)
{
    FindTransitionFunction(m_currentState, to)(init);
}

bool ScreenStateMachine::AskToLeave(BriskenState to)
{
    BriskenStateChangeRequest request(m_currentState, to);
    emit requestStateChange(request);
    return request.accepted;
}

bool ScreenStateMachine::CheckTransitionAccepted(BriskenState to)
{
    if (to == m_currentState)
        return true;
    return AskToLeave(to);
}

void ScreenStateMachine::ClearStackedWidget(QStackedWidget* stack, QWidget* keep)
{
    if (!stack)
        return;
    std::vector<QWidget*> pages;
    for (int i = 0; i < stack->count(); ++i)
        pages.push_back(stack->widget(i));
    for (auto* page : pages) {
        if (page == keep)
            continue;
        stack->removeWidget(page);
        // A page may be torn down from inside one of its own buttons' clicks (a delete that empties the
        // section re-enters it), so it goes once that event has returned.
        page->hide();
        page->setParent(nullptr);
        page->deleteLater();
    }
    if (keep)
        stack->setCurrentWidget(keep);
}

void ScreenStateMachine::TearDownStacks()
{
    ClearStackedWidget(m_stacks.mainStack, m_stacks.briskenPage);
    ClearStackedWidget(m_stacks.topStack, nullptr);
    ClearStackedWidget(m_stacks.centralStack, m_stacks.previewPage);
    ClearStackedWidget(m_stacks.bottomStack, nullptr);
    ClearStackedWidget(m_stacks.subTopStack, nullptr);
    ClearStackedWidget(m_stacks.underSubTopStack, nullptr);
    for (auto* stack : {m_stacks.subTopStack, m_stacks.underSubTopStack, m_stacks.bottomStack}) {
        if (stack)
            stack->hide();
    }
}

bool ScreenStateMachine::ResetUiToDefault()
{
    if (m_currentState != BriskenState::Default && !AskToLeave(BriskenState::Default))
        return false;
    TearDownStacks();
    m_host.ResetUndoSwitcher();
    if (m_stacks.titleWidget)
        m_stacks.titleWidget->show();
    m_host.EnableTreeItemDeleteActions();
    return true;
}

void ScreenStateMachine::CompleteTransition(BriskenState state, Initializer const& initializer)
{
    if (!initializer.selected.empty())
        m_host.SelectItems(initializer.selected);
    m_currentState = state;
    // A photo opened from the album chooser returns to it: the photos imported for the album stay known.
    if (state != BriskenState::ChoosePhotoOrAlbum && state != BriskenState::ViewPhotoAddedToAlbum)
        m_newPhotosForAlbum.clear();
    BriskenEvent event(BriskenEvent::StateChanged, {{BriskenEvent::KEY_STATE, QVariant::fromValue(state)}});
    emit notify(event);
    m_host.ResetPreviewView();
    m_host.UpdateCurrentCount();
    if (IsViewPhotoState(state)) {
        m_host.DestroyShortcutProvider();
        return;
    }
    if (!m_host.HasShortcutProvider())
        m_host.CreateShortcutProvider();
}

} // namespace Kelvor::Brisken
