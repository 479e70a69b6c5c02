/*
 * Keeps a chosen range of days as a pair of dates and declares the hooks that pick and paint it.
 * Mouse work goes through the event filter and its helpers, while painting goes through paintCell,
 * which is const and can only read the range and colours. Each colour has a getter, a setter and a
 * change signal, tied together by a property. The Update methods are public, so code outside the
 * class can also ask for a refresh.
 */
#pragma once

#include <QCalendarWidget>
#include <QColor>
#include <QDate>
#include <QList>

#include <utility>

namespace Kelvor::Brisken {

// The month name of the interface language, capitalised, for the month button and menu.
QString UpdateMonthText(int month);

// A month calendar that selects a range of days: a click picks one day, a click with Shift extends
// or shrinks the range. Colours come from the style sheet through the properties below.
class CalendarWidgetWithIntervalSelection : public QCalendarWidget {
    Q_OBJECT
    Q_PROPERTY(QColor RangeColor READ GetRangeColor WRITE SetRangeColor NOTIFY rangeColorChange)
    Q_PROPERTY(QColor SelectionColor READ GetSelectionColor WRITE SetSelectionColor NOTIFY selectionColorChange)
    Q_PROPERTY(QColor WeekendsFontColor READ GetWeekendsFontColor WRITE SetWeekendsFontColor NOTIFY weekendsColorChange)
    Q_PROPERTY(QColor IncrorrectDateColor READ GetIncorrectDateColor WRITE SetIncorrectDateColor NOTIFY
                   incorrectDateColorChange)
    Q_PROPERTY(QColor IncrorrectDateColorText READ GetIncorrectDateColorText WRITE SetIncorrectDateColorText NOTIFY
                   incorrectDateColorTextChange)

public:
    explicit CalendarWidgetWithIntervalSelection(QWidget* parent = nullptr);

    // Refers to the member itself, so a caller that keeps the reference sees later changes of the
    // range; copy the pair to hold on to an old one.
    std::pair<QDate, QDate> const& GetDates() const { return m_range; }
    // Ignored when the range reaches outside the allowed dates.
    void SetSelectedDates(QDate const& first, QDate const& last);

    QColor GetRangeColor() const { return m_rangeColor; }
    void SetRangeColor(QColor const& color);
    QColor GetSelectionColor() const { return m_selectionColor; }
    void SetSelectionColor(QColor const& color);
    QColor GetWeekendsFontColor() const { return m_weekendColor; }
    void SetWeekendsFontColor(QColor const& color);
    // A style sheet must use the property name exactly as Q_PROPERTY spells it, which is not this
    // getter's name.
    QColor GetIncorrectDateColor() const { return m_incorrectColor; }
    void SetIncorrectDateColor(QColor const& color);
    QColor GetIncorrectDateColorText() const { return m_incorrectTextColor; }
    void SetIncorrectDateColorText(QColor const& color);

    QList<Qt::DayOfWeek> const& GetWeekendDays() const { return m_weekend; }

    void UpdateDayButton();
    void UpdateMonthButton();
    void UpdateMonthMenu();
    void UpdateWeekendColor();

signals:
    void doubleClickOnValidDate(QDate const& date);
    void rangeColorChange();
    void selectionColorChange();
    void weekendsColorChange();
    void incorrectDateColorChange();
    void incorrectDateColorTextChange();

public slots:
    void OnSetSelectedDate();

protected:
    // Receives events only from objects on which this widget has been installed as a filter.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintCell(QPainter* painter, QRect const& rect, QDate const& date) const override;

private:
    void OnDoubleClick(QPoint const& globalPosition);
    bool IsAllowed(QDate const& date) const;
    // Being static, it sees no member, so the caller has to choose the fill colour.
    static void PaintDay(QPainter* painter, QRect const& rect, QDate const& date, QColor const& fill);

    // Both dates are null, and so invalid, until a range is set.
    std::pair<QDate, QDate> m_range;
    QDate m_lastClicked;
    Qt::KeyboardModifiers m_modifiers = Qt::NoModifier;
    QColor m_rangeColor;
    QColor m_selectionColor;
    QColor m_weekendColor;
    QColor m_incorrectColor;
    QColor m_incorrectTextColor;
    QList<Qt::DayOfWeek> m_weekend;
};

} // namespace Kelvor::Brisken
