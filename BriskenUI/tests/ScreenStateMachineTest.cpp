/*
 * Drives a ScreenStateMachine over bare stacked widgets and checks which screen a request builds,
 * what the tear-down leaves and which messages go out. Go passes a request to the machine, which
 * calls one function of PanelScreens; that adds a named panel and calls CompleteTransition back on
 * the machine. BusListener sits on the two message channels, where it can refuse a tear-down and
 * notes each announced state, and HostRecord counts what the machine asks of its host. Listener
 * and host share the event count, which lets a test check that the selection precedes the
 * announcement.
 */
#include "BriskenUI/UI/Navigation/ScreenStateMachine.h"
#include "BriskenUI/UI/Navigation/IScreenBuilder.h"
#include "BriskenUI/UI/Navigation/ITransitionHost.h"

#include "BriskenUI/Engine/Application/Stub.h"

#include "Oskelt/ObjectsConnector.h"

#include "TestSupport/LogCapture.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Kelvor::Brisken {
namespace {

using S = BriskenState;

// The workspace parts a transition drives, as calls to count.
class HostRecord : public ITransitionHost {
public:
    void SelectItems(std::vector<QString> const& ids) override
    {
        selected = ids;
        // Meaningful for the first transition of a test only: from the first StateChanged on,
        // events is above 0 and this becomes false.
        selectedBeforeEvent = events == 0;
    }
    void ResetPreviewView() override { ++previewResets; }
    void UpdateCurrentCount() override { ++countUpdates; }
    void ResetUndoSwitcher() override { ++undoResets; }
    void EnableTreeItemDeleteActions() override { ++treeEnables; }
    bool HasShortcutProvider() const override { return shortcutProvider > 0; }
    void CreateShortcutProvider() override { shortcutProvider = ++providersMade; }
    void DestroyShortcutProvider() override { shortcutProvider = 0; }

    std::vector<QString> selected;
    bool selectedBeforeEvent = false;
    int events = 0;
    int previewResets = 0;
    int countUpdates = 0;
    int undoResets = 0;
    int treeEnables = 0;
    // The number of the provider in place, 0 for none. As providersMade is never taken back, a
    // second provider is 2 and cannot pass for a surviving first one.
    int shortcutProvider = 0;
    int providersMade = 0;
};

// Screens that add one named top panel and complete their transition, as every real screen ends.
class PanelScreens : public IScreenBuilder {
public:
    // The machine takes the builder in its constructor, so the builder gets the machine and the
    // stack afterwards; both must be set before the first transition.
    ScreenStateMachine* machine = nullptr;
    QStackedWidget* topStack = nullptr;
    std::string built;

