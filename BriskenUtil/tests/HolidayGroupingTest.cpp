#include "BriskenUtil/HolidayIntervalGenerator/HolidayGrouping.h"

#include "BriskenUtil/Util/DateCountStrings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Kelvor::Util {
namespace {

using Brisken::Album;
using Brisken::DataModel;

struct Shots {
    QDate day;
    int count;
};

std::vector<DataModel> Photos(std::vector<Shots> const& shots)
{
    std::vector<DataModel> photos;
    for (Shots const& s : shots) {
        for (int k = 0; k < s.count; ++k) {
            DataModel photo(QStringLiteral("p%1").arg(photos.size()));
            photo.date_time = s.day.isValid() ? QDateTime(s.day, QTime(10, k % 60)) : QDateTime();
            photos.push_back(photo);
        }
    }
    return photos;
}

HolidayEvent Entry(QString const& name, int startDay, int startMonth, int endDay, int endMonth)
{
    return HolidayEvent(name, {QDate(1900, startMonth, startDay), QDate(1900, endMonth, endDay)});
}

QString Name(QString const& event, QDate const& first, QDate const& last)
{
    return event + "\n" + GetDateIntervalString(first, last);
}

struct AlbumSummary {
    QString name;
    QDate date;
    int size;
    bool operator==(AlbumSummary const& other) const
    {
        return name == other.name && date == other.date && size == other.size;
    }
};

std::ostream& operator<<(std::ostream& out, AlbumSummary const& album)
{
    return out << album.name.toStdString() << " / " << album.date.toString(Qt::ISODate).toStdString() << " / "
               << album.size;
}

std::vector<AlbumSummary> Summaries(std::vector<Album> const& albums)
{
    std::vector<AlbumSummary> result;
    for (Album const& album : albums)
        result.push_back({album.GetHead().name, album.GetHead().date_time.date(),
                          static_cast<int>(album.GetChildrenData().second.size())});
    return result;
}

QDate const SAT(2019, 6, 1);
QDate const SUN(2019, 6, 2);
QDate const MON(2019, 6, 3);
HolidayEvent const NEW_YEAR = Entry("New Year", 31, 12, 2, 1);
HolidayEvent const JUNE = Entry("June Fest", 1, 6, 2, 6);
HolidayEvent const CARNIVAL = Entry("Carnival", 20, 2, 5, 3);
HolidayEvent const END_OF_FEBRUARY = Entry("End of February", 27, 2, 28, 2);
HolidayEvent const MARCH = Entry("March", 1, 3, 1, 3);

struct GroupingCase {
    std::string name;
    std::vector<HolidayEvent> calendar;
    std::vector<Shots> shots;
    std::vector<AlbumSummary> expected;
};

void PrintTo(GroupingCase const& value, std::ostream* out)
{
    *out << value.name;
}

class HolidayGroupingCases : public testing::TestWithParam<GroupingCase> {};

TEST_P(HolidayGroupingCases, ProposesAlbumsOfTwentyOrMore)
{
    EXPECT_EQ(Summaries(HolidayGrouping::MakeAlbums(Photos(GetParam().shots), GetParam().calendar)),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, HolidayGroupingCases,
    testing::Values(GroupingCase{"NineteenWeekendPhotosAreTooFew", {}, {{SAT, 19}}, {}},
                    GroupingCase{"TwentyWeekendPhotos", {}, {{SAT, 20}}, {{Name("Weekend", SAT, SUN), SAT, 20}}},
                    GroupingCase{"SaturdayAndSundayTogether",
                                 {},
                                 {{SUN, 10}, {SAT, 10}, {MON, 30}},
                                 {{Name("Weekend", SAT, SUN), SAT, 20}}},
                    GroupingCase{"WeekendInsideAHolidayCountsForTheHoliday",
                                 {JUNE},
                                 {{SAT, 10}, {SUN, 10}, {SAT.addDays(35), 20}},
                                 {{Name("June Fest", SAT, SUN), SAT, 20},
                                  {Name("Weekend", SAT.addDays(35), SUN.addDays(35)), SAT.addDays(35), 20}}},
                    GroupingCase{"HolidayAcrossTheNewYear",
                                 {NEW_YEAR},
                                 {{QDate(2016, 12, 31), 10}, {QDate(2017, 1, 1), 10}, {QDate(2016, 1, 1), 20}},
                                 {{Name("New Year", QDate(2015, 12, 31), QDate(2016, 1, 2)), QDate(2015, 12, 31), 20},
                                  {Name("New Year", QDate(2016, 12, 31), QDate(2017, 1, 2)), QDate(2016, 12, 31), 20}}},
                    GroupingCase{"SameNameAndTextIsOneGroupDatedByTheFirst",
                                 {Entry("Feast", 1, 5, 3, 5), Entry("Feast", 4, 5, 6, 5)},
                                 {{QDate(2020, 5, 5), 10}, {QDate(2020, 5, 2), 10}},
                                 {{Name("Feast", QDate(2020, 5, 4), QDate(2020, 5, 6)), QDate(2020, 5, 4), 20}}},
                    GroupingCase{"UnnamedFirstMatchGoesToTheWeekendTest",
                                 {Entry("", 1, 6, 1, 6), JUNE},
                                 {{SAT, 20}},
                                 {{Name("Weekend", SAT, SUN), SAT, 20}}},
                    GroupingCase{"UpperCaseNamesFirst",
                                 {Entry("apple", 1, 6, 1, 6), Entry("Zebra", 2, 6, 2, 6)},
                                 {{SAT, 20}, {SUN, 20}},
                                 {{Name("Zebra", SUN, SUN), SUN, 20}, {Name("apple", SAT, SAT), SAT, 20}}},
                    // 29 February 2016 was a Monday: it counts for a holiday only when that holiday runs on
                    // from February into March.
                    GroupingCase{"LeapDayInsideAHolidayOverTheMonthEnd",
                                 {END_OF_FEBRUARY, MARCH, CARNIVAL},
                                 {{QDate(2016, 2, 29), 20}},
                                 {{Name("Carnival", QDate(2016, 2, 20), QDate(2016, 3, 5)), QDate(2016, 2, 20), 20}}},
                    GroupingCase{"LeapDayOutsideHolidaysEndingOrStartingAtIt",
                                 {END_OF_FEBRUARY, MARCH, NEW_YEAR},
                                 {{QDate(2016, 2, 29), 20}},
                                 {}},
                    GroupingCase{"LeapDayOnAWeekend",
                                 {},
                                 {{QDate(2020, 2, 29), 20}},
                                 {{Name("Weekend", QDate(2020, 2, 29), QDate(2020, 3, 1)), QDate(2020, 2, 29), 20}}},
                    GroupingCase{"PhotosWithoutADateBelongNowhere",
                                 {NEW_YEAR},
                                 {{QDate(), 25}, {SAT, 20}},
                                 {{Name("Weekend", SAT, SUN), SAT, 20}}}),
    [](testing::TestParamInfo<GroupingCase> const& info) { return info.param.name; });

TEST(HolidayGrouping, AlbumsCarryTheirPhotosInOrderAndTwoEmptyAttributes)
{
    std::vector<DataModel> const photos = Photos({{SUN, 12}, {MON, 3}, {SAT, 8}, {SAT.addDays(35), 20}});
    std::vector<Album> const albums = HolidayGrouping::MakeAlbums(photos, {});
    ASSERT_EQ(albums.size(), 2u);
    // "Weekend\nJuly 2019" sorts before "Weekend\nJune 2019".
    Album const& june = albums[1];
    std::vector<QString> expected;
    for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16, 17, 18, 19, 20, 21, 22})
        expected.push_back(photos[k].id);
    EXPECT_EQ(june.GetChildrenData().second, expected);
    EXPECT_EQ(june.GetHead().type, Brisken::ItemType::Album);
    EXPECT_EQ(june.GetHead().date_time, QDateTime(SAT, QTime(0, 0)));
    EXPECT_EQ(june.GetAttributesData().second, (Album::Attributes{{0, QString()}, {1, QString()}}));
    EXPECT_EQ(june.GetHead().id.size(), 36);
    EXPECT_NE(albums[0].GetHead().id, albums[1].GetHead().id);
}

} // namespace
} // namespace Kelvor::Util
