/*
 * Drives the catalogue dialogs and their input widgets as a user would, by typing, clicking and
 * scrolling, then checks results, positions and painted pixels. Child widgets are found by object
 * name or type, so a renamed widget breaks a test at run time and not at compile time. Where a
 * call blocks until its dialog closes, the steps are queued with WhenShown beforehand and run
 * inside the modal loop. Tests that change process-wide state, such as the connector, the main
 * window, the style sheet or the period chooser, put it back before they end.
 */
#include "DialogDriver.h"

#include "BriskenUI/Engine/Application/IModelFactory.h"
#include "BriskenUI/Engine/AsyncRequestManager/ModelDuplicate.h"
#include "BriskenUI/UI/Dialogs/AddPhotoToAlbumDialog.h"
#include "BriskenUI/UI/Dialogs/CalendarDialog.h"
#include "BriskenUI/UI/Dialogs/DuplicateDialog.h"
#include "BriskenUI/UI/Dialogs/InputNameDialog.h"
#include "BriskenUI/UI/Dialogs/InputNameWidget.h"
#include "BriskenUI/UI/Dialogs/VisibilityNotificationDelegate.h"
#include "BriskenUI/UI/Search/SearchPanel.h"
#include "BriskenUI/UI/Widgets/CatalogueNameValidator.h"

#include "Oskelt/ObjectsConnector.h"

#include "Quolm/Application.h"
#include "Quolm/LookAndFeelManager.h"
#include "Quolm/ThemePalette.h"

#include "TestSupport/TempDir.h"

#include <QAbstractListModel>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QValidator>

#include <map>

namespace Kelvor::Brisken::Test {
namespace {

struct NameCase {
    char const* name;
    bool accepted;
};

class CatalogueNameRuleTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(CatalogueNameRuleTest, TheNameFieldsTakeOnlyNamesOfTheRule)
{
    std::unique_ptr<QValidator> validator(CreateCatalogueNameValidator(nullptr));
    // validate takes the text and the cursor position by non-const reference, hence the local
    // copies. Only Acceptable counts as accepted, so Intermediate and Invalid are both refusals
    // here.
    QString name = QString::fromUtf8(GetParam().name);
    int position = name.size();

    EXPECT_EQ(validator->validate(name, position) == QValidator::Acceptable, GetParam().accepted) << GetParam().name;
}

// White space is refused at the start but a space is accepted inside or at the end. The 0x01
// literal is split before its b because a hex escape takes every hex digit that follows: unsplit,
// it would read as the single character 0x1B.
INSTANTIATE_TEST_SUITE_P(Names, CatalogueNameRuleTest,
                         ::testing::Values(NameCase{"Trips", true}, NameCase{"Summer 2021", true},
                                           NameCase{"Caf\xC3\xA9", true}, NameCase{" Trips", false},
                                           NameCase{"\tTrips", false}, NameCase{"a/b", false}, NameCase{"a\\b", false},
                                           NameCase{"a|b", false}, NameCase{"a:b", false}, NameCase{"a<b", false},
                                           NameCase{"a\"b", false}, NameCase{"a>b", false}, NameCase{"a*b", false},
                                           NameCase{"a?b", false}, NameCase{"a\tb", false}, NameCase{"a\nb", false},
                                           NameCase{"Trips ", true}, NameCase{"", false},
                                           NameCase{"a\x01"
                                                    "b",
                                                    false},
                                           NameCase{"a\x7f", false}));

// A NUL would cut the name where the catalogue stores it.
TEST(CatalogueNameRuleNulTest, ANameHoldingANulIsRefused)
{
    std::unique_ptr<QValidator> validator(CreateCatalogueNameValidator(nullptr));
    // The NUL stands at the end, at the start and in the middle. It is added as a QChar because a
    // C string, as used in the table above, would end at it. This test asks for Invalid and does
    // not settle for Intermediate.
    for (QString name : {QString("Trips") + QChar(0), QString(QChar(0)) + "Trips", QString("Tr") + QChar(0) + "ips"}) {
        int position = name.size();
        EXPECT_EQ(validator->validate(name, position), QValidator::Invalid) << name.size();
    }
}

// The name is what the OK signal has to carry. It is read only when oks is not zero, so rows
// without a confirm leave it out. The unnamed namespace keeps this type apart from the KeyCase in
// DialogKeysTest.cpp.
struct KeyCase {
    char const* typed;
    Qt::Key key;
    int oks;
    int cancels;
    char const* name = "";
};

class InputNameKeysTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(InputNameKeysTest, ReturnAndEnterConfirmOnlyANameAndEscapeAlwaysCancels)
{
    InputNameWidget frame(nullptr);
    frame.Setup("Name the album", "Ok", "Cancel");
    frame.show();
    QSignalSpy oks(&frame, &InputNameWidget::okButtonClicked);
    QSignalSpy cancels(&frame, &InputNameWidget::cancelButtonClicked);
    QTest::keyClicks(frame.findChild<QLineEdit*>("inputNameLineEdit"), GetParam().typed);

