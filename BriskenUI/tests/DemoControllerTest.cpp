/*
 * Runs guided tours over a host page and checks how they start, advance, end and are recorded. A
 * test builds a DemoController from a map of tours, asks for one by name through a
 * DemoInfoProvider, then clicks the buttons of the balloon shown for the current step. The outcome
 * is read from the answer given to the caller, the tour mode heard on the bus, and the list of
 * shown tours in TourUIController. Further tests look at the balloon widget alone: its counter,
 * buttons and room for text.
 */
#include "BusReset.h"
#include "TourHost.h"

#include "BriskenUI/Engine/Application/BriskenEvent.h"
#include "BriskenUI/Engine/Application/DemoInfoProvider.h"
#include "BriskenUI/Engine/Application/Stub.h"

#include "Oskelt/ObjectsConnector.h"

#include "SorventUtil/Position.h"

#include "TestSupport/Screenshot.h"

#include <QLabel>
#include <QListView>
#include <QStringListModel>
#include <QToolButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <optional>

namespace Kelvor::Brisken::Test {
namespace {

using Step = DemoController::DemoStepConfig;

Step At(QString const& anchor, bool needApprove = false)
{
    Step step;
    step.anchorTo = anchor;
    step.light = QStringList{anchor};
    step.needApprove = needApprove;
    step.styleTag = "tour";
    step.anchorToPosition = Sorvent::POSITION_BOTTOM | Sorvent::POSITION_HCENTER;
    step.tipPosition = Sorvent::POSITION_TOP | Sorvent::POSITION_HCENTER;
    return step;
}

// A tour is stored under its name as a pair of step count and steps, so the two must agree.
DemoController::Tours Tour(QString const& name, std::vector<Step> steps)
{
    DemoController::Tours tours;
    int const count = int(steps.size());
    tours.emplace(name, std::make_pair(count, std::move(steps)));
    return tours;
}

// Hears tour mode on the bus.
class TourModeListener : public QObject {
    Q_OBJECT
public:
    TourModeListener()
    {
        Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::DEMO_MODE_ACTIVATED, this, "1OnActivate(bool)",
                                                 false);
    }
    std::vector<bool> modes;

public slots:
    void OnActivate(bool on) { modes.push_back(on); }
};

class DemoControllerTest : public ::testing::Test {
protected:
    DemoController& Start(DemoController::Tours tours)
    {
        // The host owns the controller as its Qt parent, so nothing here deletes it.
        controller = new DemoController(&host, std::move(tours));
        return *controller;
    }

    // Looks the balloon up anew for each click, as the step may have changed since the last one.
    // The ASSERT leaves only this helper, not the calling test, and click() runs its handlers
    // before it returns.
    void Click(char const* button)
    {
        auto* balloon = controller->Balloon();
        ASSERT_NE(balloon, nullptr);
        balloon->findChild<QToolButton*>(button)->click();
    }

    // Asks as a caller in start mode AtOnce does; the answer arrives when the tour ends.
    bool AskAtOnce(QString const& name)
    {
        // False means that a tour has taken over and the caller must wait for the answer; true
        // means it can go on at once.
        return provider.ShowDemo(name, DemoInfoProvider::StartMode::AtOnce, [this](bool a) { answer = a; });
    }

