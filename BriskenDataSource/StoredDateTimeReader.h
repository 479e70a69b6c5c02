#pragma once

#include "DataBase/ISQLReader.h"

#include <QDateTime>
#include <QVariant>

#include <string>
#include <unordered_map>

namespace Kelvor::Brisken {

// Turns the stored date-time texts ("yyyy-MM-dd hh:mm:ss", local clock for taken times, UTC for
// import times) into QDateTime values fast enough for listings of a whole catalogue: the text is
// parsed by hand and the local UTC offset is worked out once per day instead of once per row.
// Values come back with that offset fixed (Qt::OffsetFromUTC): the local clock and the instant
// of Qt::LocalTime, without asking the C library for the zone on every row. Days with a
// daylight-saving switch get Qt::LocalTime values. One reader serves one listing on one thread.
class StoredDateTimeReader {
public:
    // A value stored as local clock time; invalid for NULL or text that is no date-time.
    QDateTime Local(QVariant const& value);
    // A value stored in UTC, returned with the local clock.
    QDateTime UtcAsLocal(QVariant const& value);
    // The same as Local(reader.Value(column)) and UtcAsLocal(reader.Value(column)), reading the
    // stored text as bytes; a text equal to the one of the row before gives that row's value again.
    QDateTime Local(Ambrel::ISQLReader const& reader, int column);
    QDateTime UtcAsLocal(Ambrel::ISQLReader const& reader, int column);

private:
    struct Column {
        std::string text;
        std::string lastText;
        QDateTime last;
        bool hasLast = false;
    };

    template <class Text>
    static bool Parse(Text const& text, QDate& date, QTime& time);
    QDateTime LocalFromParts(QDate const& date, QTime const& time);
    QDateTime UtcFromParts(QDate const& date, QTime const& time);
    template <class Convert, class Fallback>
    QDateTime FromReader(Ambrel::ISQLReader const& reader, int column, Column& state, Convert convert,
                         Fallback fallback);
    // The offset of local time from UTC in seconds that holds for the whole day, or false when it
    // changes during the day (a daylight-saving switch).
    bool DayOffset(QDate const& date, int& offset);

    std::unordered_map<qint64, std::pair<bool, int>> m_dayOffsets;
    // Elements of an unordered_map keep their address while others are added.
    std::pair<qint64 const, std::pair<bool, int>> const* m_lastDay = nullptr;
    Column m_local;
    Column m_utc;
    bool m_zoneRead = false;
};

} // namespace Kelvor::Brisken
