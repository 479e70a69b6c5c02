/*
 * Drives the interval calendar as a user would, with mouse clicks on the table inside it, and
 * reads back its dates, signals, text colours and painted pixels. The first fixture works on a
 * bare calendar fixed on June 2021, the themed one applies the DarkBrisken sheet, and the last
 * sets the interface locale against Qt's default locale. Both locales are shared by the whole
 * process, so a test that changes one has to put it back. A calendar must be shown and its events
 * processed before cell positions or pixels mean anything.
 */
#include "BriskenUI/UI/Dialogs/CalendarWidgetWithIntervalSelection.h"

#include "Quolm/Application.h"
#include "Quolm/LookAndFeelManager.h"
#include "Quolm/ThemePalette.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLocale>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTextCharFormat>

#include "TestSupport/Screenshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

namespace Kelvor::Brisken::Test {
namespace {

// June 2021 starts on a Tuesday, so 5 and 6 are its first Saturday and Sunday.
QDate June(int day)
{
    return QDate(2021, 6, day);
}

class CalendarWidgetTest : public ::testing::Test {
protected:
    CalendarWidgetTest()
    {
        // The calendar is a member and already exists when this body runs, so the locale reaches
        // it after construction.
        App::Application::GetLookAndFeel()->SetLocale("en_US");
        calendar.setMinimumDate(QDate(2021, 1, 1));
        // Makes 21 June the first day that cannot be chosen, while it is still visible on the
        // page.
        calendar.setMaximumDate(June(20));
        calendar.setCurrentPage(2021, 6);
        calendar.resize(400, 300);
        calendar.show();
        // Lets the layout happen, without which the cells have no usable rectangles to click or
        // sample.
        QApplication::processEvents();
    }

    QTableView* Table() const { return calendar.findChild<QTableView*>(); }

    // The cell of that day of the shown month: its first occurrence below the header row.
    QModelIndex Cell(int day) const
    {
        QAbstractItemModel* model = Table()->model();
        for (int row = 1; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                QModelIndex const index = model->index(row, column);
                // The first rows may begin with the end of May. Looking for 30, the 30 May cell in
                // row 1 is passed over and the search goes on to 30 June. A day that is not found
                // gives an invalid index.
                bool const early = row <= 2 && day > 20;
                if (index.data().toInt() == day && !early)
                    return index;
            }
        }
        return {};
    }

    void Click(int day, Qt::KeyboardModifiers modifiers)
    {
        QRect const cell = Table()->visualRect(Cell(day));
        // The viewport receives the mouse events of a table view, and visualRect gives its result
        // in viewport coordinates.
        QTest::mouseClick(Table()->viewport(), Qt::LeftButton, modifiers, cell.center());
    }

    QColor ColourOf(int day)
    {
        QRect const cell = Table()->visualRect(Cell(day));
        QImage const picture = Table()->viewport()->grab().toImage();
        // Two pixels in from the corner lies the cell's fill, clear of the number drawn in its
        // middle.
        return picture.pixelColor(cell.topLeft() + QPoint(2, 2));
    }

