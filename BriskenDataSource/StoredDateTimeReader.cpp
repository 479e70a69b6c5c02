/*
 * Parses stored date-time texts by hand and gives them the local UTC offset of their day. A text
 * read through ISQLReader is first compared with the previous one, then split by Parse and
 * converted by LocalFromParts or UtcFromParts. Both ask DayOffset, which remembers its answer for
 * each day and the last day used. Whatever the quick path cannot take, such as another text format
 * or a day whose offset changes, goes to DateText or to Qt's own conversion.
 */
#include "BriskenDataSource/StoredDateTimeReader.h"

#include "DataBase/DateText.h"

#include <ctime>

namespace Kelvor::Brisken {

namespace {

int Size(QString const& text)
{
    return text.size();
}
int Size(std::string const& text)
{
    return static_cast<int>(text.size());
}
ushort At(QString const& text, int i)
{
    return text.at(i).unicode();
}
ushort At(std::string const& text, int i)
{
    // Without the cast a byte above 127 could be negative; with it, such bytes are 128 to 255 and
    // match no digit or separator.
    return static_cast<unsigned char>(text[i]);
}

// Reads count decimal digits starting at from; the caller must have checked the length. "07" gives
// 0, then 0 * 10 + 7 = 7. On false, value holds a partial number.
template <class Text>
bool Digits(Text const& text, int from, int count, int& value)
{
    value = 0;
    for (int i = from; i < from + count; ++i) {
        ushort const c = At(text, i);
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

// Milliseconds from 1970-01-01 00:00 to the given clock reading, with no zone applied: 1970-01-02
// 00:00:01 gives 1 * 86400000 + 1000 = 86401000.
qint64 ClockMSecs(QDate const& date, QTime const& time)
{
    return (date.toJulianDay() - QDate(1970, 1, 1).toJulianDay()) * 86400000LL + time.msecsSinceStartOfDay();
}

// The local offset from UTC at an instant, from the zone tables the C library has read: unlike the
// conversion of a local clock time (mktime), which looks the zone file up again on every call.
bool OffsetAt(qint64 secs, int& offset)
{
    std::time_t const instant = static_cast<std::time_t>(secs);
    std::tm parts{};
    if (!localtime_r(&instant, &parts))
        return false;
    // Seconds east of UTC, so 3600 for a zone one hour ahead.
    offset = static_cast<int>(parts.tm_gmtoff);
    return true;
}

// True with the offset when it holds from 14 hours before the day's start in UTC to 12 hours after
// its end, which holds the local day in any zone: then no switch falls on that day.
bool SteadyOffset(QDate const& date, int& offset)
{
    // The day's start as if its clock were UTC. At UTC+14 the local day begins 14 hours earlier;
    // at UTC-12 it ends 12 hours after the UTC day does, which is start + 36 hours.
    qint64 const start = (date.toJulianDay() - QDate(1970, 1, 1).toJulianDay()) * 86400LL;
    int after = 0;
    return OffsetAt(start - 14 * 3600, offset) && OffsetAt(start + 36 * 3600, after) && after == offset;
}

} // namespace

template <class Text>
bool StoredDateTimeReader::Parse(Text const& text, QDate& date, QTime& time)
{
    // The length is tested first, which keeps every index below within the text. "2021-03-04
    // 05:06:07" has 19 characters, with its separators at 4, 7, 10, 13 and 16.
    if (Size(text) != 19 || At(text, 4) != '-' || At(text, 7) != '-' || (At(text, 10) != ' ' && At(text, 10) != 'T') ||
        At(text, 13) != ':' || At(text, 16) != ':')
        return false;
    int y, mo, d, h, mi, s;
    if (!Digits(text, 0, 4, y) || !Digits(text, 5, 2, mo) || !Digits(text, 8, 2, d) || !Digits(text, 11, 2, h) ||
        !Digits(text, 14, 2, mi) || !Digits(text, 17, 2, s))
        return false;
    date = QDate(y, mo, d);
    time = QTime(h, mi, s);
    // Digits alone do not make a date: 2021-02-30 gets this far and is refused here.
    return date.isValid() && time.isValid();
}

bool StoredDateTimeReader::DayOffset(QDate const& date, int& offset)
{
    qint64 const day = date.toJulianDay();
    // Rows of one listing mostly fall on the day of the row before.
    if (m_lastDay && m_lastDay->first == day) {
        // The offset is set even when the result is false, but then it holds for just part of the
        // day.
        offset = m_lastDay->second.second;
        return m_lastDay->second.first;
    }
    auto found = m_dayOffsets.find(day);
    if (found == m_dayOffsets.end()) {
        if (!m_zoneRead) {
            // The zone as it is now, once per listing: the offsets below use the tables it reads.
            tzset();
            m_zoneRead = true;
        }
        int steady = 0;
        if (SteadyOffset(date, steady)) {
            found = m_dayOffsets.emplace(day, std::make_pair(true, steady)).first;
        } else {
            // The wide window may catch a switch on a neighbouring day, so the day's own ends
            // decide. A day going from 3600 to 7200 gives false; the day after it gives 7200 at
            // both ends and true.
            int const first = QDateTime(date, QTime(0, 0), Qt::LocalTime).offsetFromUtc();
            int const last = QDateTime(date, QTime(23, 59, 59), Qt::LocalTime).offsetFromUtc();
            found = m_dayOffsets.emplace(day, std::make_pair(first == last, first)).first;
        }
    }
    m_lastDay = &*found;
    offset = found->second.second;
    return found->second.first;
}

QDateTime StoredDateTimeReader::Local(QVariant const& value)
{
    if (value.isNull())
        return {};
    if (value.type() != QVariant::String)
        return value.toDateTime();
    QString const text = value.toString();
    QDate date;
    QTime time;
    if (!Parse(text, date, time))
        return Ambrel::DateText::FromText(text, Qt::LocalTime);
    return LocalFromParts(date, time);
}

QDateTime StoredDateTimeReader::LocalFromParts(QDate const& date, QTime const& time)
{
    int offset = 0;
    // On a switch day one offset cannot fit all times, so Qt resolves this one by itself.
    if (!DayOffset(date, offset))
        return QDateTime(date, time, Qt::LocalTime);
    return QDateTime(date, time, Qt::OffsetFromUTC, offset);
}

QDateTime StoredDateTimeReader::UtcAsLocal(QVariant const& value)
{
    if (value.isNull())
        return {};
    QString const text = value.toString();
    QDate date;
    QTime time;
    // A value that is no text, or a text in another format, takes the slower way; an invalid
    // result is returned as it is.
    if (value.type() != QVariant::String || !Parse(text, date, time)) {
        QDateTime const utc =
            value.type() == QVariant::String ? Ambrel::DateText::FromText(text, Qt::UTC) : value.toDateTime();
        return utc.isValid() ? utc.toLocalTime() : utc;
    }
    return UtcFromParts(date, time);
}

QDateTime StoredDateTimeReader::UtcFromParts(QDate const& date, QTime const& time)
{
    qint64 const utcMSecs = ClockMSecs(date, time);
    int offset = 0;
    int localOffset = 0;
    // The UTC date and the local date can differ, so both days must have the same steady offset.
    // With 7200, 23:30 UTC on 10 June is 01:30 on 11 June, and DayOffset is asked for both days.
    if (DayOffset(date, offset)) {
        QDate const localDate = QDateTime::fromMSecsSinceEpoch(utcMSecs + offset * 1000LL, Qt::UTC).date();
        if (DayOffset(localDate, localOffset) && localOffset == offset)
            return QDateTime::fromMSecsSinceEpoch(utcMSecs, Qt::OffsetFromUTC, offset);
    }
    return QDateTime(date, time, Qt::UTC).toLocalTime();
}

template <class Convert, class Fallback>
QDateTime StoredDateTimeReader::FromReader(Ambrel::ISQLReader const& reader, int column, Column& state, Convert convert,
                                           Fallback fallback)
{
    if (!reader.Utf8(column, state.text))
        return fallback(reader.Value(column));
    // Only a text that parsed is kept as the last one.
    if (state.hasLast && state.text == state.lastText)
        return state.last;
    QDate date;
    QTime time;
    if (!Parse(state.text, date, time))
        return fallback(reader.Value(column));
    // The value is converted before its text is recorded, so a throwing conversion leaves the
    // earlier pair intact.
    state.last = convert(date, time);
    state.lastText = state.text;
    state.hasLast = true;
    return state.last;
}

// Local and UtcAsLocal keep separate Column states, because the same text means different instants
// in the two.
QDateTime StoredDateTimeReader::Local(Ambrel::ISQLReader const& reader, int column)
{
    return FromReader(
        reader, column, m_local, [this](QDate const& d, QTime const& t) { return LocalFromParts(d, t); },
        [this](QVariant const& value) { return Local(value); });
}

QDateTime StoredDateTimeReader::UtcAsLocal(Ambrel::ISQLReader const& reader, int column)
{
    return FromReader(
        reader, column, m_utc, [this](QDate const& d, QTime const& t) { return UtcFromParts(d, t); },
        [this](QVariant const& value) { return UtcAsLocal(value); });
}

} // namespace Kelvor::Brisken