    // Declared first, so that it is built before the members that register on the bus, such as the
    // listener, and destroyed after them.
    BusReset m_bus;
    TourUIController ui;
    ControllerAnswerer answerer{&ui};
    TourHostPage host;
    TourModeListener listener;
    DemoInfoProvider provider;
    DemoController* controller = nullptr;
    std::optional<bool> answer;
};

TEST_F(DemoControllerTest, TheControllerIsAChildOfItsHostAndATourLeavesNoWidgetsBehind)
{
    Start(Tour("Search", {At("searchPanel"), At("previewCount")}));
    EXPECT_EQ(controller->parent(), &host);

    EXPECT_FALSE(AskAtOnce("Search"));
    ASSERT_EQ(host.Balloons().size(), 1u);
    EXPECT_EQ(host.Balloons().front()->parentWidget(), &host);
    EXPECT_TRUE(controller->Dimmer()->isVisible());
    TestSupport::SaveScreenshot(host.grab(), "DemoControllerTest_SearchTourStep1");
    // CurrentStep counts from 0: the first click moves it to 1 and the second, on the last step,
    // ends the tour.
    Click("okButton");
    EXPECT_EQ(controller->CurrentStep(), 1);
    Click("okButton");

    EXPECT_EQ(answer, std::optional<bool>(false));
    EXPECT_TRUE(host.Balloons().empty());
    EXPECT_TRUE(host.Dimmers().empty());
    EXPECT_EQ(listener.modes, (std::vector<bool>{true, false}));
    EXPECT_EQ(ui.shown, std::vector<QString>{"Search"});
}

struct BalloonStep {
    char const* name;
    int step;
    int count;
    bool needApprove;
    bool counterShown;
    char const* okText;
};

class DemoWidgetTest : public ::testing::TestWithParam<BalloonStep> {};

TEST_P(DemoWidgetTest, TheBalloonShowsTheCounterAndTheButtonsOfItsStep)
{
    BalloonStep const& step = GetParam();
    QWidget host;
    host.resize(400, 300);
    // isVisible is true only if the parents are shown too, so the host must be shown before the
    // balloon's parts are tested.
    host.show();
    DemoWidget balloon(&host);
    // Steps count from 1 here, unlike CurrentStep of the controller.
    balloon.ConfigureWidget("Search", step.step, step.count, step.needApprove, "tour");
    balloon.show();
    EXPECT_EQ(balloon.findChild<QWidget*>("stepLabel")->isVisible(), step.counterShown);
    EXPECT_EQ(balloon.findChild<QWidget*>("approveFrame")->isVisible(), step.needApprove);
    EXPECT_EQ(balloon.findChild<QWidget*>("okFrame")->isVisible(), !step.needApprove);
    EXPECT_EQ(balloon.findChild<QToolButton*>("okButton")->text(), step.okText);
    // With no translator installed the balloon shows the raw keys, built from tour name and step,
    // such as Search_2 and Search_Description_2.
    EXPECT_EQ(balloon.findChild<QLabel*>("nameLabel")->text(), QString("Search_%1").arg(step.step));
    EXPECT_EQ(balloon.findChild<QLabel*>("tipTextLabel")->text(), QString("Search_Description_%1").arg(step.step));
    EXPECT_TRUE(balloon.findChild<QLabel*>("stepLabel")->text().contains(QString("<b>%1</b>").arg(step.step)));
    EXPECT_EQ(balloon.property("styleTag").toString(), "tour");
}

// A single step hides the counter. The Ok button says Continue until the last step: 2 of 3 gives
// Continue, 3 of 3 gives Ok. Approval swaps the Ok frame for the approve frame, but the hidden
// button still gets its text.
INSTANTIATE_TEST_SUITE_P(Steps, DemoWidgetTest,
                         ::testing::Values(BalloonStep{"OnlyStep", 1, 1, false, false, "Ok"},
                                           BalloonStep{"MiddleStep", 2, 3, false, true, "Continue"},
                                           BalloonStep{"LastStep", 3, 3, false, true, "Ok"},
                                           BalloonStep{"Approval", 1, 1, true, false, "Ok"}),
                         [](auto const& info) { return std::string(info.param.name); });

// Gives the tour texts of the balloon tests: a short title and a description of the given length.
class TourTexts : public QTranslator {
public:
    explicit TourTexts(QString description) : m_description(std::move(description)) {}
    // A translator with no file loaded counts as empty, and Qt reports installing an empty one as
    // failed.
    bool isEmpty() const override { return false; }
    QString translate(char const* context, char const* source, char const*, int) const override
    {
        if (QByteArray(context) != "Kelvor::Brisken::DemoWidget")
            return QString();
        // Must come before the plain underscore test, because description keys contain underscores
        // too: FirstStart_Description_1 gets the long text, FirstStart_1 gets Tip, and a key
        // without an underscore gets a null string, which makes Qt fall back to the source text.
        if (QByteArray(source).contains("_Description_"))
            return m_description;
        return QByteArray(source).contains('_') ? QStringLiteral("Tip") : QString();
    }

private:
    QString m_description;
};

struct BalloonText {
    char const* name;
    int words;
};

class DemoWidgetTextTest : public ::testing::TestWithParam<BalloonText> {};

// Each label of the balloon has room for its whole text, the arrow beside it included: the counter
// with its count, every line of the description.
TEST_P(DemoWidgetTextTest, TheBalloonHasRoomForItsWholeText)
{
    QStringList words;
    for (int i = 0; i < GetParam().words; ++i)
        words << QStringLiteral("word%1").arg(i);
    TourTexts texts(words.join(' '));
    QCoreApplication::installTranslator(&texts);
    QWidget host;
    host.resize(800, 600);
    host.show();
    DemoWidget balloon(&host);
    // Four steps make the counter visible, so that its width can be measured.
    balloon.ConfigureWidget("FirstStart", 1, 4, false, "tour");
    // As the tour does: the arrow is placed after the texts.
    balloon.UpdatePositionSettings(
        {Sorvent::POSITION_RIGHT | Sorvent::POSITION_VCENTER, Sorvent::POSITION_LEFT | Sorvent::POSITION_VCENTER});
    balloon.show();
    QCoreApplication::processEvents();
    auto* step = balloon.findChild<QLabel*>("stepLabel");
    auto* tip = balloon.findChild<QLabel*>("tipTextLabel");
    EXPECT_GE(step->width(), step->sizeHint().width());
    // The height needed depends on how the text wraps at the width the label really got, so it is
    // computed from that width.
    EXPECT_GE(tip->height(), tip->heightForWidth(tip->width()));
    EXPECT_GE(tip->width(), tip->minimumSizeHint().width());
    QCoreApplication::removeTranslator(&texts);
}

INSTANTIATE_TEST_SUITE_P(Lengths, DemoWidgetTextTest,
                         ::testing::Values(BalloonText{"OneWord", 1}, BalloonText{"ASentence", 12},
                                           BalloonText{"AParagraph", 60}),
                         [](auto const& info) { return std::string(info.param.name); });

TEST_F(DemoControllerTest, AStepCanLightARowOfAListView)
{
    auto* list = new QListView(&host);
    list->setObjectName("tagsList");
    auto* model = new QStringListModel({"a", "b", "c"}, list);
    list->setModel(model);
    list->show();
    Step step = At("searchPanel");
    // The number in brackets is a row counted from 0, so this is the row with b.
    step.light = QStringList{"tagsList(1)"};
    Start(Tour("Search", {step}));
    ASSERT_FALSE(AskAtOnce("Search"));
    ASSERT_EQ(controller->Widgets().lit.size(), 1u);
    QRect const row = controller->Widgets().lit.front()->GetRectInParentCoords(&host);
    // Only the sizes are compared, because one rectangle is in host coordinates and the other in
    // those of the list's viewport.
    EXPECT_EQ(row.size(), list->visualRect(model->index(1)).size());
}

struct Ending {
    char const* name;
    char const* button; // clicked on every step until the tour ends
    bool needApprove;
    bool expectedAnswer;
    bool recorded;
};

class DemoControllerEndingTest : public DemoControllerTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(DemoControllerEndingTest, TheButtonThatEndsTheTourGivesTheAnswer)
{
    Ending const& ending = GetParam();
    Start(Tour("ImageProcessing", {At("searchPanel", ending.needApprove), At("previewCount", ending.needApprove),
                                   At("centalStackedWidget", ending.needApprove)}));
    ASSERT_FALSE(AskAtOnce("ImageProcessing"));
    // Three clicks are enough for three steps, and the loop stops sooner when the button has ended
    // the tour, as Close does on the first step.
    for (int i = 0; i < 3 && controller->IsRunning(); ++i)
        Click(ending.button);