    void Build(char const* name, S state, Initializer const& init)
    {
        built = name;
        auto* panel = new QLabel;
        panel->setObjectName(QString::fromLatin1(name));
        topStack->addWidget(panel);
        machine->CompleteTransition(state, init);
    }

// The function's own name becomes the recorded text and the panel's object name, so the expected
// strings in the tests are spelled as the functions are.
#define SCREEN(Function, State)                                                                                        \
    void Function(Initializer const& init) override                                                                    \
    {                                                                                                                  \
        Build(#Function, S::State, init);                                                                              \
    }
    // Ends in the same state as DefaultToChoosePhotoOrAlbum; the recorded name tells the two
    // apart.
    SCREEN(AddAlbumToAddAlbumChoosePhoto, ChoosePhotoOrAlbum)
    SCREEN(DefaultToAddNewAlbum, AddNewAlbum)
    SCREEN(DefaultToSearchAlbums, SearchAlbums)
    SCREEN(DefaultToSearchPhotos, SearchPhotos)
    SCREEN(DefaultToSearchPlaces, SearchPlaces)
    SCREEN(DefaultToSearchTags, SearchTags)
    SCREEN(DefaultToViewAlbum, ViewAlbum)
    SCREEN(DefaultToViewAllAlbums, ViewAllAlbums)
    SCREEN(DefaultToViewAllPersons, ViewAllPersons)
    SCREEN(DefaultToViewAllPhoto, ViewAllPhoto)
    SCREEN(DefaultToViewAllPlaces, ViewAllPlaces)
    SCREEN(DefaultToViewArchive, ViewArchive)
    SCREEN(DefaultToViewArchivePhoto, ViewArchivePhoto)
    SCREEN(DefaultToViewFavorites, ViewFavorites)
    SCREEN(DefaultToViewPerson, ViewPerson)
    SCREEN(DefaultToViewPersonPhoto, ViewPersonPhoto)
    SCREEN(DefaultToViewPhoto, ViewPhoto)
    SCREEN(DefaultToViewPhotoAddedToAlbum, ViewPhotoAddedToAlbum)
    SCREEN(DefaultToViewPhotoInFullScreen, ViewPhotoInFullScreen)
    SCREEN(DefaultToViewPlace, ViewPlace)
    SCREEN(DefaultToViewPlacePhoto, ViewPlacePhoto)
    SCREEN(DefaultToViewSimilarPhoto, ViewSimilarPhoto)
    SCREEN(DefaultToViewSimilarPhotos, ViewSimilarPhotos)
    SCREEN(DefaultToViewTag, ViewTag)
    SCREEN(DefaultToViewUnorderedPhoto, ViewUnorderedPhoto)
    SCREEN(DefaultToEmptyState, EmptyState)
    SCREEN(DefaultToChoosePhotoOrAlbum, ChoosePhotoOrAlbum)
#undef SCREEN
};

// The other ends of the veto and notify channels, as the shell and the viewer hold them.
class BusListener : public QObject {
    Q_OBJECT
public:
    explicit BusListener(HostRecord& host) : m_host(host)
    {
        namespace Id = IObjectsConnectorID;
        // SLOT matches by signature text at run time, so a mismatch would show only in the result,
        // which SetUp asserts.
        ok = Util::ObjectsConnector::registerReceiver(Id::BRISKEN_STATE_CHANGE_REQUEST, this,
                                                      SLOT(OnStateChangeRequest(BriskenStateChangeRequest&)), false) &&
             Util::ObjectsConnector::registerReceiver(Id::BRISKEN_NOTIFY, this, SLOT(OnNotify(BriskenEvent&)), false);
    }

    bool ok = false;
    bool refuse = false;
    std::vector<std::pair<int, int>> requests;
    std::vector<int> changedTo;

public slots:
    // The answer goes back through the reference, so it counts only if the slot runs before the
    // sender reads accepted. A request that is not refused is left as it came.
    void OnStateChangeRequest(BriskenStateChangeRequest& request)
    {
        requests.emplace_back(static_cast<int>(request.from), static_cast<int>(request.to));
        if (refuse)
            request.accepted = false;
    }
    void OnNotify(BriskenEvent& event)
    {
        if (event.GetType() != BriskenEvent::StateChanged)
            return;
        ++m_host.events;
        changedTo.push_back(static_cast<int>(event.GetBriskenState(BriskenEvent::KEY_STATE)));
    }

private:
    HostRecord& m_host;
};

class ScreenStateMachineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Util::ObjectsConnector::Reset();
        for (auto* stack : {&main, &top, &central, &bottom, &subTop, &underSubTop})
            *stack = std::make_unique<QStackedWidget>();
        briskenPage = new QWidget;
        main->addWidget(briskenPage);
        previewPage = new QWidget;
        central->addWidget(previewPage);
        title = std::make_unique<QWidget>();
        machine = std::make_unique<ScreenStateMachine>(host, screens);
        // briskenPage and previewPage are the two pages a tear-down must leave in their stacks;
        // the stacks own them.
        machine->SetWorkspace({main.get(), briskenPage, top.get(), central.get(), previewPage, bottom.get(),
                               subTop.get(), underSubTop.get(), title.get()});
        screens.machine = machine.get();
        screens.topStack = top.get();
        listener = std::make_unique<BusListener>(host);
        ASSERT_TRUE(listener->ok);
    }