    // The text was typed into the field, but this key goes to the frame, so it is the frame's own
    // key handling that answers.
    QTest::keyClick(&frame, GetParam().key, GetParam().key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

    EXPECT_EQ(oks.count(), GetParam().oks);
    EXPECT_EQ(cancels.count(), GetParam().cancels);
    // Rows that expect no confirm leave the spy empty, and first() on an empty list is undefined.
    if (GetParam().oks) {
        EXPECT_EQ(oks.first().at(0).toString(), GetParam().name);
    }
}

// The last row types a leading space and still expects a confirm, with the plain name lead as the
// signal's argument.
INSTANTIATE_TEST_SUITE_P(Keys, InputNameKeysTest,
                         ::testing::Values(KeyCase{"", Qt::Key_Return, 0, 0}, KeyCase{"", Qt::Key_Escape, 0, 1},
                                           KeyCase{"Trips", Qt::Key_Return, 1, 0, "Trips"},
                                           KeyCase{"Trips", Qt::Key_Enter, 1, 0, "Trips"},
                                           KeyCase{"Trips", Qt::Key_Escape, 0, 1}, KeyCase{"Trips", Qt::Key_A, 0, 0},
                                           KeyCase{" lead", Qt::Key_Return, 1, 0, "lead"}));

TEST(InputNameDialogTest, ARefusedNameKeepsThePopupAndCancelCallsBackOnceAndDeletesIt)
{
    QWidget window;
    window.resize(800, 600);
    window.show();
    // QPointer becomes null when the popup is destroyed, which is how the test can tell a deleted
    // popup from a living one.
    QPointer<InputNameDialog> popup = new InputNameDialog(&window);
    popup->Setup("Input album name", "Ok", "Cancel");
    std::vector<QString> offered;
    int cancelled = 0;
    popup->Show(
        [&offered](QString const& name) {
            offered.push_back(name);
            // False refuses the name, so the popup has to stay open and keep its text. The second
            // click on OK then offers the same name again.
            return false;
        },
        [&cancelled] { ++cancelled; });
    auto* field = popup->findChild<QLineEdit*>("inputNameLineEdit");
    // When the platform gives the test no keyboard focus, focusWidget() is null and the check lets
    // that pass.
    EXPECT_TRUE(field->hasFocus() || QApplication::focusWidget() == nullptr);
    QTest::keyClicks(field, "Trips");

    popup->findChild<QToolButton*>("okButton")->click();
    popup->findChild<QToolButton*>("okButton")->click();
    // Deferred deletions wait for an event loop, and none runs here. Flushing them by hand brings
    // out a popup that had scheduled its own deletion after a refusal; the same call after Cancel
    // carries out the expected one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(popup.isNull());
    EXPECT_EQ(offered, (std::vector<QString>{"Trips", "Trips"}));
    EXPECT_EQ(field->text(), "Trips");

    popup->findChild<QToolButton*>("cancelButton")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(popup.isNull());
    EXPECT_EQ(cancelled, 1);
}

TEST(InputNameWidgetTest, TheErrorPointLiesBelowTheFieldAHundredPixelsLeftOfItsEnd)
{
    InputNameWidget frame(nullptr);
    frame.show();
    auto* field = frame.findChild<QLineEdit*>("inputNameLineEdit");

    // For a field 250 wide and 30 high the point is (150, 30) in the field's own coordinates, then
    // mapped to the screen.
    EXPECT_EQ(frame.GetToolTipPosition(), field->mapToGlobal(QPoint(field->width() - 100, field->height())));
}

// Duplicate groups over files of a temporary folder.
class DuplicatePagingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Util::ObjectsConnector::Reset();
        // The groups hold 2, 3 and 4 photos. As the sizes differ, the count in the title tells
        // which group is showing.
        for (int group = 0; group < 3; ++group) {
            std::vector<DataModel> photos;
            for (int copy = 0; copy < 2 + group; ++copy) {
                QString const name = QString("g%1_%2.jpg").arg(group).arg(copy);
                photos.emplace_back(name, QString("id-%1-%2").arg(group).arg(copy), ItemType::Photo,
                                    FromQString(m_dir.File(name)), QDateTime(), 10, DataModel::GeoInfo(), QDateTime());
            }
            m_models.push_back(new ModelDuplicate(photos, &m_dialog));
        }
    }

