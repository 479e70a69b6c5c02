/*
 * Drives a SearchPanel as a user would, with keys, clicks and picks, and checks the suggestions,
 * the text field and the events raised. The fixture fills a catalogue with photos, puts a
 * ModelSearch over it, and hands that model to the panel through a factory on the UI controller.
 * Typed text leads to a search only when the pause timer fires, so tests type first and then end
 * the pause by hand. A search is counted as a reset of the model, and picks come back through a
 * listener on the bus. The factory must be in place before the panel is built.
 */
#include "BusReset.h"
#include "ControllerAnswerer.h"
#include "PhotoCatalogue.h"
#include "TestUIController.h"

#include "BriskenUI/Engine/Application/BriskenEvent.h"
#include "BriskenUI/Engine/Application/IModelFactory.h"
#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Model/ModelSearch.h"
#include "BriskenUI/UI/Search/SearchPanel.h"

#include "Oskelt/ObjectsConnector.h"

#include "TestSupport/Screenshot.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Test {
namespace {

// Hands out the one suggestion model, as the application controller does.
class SearchModelFactory : public IModelFactory {
public:
    explicit SearchModelFactory(QAbstractListModel* model) : m_model(model) {}
    std::vector<QAbstractListModel*> CreateModel(ModelType type, Initialaizer const&) override
    {
        // Any other model type gets an empty list, so the suggestion model cannot be handed out
        // for another purpose. The pointer is not owned here; the fixture holds the model.
        if (type != Search)
            return {};
        return {m_model};
    }

private:
    QAbstractListModel* m_model;
};

class SearchUIController : public TestUIController {
public:
    IModelFactory* GetModelFactory() override { return factory; }
    IModelFactory* factory = nullptr;
};

// Receives what the panel raises on the bus.
class EventListener : public QObject {
    Q_OBJECT
public:
    EventListener()
    {
        // The leading 1 is the code that Qt's SLOT() macro puts before a slot's signature. The
        // text must match the slot below, as it is looked up by name at run time.
        Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::BRISKEN_NOTIFY, this, "1OnNotify(BriskenEvent&)",
                                                 false);
    }
    std::vector<SearchInfoRecord> picked;
    std::vector<QString> tours;

public slots:
    void OnShowDemo(QString const& name, bool&) { tours.push_back(name); }
    void OnNotify(BriskenEvent& event)
    {
        // Other event types on the same channel are dropped, so the size of picked is the number
        // of clicked suggestions.
        if (event.GetType() == BriskenEvent::SearchRecordClicked)
            picked.push_back(event.GetSearchInfoRecord(BriskenEvent::KEY_SEARCH));
    }
};

class SearchPanelTest : public ::testing::Test {
protected:
    SearchPanelTest()
    {
        ui.factory = &factory;
        // The names come in pairs that expose a wildcard: if "%" matched anything, "100%" would
        // also find "100x done", and "_" would let "a_" find "axb". "abc" has two hits and "Bea"
        // just one. All photos share one date, which lies inside the period of 1 to 5 June 2021
        // used by the date tests.
        for (char const* name : {"100% done", "100x done", "a_b", "axb", "abc1", "abc2", "Beach"})
            catalogue.AddPhoto("p", QString(name) + ".jpg", QDateTime(QDate(2021, 6, 1), QTime(10, 0)));
        panel = std::make_unique<SearchPanel>();
        panel->resize(300, 32);
        panel->show();
        QApplication::processEvents();
        // The spy starts after the panel is built and shown, so resets during the set-up are not
        // counted and each test begins at 0.
        resets = std::make_unique<QSignalSpy>(&model, &QAbstractItemModel::modelReset);
    }

    // Without this the spy, declared after the panel, would go first. Now the panel goes while the
    // spy, model, controller and listener all still exist.
    ~SearchPanelTest() override { panel.reset(); }

    QLineEdit* Field() const { return panel->GetComboBox()->lineEdit(); }

    void Type(QString const& text)
    {
        panel->GetComboBox()->setFocus();
        QTest::keyClicks(Field(), text);
    }

    // The typing pause ends, as its timer would fire 200 ms after the last key.
    void EndPause()
    {
        // Emitting timeout by hand saves the wait but does not stop the timer. The asserts return
        // from this helper only, so after a failure here the calling test still runs on.
        QTimer& timer = panel->GetPauseTimer();
        ASSERT_TRUE(timer.isActive());
        ASSERT_EQ(timer.interval(), SearchPanel::PAUSE_MS);
        QMetaObject::invokeMethod(&timer, "timeout");
    }

