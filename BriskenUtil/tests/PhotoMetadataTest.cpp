/*
 * Checks what the utilities read from photo metadata: date, position, camera model and upright
 * frame size. One parameterised test writes the same EXIF entries into a JPEG and a HEIC file and
 * expects equal results from both. The other tests skip files and pass texts through MapMetadata,
 * which reaches odd or missing values directly. The last one compares the quick date reader with
 * Qt's own parser under a fixed time zone.
 */
#include "BriskenUtil/Util/PhotoMetadata.h"

#include "TestSupport/HeicMaker.h"
#include "TestSupport/PhotoMaker.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/TimeZoneGuard.h"

#include "SorventUtil/FileDateTime.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace Kelvor;

namespace {

// Metadata held in a map, for texts that a real file cannot carry.
class MapMetadata final : public RefCounted<Proc::IImageMetadata> {
public:
    // Looks up "group.tag", such as "GPSInfo.GPSLatitude", and ignores the first argument. An
    // absent entry gives a default Property, while a present one carries its text in the
    // TEXT_VALUE child.
    Core::Property Get(std::string const&, std::string const& group, std::string const& tag) const override
    {
        auto it = entries.find(group + "." + tag);
        if (it == entries.end())
            return Core::Property();
        Core::Property entry(tag);
        entry[TEXT_VALUE] = it->second;
        return entry;
    }
    void Set(std::string const&, std::string const& group, std::string const& tag, std::string const& text) override
    {
        entries[group + "." + tag] = text;
    }
    std::map<std::string, std::string> entries;
};

// All four entries are present even when a text is empty; a test for a missing tag has to fill the
// map itself.
SP<Proc::IImageMetadata> Gps(std::string lat, std::string latRef, std::string lon, std::string lonRef)
{
    SP<MapMetadata> m(new MapMetadata);
    m->entries = {{"GPSInfo.GPSLatitude", lat},
                  {"GPSInfo.GPSLatitudeRef", latRef},
                  {"GPSInfo.GPSLongitude", lon},
                  {"GPSInfo.GPSLongitudeRef", lonRef}};
    return m;
}

} // namespace

// The position is 52 + 30/60 + 36/3600 = 52.51 and 13 + 24/60 = 13.4, both negative because of S
// and W. The spaces around the model are deliberate test data: the reader must return them
// untrimmed.
TestSupport::ExifEntries const PhoneEntries = {{"Photo", "DateTimeOriginal", "2021:07:14 09:30:05"},
                                               {"Image", "Model", " Kelvor K1 "},
                                               {"Image", "Orientation", "6"},
                                               {"GPSInfo", "GPSLatitude", "52/1 30/1 36/1"},
                                               {"GPSInfo", "GPSLatitudeRef", "S"},
                                               {"GPSInfo", "GPSLongitude", "13/1 24/1 0/1"},
                                               {"GPSInfo", "GPSLongitudeRef", "W"}};

struct PhotoKind {
    char const* name;
    std::function<void(QString const&)> make;
};

// GoogleTest finds this by argument lookup and prints the name in place of the raw bytes of the
// struct.
void PrintTo(PhotoKind const& kind, std::ostream* out)
{
    *out << kind.name;
}

class PhotoMetadataOfKind : public ::testing::TestWithParam<PhotoKind> {};

TEST_P(PhotoMetadataOfKind, ReadsDateGpsCameraAndUprightSize)
{
    TestSupport::TempDir dir;
    auto const path = dir.File(GetParam().name);
    GetParam().make(path);
    ioPath const file(path.toStdString());

    EXPECT_EQ(Util::GetFileDateTime(file), QDateTime(QDate(2021, 7, 14), QTime(9, 30, 5)));
    auto const metadata = Util::GetMetadata(file);
    EXPECT_EQ(Util::GetCameraModel(metadata), " Kelvor K1 ");
    auto const gps = Util::GetGPSData(metadata);
    EXPECT_NEAR(gps.GetLatitude(), -52.51, 1e-9);
    EXPECT_NEAR(gps.GetLongitude(), -13.4, 1e-9);
    auto const info = Util::GetFrameInfo(file);
    // The stored image is 128 wide and 64 high, and orientation 6 is a quarter turn, so the sides
    // swap. The HEIC states the turn twice; applying it twice would bring back 128 by 64.
    EXPECT_EQ(info.width, 64u);
    EXPECT_EQ(info.height, 128u);
}

// The suffix is the part after the first dot, "jpg" or "heic", as GoogleTest allows no dots in
// test names.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PhotoMetadataOfKind,
    ::testing::Values(PhotoKind{"photo.jpg",
                                [](QString const& path) {
                                    TestSupport::WriteImage(TestSupport::QuadrantImage(128, 64), path);
                                    TestSupport::WriteExif(path, PhoneEntries);
                                }},
                      // A phone's HEIC: turned by its container, the same turn repeated in its EXIF.
                      PhotoKind{"phone.heic",
                                [](QString const& path) {
                                    TestSupport::WriteHeic(TestSupport::QuadrantImage(128, 64), path, 6, PhoneEntries);
                                }}),
    [](auto const& info) { return QString(info.param.name).section('.', 1).toStdString(); });

