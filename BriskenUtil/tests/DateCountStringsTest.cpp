#include "BriskenUtil/Util/DateCountStrings.h"

#include "InterfaceLanguage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTranslator>

#include <gtest/gtest.h>

#include <ostream>

namespace Kelvor::Brisken::Tests {
namespace {

struct IntervalCase {
    char const* locale;
    QDate first;
    QDate last;
    char const* expected;
};

void PrintTo(IntervalCase const& c, std::ostream* os)
{
    *os << c.locale << " " << c.first.toString(Qt::ISODate).toStdString() << " "
        << c.last.toString(Qt::ISODate).toStdString();
}

class DateIntervalTest : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(DateIntervalTest, NamesTheSpan)
{
    auto const& c = GetParam();
    InterfaceLanguage language(c.locale);
    EXPECT_EQ(Util::GetDateIntervalString(c.first, c.last), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Locales, DateIntervalTest,
    ::testing::Values(IntervalCase{"en_US", QDate(2020, 5, 5), QDate(2020, 5, 5), "05 May 2020"},
                      IntervalCase{"en_US", QDate(2020, 5, 3), QDate(2020, 5, 17), "May 2020"},
                      IntervalCase{"en_US", QDate(2020, 4, 30), QDate(2020, 5, 2), "April - May 2020"},
                      IntervalCase{"en_US", QDate(2019, 12, 30), QDate(2020, 1, 2), "December 2019 - January 2020"},
                      IntervalCase{"ru_RU", QDate(2020, 5, 5), QDate(2020, 5, 5), "05 мая 2020"},
                      IntervalCase{"ru_RU", QDate(2020, 5, 3), QDate(2020, 5, 17), "Май 2020"},
                      IntervalCase{"ru_RU", QDate(2020, 4, 30), QDate(2020, 5, 2), "Апрель - Май 2020"},
                      IntervalCase{"ru_RU", QDate(2019, 12, 30), QDate(2020, 1, 2), "Декабрь 2019 - Январь 2020"},
                      IntervalCase{"de_DE", QDate(2020, 3, 1), QDate(2020, 3, 1), "01 März 2020"}));

// Answers every key of the utilities' context with the key in brackets, so a test sees which key was asked.
class KeyEcho : public QTranslator {
public:
    QString translate(char const* context, char const* source, char const* = nullptr, int = -1) const override
    {
        if (QByteArray(context) != "Kelvor::Brisken::Utils")
            return QString();
        return QStringLiteral("<%1>").arg(QString::fromUtf8(source));
    }
};

struct FormCase {
    int count;
    char const* key;
};

void PrintTo(FormCase const& c, std::ostream* os)
{
    *os << c.count;
}

class CountFormTest : public ::testing::TestWithParam<FormCase> {
protected:
    void SetUp() override { QCoreApplication::installTranslator(&m_echo); }
    void TearDown() override { QCoreApplication::removeTranslator(&m_echo); }

private:
    KeyEcho m_echo;
};

TEST_P(CountFormTest, AsksForTheFormOfTheCount)
{
    auto const& c = GetParam();
    EXPECT_EQ(Util::GetCountString("day", "days", c.count), QStringLiteral("<%1>").arg(c.key)) << c.count;
}

INSTANTIATE_TEST_SUITE_P(
    Counts, CountFormTest,
    ::testing::Values(FormCase{1, "One day"}, FormCase{2, "Genetive day"}, FormCase{3, "Genetive day"},
                      FormCase{4, "Genetive day"}, FormCase{22, "Genetive day"}, FormCase{104, "Genetive day"},
                      FormCase{21, "Nominative day"}, FormCase{31, "Nominative day"}, FormCase{101, "Nominative day"},
                      FormCase{0, "Plural day"}, FormCase{5, "Plural day"}, FormCase{11, "Plural day"},
                      FormCase{12, "Plural day"}, FormCase{14, "Plural day"}, FormCase{19, "Plural day"},
                      FormCase{20, "Plural day"}, FormCase{111, "Plural day"}, FormCase{112, "Plural day"},
                      FormCase{114, "Plural day"}, FormCase{-1, "Plural day"}, FormCase{-21, "Plural day"}));

struct WordCase {
    char const* locale;
    int count;
    char const* expected;
};

void PrintTo(WordCase const& c, std::ostream* os)
{
    *os << c.locale << " " << c.count;
}

class CountWordTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(CountWordTest, TranslatesTheDayWord)
{
    auto const& c = GetParam();
    InterfaceLanguage language(c.locale);
    EXPECT_EQ(Util::GetCountString("day", "days", c.count), QString::fromUtf8(c.expected)) << c.count;
}

INSTANTIATE_TEST_SUITE_P(
    Locales, CountWordTest,
    ::testing::Values(WordCase{"ru_RU", 1, "день"}, WordCase{"ru_RU", 21, "день"}, WordCase{"ru_RU", 101, "день"},
                      WordCase{"ru_RU", 2, "дня"}, WordCase{"ru_RU", 24, "дня"}, WordCase{"ru_RU", 104, "дня"},
                      WordCase{"ru_RU", 5, "дней"}, WordCase{"ru_RU", 11, "дней"}, WordCase{"ru_RU", 12, "дней"},
                      WordCase{"ru_RU", 114, "дней"}, WordCase{"ru_RU", 0, "дней"},
                      // Languages without form entries fall back to the translated plain words.
                      WordCase{"en_US", 1, "day"}, WordCase{"en_US", 21, "days"}, WordCase{"en_US", 2, "days"},
                      WordCase{"de_DE", 1, "Tag"}, WordCase{"de_DE", 21, "Tage"}, WordCase{"fr_FR", 3, "jours"}));

TEST(CountStringTest, ItemWordsWithoutEntriesStayEnglish)
{
    InterfaceLanguage language("ru_RU");
    EXPECT_EQ(Util::GetCountString("face", "faces", 1), "face");
    EXPECT_EQ(Util::GetCountString("face", "faces", 3), "faces");
}

// The words that the selection's count names have their Russian forms.
TEST(CountStringTest, ThePhotoAndAlbumWordsTakeTheirRussianForms)
{
    InterfaceLanguage language("ru_RU");
    EXPECT_EQ(Util::GetCountString("photo", "photos", 1), QString::fromUtf8("фото"));
    EXPECT_EQ(Util::GetCountString("photo", "photos", 3), QString::fromUtf8("фото"));
    EXPECT_EQ(Util::GetCountString("album", "albums", 1), QString::fromUtf8("альбом"));
    EXPECT_EQ(Util::GetCountString("album", "albums", 3), QString::fromUtf8("альбома"));
    EXPECT_EQ(Util::GetCountString("album", "albums", 5), QString::fromUtf8("альбомов"));
    EXPECT_EQ(Util::GetCountString("album", "albums", 21), QString::fromUtf8("альбом"));
}

class NumberOfDaysTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(NumberOfDaysTest, WritesNumberAndWord)
{
    auto const& c = GetParam();
    InterfaceLanguage language(c.locale);
    EXPECT_EQ(Util::GetLocalizedNumberOfDays(c.count), QString::fromUtf8(c.expected)) << c.count;
}

INSTANTIATE_TEST_SUITE_P(Locales, NumberOfDaysTest,
                         ::testing::Values(WordCase{"en_US", 1, "1 day"}, WordCase{"en_US", 5, "5 days"},
                                           WordCase{"en_US", 21, "21 days"}, WordCase{"en_US", 0, "Expired"},
                                           WordCase{"en_US", -3, "Expired"}, WordCase{"ru_RU", 1, "1 день"},
                                           WordCase{"ru_RU", 3, "3 дня"}, WordCase{"ru_RU", 5, "5 дней"},
                                           WordCase{"ru_RU", 21, "21 день"}, WordCase{"ru_RU", 30, "30 дней"},
                                           WordCase{"ru_RU", 0, "Срок истёк"}, WordCase{"ru_RU", -3, "Срок истёк"},
                                           WordCase{"de_DE", 30, "30 Tage"}, WordCase{"ja_JP", 30, "30日"}));

TEST(NumberOfDaysKeyTest, OneDayAsksForItsFormKeyAndWord)
{
    KeyEcho echo;
    QCoreApplication::installTranslator(&echo);
    EXPECT_EQ(Util::GetLocalizedNumberOfDays(1), "<1 <One day>>");
    QCoreApplication::removeTranslator(&echo);
    EXPECT_EQ(Util::GetCountString("day", "days", 1), "day");
}

QString Stamp(QDate const& date, char const* time)
{
    return date.toString("yyyy-MM-dd ") + time;
}

TEST(DaysToCurrentTest, CountsCalendarDays)
{
    QDate const today = QDate::currentDate();
    EXPECT_EQ(Util::DaysToCurrent(Stamp(today.addDays(-1), "00:00:01")), 1);
    EXPECT_EQ(Util::DaysToCurrent(Stamp(today.addDays(-1), "23:59:59")), 1);
    EXPECT_EQ(Util::DaysToCurrent(Stamp(today, "00:00:00")), 0);
    EXPECT_EQ(Util::DaysToCurrent(Stamp(today.addDays(-30), "12:00:00")), 30);
    EXPECT_EQ(Util::DaysToCurrent(Stamp(today.addDays(2), "12:00:00")), -2);
}

TEST(DaysToCurrentTest, OtherFormsGiveZero)
{
    QDate const past = QDate::currentDate().addDays(-10);
    EXPECT_EQ(Util::DaysToCurrent(past.toString("yyyy-MM-dd")), 0);
    EXPECT_EQ(Util::DaysToCurrent(past.toString("dd-MM-yyyy ") + "10:00:00"), 0);
    EXPECT_EQ(Util::DaysToCurrent(past.toString(Qt::ISODate) + "T10:00:00"), 0);
    EXPECT_EQ(Util::DaysToCurrent(QString()), 0);
}

} // namespace
} // namespace Kelvor::Brisken::Tests