    void TearDown() override
    {
        // The listener and the machine go before the connector is reset and before the stacks the
        // machine was given.
        listener.reset();
        machine.reset();
        Util::ObjectsConnector::Reset();
    }

    void Go(S to, Initializer const& init = Initializer()) { machine->RequestTransition(to, init); }

    // Empty unless there is exactly one panel, so comparing the name also proves that the old
    // panel has left the stack.
    QString TopPanelName() const { return top->count() == 1 ? top->widget(0)->objectName() : QString(); }

    HostRecord host;
    PanelScreens screens;
    std::unique_ptr<QStackedWidget> main, top, central, bottom, subTop, underSubTop;
    std::unique_ptr<QWidget> title;
    QWidget* briskenPage = nullptr;
    QWidget* previewPage = nullptr;
    std::unique_ptr<ScreenStateMachine> machine;
    std::unique_ptr<BusListener> listener;
};

struct TransitionCase {
    // A plain int, since the table also asks for numbers without a screen, such as 35 and -1.
    int target;
    char const* function; // empty: no transition
};

class TransitionTableTest : public ScreenStateMachineTest, public ::testing::WithParamInterface<TransitionCase> {};

// Each case starts from ViewAllPhoto, state 1, with the records cleared, so what is checked
// belongs to the second transition. For target 15 the listener is asked about (1, 0), leaving for
// the default state and not for the target; then DefaultToViewPhoto is built and 15 is announced.
// An empty name means that nobody is asked, the old panel stays and a warning is logged. Target 1
// is the current state and is rebuilt like the others.
TEST_P(TransitionTableTest, EveryTargetBuildsItsScreenOrNothingAtAll)
{
    Go(S::ViewAllPhoto);
    screens.built.clear();
    listener->requests.clear();
    auto const [target, function] = GetParam();
    TestSupport::LogCapture log(google::GLOG_WARNING);

    Go(static_cast<S>(target));

    EXPECT_EQ(screens.built, function);
    if (std::string(function).empty()) {
        EXPECT_EQ(machine->GetCurrentState(), S::ViewAllPhoto);
        EXPECT_EQ(TopPanelName(), "DefaultToViewAllPhoto");
        EXPECT_TRUE(listener->requests.empty());
        EXPECT_TRUE(log.Contains("No transition from state 1 to state " + std::to_string(target)));
        return;
    }
    EXPECT_EQ(static_cast<int>(machine->GetCurrentState()), target);
    EXPECT_EQ(TopPanelName(), QString::fromLatin1(function));
    ASSERT_EQ(listener->requests.size(), 1u);
    EXPECT_EQ(listener->requests[0], std::make_pair(1, 0));
    EXPECT_EQ(listener->changedTo.back(), target);
}

INSTANTIATE_TEST_SUITE_P(
    States, TransitionTableTest,
    ::testing::Values(
        TransitionCase{0, ""}, TransitionCase{1, "DefaultToViewAllPhoto"}, TransitionCase{2, "DefaultToViewAllAlbums"},
        TransitionCase{3, "DefaultToViewAlbum"}, TransitionCase{4, "DefaultToViewFavorites"}, TransitionCase{5, ""},
        TransitionCase{6, ""}, TransitionCase{7, "DefaultToViewAllPersons"}, TransitionCase{8, "DefaultToViewPerson"},
        TransitionCase{9, "DefaultToViewAllPlaces"}, TransitionCase{10, "DefaultToViewPlace"},
        TransitionCase{11, "DefaultToViewSimilarPhotos"}, TransitionCase{12, "DefaultToViewTag"},
        TransitionCase{13, ""}, TransitionCase{14, ""}, TransitionCase{15, "DefaultToViewPhoto"},
        TransitionCase{16, "DefaultToChoosePhotoOrAlbum"}, TransitionCase{17, "DefaultToAddNewAlbum"},
        TransitionCase{18, "DefaultToSearchPhotos"}, TransitionCase{19, "DefaultToSearchAlbums"},
        TransitionCase{20, "DefaultToSearchTags"}, TransitionCase{21, ""}, TransitionCase{22, ""},
        TransitionCase{23, "DefaultToSearchPlaces"}, TransitionCase{24, "DefaultToViewArchive"}, TransitionCase{25, ""},
        TransitionCase{26, ""}, TransitionCase{27, "DefaultToViewArchivePhoto"},
        TransitionCase{28, "DefaultToViewPhotoAddedToAlbum"}, TransitionCase{29, "DefaultToViewPhotoInFullScreen"},
        TransitionCase{30, "DefaultToViewPlacePhoto"}, TransitionCase{31, "DefaultToViewPersonPhoto"},
        TransitionCase{32, "DefaultToViewSimilarPhoto"}, TransitionCase{33, "DefaultToViewUnorderedPhoto"},
        TransitionCase{34, "DefaultToEmptyState"}, TransitionCase{35, ""}, TransitionCase{-1, ""}));

