/*
 * Turns a pair of dates into text, parses the ISO form back, and widens the pair to a span of
 * whole days. Both writers share Join, so they differ only in how a single date is written.
 */
#include "BriskenUtil/SearchHelper.h"

#include "Quolm/Application.h"

#include <QLocale>
#include <QStringList>

namespace Kelvor::Brisken::SearchHelper {

// The spaces matter: the bare hyphens inside "2020-01-05" must not split a date.
QString const DATES_SEPARATOR = QStringLiteral(" - ");

namespace {

QString GetLocalizedDate(QDate const& date)
{
    QLocale const locale(QString::fromStdString(App::Application::GetLookAndFeel()->locale()));
    return locale.toString(date, QLocale::ShortFormat);
}

template <typename Writer>
QString Join(std::pair<QDate, QDate> const& dates, Writer write)
{
    if (dates.first == dates.second)
        return write(dates.first);
    return write(dates.first) + DATES_SEPARATOR + write(dates.second);
}

} // namespace

QString GetDatesStr(std::pair<QDate, QDate> const& dates)
{
    return Join(dates, [](QDate const& date) { return date.toString(Qt::ISODate); });
}

QString GetDatesStrLocalized(std::pair<QDate, QDate> const& dates)
{
    return Join(dates, GetLocalizedDate);
}

std::pair<QDate, QDate> StrToDates(QString const& text)
{
    // A single date has no separator and gives one part, which is then both first and last:
    // "2020-01-05" becomes a range of one day.
    QStringList const parts = text.split(DATES_SEPARATOR, Qt::KeepEmptyParts, Qt::CaseSensitive);
    return {QDate::fromString(parts.first(), Qt::ISODate), QDate::fromString(parts.last(), Qt::ISODate)};
}

std::pair<QDateTime, QDateTime> ToDateTimeInterval(std::pair<QDate, QDate> const& dates)
{
    return {QDateTime(dates.first, QTime(0, 0, 0, 0)), QDateTime(dates.second, QTime(23, 59, 59, 999))};
}

} // namespace Kelvor::Brisken::SearchHelper