    void TearDown() override { Util::ObjectsConnector::Reset(); }

    QString Counter() const { return m_dialog.findChild<QLabel*>("switchLabel")->text(); }
    QString Title() const { return m_dialog.findChild<QLabel*>("viewTitleLabel")->text(); }

    // Members are destroyed in reverse order, so the dialog is gone before the folder that its
    // photos' paths point into.
    TestSupport::TempDir m_dir;
    QWidget m_window;
    DuplicateDialog m_dialog{nullptr};
    std::vector<QAbstractListModel*> m_models;
};

// The clicks are object names of buttons, pressed in the order given. The two texts have to match
// the labels letter for letter.
struct PagingCase {
    std::vector<char const*> clicks;
    char const* counter;
    char const* title;
};

// Adding the parameter interface to the plain fixture lets the same set-up serve both the TEST_F
// and the TEST_P tests.
class DuplicatePagingWrapTest : public DuplicatePagingTest, public ::testing::WithParamInterface<PagingCase> {};

TEST_P(DuplicatePagingWrapTest, PagingWrapsAtBothEnds)
{
    // Hands the groups over for good: m_models is not to be used again in the same test.
    m_dialog.Setup(std::move(m_models));
    m_dialog.show();

    for (auto const* button : GetParam().clicks)
        m_dialog.findChild<QToolButton*>(button)->click();

    EXPECT_EQ(Counter(), GetParam().counter);
    EXPECT_EQ(Title(), GetParam().title);
}

// One step back from the first group wraps to the third, so the counter shows 3 and the title
// counts its 4 photos. Three steps forward pass all three groups and end on the first again, with
// 2 photos.
INSTANTIATE_TEST_SUITE_P(
    Clicks, DuplicatePagingWrapTest,
    ::testing::Values(PagingCase{{}, "1 photo from 3", "Finded 2 photo:"},
                      PagingCase{{"prevButton"}, "3 photo from 3", "Finded 4 photo:"},
                      PagingCase{{"nextButton"}, "2 photo from 3", "Finded 3 photo:"},
                      PagingCase{{"prevButton", "nextButton"}, "1 photo from 3", "Finded 2 photo:"},
                      PagingCase{{"nextButton", "nextButton", "nextButton"}, "1 photo from 3", "Finded 2 photo:"}));

TEST_F(DuplicatePagingTest, NoGroupShowsTheEmptyPageAndAStoppedSearchIgnoresItsResult)
{
    m_dialog.Setup({});
    EXPECT_EQ(m_dialog.findChild<QStackedWidget*>("stackedWidget")->currentIndex(), 1);

    // A fresh dialog is needed because m_dialog has already had its result. Cancelling comes
    // first, so the three groups handed over afterwards arrive too late and the stack has to stay
    // on page 0.
    DuplicateDialog closed(nullptr);
    closed.findChild<QPushButton*>("loadCancelButton")->click();
    EXPECT_TRUE(closed.GetProgressController()->CheckForStop());
    closed.Setup(std::move(m_models));
    EXPECT_EQ(closed.findChild<QStackedWidget*>("stackedWidget")->currentIndex(), 0);
}

TEST_F(DuplicatePagingTest, ANarrowThumbnailStandsInTheMiddleOfItsBox)
{
    m_dialog.Setup(std::move(m_models));
    m_dialog.show();
    QPixmap narrow(60, 128);
    // One solid colour makes the edges of the thumbnail easy to find in the grabbed picture.
    narrow.fill(Qt::red);
    m_dialog.SetPixmap(Ambrel::IPreviewRequester::MODE_FINAL, narrow);
    auto* box = m_dialog.findChild<QLabel*>("imageLabel");
    ASSERT_NE(box, nullptr);
    QImage const shown = box->grab().toImage();
    int left = -1;
    int right = -1;
    int const middle = shown.height() / 2;
    // Walks along the middle row of pixels; left keeps the first red column and right ends up as
    // the last. Both stay -1 when no red is found, which the assertion below catches before the
    // margins are compared.
    for (int x = 0; x < shown.width(); ++x) {
        if (shown.pixelColor(x, middle) == QColor(Qt::red)) {
            if (left < 0)
                left = x;
            right = x;
        }
    }
    ASSERT_GE(left, 0);
    // Compares the margins on both sides. In a box 200 wide, a 60 pixel thumbnail in the middle
    // covers columns 70 to 129, which leaves 70 on the left and 200 - 1 - 129 = 70 on the right.
    // An odd remainder cannot be split evenly, so a difference of 1 passes.
    EXPECT_LE(std::abs(left - (shown.width() - 1 - right)), 1) << left << " " << right << " of " << shown.width();
}

TEST_F(DuplicatePagingTest, DeleteStaysOffUntilAPhotoIsMarked)
{
    m_dialog.Setup(std::move(m_models));
    m_dialog.show();
    auto* remove = m_dialog.findChild<QPushButton*>("deleteButton");
    EXPECT_FALSE(remove->isEnabled());

    // Row 1 is the second of the two photos in the first group. A real mouse event is sent, so the
    // mark is set the way a user sets it.
    ClickRow(*m_dialog.findChild<QListView*>("listView"), 1);

    EXPECT_TRUE(remove->isEnabled());
}

// An album-like model that records the visibility it is told of.
class VisibilityModel : public QAbstractListModel {
public:
    explicit VisibilityModel(int rows) : m_rows(rows) {}

