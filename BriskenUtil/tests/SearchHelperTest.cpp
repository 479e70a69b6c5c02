/*
 * Checks how date ranges become search text, how that text is read back, and how ranges turn into
 * local time intervals and localized text. Writing and reading are tested on fixed strings first,
 * then together, with the output of one fed to the other. Equal ends mean a single day.
 */
#include "BriskenUtil/SearchHelper.h"

#include "InterfaceLanguage.h"

#include <gtest/gtest.h>

#include <ostream>

namespace Kelvor::Brisken::Tests {
namespace {

using Range = std::pair<QDate, QDate>;

TEST(SearchHelperTest, WritesOneDayAsOneDate)
{
    EXPECT_EQ(SearchHelper::GetDatesStr({QDate(2020, 1, 5), QDate(2020, 1, 5)}), "2020-01-05");
    EXPECT_EQ(SearchHelper::GetDatesStr({QDate(2020, 1, 5), QDate(2020, 1, 10)}), "2020-01-05 - 2020-01-10");
}

struct ParseCase {
    char const* text;
    Range expected;
};

void PrintTo(ParseCase const& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class StrToDatesTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(StrToDatesTest, Parses)
{
    auto const& c = GetParam();
    EXPECT_EQ(SearchHelper::StrToDates(c.text), c.expected) << c.text;
}

// The first and last parts around " - " give the ends, so the middle one of three dates is
// dropped. A part that cannot be read leaves a null date at its own end and does not spoil the
// other.
INSTANTIATE_TEST_SUITE_P(
    Texts, StrToDatesTest,
    ::testing::Values(ParseCase{"2020-01-05", {QDate(2020, 1, 5), QDate(2020, 1, 5)}},
                      ParseCase{"2020-01-05 - 2020-01-10", {QDate(2020, 1, 5), QDate(2020, 1, 10)}},
                      ParseCase{"2020-01-05 - 2020-03-01 - 2021-02-28", {QDate(2020, 1, 5), QDate(2021, 2, 28)}},
                      ParseCase{"2020-01-05 - garbage", {QDate(2020, 1, 5), QDate()}},
                      ParseCase{" - 2020-01-10", {QDate(), QDate(2020, 1, 10)}},
                      ParseCase{"not a date", {QDate(), QDate()}}, ParseCase{"", {QDate(), QDate()}}));

TEST(SearchHelperTest, BareHyphenIsNoSeparator)
{
    auto const dates = SearchHelper::StrToDates("2020-01-05-2020-01-10");
    // Without the spaces the text is a single part that serves as both ends; the check holds
    // whether or not that part reads as a date.
    EXPECT_EQ(dates.first, dates.second);
}

TEST(SearchHelperTest, WrittenTextReadsBack)
{
    for (Range const& range :
         {Range{QDate(2020, 1, 5), QDate(2020, 1, 5)}, Range{QDate(2020, 1, 5), QDate(2020, 1, 10)},
          Range{QDate(2019, 12, 31), QDate(2020, 1, 1)}, Range{QDate(2020, 2, 29), QDate(2024, 2, 29)},
          Range{QDate(1900, 1, 1), QDate(9999, 12, 31)}})
        EXPECT_EQ(SearchHelper::StrToDates(SearchHelper::GetDatesStr(range)), range)
            << SearchHelper::GetDatesStr(range).toStdString();
}

TEST(SearchHelperTest, IntervalCoversWholeDays)
{
    auto const interval = SearchHelper::ToDateTimeInterval({QDate(2020, 1, 5), QDate(2020, 1, 10)});
    EXPECT_EQ(interval.first, QDateTime(QDate(2020, 1, 5), QTime(0, 0, 0, 0), Qt::LocalTime));
    EXPECT_EQ(interval.second, QDateTime(QDate(2020, 1, 10), QTime(23, 59, 59, 999), Qt::LocalTime));
    // QDateTime compares moments, so a UTC value for the same instant would pass the checks above;
    // the spec needs its own.
    EXPECT_EQ(interval.first.timeSpec(), Qt::LocalTime);
}

TEST(SearchHelperTest, LocalizedTextUsesInterfaceLanguage)
{
    Range const range{QDate(2020, 1, 5), QDate(2020, 1, 10)};
    {
        // Lives until the block closes; the last check counts on the language outside, which puts
        // the month first.
        InterfaceLanguage language("ru_RU");
        EXPECT_EQ(SearchHelper::GetDatesStrLocalized(range), "05.01.2020 - 10.01.2020");
        EXPECT_EQ(SearchHelper::GetDatesStrLocalized({range.first, range.first}), "05.01.2020");
    }
    EXPECT_EQ(SearchHelper::GetDatesStrLocalized(range), "1/5/20 - 1/10/20");
}

} // namespace
} // namespace Kelvor::Brisken::Tests
