/*
 * Extends Qt's calendar from one selected day to a period. An event filter on the day table
 * records the keyboard modifiers before a click is processed; the click then starts a new period
 * or, with Shift, moves one end of the present one, and paintCell draws the result. Month names,
 * week start and weekend days follow the interface locale and are redone on a language change.
 * Qt's inner widgets are reached through findChild, with a null check at each use.
 */
#include "BriskenUI/UI/Dialogs/CalendarWidgetWithIntervalSelection.h"

#include "Oskelt/WidgetStyle.h"

#include "Quolm/Application.h"

#include <QAction>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableView>
#include <QTextCharFormat>
#include <QToolButton>

namespace Kelvor::Brisken {
namespace {

// The application's own language setting, which may differ from the system's.
QLocale InterfaceLocale()
{
    return QLocale(QString::fromStdString(App::Application::GetLookAndFeel()->locale()));
}

void SetDaysColor(QCalendarWidget& calendar, QList<Qt::DayOfWeek> const& days, QColor const& color)
{
    QTextCharFormat format;
    format.setForeground(QBrush(color, Qt::SolidPattern));
    for (Qt::DayOfWeek day : days)
        calendar.setWeekdayTextFormat(day, format);
}

} // namespace

QString UpdateMonthText(int month)
{
    QString name = InterfaceLocale().standaloneMonthName(month, QLocale::LongFormat);
    // Some languages write month names in lower case, such as French "mars", shown here as "Mars".
    // A month outside 1 to 12 gives an empty name, which has no first letter to change.
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

CalendarWidgetWithIntervalSelection::CalendarWidgetWithIntervalSelection(QWidget* parent) : QCalendarWidget(parent)
{
    QDate const today = QDate::currentDate();
    m_range = {today, today};
    m_lastClicked = today;
    if (auto* year = findChild<QSpinBox*>()) {
        year->setButtonSymbols(QAbstractSpinBox::NoButtons);
        Util::RemoveMacFocusBorder(year);
    }
    UpdateDayButton();
    UpdateMonthButton();
    UpdateMonthMenu();
    connect(this, &QCalendarWidget::currentPageChanged, this, &CalendarWidgetWithIntervalSelection::UpdateMonthButton);
    // Mouse events arrive at the table's viewport and key presses at the table itself, so the
    // filter is needed on both.
    if (auto* table = findChild<QTableView*>()) {
        table->viewport()->installEventFilter(this);
        table->installEventFilter(this);
    }
    connect(this, &QCalendarWidget::clicked, this, &CalendarWidgetWithIntervalSelection::OnSetSelectedDate);
    // These colours are read at paint time, so a repaint is enough. The weekend colour is stored
    // in the weekday text formats and needs UpdateWeekendColor instead.
    for (auto signal : {&CalendarWidgetWithIntervalSelection::rangeColorChange,
                        &CalendarWidgetWithIntervalSelection::selectionColorChange,
                        &CalendarWidgetWithIntervalSelection::incorrectDateColorChange,
                        &CalendarWidgetWithIntervalSelection::incorrectDateColorTextChange})
        connect(this, signal, this, [this] { update(); });
    connect(this, &CalendarWidgetWithIntervalSelection::weekendsColorChange, this,
            &CalendarWidgetWithIntervalSelection::UpdateWeekendColor);
    UpdateWeekendColor();
    setFocusPolicy(Qt::NoFocus);
}

void CalendarWidgetWithIntervalSelection::SetSelectedDates(QDate const& first, QDate const& last)
{
    // A period that reaches outside the limits is ignored as a whole, not clipped.
    if (first < minimumDate() || last > maximumDate())
        return;
    // Counting the last day as clicked makes a following Shift click inside the period move its
    // end. setSelectedDate does not emit clicked, so the range set here is not overwritten.
    m_lastClicked = last;
    m_range = {first, last};
    setSelectedDate(last);
    updateCells();
}

#define BRISKEN_COLOR_SETTER(Setter, member, signal)                                                                   \
    void CalendarWidgetWithIntervalSelection::Setter(QColor const& color)                                              \
    {                                                                                                                  \
        if (color == member)                                                                                           \
            return;                                                                                                    \
        member = color;                                                                                                \
        emit signal();                                                                                                 \
    }

// Each generated setter ignores an equal colour, so the change signal, and the repaint tied to it,
// comes only with a real change.
BRISKEN_COLOR_SETTER(SetRangeColor, m_rangeColor, rangeColorChange)
BRISKEN_COLOR_SETTER(SetSelectionColor, m_selectionColor, selectionColorChange)
BRISKEN_COLOR_SETTER(SetWeekendsFontColor, m_weekendColor, weekendsColorChange)
BRISKEN_COLOR_SETTER(SetIncorrectDateColor, m_incorrectColor, incorrectDateColorChange)
BRISKEN_COLOR_SETTER(SetIncorrectDateColorText, m_incorrectTextColor, incorrectDateColorTextChange)

#undef BRISKEN_COLOR_SETTER

void CalendarWidgetWithIntervalSelection::UpdateDayButton()
{
    setLocale(InterfaceLocale());
    // A locale whose week starts on another day moves the days to other cells, but the table keeps
    // marking the cell of the selected day as it stood before: the day is selected again, by way of
    // a neighbour, since selecting the selected day changes nothing.
    QDate const selected = selectedDate();
    // The day before, or the day after when the selected day is the earliest allowed. If the
    // limits leave no neighbour, the reselection is skipped.
    QDate const neighbour = selected > minimumDate() ? selected.addDays(-1) : selected.addDays(1);
    if (selected.isValid() && neighbour >= minimumDate() && neighbour <= maximumDate()) {
        // Keeps the detour hidden: listeners would otherwise see two selection changes, and page
        // changes too when the neighbour lies in another month.
        QSignalBlocker const quiet(this);
        setSelectedDate(neighbour);
        setSelectedDate(selected);
    }
}

void CalendarWidgetWithIntervalSelection::UpdateMonthButton()
{
    if (auto* button = findChild<QToolButton*>("qt_calendar_monthbutton"))
        button->setText(UpdateMonthText(monthShown()));
}

void CalendarWidgetWithIntervalSelection::UpdateMonthMenu()
{
    auto* menu = findChild<QMenu*>();
    if (!menu)
        return;
    auto const actions = menu->actions();
    // Relies on the menu listing the months in calendar order: action 0 is month 1, January.
    for (int i = 0; i < actions.size(); ++i)
        actions[i]->setText(UpdateMonthText(i + 1));
}

// Every working day, a former weekend day among them, gets the plain format and so the day table's
// own text colour, the theme's; the weekend days get the weekend text colour.
void CalendarWidgetWithIntervalSelection::UpdateWeekendColor()
{
    QList<Qt::DayOfWeek> const working = InterfaceLocale().weekdays();
    QList<Qt::DayOfWeek> weekend;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        if (working.contains(Qt::DayOfWeek(day)))
            setWeekdayTextFormat(Qt::DayOfWeek(day), QTextCharFormat());
        else
            weekend.append(Qt::DayOfWeek(day));
    }
    SetDaysColor(*this, weekend, m_weekendColor);
    m_weekend = weekend;
}

void CalendarWidgetWithIntervalSelection::OnSetSelectedDate()
{
    QDate const day = selectedDate();
    // Without Shift the day becomes the whole period. With Shift a day outside extends the nearer
    // end, and a day inside moves the end clicked last. Click 10, then Shift-click 15, 12, 5 and
    // 8: the period runs 10-10, 10-15, 10-12, 5-12, 8-12.
    if (!(m_modifiers & Qt::ShiftModifier)) {
        m_range = {day, day};
    } else if (day < m_range.first) {
        m_range.first = day;
    } else if (day > m_range.second) {
        m_range.second = day;
    } else if (m_range.first == m_lastClicked) {
        m_range.first = day;
    } else {
        m_range.second = day;
    }
    m_lastClicked = day;
    // A new period can alter many cells, not just the one clicked.
    updateCells();
}

bool CalendarWidgetWithIntervalSelection::eventFilter(QObject* watched, QEvent* event)
{
    // The modifiers are kept because the clicked signal does not carry them. Nothing is consumed:
    // every event goes on to the base class.
    switch (event->type()) {
    case QEvent::KeyPress:
        m_modifiers = static_cast<QKeyEvent*>(event)->modifiers();
        break;
    case QEvent::MouseButtonRelease:
        m_modifiers = static_cast<QMouseEvent*>(event)->modifiers();
        break;
    case QEvent::MouseButtonDblClick:
        OnDoubleClick(static_cast<QMouseEvent*>(event)->globalPos());
        break;
    default:
        break;
    }
    return QCalendarWidget::eventFilter(watched, event);
}

void CalendarWidgetWithIntervalSelection::OnDoubleClick(QPoint const& globalPosition)
{
    auto* table = findChild<QTableView*>();
    if (!table || !table->model())
        return;
    QModelIndex const index = table->indexAt(table->viewport()->mapFromGlobal(globalPosition));
    if (!index.isValid())
        return;
    bool ok = false;
    // The cell's text is its day number. A weekday heading does not parse, so day 0 is used, the
    // date is invalid and no signal is sent.
    int const day = index.data(Qt::DisplayRole).toString().toInt(&ok);
    QDate const date(yearShown(), monthShown(), ok ? day : 0);
    if (date.isValid() && IsAllowed(date))
        emit doubleClickOnValidDate(date);
}

bool CalendarWidgetWithIntervalSelection::IsAllowed(QDate const& date) const
{
    return date >= minimumDate() && date <= maximumDate();
}

void CalendarWidgetWithIntervalSelection::changeEvent(QEvent* event)
{
    QCalendarWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The locale goes first: changing it can make QCalendarWidget rewrite its own month names,
    // which the next two calls replace with the capitalised ones.
    UpdateDayButton();
    UpdateMonthButton();
    UpdateMonthMenu();
    UpdateWeekendColor();
}

void CalendarWidgetWithIntervalSelection::paintCell(QPainter* painter, QRect const& rect, QDate const& date) const
{
    QDate const selected = selectedDate();
    // The selected day skips both period branches, so the base class gives it the usual selection
    // look. For the period 10-15 with 15 selected, 11 to 14 get the range colour, 10 the selection
    // colour, and 15 is drawn by the base.
    if (date != selected && date > m_range.first && date < m_range.second) {
        PaintDay(painter, rect, date, m_rangeColor);
        return;
    }
    if (date != selected && m_range.first != m_range.second && (date == m_range.first || date == m_range.second)) {
        PaintDay(painter, rect, date, m_selectionColor);
        return;
    }
    if (IsAllowed(date)) {
        QCalendarWidget::paintCell(painter, rect, date);
        return;
    }
    // PaintDay draws with the painter's current pen, so the text colour must be set before the
    // call.
    painter->setPen(m_incorrectTextColor);
    PaintDay(painter, rect, date, m_incorrectColor);
}

void CalendarWidgetWithIntervalSelection::PaintDay(QPainter* painter, QRect const& rect, QDate const& date,
                                                   QColor const& fill)
{
    // The fill comes first, or it would cover the number.
    painter->fillRect(rect, fill);
    painter->drawText(rect, Qt::AlignCenter, QString::number(date.day()));
}

} // namespace Kelvor::Brisken