    // A list has no children below its rows, so a valid parent has to give 0.
    int rowCount(QModelIndex const& parent = QModelIndex()) const override { return parent.isValid() ? 0 : m_rows; }
    QVariant data(QModelIndex const& index, int role) const override
    {
        // Qt::UserRole has two meanings: read through data() it gives a size, while written
        // through setData() it takes the visibility flag. The role after it gives the album id.
        if (role == Qt::UserRole)
            return QSize(100, 80);
        if (role == Qt::UserRole + 1)
            return index.isValid() ? QString("album-%1").arg(index.row()) : QString();
        return {};
    }
    // Keeps each report in order, repeats included, so a row reported twice shows up as two
    // entries. No dataChanged is emitted, so recording does not itself cause a repaint that would
    // disturb the counts.
    bool setData(QModelIndex const& index, QVariant const& value, int role) override
    {
        if (role != Qt::UserRole)
            return false;
        changes[index.row()].push_back(value.toBool());
        return true;
    }

    std::map<int, std::vector<bool>> changes;

private:
    int m_rows;
};

// Gives the dialog one VisibilityModel and keeps a plain pointer to it, so that a test can read
// the recorded changes. The pointer is null until the dialog asks for its model. As the model is
// parented to init.parent, the pointer must not be used once that parent is gone.
class VisibilityFactory : public IModelFactory {
public:
    explicit VisibilityFactory(int rows) : m_rows(rows) {}
    std::vector<QAbstractListModel*> CreateModel(ModelType type, Initialaizer const& init) override
    {
        if (type != AllAlbumsPreviewSimple)
            return {};
        model = new VisibilityModel(m_rows);
        model->setParent(init.parent);
        return {model};
    }
    VisibilityModel* model = nullptr;

private:
    int m_rows;
};

// Pending show and layout events run first; repaint() then paints before it returns, so whatever
// painting reports is already recorded when the caller goes on.
void Paint(QListView& list)
{
    QCoreApplication::processEvents();
    list.viewport()->repaint();
}

TEST(AddPhotoToAlbumDialogTest, ScrollingReportsEachRowThatEntersOrLeavesTheViewOnce)
{
    QWidget window;
    window.resize(900, 700);
    VisibilityFactory factory(400);
    AddPhotoToAlbumDialog dialog(&factory, &window);
    dialog.show();
    auto& list = *dialog.findChild<QListView*>("listView");
    Paint(list);
    // A copy, because the record is cleared below while this first set of rows is still needed for
    // the comparison after scrolling.
    auto const firstPass = factory.model->changes;
    ASSERT_FALSE(firstPass.empty());
    for (auto const& [row, seen] : firstPass)
        EXPECT_EQ(seen, std::vector<bool>{true}) << row;
    factory.model->changes.clear();

    Paint(list);
    EXPECT_TRUE(factory.model->changes.empty()) << "an unchanged view reports nothing";

    // With 400 rows the end of the list shares no row with its start, so each row of the first
    // pass has to leave and each row reported besides them has to enter.
    list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum());
    Paint(list);
    int left = 0;
    int entered = 0;
    for (auto const& [row, seen] : factory.model->changes) {
        ASSERT_EQ(seen.size(), 1u) << row;
        (seen.front() ? entered : left) += 1;
        // A row seen in the first pass has to report false, as it left, and any other row true.
        EXPECT_EQ(seen.front(), !firstPass.count(row)) << row;
    }
    EXPECT_EQ(left, static_cast<int>(firstPass.size()));
    EXPECT_GT(entered, 0);
    // One of the 400 rows is the entry for a new album and does not count as an album.
    EXPECT_EQ(dialog.GetAlbumsCount(), 399);
}