// With no screen to tear down there is nothing to veto, yet the new state is still announced.
TEST_F(ScreenStateMachineTest, TheFirstTransitionAsksNobody)
{
    Go(S::ViewAllPhoto);

    EXPECT_TRUE(listener->requests.empty());
    EXPECT_EQ(machine->GetCurrentState(), S::ViewAllPhoto);
    EXPECT_EQ(listener->changedTo, std::vector<int>{1});
}

// The one undo reset comes from the first transition, so the refused one stopped before making its
// own. subTop is shown first because a top-level widget never shown counts as hidden.
TEST_F(ScreenStateMachineTest, ARefusedTearDownLeavesTheScreenAsItWas)
{
    Go(S::ViewAllPhoto);
    subTop->addWidget(new QWidget);
    subTop->show();
    listener->refuse = true;

    Go(S::ViewArchive);

    EXPECT_EQ(machine->GetCurrentState(), S::ViewAllPhoto);
    EXPECT_EQ(TopPanelName(), "DefaultToViewAllPhoto");
    EXPECT_EQ(subTop->count(), 1);
    EXPECT_FALSE(subTop->isHidden());
    EXPECT_EQ(listener->changedTo, std::vector<int>{1});
    EXPECT_EQ(host.undoResets, 1);
    EXPECT_EQ(listener->requests, (std::vector<std::pair<int, int>>{{1, 0}}));
}

// The first panel leaves the stack at once but is deleted later through the event loop, hence the
// wait. Only the second request asks, and the state is announced twice though it does not change.
TEST_F(ScreenStateMachineTest, TheCurrentTargetIsTornDownAndBuiltAgainAfterAskingForDefault)
{
    Go(S::ViewFavorites);
    QPointer<QWidget> const firstPanel = top->widget(0);

    Go(S::ViewFavorites);

    EXPECT_EQ(listener->requests, (std::vector<std::pair<int, int>>{{4, 0}}));
    EXPECT_NE(top->widget(0), firstPanel.data());
    EXPECT_TRUE(QTest::qWaitFor([&] { return firstPanel.isNull(); }, 5000));
    EXPECT_EQ(top->count(), 1);
    EXPECT_EQ(listener->changedTo, (std::vector<int>{4, 4}));
}

// The click handler tears down the panel that holds the button, so deleting the panel at once
// would destroy the button while its click is still being handled. The flag is taken inside the
// handler, right after the transition, when the panel must be out of the stack but the button
// still alive.
TEST_F(ScreenStateMachineTest, APanelTornDownFromItsOwnButtonsClickOutlivesTheClick)
{
    Go(S::ViewFavorites);
    QPointer<QWidget> const firstPanel = top->widget(0);
    auto* button = new QPushButton("Delete", firstPanel);
    QPointer<QPushButton> const guarded = button;
    bool aliveAfterTeardown = false;
    QObject::connect(button, &QPushButton::clicked, [&] {
        Go(S::ViewFavorites);
        aliveAfterTeardown = !guarded.isNull() && top->indexOf(firstPanel) < 0;
    });

    QTest::mouseClick(button, Qt::LeftButton);

    EXPECT_TRUE(aliveAfterTeardown) << "the panel leaves the stack at once and is deleted after the click";
    EXPECT_TRUE(QTest::qWaitFor([&] { return firstPanel.isNull(); }, 5000));
}