    // The names of the suggestion records, in model order.
    std::vector<QString> Suggestions() const
    {
        std::vector<QString> names;
        for (int row = 0; row < model.rowCount(); ++row) {
            auto const record = model.index(row).data(SearchRoleRecord).value<SearchInfoRecord>();
            // Rows whose record has no name are left out, so a position in the result is not a
            // model row: for "Bea" the result is {"Beach"}, while that record is in row 1.
            if (!record.name.isEmpty())
                names.push_back(record.name);
        }
        return names;
    }

    void StateChanged(BriskenState state)
    {
        // The event goes straight to the panel's handler, not over the bus, so the listener does
        // not see it.
        BriskenEvent event(BriskenEvent::StateChanged, {{BriskenEvent::KEY_STATE, int(state)}});
        panel->HandleBriskenEvent(event);
    }

    // Declared first, so it is constructed before the answerer and the listener register and is
    // destroyed after both. The members below also depend on their order: the model reads
    // catalogue.source, the factory takes the model's address, and the answerer takes the
    // controller's.
    BusReset m_bus;
    PhotoCatalogue catalogue;
    ModelSearch model{std::shared_ptr<ISearchSource>(catalogue.source), nullptr};
    SearchModelFactory factory{&model};
    SearchUIController ui;
    ControllerAnswerer answerer{&ui};
    EventListener listener;
    std::unique_ptr<SearchPanel> panel;
    std::unique_ptr<QSignalSpy> resets;
};

TEST_F(SearchPanelTest, ABurstOfKeysSearchesOnceForTheLastTextWhenThePauseEnds)
{
    ASSERT_EQ(panel->GetModel(), &model);
    Type("a");
    Type("b");
    Type("c");
    EXPECT_EQ(resets->count(), 0);

    EndPause();

    EXPECT_EQ(resets->count(), 1);
    EXPECT_EQ(Suggestions(), (std::vector<QString>{"abc1", "abc2"}));
    EXPECT_TRUE(panel->GetCurrentCompleter()->popup()->isVisible());
    // The hand-made timeout leaves the timer running, so the panel itself has to stop it when it
    // searches. Otherwise the real timeout would follow with a second search.
    EXPECT_FALSE(panel->GetPauseTimer().isActive());
    TestSupport::SaveScreenshot(panel->GetCurrentCompleter()->popup()->grab(), "SearchPanelTest_Suggestions");
}

struct LiteralCase {
    char const* name;
    char const* typed;
    std::vector<QString> found;
};

class SearchPanelLiteralTest : public SearchPanelTest, public ::testing::WithParamInterface<LiteralCase> {};

TEST_P(SearchPanelLiteralTest, WildcardCharactersOfTheTextMatchOnlyThemselves)
{
    Type(GetParam().typed);
    EndPause();
    EXPECT_EQ(Suggestions(), GetParam().found);
}

// The name field becomes the end of the test's name, where GoogleTest accepts no characters such
// as "%" or a quote; that is why it is kept apart from the typed text. "a\\" is the letter a and a
// single backslash.
INSTANTIATE_TEST_SUITE_P(Texts, SearchPanelLiteralTest,
                         ::testing::Values(LiteralCase{"Percent", "100%", {"100% done"}},
                                           LiteralCase{"Underscore", "a_", {"a_b"}}, LiteralCase{"Quote", "a'", {}},
                                           LiteralCase{"Escape", "a\\", {}}),
                         [](auto const& info) { return std::string(info.param.name); });

TEST_F(SearchPanelTest, PickingASuggestionOpensItAndLeavesItsNameInTheFieldWithoutAnotherSearch)
{
    Type("Bea");
    EndPause();
    // A wrong number of suggestions turns into row -1, and the assert stops the test before a bad
    // index is used. Row 1 is right for a single hit because row 0 carries no named record.
    int const row = int(Suggestions().size()) == 1 ? 1 : -1;
    ASSERT_EQ(row, 1);
    int const before = resets->count();

    emit panel->GetCurrentCompleter()->activated(model.index(row));

    ASSERT_EQ(listener.picked.size(), 1u);
    EXPECT_EQ(listener.picked.front().name, "Beach");
    EXPECT_EQ(Field()->text(), "Beach");
    EXPECT_FALSE(panel->GetPauseTimer().isActive());
    // The pick itself causes exactly one reset: with 1 reset before, the total must be 2. The idle
    // timer shows that putting "Beach" in the field has not queued a further search.
    EXPECT_EQ(resets->count(), before + 1) << "one search for the picked name";
}