TEST(AddPhotoToAlbumDialogTest, TheClickedRowCountsAndNotTheKeyboardSelection)
{
    QWidget window;
    window.resize(900, 700);
    window.show();
    VisibilityFactory factory(5);
    AddPhotoToAlbumDialog dialog(&factory, &window);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto& list = *dialog.findChild<QListView*>("listView");
    EXPECT_TRUE(dialog.GetSelectedAlbumId().isEmpty()) << "the new-album entry until a click";

    ClickRow(list, 2);
    // The arrow key moves the list's current row away from the clicked one, yet the dialog has to
    // go on answering with album-2.
    QTest::keyClick(&list, Qt::Key_Right);
    EXPECT_EQ(dialog.GetSelectedAlbumId(), "album-2");

    // A click with Ctrl on a selected row would clear it in a view that allows toggling. The
    // target is the row the arrow key reached.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list.visualRect(list.currentIndex()).center());
    EXPECT_TRUE(list.selectionModel()->hasSelection()) << "one row always stays selected";
}

TEST(AddPhotoToAlbumDialogTest, DoubleClickingAnAlbumAcceptsWithIt)
{
    QWidget window;
    window.resize(900, 700);
    window.show();
    VisibilityFactory factory(5);
    AddPhotoToAlbumDialog dialog(&factory, &window);
    WhenShown<AddPhotoToAlbumDialog>(
        [](AddPhotoToAlbumDialog& shown) { DoubleClickRow(*shown.findChild<QListView*>("listView"), 3); });

    // Should the double click fail to close the dialog, WhenShown rejects it, so exec() still
    // returns and the test fails instead of hanging.
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetSelectedAlbumId(), "album-3");
    // The dialog has to be centred on its window. At 600 by 400 inside the 900 by 700 window, its
    // corner would lie at 450 - 300 = 150 across and 350 - 200 = 150 down.
    EXPECT_EQ(dialog.pos(), window.mapToGlobal(QPoint(window.width() / 2 - dialog.width() / 2,
                                                      window.height() / 2 - dialog.height() / 2)));
}

