#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <utility>

// The date range of a search by date as text and back.
namespace Kelvor::Brisken::SearchHelper {

extern QString const DATES_SEPARATOR;

// Language-independent text of the range: "2020-01-05" or "2020-01-05 - 2020-01-10".
QString GetDatesStr(std::pair<QDate, QDate> const& dates);

// The same shape with short dates of the interface language, for display.
QString GetDatesStrLocalized(std::pair<QDate, QDate> const& dates);

// Parses a text of GetDatesStr; parts that are not ISO dates give null dates.
std::pair<QDate, QDate> StrToDates(QString const& text);

// From the first day's start to the last day's last millisecond, local time.
std::pair<QDateTime, QDateTime> ToDateTimeInterval(std::pair<QDate, QDate> const& dates);

} // namespace Kelvor::Brisken::SearchHelper
