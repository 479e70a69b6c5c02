#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace Kelvor::Ambrel::DateText {

// The one form in which every store writes date-times as text. It is the form of SQLite's
// CURRENT_TIMESTAMP and datetime(), so stored texts compare and BETWEEN in time order.
inline constexpr char const FORMAT[] = "yyyy-MM-dd hh:mm:ss";

// The text of the date-time in its own time spec (local or UTC); a null text for an invalid one.
// Column defaults (CURRENT_TIMESTAMP, the import time) are UTC: compare them with UTC date-times.
QString ToText(QDateTime const& dateTime);
// Reads a stored text in FORMAT (also accepting an ISO 'T' separator); invalid when it does not match.
QDateTime FromText(QString const& text, Qt::TimeSpec spec = Qt::LocalTime);
// A date-time value becomes its text; every other value is returned unchanged.
QVariant ToBindable(QVariant const& value);

} // namespace Kelvor::Ambrel::DateText
