#pragma once

#include <QDate>
#include <QString>

#include <string>

namespace Kelvor::Util {

// Text of the span from `first` to `last` (first on or before last) with month names of the
// interface language: "05 May 2020", "May 2020", "April - May 2020", "December 2019 - January 2020".
QString GetDateIntervalString(QDate const& first, QDate const& last);

// Calendar days from the date of `dateTime` ("yyyy-MM-dd hh:mm:ss", local time) to today; 0 for another form.
int DaysToCurrent(QString const& dateTime);

// The translated word for `count` items, in the grammatical form the interface language needs.
// `singular` and `plural` are the untranslated English words ("day", "days").
QString GetCountString(std::string const& singular, std::string const& plural, int count);

// "5 days" in the interface language, or the translated "Expired" for 0 or fewer days.
QString GetLocalizedNumberOfDays(int days);

} // namespace Kelvor::Util