// From AddNewAlbum the chooser is added without a tear-down: two panels stand in the stack, and
// the listener, set to refuse, is not asked. The photo was added after AddNewAlbum was entered, so
// it comes through.
TEST_F(ScreenStateMachineTest, AlbumCreationToTheChooserKeepsItsPanelsAndAsksNobody)
{
    Go(S::AddNewAlbum);
    machine->AddNewPhotoForAlbum("p1");
    listener->refuse = true;

    Go(S::ChoosePhotoOrAlbum);

    EXPECT_EQ(screens.built, "AddAlbumToAddAlbumChoosePhoto");
    EXPECT_EQ(machine->GetCurrentState(), S::ChoosePhotoOrAlbum);
    EXPECT_EQ(top->count(), 2);
    EXPECT_TRUE(listener->requests.empty());
    EXPECT_EQ(machine->GetNewPhotosForAlbum(), std::set<QString>{"p1"});
}

TEST_F(ScreenStateMachineTest, TheChooserFromAnyOtherStateIsBuiltAfterATearDown)
{
    Go(S::ViewAlbum);

    Go(S::ChoosePhotoOrAlbum);

    EXPECT_EQ(screens.built, "DefaultToChoosePhotoOrAlbum");
    EXPECT_EQ(TopPanelName(), "DefaultToChoosePhotoOrAlbum");
}

// Rebuilding the chooser keeps p1, while entering AddNewAlbum drops it. ViewPhotoAddedToAlbum
// keeps the photos as well, as the next test shows.
TEST_F(ScreenStateMachineTest, AnyStateButTheChooserForgetsThePhotosAddedForAnAlbum)
{
    Go(S::ChoosePhotoOrAlbum);
    machine->AddNewPhotoForAlbum("p1");

    Go(S::ChoosePhotoOrAlbum);
    EXPECT_EQ(machine->GetNewPhotosForAlbum().size(), 1u);

    Go(S::AddNewAlbum);
    EXPECT_TRUE(machine->GetNewPhotosForAlbum().empty());
}

TEST_F(ScreenStateMachineTest, APhotoOpenedFromTheAlbumChooserKeepsThePhotosAddedForTheAlbum)
{
    Go(S::ChoosePhotoOrAlbum);
    machine->AddNewPhotoForAlbum("p1");

    Go(S::ViewPhotoAddedToAlbum);
    Go(S::ChoosePhotoOrAlbum);

    EXPECT_EQ(machine->GetNewPhotosForAlbum(), std::set<QString>{"p1"});
}

// The stacks other than top get an extra page and main shows the wrong one, so the tear-down has
// to restore the current page as well as the count. The counters stand at 2 because the first
// transition added one and the direct call another. The top stack ends empty, since
// ResetUiToDefault builds no screen.
TEST_F(ScreenStateMachineTest, TheTearDownKeepsOnlyTheWorkspaceAndGridPagesAndHidesTheOptionalStacks)
{
    Go(S::ViewAllPhoto);
    main->addWidget(new QWidget);
    main->setCurrentIndex(1);
    central->addWidget(new QWidget);
    for (auto* stack : {bottom.get(), subTop.get(), underSubTop.get()}) {
        stack->addWidget(new QWidget);
        stack->show();
    }
    title->hide();

    ASSERT_TRUE(machine->ResetUiToDefault());

    EXPECT_EQ(main->count(), 1);
    EXPECT_EQ(main->currentWidget(), briskenPage);
    EXPECT_EQ(central->count(), 1);
    EXPECT_EQ(central->currentWidget(), previewPage);
    EXPECT_EQ(top->count(), 0);
    for (auto* stack : {bottom.get(), subTop.get(), underSubTop.get()}) {
        EXPECT_EQ(stack->count(), 0);
        EXPECT_TRUE(stack->isHidden());
    }
    EXPECT_FALSE(title->isHidden());
    EXPECT_EQ(host.undoResets, 2);
    EXPECT_EQ(host.treeEnables, 2);
}

