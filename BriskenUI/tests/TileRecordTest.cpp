/*
 * Checks that TileRecordStore turns a DataModel into a compact TileRecord and back without losing
 * anything, that ids can be compared by key and that missing files are recognised. A record is
 * read through the store that kept it, so the tests fill one store with many records before
 * reading the first one back. The cases centre on ids that look alike and on names that nearly
 * match the file name in the path, where a wrong shortcut would give back a different text.
 */
#include "BriskenUI/Model/TileRecord.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace Kelvor::Brisken::Test {
namespace {

struct RecordCase {
    char const* label;
    QString id;
    QString name;
    std::string path;
    // An int and not an ItemType, so that a case can hold a number outside the known kinds, such
    // as 57.
    int type;
};

DataModel Made(RecordCase const& c)
{
    // 02:30 on 28 March 2021 falls into the hour that Central European clocks skip, so in such a
    // time zone the kept date must survive a local time that does not exist. The import time is
    // built in UTC and turned into local time, so its instant is the same in every zone.
    DataModel item(c.name, c.id, static_cast<ItemType>(c.type), ioPath(c.path),
                   QDateTime(QDate(2021, 3, 28), QTime(2, 30)), 123456789ULL,
                   DataModel::GeoInfo(42, QStringLiteral("Lyon"), QStringLiteral("France")),
                   QDateTime(QDate(2022, 1, 2), QTime(3, 4, 5), Qt::UTC).toLocalTime());
    return item;
}

void ExpectSame(DataModel const& kept, DataModel const& item)
{
    EXPECT_EQ(kept.id, item.id);
    // QString treats a null and an empty string as equal, so the difference has to be compared
    // separately; the same goes for the name.
    EXPECT_EQ(kept.id.isNull(), item.id.isNull());
    EXPECT_EQ(kept.name, item.name);
    EXPECT_EQ(kept.name.isNull(), item.name.isNull());
    EXPECT_EQ(kept.type, item.type);
    EXPECT_EQ(kept.path.utf8string(), item.path.utf8string());
    EXPECT_EQ(kept.date_time, item.date_time);
    // Equal QDateTime values only mean the same instant, so the time spec and the written form are
    // compared as well.
    EXPECT_EQ(kept.date_time.timeSpec(), item.date_time.timeSpec());
    EXPECT_EQ(kept.date_time.toString(Qt::ISODateWithMs), item.date_time.toString(Qt::ISODateWithMs));
    EXPECT_EQ(kept.import_time, item.import_time);
    EXPECT_EQ(kept.file_size, item.file_size);
    EXPECT_EQ(kept.geo.geo_id, item.geo.geo_id);
    EXPECT_EQ(kept.geo.place, item.geo.place);
    EXPECT_EQ(kept.geo.country, item.geo.country);
}

// Every kind of id, name and path that a catalogue can hold comes back exactly as it was kept.
TEST(TileRecordTest, AKeptRecordGivesBackTheVeryItem)
{
    std::string const longName(5000, 'x');
    // Each case differs from a simpler one in a single respect. "IMG_9.jpg" has the length of the
    // file name IMG_8.jpg but not its text, "READM" is README without a letter that is no
    // extension, and the dot in "/photos.d/IMG_7" belongs to the folder.
    RecordCase const cases[] = {
        {"uuid", "3f2b8c1e-9a4d-4e7f-b1c2-0d9e8f7a6b5c", "IMG_0001.jpg", "/photos/2021/IMG_0001.jpg", 0},
        {"hex digits", "f00000000000000000000000000000012345", "IMG_2.jpg", "/photos/IMG_2.jpg", 0},
        {"short hex", "a1", "beach.png", "/a/beach.png", 0},
        {"upper-case uuid", "3F2B8C1E-9A4D-4E7F-B1C2-0D9E8F7A6B5C", "x.jpg", "/x.jpg", 0},
        {"misplaced dashes", "3f2b8c1e9-a4d-4e7f-b1c2-0d9e8f7a6b5c", "x.jpg", "/x.jpg", 0},
        {"system id", "AllPhotos", "All photos", "", 4},
        {"longer than a uuid", "0123456789abcdef0123456789abcdef012345", "n", "/n", 0},
        {"name other than the file", "b2", "Holiday", "/photos/IMG_3.jpg", 0},
        {"name without the extension", "a2", "IMG_5", "/photos/IMG_5.jpg", 0},
        {"name without the last extension", "a3", "archive.tar", "/photos/archive.tar.gz", 0},
        {"name without an extension it lacks", "a4", "READM", "/photos/README", 0},
        {"name of a file starting with a dot", "a5", "", "/photos/.hidden", 0},
        {"empty name of a file with an extension", "a6", "", "/photos/x.jpg", 0},
        {"name before a trailing dot", "a7", "IMG_6", "/photos/IMG_6.", 0},
        {"name with the extension of a folder", "a8", "IMG_7", "/photos.d/IMG_7", 0},
        {"non-ASCII name of the file", "b3", QString::fromUtf8("été à Zürich.jpg"),
         std::string("/photos/") + "\xc3\xa9t\xc3\xa9 \xc3\xa0 Z\xc3\xbcrich.jpg", 0},
        {"non-ASCII name of another file", "b4", QString::fromUtf8("été.jpg"), "/photos/ete.jpg", 0},
        {"same length other text", "b5", "IMG_9.jpg", "/photos/IMG_8.jpg", 0},
        {"no folder", "b6", "loose.jpg", "loose.jpg", 0},
        {"folder only", "b7", "", "/photos/", 0},
        {"null name", "b8", QString(), "/photos/IMG_4.jpg", 0},
        {"very long file name", "b9", QString::fromStdString(longName), "/photos/" + longName, 0},
        {"type outside the kinds", "c1", "odd", "/odd", 57},
        {"album", "c2", "Album", "", 2},
    };
    TileRecordStore store;
    std::vector<std::pair<TileRecord, DataModel>> kept;
    for (auto const& c : cases) {
        DataModel const item = Made(c);
        kept.emplace_back(store.Keep(item), item);
    }
    // Read back after every record is kept: the texts of one do not spoil another's.
    for (std::size_t i = 0; i < kept.size(); ++i) {
        // Names the case in a failure, since all of them share the same checks.
        SCOPED_TRACE(cases[i].label);
        ExpectSame(store.Item(kept[i].first), kept[i].second);
        EXPECT_EQ(store.Id(kept[i].first), kept[i].second.id);
        EXPECT_TRUE(store.HasId(kept[i].first, kept[i].second.id));
        // The system id and the album have an empty path, so HasPath must be false for them.
        EXPECT_EQ(store.HasPath(kept[i].first), !kept[i].second.path.empty());
    }
}

TEST(TileRecordTest, AnItemWithNothingSetComesBackWithNothingSet)
{
    TileRecordStore store;
    DataModel const empty;
    ExpectSame(store.Item(store.Keep(empty)), empty);
    // A null id must not come back as an empty one.
    EXPECT_TRUE(store.Item(store.Keep(empty)).id.isNull());
}

TEST(TileRecordTest, TheKeyOfAnIdFindsOnlyTheRecordsWithThatId)
{
    TileRecordStore store;
    // Pairs that are easy to confuse: the first two ids differ only in their dashes, and "a1" and
    // "a10" only in a trailing zero.
    QString const ids[] = {
        "3f2b8c1e-9a4d-4e7f-b1c2-0d9e8f7a6b5c", "3f2b8c1e9a4d4e7fb1c20d9e8f7a6b5c", "a1", "a10", "AllPhotos", "Tags"};
    std::vector<TileRecord> records;
    for (auto const& id : ids)
        records.push_back(store.Keep(DataModel(id)));
    for (std::size_t i = 0; i < records.size(); ++i) {
        TileId key;
        ASSERT_TRUE(store.KeyOf(ids[i], key)) << ids[i].toStdString();
        // Each key is compared with every record, so two ids sharing a key would fail as surely as
        // an id that misses its own record.
        for (std::size_t j = 0; j < records.size(); ++j) {
            EXPECT_EQ(TileRecordStore::Key(records[j]) == key, i == j) << ids[i].toStdString();
            EXPECT_EQ(store.HasId(records[j], ids[i]), i == j) << ids[i].toStdString();
        }
    }
    // An id that no record of the store has, packed or not, matches none.
    TileId key;
    // KeyOf returning true does not mean that a record exists: "a100" gets a key although it was
    // not kept, whereas "Favorites" gets none. A caller still has to compare the key with the
    // records.
    EXPECT_FALSE(store.KeyOf("Favorites", key));
    ASSERT_TRUE(store.KeyOf("a100", key));
    for (auto const& record : records)
        EXPECT_NE(TileRecordStore::Key(record), key);
}

TEST(TileRecordTest, ARecordIsLostOnlyWhenItsFileIsMissing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::string const present = dir.filePath("here.jpg").toStdString();
    // The temporary stream is closed at the end of this statement, so the file is on disk before
    // IsLost looks for it.
    std::ofstream(present) << "x";
    TileRecordStore store;
    DataModel here("here.jpg", "d1", ItemType::Photo);
    here.path = ioPath(present);
    DataModel gone("gone.jpg", "d2", ItemType::Photo);
    gone.path = ioPath(dir.filePath("gone.jpg").toStdString());
    // An album has no path and therefore no file that could be missing, so it must not count as
    // lost.
    DataModel const album("Album", "d3", ItemType::Album);
    EXPECT_FALSE(store.IsLost(store.Keep(here)));
    EXPECT_TRUE(store.IsLost(store.Keep(gone)));
    EXPECT_FALSE(store.IsLost(store.Keep(album)));
}

} // namespace
} // namespace Kelvor::Brisken::Test