struct PeriodCase {
    QDate from;
    QDate to;
    bool taken;
};

class CalendarPresetTest : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(CalendarPresetTest, APresetEndingAfterTodayIsIgnored)
{
    CalendarDialog dialog(nullptr, nullptr, QPoint());
    // The dialog's own default period is read first, since a refused preset has to leave exactly
    // that in place.
    auto const before = dialog.GetDates();

    dialog.SetSelectedDates(GetParam().from, GetParam().to);

    auto const expected = GetParam().taken ? CalendarDialog::Period(GetParam().from, GetParam().to) : before;
    EXPECT_EQ(dialog.GetDates(), expected);
}

// The second and third rows stand on either side of the limit: a period ending today is taken, one
// ending tomorrow is not, even though it starts in the past. Both are reckoned from the current
// date, so they stay at the limit on whatever day the tests run.
INSTANTIATE_TEST_SUITE_P(Periods, CalendarPresetTest,
                         ::testing::Values(PeriodCase{QDate(2021, 6, 1), QDate(2021, 6, 5), true},
                                           PeriodCase{QDate::currentDate().addDays(-3), QDate::currentDate(), true},
                                           PeriodCase{QDate(2021, 6, 1), QDate::currentDate().addDays(1), false}));

TEST(CalendarDialogTest, ThePeriodChooserReturnsThePeriodConfirmedWithReturn)
{
    QWidget window;
    window.resize(900, 700);
    window.show();
    WhenShown<CalendarDialog>([](CalendarDialog& dialog) {
        // hasFocus() is true only inside the active window, so the dialog is made active before
        // the focus is checked.
        QApplication::setActiveWindow(&dialog);
        // This is the object name that Qt itself gives to the year button inside QCalendarWidget.
        // A click on it brings up the spin box for the year. A failed ASSERT here leaves only the
        // lambda; WhenShown then rejects the dialog.
        auto* yearButton = dialog.findChild<QToolButton*>("qt_calendar_yearbutton");
        ASSERT_NE(yearButton, nullptr);
        yearButton->click();
        auto* year = dialog.findChild<QSpinBox*>();
        ASSERT_TRUE(year && year->hasFocus());
        QTest::keyClick(&dialog, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible()) << "Return belongs to the year editor while it has the focus";
        // Takes the focus away from the year editor, so that the second Return confirms the period
        // where the first one did not.
        dialog.findChild<QCalendarWidget*>()->setFocus();
        QTest::keyClick(&dialog, Qt::Key_Return);
    });

    auto const chosen =
        CalendarDialog::ChoosePeriod(&window, nullptr, QPoint(324, -36), {QDate(2021, 6, 1), QDate(2021, 6, 5)});

    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, CalendarDialog::Period(QDate(2021, 6, 1), QDate(2021, 6, 5)));
}