// The value -1 is no screen but stands for closing, which the listener may refuse like a
// tear-down. Asking about the current state is accepted without a question, even with refuse set;
// a RequestTransition to the current state, by contrast, asks about state 0.
TEST_F(ScreenStateMachineTest, TheCloseRequestIsAskedWithMinusOne)
{
    Go(S::ViewAllPhoto);
    listener->refuse = true;

    EXPECT_FALSE(machine->CheckTransitionAccepted(static_cast<S>(-1)));
    EXPECT_EQ(listener->requests, (std::vector<std::pair<int, int>>{{1, -1}}));
    EXPECT_TRUE(machine->CheckTransitionAccepted(S::ViewAllPhoto));
    EXPECT_EQ(listener->requests.size(), 1u);
}

TEST_F(ScreenStateMachineTest, TheSelectionIsMadeBeforeTheStateChangeIsSent)
{
    Go(S::ViewAlbum, Initializer("album", "", std::vector<QString>{"a", "b"}));

    EXPECT_EQ(host.selected, (std::vector<QString>{"a", "b"}));
    EXPECT_TRUE(host.selectedBeforeEvent);
    EXPECT_EQ(host.previewResets, 1);
    EXPECT_EQ(host.countUpdates, 1);
}

struct ShortcutCase {
    S state;
    bool provider;
};

class ShortcutProviderTest : public ScreenStateMachineTest, public ::testing::WithParamInterface<ShortcutCase> {};

// The provider's number is compared and not just its presence: equal to first means that the same
// provider lived through the transition instead of being dropped and made anew.
TEST_P(ShortcutProviderTest, SinglePhotoStatesOtherThanThePersonsPhotoDropTheShortcuts)
{
    Go(S::ViewAllPhoto);
    int const first = host.shortcutProvider;
    ASSERT_GT(first, 0);

    Go(GetParam().state);

    EXPECT_EQ(host.HasShortcutProvider(), GetParam().provider);
    if (GetParam().provider) {
        EXPECT_EQ(host.shortcutProvider, first);
    }
}

INSTANTIATE_TEST_SUITE_P(States, ShortcutProviderTest,
                         ::testing::Values(ShortcutCase{S::ViewPhoto, false}, ShortcutCase{S::ViewArchivePhoto, false},
                                           ShortcutCase{S::ViewPhotoAddedToAlbum, false},
                                           ShortcutCase{S::ViewPhotoInFullScreen, false},
                                           ShortcutCase{S::ViewPlacePhoto, false},
                                           ShortcutCase{S::ViewSimilarPhoto, false},
                                           ShortcutCase{S::ViewPersonPhoto, true}, ShortcutCase{S::ViewTag, true}));

// Provider 1 is dropped on entering ViewPhoto, and the return to the grid makes number 2.
TEST_F(ScreenStateMachineTest, ReturningToAGridMakesANewShortcutProvider)
{
    Go(S::ViewAllPhoto);
    Go(S::ViewPhoto);

    Go(S::ViewAllPhoto);

    EXPECT_EQ(host.shortcutProvider, 2);
}

// The kept page stands in the middle, so pages before and after it must go although the indexes
// shift during the removal. The count is read without running the event loop, so pages must leave
// the stack immediately.
TEST(ClearStackedWidgetTest, KeepsExactlyThePageGivenOrNone)
{
    QStackedWidget stack;
    auto* keep = new QWidget;
    stack.addWidget(new QWidget);
    stack.addWidget(keep);
    stack.addWidget(new QWidget);

    ScreenStateMachine::ClearStackedWidget(&stack, keep);
    ASSERT_EQ(stack.count(), 1);
    EXPECT_EQ(stack.currentWidget(), keep);

    ScreenStateMachine::ClearStackedWidget(&stack, nullptr);
    EXPECT_EQ(stack.count(), 0);
}

} // namespace
} // namespace Kelvor::Brisken

#include "ScreenStateMachineTest.moc"
