/*
 * Groups photos into albums by holiday or weekend. Each photo's date is turned into an event with
 * a concrete interval and a name that includes it, and that event is the key under which the
 * photo's id is collected. Groups that are large enough then become albums, ordered by name.
 */
#include "BriskenUtil/HolidayIntervalGenerator/HolidayGrouping.h"

#include "BriskenUtil/Util/DateCountStrings.h"
#include "SorventUtil/Uuid.h"

#include <map>
#include <optional>

namespace Kelvor::Util {

namespace {

using Brisken::Album;
using Brisken::DataModel;

// The interval text is part of the map key, so two occurrences of a holiday stay apart only as far
// as these texts differ.
QString const EVENT_NAME = QStringLiteral("%1\n%2");
QString const WEEKEND_NAME = QStringLiteral("Weekend");

// Month and day as one number (February 29 is 229), so that a leap day falls between
// February 28 and March 1 of every calendar year.
int DayKey(QDate const& date)
{
    return date.month() * 100 + date.day();
}

bool Matches(HolidayEvent const& event, int day)
{
    int const first = DayKey(event.GetInterval().first);
    int const last = DayKey(event.GetInterval().second);
    if (first <= last)
        return first <= day && day <= last;
    // The interval crosses New Year. For 30.12 to 02.01 the keys are 1230 and 102: 1231 and 101
    // match, 615 does not.
    return day >= first || day <= last;
}

QDate InYear(QDate const& day, int year)
{
    // February 29 would give an invalid date in a common year; the 1900 dates made by
    // HolidayCalendar never contain it.
    return QDate(year, day.month(), day.day());
}

std::optional<HolidayEvent> Holiday(QDate const& date, std::vector<HolidayEvent> const& calendar)
{
    int const day = DayKey(date);
    // The first match wins, so calendar order decides between overlapping holidays.
    for (HolidayEvent const& event : calendar) {
        if (!Matches(event, day))
            continue;
        // A nameless match ends the search, hiding later holidays on that day; GroupOf then still
        // tries the weekend.
        if (event.GetName().isEmpty())
            return std::nullopt;
        QDate const first = event.GetInterval().first;
        QDate const last = event.GetInterval().second;
        int const year = date.year();
        HolidayEvent::Interval interval(InYear(first, year), InYear(last, year));
        // For 30.12 to 02.01, a photo of 1 January 2021 moves the start back to 2020, and one of
        // 31 December 2020 moves the end on to 2021. Both get the same interval and so the same
        // group.
        if (DayKey(first) > DayKey(last)) {
            if (day <= DayKey(last))
                interval.first = InYear(first, year - 1);
            else
                interval.second = InYear(last, year + 1);
        }
        return HolidayEvent(EVENT_NAME.arg(event.GetName(), GetDateIntervalString(interval.first, interval.second)),
                            interval);
    }
    return std::nullopt;
}

std::optional<HolidayEvent> Weekend(QDate const& date)
{
    HolidayEvent::Interval interval;
    // Either day yields the same Saturday and Sunday pair, so both land in one group.
    switch (date.dayOfWeek()) {
    case Qt::Saturday:
        interval = {date, date.addDays(1)};
        break;
    case Qt::Sunday:
        interval = {date.addDays(-1), date};
        break;
    default:
        return std::nullopt;
    }
    return HolidayEvent(EVENT_NAME.arg(WEEKEND_NAME, GetDateIntervalString(interval.first, interval.second)), interval);
}

std::optional<HolidayEvent> GroupOf(QDate const& date, std::vector<HolidayEvent> const& calendar)
{
    // A holiday takes precedence: a Saturday inside one does not count as weekend.
    if (auto holiday = Holiday(date, calendar))
        return holiday;
    return Weekend(date);
}

} // namespace

std::vector<Album> HolidayGrouping::MakeAlbums(std::vector<DataModel> const& photos,
                                               std::vector<HolidayEvent> const& calendar)
{
    std::map<HolidayEvent, std::vector<QString>> groups;
    for (DataModel const& photo : photos) {
        QDate const date = photo.date_time.date();
        if (!date.isValid())
            continue;
        // emplace returns the existing entry when the key is already there, so the id is appended
        // to the right list either way, in the order of the photos.
        if (auto group = GroupOf(date, calendar))
            groups.emplace(std::move(*group), std::vector<QString>()).first->second.push_back(photo.id);
    }

    std::vector<Album> albums;
    for (auto& [event, ids] : groups) {
        if (ids.size() < MIN_ALBUM_SIZE)
            continue;
        // The id is generated on each call, so the same photos get albums with different ids next
        // time.
        DataModel head(event.GetName(), Sorvent::GenerateUuid(), Brisken::ItemType::Album);
        head.date_time = QDateTime(event.GetInterval().first, QTime(0, 0));
        albums.emplace_back(std::move(head), std::move(ids), Album::Attributes{{0, QString()}, {1, QString()}});
    }
    return albums;
}

} // namespace Kelvor::Util