    EXPECT_FALSE(controller->IsRunning());
    EXPECT_EQ(answer, std::optional<bool>(ending.expectedAnswer));
    EXPECT_EQ(!ui.shown.empty(), ending.recorded);
}

// Just Apply gives true; closing and cancelling also count as having seen the tour, so each case
// is recorded.
INSTANTIATE_TEST_SUITE_P(Buttons, DemoControllerEndingTest,
                         ::testing::Values(Ending{"CloseOnFirstStep", "closeButton", false, false, true},
                                           Ending{"OkThroughAllSteps", "okButton", false, false, true},
                                           Ending{"ApplyThroughAllSteps", "applyButton", true, true, true},
                                           Ending{"CancelThroughAllSteps", "cancelButton", true, false, true}),
                         [](auto const& info) { return std::string(info.param.name); });

TEST_F(DemoControllerTest, ARequestWhileATourRunsIsTurnedAwayAndThatTourRunsWhenAskedLater)
{
    auto tours = Tour("Search", {At("searchPanel")});
    tours.merge(Tour("FirstStart", {At("leftStackedWidget")}));
    Start(std::move(tours));
    ASSERT_FALSE(AskAtOnce("Search"));

    // Set to true beforehand: a request that is turned away must leave it so, or the caller would
    // wait for a tour that never starts.
    bool approved = true;
    controller->ShowDemo("FirstStart", approved);
    EXPECT_TRUE(approved);
    EXPECT_EQ(controller->CurrentDemo(), "Search");
    Click("okButton");

    // The refused request was not recorded as shown, so the tour still starts now.
    EXPECT_FALSE(AskAtOnce("FirstStart"));
    EXPECT_EQ(controller->CurrentDemo(), "FirstStart");
}

TEST_F(DemoControllerTest, ATourWhoseAnchorIsHiddenDoesNotStartAndIsOfferedAgain)
{
    Start(Tour("Search", {At("searchPanel")}));
    host.findChild<QWidget*>("searchPanel")->hide();

    // Nothing can start without a visible anchor, so the caller is let through and the callback
    // gets true within the request.
    EXPECT_TRUE(AskAtOnce("Search"));
    EXPECT_EQ(answer, std::optional<bool>(true));
    EXPECT_TRUE(listener.modes.empty());
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_TRUE(host.Balloons().empty());

    host.findChild<QWidget*>("searchPanel")->show();
    EXPECT_FALSE(AskAtOnce("Search"));
}

TEST_F(DemoControllerTest, ClosingTheWindowEndsTheTourWithoutRecordingIt)
{
    Start(Tour("Search", {At("searchPanel"), At("previewCount")}));
    ASSERT_FALSE(AskAtOnce("Search"));

    BriskenEvent close(BriskenEvent::CloseRequested);
    // A closing window ends the tour as a button would, with the answer false and tour mode off,
    // but leaves the tour out of the store.
    controller->HandleBriskenEvent(close);

    EXPECT_EQ(answer, std::optional<bool>(false));
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_TRUE(host.Dimmers().empty());
    EXPECT_EQ(listener.modes, (std::vector<bool>{true, false}));
}

TEST_F(DemoControllerTest, HidingAndShowingTheWindowSetsTheStepUpAgainOnTheNextTurn)
{
    Start(Tour("Search", {At("searchPanel")}));
    ASSERT_FALSE(AskAtOnce("Search"));
    BriskenEvent hidden(BriskenEvent::WindowHidden);
    controller->HandleBriskenEvent(hidden);
    EXPECT_FALSE(controller->Dimmer()->isVisible());

    BriskenEvent shown(BriskenEvent::WindowShown);
    controller->HandleBriskenEvent(shown);
    // The shown event only queues the new setup, so the dimmer stays hidden until the posted
    // events are delivered.
    EXPECT_FALSE(controller->Dimmer()->isVisible());
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
    EXPECT_TRUE(controller->Dimmer()->isVisible());
    EXPECT_TRUE(controller->Balloon()->isVisible());
}

TEST_F(DemoControllerTest, FinishingEitherArchiveTourRecordsBoth)
{
    for (QString const name : {"ArchivePhoto", "ArchiveAlbum"}) {
        // Cuts off the fixture's answerer and listener, so that the store of this round is the one
        // that replies.
        Util::ObjectsConnector::Reset();
        TourUIController store;
        ControllerAnswerer storeAnswerer(&store);
        DemoInfoProvider asker;
        // Lives on the stack although it has the host as parent; it is destroyed first and removes
        // itself from the host's children.
        DemoController tours(&host, Tour(name, {At("bottomStackedWidget")}));
        asker.ShowDemo(name, DemoInfoProvider::StartMode::AtOnce);
        tours.Balloon()->findChild<QToolButton*>("okButton")->click();
        EXPECT_EQ(store.shown, (std::vector<QString>{"ArchiveAlbum", "ArchivePhoto"})) << name.toStdString();
    }
}

TEST_F(DemoControllerTest, ALitListThatResolvesLeavesTheHighlightListOut)
{
    Step step = At("searchPanel");
    // One name that cannot be found is enough to bring the highlight list in: this step has 1 lit
    // and 1 highlighted widget, while the second step, whose light list resolves fully, has 1 lit
    // and none highlighted.
    step.light = QStringList{"searchPanel", "missing"};
    step.highlight = QStringList{"previewCount"};
    Step second = At("searchPanel");
    second.highlight = QStringList{"previewCount"};
    Start(Tour("Search", {step, second}));
    ASSERT_FALSE(AskAtOnce("Search"));
    EXPECT_EQ(controller->Widgets().lit.size(), 1u);
    EXPECT_EQ(controller->Widgets().highlighted.size(), 1u);

    Click("okButton");
    EXPECT_EQ(controller->Widgets().lit.size(), 1u);
    EXPECT_TRUE(controller->Widgets().highlighted.empty());
}

TEST_F(DemoControllerTest, ADeferredRequestIsPostedAndDroppedWithItsProvider)
{
    Start(Tour("Search", {At("searchPanel")}));
    {
        // This provider is destroyed before the event loop runs, and its posted request must go
        // with it.
        DemoInfoProvider gone;
        EXPECT_TRUE(gone.ShowDemo("Search", DemoInfoProvider::StartMode::Deferred));
    }
    // A deferred request returns true right away and the tour starts later, when posted events are
    // delivered.
    EXPECT_TRUE(provider.ShowDemo("Search", DemoInfoProvider::StartMode::Deferred));
    EXPECT_FALSE(controller->IsRunning());
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(controller->IsRunning());
    EXPECT_EQ(listener.modes, std::vector<bool>{true});
}

TEST_F(DemoControllerTest, AResetMakesTheNextRequestReadTheStoreAgain)
{
    Start(Tour("Search", {At("searchPanel")}));
    ui.shown = {"Search"};
    EXPECT_TRUE(AskAtOnce("Search"));
    EXPECT_EQ(ui.reads, 1);

    ui.shown.clear();
    EXPECT_TRUE(AskAtOnce("Search")) << "the cache still knows the tour";
    controller->ResetDemo();
    EXPECT_FALSE(AskAtOnce("Search"));
    // Three requests made two reads: one for the first, none for the second, one after the reset.
    EXPECT_EQ(ui.reads, 2);
}

} // namespace
} // namespace Kelvor::Brisken::Test

#include "DemoControllerTest.moc"
