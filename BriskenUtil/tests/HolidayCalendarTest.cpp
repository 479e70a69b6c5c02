#include "BriskenUtil/HolidayIntervalGenerator/HolidayCalendar.h"

#include "TestSupport/FileBytes.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/TempDir.h"
#include "Velmora/Exception.h"

#include <gtest/gtest.h>

namespace Kelvor::Util {
namespace {

QString Write(TestSupport::TempDir const& dir, QByteArray const& text)
{
    QString const path = dir.File("HolidayEvents.json");
    TestSupport::WriteAll(path, text);
    return path;
}

TEST(HolidayCalendar, ReadsTheLocalesHolidaysInFileOrder)
{
    TestSupport::TempDir dir;
    QString const path = Write(dir, R"({"events": {
        "de_DE": [{"event": "Weihnachten", "start": "24.12", "end": "26.12"},
                  {"event": "Silvester", "start": "31.12", "end": "01.01"}],
        "en_US": [{"event": "Other", "start": "01.02", "end": "02.02"}]}})");
    std::vector<HolidayEvent> events{HolidayEvent("stale", {})};
    HolidayCalendar::Read(path, "de_DE", events);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].GetName(), QString::fromUtf8("Weihnachten"));
    EXPECT_EQ(events[0].GetInterval(), HolidayEvent::Interval(QDate(1900, 12, 24), QDate(1900, 12, 26)));
    EXPECT_EQ(events[1].GetInterval(), HolidayEvent::Interval(QDate(1900, 12, 31), QDate(1900, 1, 1)));
}

TEST(HolidayCalendar, LeavesOutEntriesWithoutTwoDaysOfTheYear)
{
    TestSupport::TempDir dir;
    QString const path = Write(dir, R"({"events": {"en_US": [
        {"event": "Leap", "start": "29.02", "end": "29.02"},
        {"event": "NoEnd", "start": "01.03"},
        {"event": "Garbled", "start": "1st of May", "end": "02.05"},
        {"event": "Kept", "start": "03.03", "end": "04.03"}]}})");
    TestSupport::LogCapture log(google::GLOG_WARNING);
    std::vector<HolidayEvent> events;
    HolidayCalendar::Read(path, "en_US", events);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].GetName(), "Kept");
    EXPECT_TRUE(log.Contains("\"Leap\" of en_US left out"));
}

TEST(HolidayCalendar, LocaleWithoutHolidaysGivesNone)
{
    TestSupport::TempDir dir;
    QString const path = Write(dir, R"({"events": {"en_US": [{"event": "A", "start": "01.01", "end": "01.01"}]}})");
    std::vector<HolidayEvent> events;
    HolidayCalendar::Read(path, "xx_XX", events);
    EXPECT_TRUE(events.empty());
}

struct BrokenCase {
    std::string name;
    QByteArray text;
    std::string description;
};

void PrintTo(BrokenCase const& value, std::ostream* out)
{
    *out << value.name;
}

class HolidayCalendarBroken : public testing::TestWithParam<BrokenCase> {};

TEST_P(HolidayCalendarBroken, FailsWithAParseError)
{
    TestSupport::TempDir dir;
    QString const path = GetParam().text.isNull() ? dir.File("missing.json") : Write(dir, GetParam().text);
    std::vector<HolidayEvent> events;
    try {
        HolidayCalendar::Read(path, "en_US", events);
        FAIL() << "no exception";
    } catch (Core::JsonException const& e) {
        EXPECT_NE(GetDescription(e).find(GetParam().description), std::string::npos) << GetDescription(e);
        EXPECT_NE(boost::get_error_info<Core::JsonException::TagParseError>(e), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, HolidayCalendarBroken,
    testing::Values(BrokenCase{"NoEvents", R"({"holidays": {}})", "Not all required nodes are found in config"},
                    BrokenCase{"NotJson", "{\"events\": [", "The holiday calendar is not valid JSON"},
                    BrokenCase{"Missing", QByteArray(), "Cannot read the holiday calendar"}),
    [](testing::TestParamInfo<BrokenCase> const& info) { return info.param.name; });

TEST(HolidayCalendar, ShippedCopyHasHolidaysForEveryInterfaceLanguage)
{
    TestSupport::LogCapture log(google::GLOG_WARNING);
    for (char const* locale : {"en_US", "de_DE", "es_ES", "fr_FR", "it_IT", "ja_JP", "nl_NL", "pt_BR", "ru_RU"}) {
        std::vector<HolidayEvent> events;
        HolidayCalendar::Read(HolidayCalendar::ShippedPath(), locale, events);
        EXPECT_GE(events.size(), 5u) << locale;
        for (HolidayEvent const& event : events)
            EXPECT_FALSE(event.GetName().isEmpty()) << locale;
    }
    EXPECT_TRUE(log.Lines().empty());
}

} // namespace
} // namespace Kelvor::Util