TEST_F(SearchPanelTest, EnterInThePopupTakesTheSingleResult)
{
    Type("Bea");
    EndPause();
    // No Down key comes first, so nothing was highlighted by the test; Return alone has to take
    // the only hit.
    QTest::keyClick(panel->GetCurrentCompleter()->popup(), Qt::Key_Return);
    ASSERT_EQ(listener.picked.size(), 1u);
    EXPECT_EQ(listener.picked.front().name, "Beach");
}

TEST_F(SearchPanelTest, WhereTheScreenSwitchesSearchOffThePanelIsOffAndAPendingPauseSearchesNothing)
{
    Type("abc");
    StateChanged(BriskenState::ViewPhoto);
    for (char const* name : {"findButton", "comboBox", "calendarButton", "closeButton"})
        EXPECT_FALSE(panel->findChild<QWidget*>(name)->isEnabled()) << name;
    // This also asserts that the timer is still active: switching the panel off does not cancel
    // the pause, but its end must not reach the model.
    EndPause();
    EXPECT_EQ(resets->count(), 0);

    StateChanged(BriskenState::ViewAllPhoto);
    EXPECT_TRUE(panel->GetComboBox()->isEnabled());
}

TEST_F(SearchPanelTest, AChosenPeriodSwitchesToDatesAndTheCloseButtonBackToAnEmptyTextField)
{
    SearchPanel::DateRange preset;
    // The chooser is static and outlives the panel, and this lambda refers to the local preset. It
    // therefore has to be cleared before the test returns.
    SearchPanel::SetPeriodChooser([&](QWidget*, QWidget* anchor, QPoint offset, SearchPanel::DateRange given) {
        EXPECT_EQ(anchor->objectName(), "calendarButton");
        EXPECT_EQ(offset, QPoint(324, -36));
        preset = given;
        return std::optional<SearchPanel::DateRange>({QDate(2021, 6, 1), QDate(2021, 6, 5)});
    });
    panel->findChild<QToolButton*>("calendarButton")->click();
    EXPECT_FALSE(preset.first.isValid());
    EXPECT_EQ(panel->GetSearchMode(), SearchPanel::Dates);
    EXPECT_TRUE(Field()->isReadOnly());
    EXPECT_TRUE(Field()->text().contains(" - "));
    EXPECT_EQ(resets->count(), 1);

    // The second opening must be given the period chosen the first time, whereas the first opening
    // got an invalid, empty range.
    panel->findChild<QToolButton*>("calendarButton")->click();
    EXPECT_EQ(preset, SearchPanel::DateRange(QDate(2021, 6, 1), QDate(2021, 6, 5)));

    panel->findChild<QToolButton*>("closeButton")->click();
    SearchPanel::SetPeriodChooser({});
    EXPECT_EQ(panel->GetSearchMode(), SearchPanel::Text);
    EXPECT_FALSE(Field()->isReadOnly());
    EXPECT_TRUE(Field()->text().isEmpty());
    EXPECT_FALSE(panel->GetPauseTimer().isActive());
}

TEST_F(SearchPanelTest, FocusOnAFieldWithTextAsksForTheSearchTourAndBringsTheSuggestionsBack)
{
    ASSERT_TRUE(Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::SHOW_DEMO, &listener,
                                                         "1OnShowDemo(const QString&, bool&)", false));
    Type("abc");
    EndPause();
    panel->GetCurrentCompleter()->popup()->hide();
    panel->GetComboBox()->clearFocus();
    // Typing gave the combo box focus and may have queued a tour request. Delivering posted events
    // before clearing the list keeps such a request from being counted below.
    QCoreApplication::sendPostedEvents();
    listener.tours.clear();
    EXPECT_FALSE(panel->GetPauseTimer().isActive());

    // The event is sent directly to the combo box, so the test does not depend on the window
    // system granting focus.
    QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(panel->GetComboBox(), &focus);
    EXPECT_TRUE(listener.tours.empty()) << "the tour is asked for on the next turn";
    QCoreApplication::sendPostedEvents();

    EXPECT_EQ(listener.tours, std::vector<QString>{"Search"});
    EXPECT_EQ(Field()->text(), "abc");
    // Passes only if the focus has started the pause again, since the helper asserts an active
    // timer; no key was pressed after the popup was hidden.
    EndPause();
    EXPECT_EQ(Suggestions(), (std::vector<QString>{"abc1", "abc2"}));
}