TEST(CalendarDialogTest, EveryWeekOfTheMonthShowsUnderTheTheme)
{
    App::LookAndFeelManager theme({}, "ThemeName", {}, {});
    theme.SetTheme("DarkBrisken");
    // The style sheet holds for the whole application, so it is cleared at the end. The inner
    // block makes sure the dialog is destroyed before that.
    qApp->setStyleSheet(QString::fromStdString(theme.styleSheet()));
    {
        CalendarDialog dialog(nullptr, nullptr, QPoint());
        auto* calendar = dialog.findChild<QCalendarWidget*>();
        ASSERT_NE(calendar, nullptr);
        // May 2021 spans six weeks from Sunday.
        calendar->setCurrentPage(2021, 5);
        dialog.show();
        QApplication::processEvents();
        auto* table = calendar->findChild<QTableView*>();
        ASSERT_NE(table, nullptr);
        QRect const shown = table->viewport()->rect();
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            QRect const cell = table->visualRect(table->model()->index(row, 0));
            // contains() asks for the whole cell, so a last week cut off by a single pixel already
            // fails.
            EXPECT_TRUE(shown.contains(cell))
                << "row " << row << " at " << cell.top() << ".." << cell.bottom() << " of " << shown.height();
        }
        auto* warning = dialog.findChild<QWidget*>("warningFrame");
        ASSERT_NE(warning, nullptr);
        // QRect::bottom() is top + height - 1: a calendar at 40 with a height of 200 ends at 239,
        // and a frame that starts at 240 passes.
        EXPECT_LE(calendar->geometry().bottom(), warning->geometry().top());
        // The hint is advice: its band is the theme's quiet surface, not the ground of a deleting button.
        QColor const band = warning->grab().toImage().pixelColor(warning->width() - 3, warning->height() / 2);
        EXPECT_EQ(band, App::ThemeColor(App::ThemeRole::Surface)) << band.name().toStdString();
    }
    qApp->setStyleSheet(QString());
}

TEST(CalendarDialogTest, ThePopupOpensAtTheAnchorMinusTheOffsetAndCancelGivesNothing)
{
    QWidget window;
    window.resize(900, 700);
    window.show();
    QWidget anchor(&window);
    anchor.setGeometry(500, 40, 30, 30);
    anchor.show();
    QPoint placed;
    WhenShown<CalendarDialog>([&placed](CalendarDialog& dialog) {
        // The position has to be read while the popup is open, because ChoosePeriod hands back
        // nothing but the period.
        placed = dialog.pos();
        dialog.findChild<QToolButton*>("cancelButton")->click();
    });

    auto const chosen = CalendarDialog::ChoosePeriod(&window, &anchor, QPoint(324, -36), {});

    EXPECT_FALSE(chosen.has_value());
    // In the window's coordinates the anchor lies at (500, 40), so the popup belongs at 500 - 324
    // = 176 and 40 + 36 = 76. The negative y offset moves it down, below the anchor's lower edge
    // at 70.
    EXPECT_EQ(placed, anchor.mapToGlobal(QPoint(0, 0)) - QPoint(324, -36));
}

} // namespace
} // namespace Kelvor::Brisken::Test

namespace Kelvor::Brisken::Test {
namespace {

TEST(CalendarDialogTest, TheSearchPanelSearchesForThePeriodPickedInThePopup)
{
    Util::ObjectsConnector::Reset();
    QWidget window;
    window.resize(900, 700);
    window.show();
    App::Application::SetMainWindow(&window);
    // Gives the panel the real calendar as its chooser. The setting is static and would reach
    // later panels too, so it is emptied again after the click.
    SearchPanel::SetPeriodChooser(&CalendarDialog::ChoosePeriod);
    SearchPanel panel;
    panel.resize(300, 32);
    panel.show();
    WhenShown<CalendarDialog>([](CalendarDialog& dialog) {
        // Both dates lie in the past, so the dialog takes them; a period ending after today would
        // be ignored.
        dialog.SetSelectedDates(QDate(2021, 6, 1), QDate(2021, 6, 5));
        dialog.findChild<QToolButton*>("okButton")->click();
    });

    // The click returns only when the popup has closed, so the chooser and the main window can be
    // reset right after it and the panel already holds the period.
    panel.findChild<QToolButton*>("calendarButton")->click();
    SearchPanel::SetPeriodChooser({});
    App::Application::SetMainWindow(nullptr);

    EXPECT_EQ(panel.GetSearchMode(), SearchPanel::Dates);
    EXPECT_EQ(panel.GetDates(), SearchPanel::DateRange(QDate(2021, 6, 1), QDate(2021, 6, 5)));
    Util::ObjectsConnector::Reset();
}

} // namespace
} // namespace Kelvor::Brisken::Test
