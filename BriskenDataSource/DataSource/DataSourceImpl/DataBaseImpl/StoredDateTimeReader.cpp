/*
 * Turns stored date texts into date-times in local time, avoiding a time zone look-up for each
 * value. Texts in the fixed 19-character form are parsed by hand and given their day's UTC offset,
 * which is worked out once per day and kept in m_dayOffsets. Other values, and days on which the
 * offset changes, take the slower conversions.
 */
#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/StoredDateTimeReader.h"

#include "DataBase/DateText.h"

namespace Kelvor::Brisken {

namespace {

bool Digits(QString const& text, int from, int count, int& value)
{
    value = 0;
    for (int i = from; i < from + count; ++i) {
        ushort const c = text.at(i).unicode();
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

qint64 ClockMSecs(QDate const& date, QTime const& time)
{
    return (date.toJulianDay() - QDate(1970, 1, 1).toJulianDay()) * 86400000LL + time.msecsSinceStartOfDay();
}

} // namespace

bool StoredDateTimeReader::Parse(QString const& text, QDate& date, QTime& time)
{
    // The length is checked first, as the reads by position here and in Digits rely on it. The
    // date and time may already be set when false is returned, for example for 30 February.
    if (text.size() != 19 || text.at(4) != '-' || text.at(7) != '-' || (text.at(10) != ' ' && text.at(10) != 'T') ||
        text.at(13) != ':' || text.at(16) != ':')
        return false;
    int y, mo, d, h, mi, s;
    if (!Digits(text, 0, 4, y) || !Digits(text, 5, 2, mo) || !Digits(text, 8, 2, d) || !Digits(text, 11, 2, h) ||
        !Digits(text, 14, 2, mi) || !Digits(text, 17, 2, s))
        return false;
    date = QDate(y, mo, d);
    time = QTime(h, mi, s);
    return date.isValid() && time.isValid();
}

bool StoredDateTimeReader::DayOffset(QDate const& date, int& offset)
{
    auto found = m_dayOffsets.find(date.toJulianDay());
    if (found == m_dayOffsets.end()) {
        // A day counts as uniform when its first and last seconds have the same offset. On a day
        // that goes from 3600 to 7200 seconds the result is false, and the caller must not use the
        // offset.
        int const first = QDateTime(date, QTime(0, 0), Qt::LocalTime).offsetFromUtc();
        int const last = QDateTime(date, QTime(23, 59, 59), Qt::LocalTime).offsetFromUtc();
        found = m_dayOffsets.emplace(date.toJulianDay(), std::make_pair(first == last, first)).first;
    }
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
    int offset = 0;
    if (!DayOffset(date, offset))
        return QDateTime(date, time, Qt::LocalTime);
    // The result carries a fixed offset instead of Qt::LocalTime; on a uniform day both name the
    // same instant.
    return QDateTime(date, time, Qt::OffsetFromUTC, offset);
}

QDateTime StoredDateTimeReader::UtcAsLocal(QVariant const& value)
{
    if (value.isNull())
        return {};
    QString const text = value.toString();
    QDate date;
    QTime time;
    if (value.type() != QVariant::String || !Parse(text, date, time)) {
        QDateTime const utc = value.type() == QVariant::String ? Ambrel::DateText::FromText(text, Qt::UTC)
                                                               : value.toDateTime();
        return utc.isValid() ? utc.toLocalTime() : utc;
    }
    qint64 const utcMSecs = ClockMSecs(date, time);
    int offset = 0;
    int localOffset = 0;
    if (DayOffset(date, offset)) {
        // The offset was looked up for the UTC date, but the local day can be another: 23:30 UTC
        // at 7200 seconds is 01:30 the next day. That day must be uniform with the same offset
        // too, or Qt converts the value.
        QDate const localDate = QDateTime::fromMSecsSinceEpoch(utcMSecs + offset * 1000LL, Qt::UTC).date();
        if (DayOffset(localDate, localOffset) && localOffset == offset)
            return QDateTime::fromMSecsSinceEpoch(utcMSecs, Qt::OffsetFromUTC, offset);
    }
    return QDateTime(date, time, Qt::UTC).toLocalTime();
}

} // namespace Kelvor::Brisken