// Chooses the days in the calendar, as its Ok does.
void ChooseDays(SearchPanel& panel, SearchPanel::DateRange const& days)
{
    // The days are captured by value. The click runs the chooser before it returns, so it can be
    // removed straight afterwards and does not leak into other tests.
    SearchPanel::SetPeriodChooser([days](QWidget*, QWidget*, QPoint, SearchPanel::DateRange) {
        return std::optional<SearchPanel::DateRange>(days);
    });
    panel.findChild<QToolButton*>("calendarButton")->click();
    SearchPanel::SetPeriodChooser({});
}

struct KeyPickCase {
    char const* name;
    char const* typed; // nothing typed: the days are chosen in the calendar
    QString picked;
};

class SearchPanelKeyPickTest : public SearchPanelTest, public ::testing::WithParamInterface<KeyPickCase> {};

// Down highlights the first suggestion and Return takes it, in text mode and in dates mode alike.
TEST_P(SearchPanelKeyPickTest, DownAndReturnPickTheFirstSuggestion)
{
    SearchPanel::DateRange const days(QDate(2021, 6, 1), QDate(2021, 6, 5));
    // Tests the first character: "" begins with the terminating zero and so selects the calendar
    // branch.
    if (*GetParam().typed) {
        Type(GetParam().typed);
        EndPause();
    } else {
        ChooseDays(*panel, days);
    }
    // Taken before the pick, because in dates mode the field must keep this text although the
    // picked record is called "Photo". In text mode "Bea" is replaced by "Beach".
    QString const shown = Field()->text();
    QAbstractItemView* popup = panel->GetCurrentCompleter()->popup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->isVisible(); }, 2000));

    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);

    ASSERT_EQ(listener.picked.size(), 1u);
    EXPECT_EQ(listener.picked.front().name, GetParam().picked);
    EXPECT_EQ(Field()->text(), *GetParam().typed ? GetParam().picked : shown) << "the field shows what was searched";
    EXPECT_EQ(Field()->isReadOnly(), !*GetParam().typed);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SearchPanelKeyPickTest,
                         ::testing::Values(KeyPickCase{"Text", "Bea", "Beach"}, KeyPickCase{"Dates", "", "Photo"}),
                         [](auto const& info) { return std::string(info.param.name); });

// The field shows the chosen days, read-only, from the calendar's Ok to the close button, whatever
// the pick of a suggestion does to the combo box's own text on the way.
TEST_F(SearchPanelTest, TheChosenDaysStayInTheReadOnlyFieldUntilTheCloseButton)
{
    ChooseDays(*panel, {QDate(2021, 6, 1), QDate(2021, 6, 5)});
    QString const days = Field()->text();
    ASSERT_TRUE(days.contains(" - "));
    ASSERT_EQ(Suggestions().size(), 1u);

    emit panel->GetCurrentCompleter()->activated(model.index(1));
    ASSERT_EQ(listener.picked.size(), 1u);
    EXPECT_EQ(Field()->text(), days);
    EXPECT_TRUE(Field()->isReadOnly());

    // Goes to the search screen and back, since a change of state must not clear the days or make
    // the field editable.
    StateChanged(BriskenState::SearchPhotos);
    StateChanged(BriskenState::ViewAllPhoto);
    QTest::keyClicks(Field(), "zz");
    EXPECT_EQ(Field()->text(), days) << "typing changes nothing";

    panel->findChild<QToolButton*>("closeButton")->click();
    EXPECT_TRUE(Field()->text().isEmpty());
    EXPECT_FALSE(Field()->isReadOnly());
    // An empty, writable field is not enough: real keys must arrive again after the period is
    // closed.
    QTest::keyClicks(Field(), "ab");
    EXPECT_EQ(Field()->text(), "ab");
}

} // namespace
} // namespace Kelvor::Brisken::Test

#include "SearchPanelTest.moc"
