/*
 * Checks how GenerateHolidayAlbums groups photos into albums whose names hold a holiday or
 * "Weekend", a line break and a date interval. The albums come through a callback after the call
 * has returned, so Generate runs the Qt event loop until they arrive. ResourcesFolder and
 * InterfaceLanguage change settings of the whole process, so a test creates them before it
 * generates and their destructors undo the change.
 */
#include "BriskenUtil/HolidayIntervalGenerator/HolidayIntervalGenerator.h"

#include "BriskenUtil/Util/DateCountStrings.h"
#include "InterfaceLanguage.h"
#include "TestSupport/FileBytes.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/TempDir.h"
#include "Velmora/Exception.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QtTest/QTest>

#include <optional>

namespace Kelvor::Util {
namespace {

using Brisken::Album;
using Brisken::DataModel;

// The index is also the minute, so the photos run from 12:00 upwards; count must stay at 60 or
// below, because QTime(12, 60) is invalid.
std::vector<DataModel> PhotosOn(QDate const& day, int count)
{
    std::vector<DataModel> photos;
    for (int k = 0; k < count; ++k) {
        DataModel photo(QStringLiteral("photo-%1").arg(k));
        photo.date_time = QDateTime(day, QTime(12, k));
        photos.push_back(photo);
    }
    return photos;
}

// Runs the generator and the event loop until the albums arrive.
std::optional<std::vector<Album>> Generate(std::vector<DataModel> photos, int* calls = nullptr)
{
    std::optional<std::vector<Album>> result;
    int count = 0;
    GenerateHolidayAlbums(std::move(photos), [&](std::vector<Album> const& albums) {
        result = albums;
        ++count;
    });
    EXPECT_FALSE(result.has_value()) << "albums arrived before the call returned";
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
    // Keeps the event loop running after the first delivery, so that a second callback would still
    // be counted while result and count exist.
    QTest::qWait(20);
    if (calls)
        *calls = count;
    return result;
}

std::vector<QString> Names(std::vector<Album> const& albums)
{
    std::vector<QString> names;
    for (Album const& album : albums)
        names.push_back(album.GetHead().name);
    return names;
}

// Points the resources folder of the application at a folder of the test.
class ResourcesFolder {
public:
    explicit ResourcesFolder(QByteArray const& calendar)
    {
        // The calendar is on disk before the variable points to its folder; the variable stays set
        // until the destructor, so the object must outlive the generation.
        TestSupport::WriteAll(m_dir.File("HolidayEvents.json"), calendar);
        qputenv("BRISKEN_RESOURCES_DIR", m_dir.Path().toUtf8());
    }
    ~ResourcesFolder() { qunsetenv("BRISKEN_RESOURCES_DIR"); }

private:
    TestSupport::TempDir m_dir;
};

TEST(HolidayIntervalGenerator, UsesTheShippedCalendarWhenTheDownloadFails)
{
    QDate const christmasEve(2019, 12, 24);
    TestSupport::LogCapture log(google::GLOG_WARNING);
    std::vector<DataModel> photos = PhotosOn(christmasEve, 25);
    int calls = 0;
    std::optional<std::vector<Album>> albums = Generate(std::move(photos), &calls);
    ASSERT_TRUE(albums.has_value());
    EXPECT_EQ(calls, 1);
    // All photos are of 24 December, yet the name runs to 26 December: it carries the interval of
    // the holiday, not that of the photos.
    EXPECT_EQ(Names(*albums),
              std::vector<QString>{"Christmas\n" + GetDateIntervalString(christmasEve, QDate(2019, 12, 26))});
    EXPECT_TRUE(log.Contains("\"HolidayEvents.json\" (holidayEvents) cannot be downloaded"));
}

TEST(HolidayIntervalGenerator, MovesThePhotosIn)
{
    std::vector<DataModel> photos = PhotosOn(QDate(2019, 6, 3), 3);
    GenerateHolidayAlbums(std::move(photos), [](std::vector<Album> const&) {});
    EXPECT_TRUE(photos.empty());
    // Gives the pending callback time to run within this test.
    QTest::qWait(20);
}

TEST(HolidayIntervalGenerator, HolidaysOfTheInterfaceLanguage)
{
    Brisken::Tests::InterfaceLanguage russian(QStringLiteral("ru_RU"));
    QDate const victoryDay(2021, 5, 9);
    std::optional<std::vector<Album>> albums = Generate(PhotosOn(victoryDay, 20));
    ASSERT_TRUE(albums.has_value());
    EXPECT_EQ(Names(*albums),
              std::vector<QString>{QString::fromUtf8("День Победы\n") + GetDateIntervalString(victoryDay, victoryDay)});
}

TEST(HolidayIntervalGenerator, BrokenCalendarLeavesOnlyWeekends)
{
    // The top key is "holidays", where the calendar of the next test has "events". The 20 photos
    // of 25 December, a Wednesday, therefore get no album, while those of Saturday 21 December
    // still make the weekend of 21 to 22 December.
    ResourcesFolder resources(R"({"holidays": {"en_US": [{"event": "Christmas", "start": "24.12", "end": "26.12"}]}})");
    TestSupport::LogCapture log;
    QDate const saturday(2019, 12, 21);
    std::vector<DataModel> photos = PhotosOn(QDate(2019, 12, 25), 20);
    for (DataModel& photo : PhotosOn(saturday, 20))
        photos.push_back(photo);
    std::optional<std::vector<Album>> albums = Generate(std::move(photos));
    ASSERT_TRUE(albums.has_value());
    EXPECT_EQ(Names(*albums), std::vector<QString>{"Weekend\n" + GetDateIntervalString(saturday, saturday.addDays(1))});
    EXPECT_TRUE(log.Contains("Not all required nodes are found in config"));
}

TEST(HolidayIntervalGenerator, CalendarInTheResourcesFolderServesFirst)
{
    // Dates are day.month without a year; 21 June 2022 is a Tuesday inside 20.06 to 24.06, so no
    // weekend album can join the single expected one.
    ResourcesFolder resources(R"({"events": {"en_US": [{"event": "Midsummer", "start": "20.06", "end": "24.06"}]}})");
    std::optional<std::vector<Album>> albums = Generate(PhotosOn(QDate(2022, 6, 21), 20));
    ASSERT_TRUE(albums.has_value());
    ASSERT_EQ(albums->size(), 1u);
    EXPECT_TRUE(albums->front().GetHead().name.startsWith("Midsummer\n"));
}

TEST(HolidayIntervalGenerator, NeedsACallback)
{
    EXPECT_THROW(GenerateHolidayAlbums({}, {}), Core::CoreException);
}

} // namespace
} // namespace Kelvor::Util