TEST(PhotoMetadata, GpsTexts)
{
    struct Case {
        SP<Proc::IImageMetadata> metadata;
        double latitude;
        double longitude;
    };
    SP<MapMetadata> latitudeOnly(new MapMetadata);
    latitudeOnly->entries = {{"GPSInfo.GPSLatitude", "52/1 30/1 36/1"}};
    // Only the exact references "S" and "W" are seen to negate here: "s" and "South" leave the
    // value positive. A fourth number is ignored, and the double space in "10/1  30/1" leaves an
    // empty minutes part, so 30 counts as seconds. Without a longitude or without metadata the
    // result is latitude 100, which no real place has, and longitude 0.
    for (auto const& c : {Case{Gps("52/1 30/1 36/1", "N", "0/1 30/1 0/1", "W"), 52.51, -0.5},
                          Case{Gps("52/1 30/1 36/1", "s", "1/1 0/1 0/1", "South"), 52.51, 1},
                          Case{Gps("45/1 0/1 0/1 99/1", "N", "10/1  30/1", "E"), 45, 10 + 30.0 / 3600},
                          Case{latitudeOnly, 100, 0}, Case{SP<Proc::IImageMetadata>(), 100, 0}}) {
        auto const gps = Util::GetGPSData(c.metadata);
        EXPECT_NEAR(gps.GetLatitude(), c.latitude, 1e-9);
        EXPECT_NEAR(gps.GetLongitude(), c.longitude, 1e-9);
    }
}

TEST(PhotoMetadata, MissingModelIsANullText)
{
    // A null QString differs from an empty one, so callers can tell a missing model from a blank
    // one.
    EXPECT_TRUE(Util::GetCameraModel(SP<Proc::IImageMetadata>(new MapMetadata)).isNull());
}

// The direct read of the fixed EXIF date form gives what the general parser gives, for every text a
// camera or a tool may write; the texts that it does not read are left to the general parser.
TEST(PhotoMetadata, TheDirectDateReadGivesTheGeneralParsersDate)
{
    // The zone matters for two cases: 02:30 on 26 March 2023 is skipped by the change to summer
    // time, and 02:30 on 29 October 2023 occurs twice.
    TestSupport::TimeZoneGuard const zone("Europe/Berlin");
    struct Case {
        char const* text;
        bool direct;
    };
    // The flag tells whether FixedExifDateTime itself accepts the text. With false,
    // GetFileDateTime must still agree with the general parser, whether that finds a date or not.
    for (auto const& c :
         {Case{"2021:07:14 09:30:05", true}, Case{" 2021:07:14 09:30:05 ", true}, Case{"2021:07:14 09:30:05.123", true},
          Case{"2021:07:14 09:30:05+02:00", true}, Case{"2024:02:29 23:59:59", true},
          Case{"2023:02:29 10:00:00", false}, Case{"2023:13:01 00:00:00", false}, Case{"0000:00:00 00:00:00", false},
          Case{"2021:07:14 24:00:00", false}, Case{"2021-07-14 09:30:05", false}, Case{"2021:07:14T09:30:05", false},
          Case{"2021:7:14 9:30:05", false}, Case{"2021:07:14", false}, Case{"    :  :     :  :  ", false},
          Case{"2023:03:26 02:30:00", false}, Case{"2023:10:29 02:30:00", true}, Case{"1969:12:31 23:59:59", true}}) {
        SCOPED_TRACE(c.text);
        SP<MapMetadata> metadata(new MapMetadata);
        metadata->entries = {{"Photo.DateTimeOriginal", c.text}};
        // The pattern has 19 characters, so the cut drops fractions and offsets: "2021:07:14
        // 09:30:05+02:00" becomes "2021:07:14 09:30:05" and is read as local time.
        QString const head = QString::fromUtf8(c.text).trimmed().left(19);
        QDateTime const general = QDateTime::fromString(head, "yyyy:MM:dd hh:mm:ss");
        QDateTime const read = Sorvent::GetFileDateTime(metadata);
        EXPECT_EQ(Sorvent::FixedExifDateTime(head).isValid(), c.direct);
        EXPECT_EQ(read.isValid(), general.isValid());
        if (general.isValid()) {
            EXPECT_EQ(read, general);
            // Comparing two QDateTime values compares instants, so the time specification and the
            // ISO text are checked separately.
            EXPECT_EQ(read.timeSpec(), general.timeSpec());
            EXPECT_EQ(read.toString(Qt::ISODate), general.toString(Qt::ISODate));
        }
    }
}