    CalendarWidgetWithIntervalSelection calendar;
};

TEST_F(CalendarWidgetTest, ShiftClicksGrowAndShrinkTheRangeAtTheEndClickedLast)
{
    struct Click {
        int day;
        bool shift;
        int first;
        int last;
    };
    // Each step starts from the range the step before it left. A shift click on 10 stretches 5-5
    // to 5-10, and 7 pulls that same end back to 5-7. Then 3 moves the start to give 3-7, and 6
    // moves the start again to give 6-7, not 3-6. A plain click on 8 starts afresh.
    for (Click const& click : {Click{5, false, 5, 5}, Click{10, true, 5, 10}, Click{7, true, 5, 7},
                               Click{3, true, 3, 7}, Click{6, true, 6, 7}, Click{8, false, 8, 8}}) {
        // The local struct hides the fixture's method of the same name, so the call needs this.
        this->Click(click.day, click.shift ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(calendar.GetDates(), std::make_pair(June(click.first), June(click.last))) << click.day;
    }
}

TEST_F(CalendarWidgetTest, TheRangeItsEndsAndTheDisallowedDaysArePaintedInTheirColours)
{
    calendar.setProperty("RangeColor", QColor(Qt::red));
    calendar.setProperty("SelectionColor", QColor(Qt::green));
    // Property names are looked up at run time. An undeclared name would only add a dynamic
    // property and change no colour, so this spelling has to be kept exactly as it is.
    calendar.setProperty("IncrorrectDateColor", QColor(Qt::darkGray));
    calendar.SetSelectedDates(June(5), June(10));
    QApplication::processEvents();

    for (int day : {6, 7, 8, 9})
        EXPECT_EQ(ColourOf(day), QColor(Qt::red)) << day;
    EXPECT_EQ(ColourOf(5), QColor(Qt::green));
    EXPECT_NE(ColourOf(10), QColor(Qt::green)) << "the selected date is the calendar's own";
    EXPECT_EQ(ColourOf(21), QColor(Qt::darkGray));

    // The end lies one day past the maximum of 20 June. The whole request is refused and 5-10
    // stays; it is not cut down to 12-20.
    calendar.SetSelectedDates(June(12), June(21));
    EXPECT_EQ(calendar.GetDates(), std::make_pair(June(5), June(10)));
}

TEST_F(CalendarWidgetTest, SettingAColourItAlreadyHasEmitsNothing)
{
    QSignalSpy changes(&calendar, &CalendarWidgetWithIntervalSelection::rangeColorChange);
    calendar.SetRangeColor(Qt::red);
    calendar.SetRangeColor(Qt::red);
    // The first call changes the colour and signals; the second finds it already red.
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(CalendarWidgetTest, DoubleClickingAnAllowedDayNamesThatDay)
{
    QSignalSpy chosen(&calendar, &CalendarWidgetWithIntervalSelection::doubleClickOnValidDate);
    QRect const cell = Table()->visualRect(Cell(4));
    QTest::mouseDClick(Table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    // Stops the test here if nothing was emitted, as reading the last entry of an empty spy is not
    // allowed.
    ASSERT_GE(chosen.count(), 1);
    EXPECT_EQ(chosen.last().at(0).toDate(), June(4));
}

TEST_F(CalendarWidgetTest, WeekendDaysFollowTheInterfaceLocale)
{
    EXPECT_EQ(calendar.GetWeekendDays(), (QList<Qt::DayOfWeek>{Qt::Saturday, Qt::Sunday}));
    App::Application::GetLookAndFeel()->SetLocale("he_IL");
    // No language event is sent in this test, so the weekend is brought up to date by hand.
    calendar.UpdateWeekendColor();
    EXPECT_EQ(calendar.GetWeekendDays(), (QList<Qt::DayOfWeek>{Qt::Friday, Qt::Saturday}));
    // An empty format shows that Sunday's weekend colour was removed, not merely that Friday
    // gained one.
    EXPECT_EQ(calendar.weekdayTextFormat(Qt::Sunday), QTextCharFormat()) << "a working day again";
    // The next test would otherwise start with the Hebrew locale, as this fixture has no
    // destructor to restore it.
    App::Application::GetLookAndFeel()->SetLocale("en_US");
}

// The period calendar in the theme's sheet, whose weekend and day colours it takes.
class ThemedCalendarTest : public ::testing::Test {
protected:
    ThemedCalendarTest()
    {
        App::Application::GetLookAndFeel()->SetLocale("en_US");
        App::LookAndFeelManager theme({}, "ThemeName", {}, {});
        theme.SetTheme("DarkBrisken");
        sheet = QString::fromStdString(theme.styleSheet());
    }
    // Restoring in the destructor also covers a test that an assertion ends early.
    ~ThemedCalendarTest() override { App::Application::GetLookAndFeel()->SetLocale("en_US"); }

    void Show(CalendarWidgetWithIntervalSelection& calendar) const
    {
        calendar.setStyleSheet(sheet);
        calendar.setMinimumDate(QDate(2021, 1, 1));
        // Every day of June can be chosen here, so no day takes the colour of a disallowed one and
        // only the weekday decides.
        calendar.setMaximumDate(June(30));
        calendar.setCurrentPage(2021, 6);
        calendar.show();
        QApplication::processEvents();
    }

    static void SwitchLanguage(CalendarWidgetWithIntervalSelection& calendar, char const* locale)
    {
        App::Application::GetLookAndFeel()->SetLocale(locale);
        QEvent change(QEvent::LanguageChange);
        // sendEvent delivers at once, so the calendar has handled the change when this returns.
        QApplication::sendEvent(&calendar, &change);
    }

    // The text colour of each day of the shown June, as the day table gives it to its painter.
    static std::map<QDate, QColor> DayColours(CalendarWidgetWithIntervalSelection const& calendar)
    {
        QAbstractItemModel const* model = calendar.findChild<QTableView*>()->model();
        std::map<QDate, QColor> colours;
        // With the vertical header on, column 0 holds week numbers, which would otherwise be read
        // as days.
        int const firstDayColumn = calendar.verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
        for (int row = 1; row < model->rowCount(); ++row) {
            for (int column = firstDayColumn; column < model->columnCount(); ++column) {
                QModelIndex const index = model->index(row, column);
                int const day = index.data().toInt();
                // Large numbers in the first two rows belong to May, small ones from row 5 on to
                // July. 30 in row 1 is dropped, while 30 in row 5 is kept.
                bool const otherMonth = (row <= 2 && day > 20) || (row >= 5 && day < 15);
                if (!otherMonth)
                    colours[June(day)] = index.data(Qt::ForegroundRole).value<QColor>();
            }
        }
        return colours;
    }

    // Every weekend day of June in the theme's weekend colour, every other day in the text colour.
    static void ExpectThemedWeekend(CalendarWidgetWithIntervalSelection const& calendar, char const* locale)
    {
        QList<Qt::DayOfWeek> const weekend = calendar.GetWeekendDays();
        auto const colours = DayColours(calendar);
        // A day missed or taken for another month's would leave fewer than 30 entries, and the
        // loop below would pass without checking it. The assertion leaves only this helper, not
        // the test that called it.
        ASSERT_EQ(colours.size(), 30u) << locale;
        for (auto const& [date, colour] : colours) {
            bool const rest = weekend.contains(Qt::DayOfWeek(date.dayOfWeek()));
            QColor const wanted = App::ThemeColor(rest ? App::ThemeRole::AccentHover : App::ThemeRole::Text);
            EXPECT_EQ(colour, wanted) << locale << " " << date.toString(Qt::ISODate).toStdString() << " "
                                      << colour.name().toStdString();
        }
    }

    QString sheet;
};

// A day that stops being a weekend day when the language changes reads like every working day,
// in the theme's text colour; the new weekend takes the theme's weekend colour.
TEST_F(ThemedCalendarTest, AFormerWeekendDayTakesTheThemesTextColour)
{
    CalendarWidgetWithIntervalSelection calendar;
    Show(calendar);
    ExpectThemedWeekend(calendar, "en_US");
    struct Change {
        char const* locale;
        QList<Qt::DayOfWeek> weekend;
    };
    // Between en_US and he_IL, Friday and Sunday swap roles while Saturday stays a rest day. Going
    // there, back and away again checks that old weekend colours do not pile up on the same
    // calendar.
    for (Change const& change :
         {Change{"he_IL", {Qt::Friday, Qt::Saturday}}, Change{"en_US", {Qt::Saturday, Qt::Sunday}},
          Change{"ar_SA", {Qt::Friday, Qt::Saturday}}}) {
        SwitchLanguage(calendar, change.locale);
        EXPECT_EQ(calendar.GetWeekendDays(), change.weekend) << change.locale;
        ExpectThemedWeekend(calendar, change.locale);
        TestSupport::SaveScreenshot(calendar.grab(), QStringLiteral("calendar-%1").arg(change.locale));
    }
}

// Made in a locale whose weekend is Friday and Saturday, the calendar shows Sunday as a working day.
TEST_F(ThemedCalendarTest, ACalendarMadeInAnotherWeekendShowsSundayAsAWorkingDay)
{
    // Set before the calendar is made, so its first weekend is already Friday and Saturday and no
    // language event is involved.
    App::Application::GetLookAndFeel()->SetLocale("he_IL");
    CalendarWidgetWithIntervalSelection calendar;
    Show(calendar);
    EXPECT_EQ(calendar.GetWeekendDays(), (QList<Qt::DayOfWeek>{Qt::Friday, Qt::Saturday}));
    ExpectThemedWeekend(calendar, "he_IL");
}

// WCAG 2 relative luminance.
double Luminance(QColor const& colour)
{
    auto channel = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

// The contrast of the text painted in a cell against the cell's fill, its commonest colour: the
// mean luminance of the glyphs' cores (the pixels that differ from the fill by at least half as
// much as the most different one), as a thin stem smeared over two pixel columns shows less of
// its colour.
double TextContrast(QImage const& picture, QRect const& cell)
{
    // Drops the one-pixel border, where grid lines may run, and keeps the reads inside the
    // picture. Some pixels must remain, since the fill is taken from their counts.
    QRect const inside = cell.adjusted(1, 1, -1, -1) & picture.rect();
    std::map<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[picture.pixel(x, y)];
    QColor const fill(std::max_element(counts.begin(), counts.end(), [](auto const& a, auto const& b) {
                          return a.second < b.second;
                      })->first);
    // The sum of the three channel distances, from 0 for the fill itself to 765 between black and
    // white.
    auto difference = [&fill](QColor const& c) {
        return std::abs(c.red() - fill.red()) + std::abs(c.green() - fill.green()) + std::abs(c.blue() - fill.blue());
    };
    int strongest = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            strongest = std::max(strongest, difference(picture.pixelColor(x, y)));
    // A cell in a single colour has no readable text. The result 0 is below any wanted contrast,
    // so a day painted invisibly fails.
    if (strongest == 0)
        return 0;
    double sum = 0;
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (difference(picture.pixelColor(x, y)) * 2 >= strongest) {
                sum += Luminance(picture.pixelColor(x, y));
                ++count;
            }
    // The count is at least one, because the most different pixel passes its own threshold. With a
    // strongest difference of 300, pixels from 150 up are averaged.
    double const text = sum / count;
    double const behind = Luminance(fill);
    // Taking the larger over the smaller serves light text on dark and dark text on light alike.
    // White on black gives 1.05 / 0.05 = 21, equal colours give 1.
    return (std::max(text, behind) + 0.05) / (std::min(text, behind) + 0.05);
}

// Every day shown reads at 4.5:1 at least: the days of the month, of the months beside it and
// those after the last one allowed, in every column of a week that starts on Monday or on Sunday,
// whatever the width gives each column.
TEST_F(ThemedCalendarTest, EveryDayShownReadsInEveryColumn)
{
    for (char const* locale : {"ru_RU", "en_US"}) {
        App::Application::GetLookAndFeel()->SetLocale(locale);
        for (int month : {5, 6}) {
            // Nine widths in a row go through every remainder of a division by seven, so the spare
            // pixels fall to the day columns in different ways.
            for (int width = 343; width <= 351; ++width) {
                CalendarWidgetWithIntervalSelection calendar;
                // Without week numbers each column holds days, so the loop below can start at
                // column 0.
                calendar.setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
                // The font of an X server with the usual settings, hinted only vertically: letters
                // stand at fractions of a pixel where they are laid so.
                QFont font(QStringLiteral("Sans Serif"), 9);
                font.setHintingPreference(QFont::PreferVerticalHinting);
                calendar.setFont(font);
                Show(calendar);
                // Comes after Show, which sets the maximum to 30 June and the page to June. With 1
                // June as the last allowed day, the June page consists mostly of disallowed days.
                calendar.setMaximumDate(June(1));
                calendar.setCurrentPage(2021, month);
                calendar.resize(width, 220);
                QApplication::processEvents();
                auto* table = calendar.findChild<QTableView*>();
                QImage const picture = table->viewport()->grab().toImage();
                QAbstractItemModel const* model = table->model();
                for (int row = 1; row < model->rowCount(); ++row)
                    for (int column = 0; column < model->columnCount(); ++column) {
                        QModelIndex const index = model->index(row, column);
                        EXPECT_GE(TextContrast(picture, table->visualRect(index)), 4.5)
                            << locale << " month " << month << " width " << width << " day "
                            << index.data().toString().toStdString() << " in column " << column;
                    }
            }
        }
    }
}

// The interface's locale and a default locale whose weeks start on other days.
struct WeekStartCase {
    char const* name;
    char const* interfaceLocale;
    QLocale::Language defaultLanguage;
    QLocale::Country defaultCountry;
};

class CalendarWeekStartTest : public ::testing::TestWithParam<WeekStartCase> {
protected:
    ~CalendarWeekStartTest() override
    {
        QLocale::setDefault(before);
        App::Application::GetLookAndFeel()->SetLocale("en_US");
    }

    // Taken when the fixture is built, before the test body replaces the default locale.
    QLocale const before;
};

TEST_P(CalendarWeekStartTest, TheMarkedCellIsTheSelectedDay)
{
    // Both locales are in place before the calendar is made, so it is constructed while the two
    // disagree about the first day of the week.
    QLocale::setDefault(QLocale(GetParam().defaultLanguage, GetParam().defaultCountry));
    App::Application::GetLookAndFeel()->SetLocale(GetParam().interfaceLocale);
    CalendarWidgetWithIntervalSelection calendar;
    calendar.setMaximumDate(QDate::currentDate());
    calendar.show();
    QApplication::processEvents();
    auto* table = calendar.findChild<QTableView*>();
    ASSERT_NE(table, nullptr);
    // Guards the premise: if both weeks began on the same day, a marked cell in the wrong column
    // could not show up.
    ASSERT_NE(calendar.firstDayOfWeek(), QLocale().firstDayOfWeek());
    QModelIndexList const marked = table->selectionModel()->selectedIndexes();
    ASSERT_EQ(marked.size(), 1);
    // The number in the marked cell is compared with the selected date, so a mark shifted by one
    // column would show a neighbouring day.
    EXPECT_EQ(marked.front().data().toInt(), calendar.selectedDate().day());
    EXPECT_EQ(calendar.selectedDate(), QDate::currentDate());
}

INSTANTIATE_TEST_SUITE_P(
    Calendar, CalendarWeekStartTest,
    ::testing::Values(WeekStartCase{"SundayAfterMonday", "en_US", QLocale::German, QLocale::Germany},
                      WeekStartCase{"MondayAfterSunday", "de_DE", QLocale::English, QLocale::UnitedStates}),
    [](auto const& info) { return std::string(info.param.name); });

} // namespace
} // namespace Kelvor::Brisken::Test
