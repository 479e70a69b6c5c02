/*
 * Checks that a section read page by page gives the same photos as the section read whole, by day,
 * by name and by archive time. The fixture fills a small catalogue, and ReadAll follows the chain
 * of pages, passing each page's `next` as the bound of the following read until a page says it is
 * the last. The expected values mostly come from a second way of reading the same data, such as
 * GetChildrenWithGeo, rather than from fixed lists. Further tests compare the SQL expressions
 * behind the page keys with their C++ counterparts, and check that adding the page index leaves
 * the rest of the catalogue as it was.
 */
#include "DataSourceFixture.h"

#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"
#include "BriskenDataSource/StoredDateTimeReader.h"

#include "BriskenInt/NaturalSortableName.h"

#include "Velmora/ioPath.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>

namespace Kelvor::Brisken::Test {
namespace {

// Gives a null text for a photo without a valid taken time, which the tests use to recognise
// undated photos. ISO dates sort as text in calendar order, so days can be compared as strings.
QString DayText(DataModel const& photo)
{
    return photo.date_time.isValid() ? photo.date_time.date().toString(Qt::ISODate) : QString();
}

// All photos over twelve days of different sizes, most photos of a day taken at one and the same
// second, three without a taken time and one in the archive; the catalogue has its indexes.
class SectionPageReaderTest : public DataSourceFixture {
protected:
    // The days hold 1, 8, 2, 9, 3, 10, 4, 11, 5, 12, 6 and 13 photos, 84 in all, and lie three
    // days apart from 1 January 2022. Every third photo of a day is taken at 9 plus its number
    // o'clock, at most 21:00 for number 12, and the others at 12:00. With the three undated photos
    // that makes 87.
    void SetUp() override
    {
        DataSourceFixture::SetUp();
        DatabaseArtifact::EnsureSearchIndexes(*connection);
        DataModels photos;
        for (int day = 0; day < 12; ++day) {
            int const count = (day * 7) % 13 + 1;
            for (int i = 0; i < count; ++i) {
                DataModel photo = Photo(QString("d%1-%2.jpg").arg(day).arg(i));
                photo.date_time = QDateTime(QDate(2022, 1, 1).addDays(day * 3), QTime(i % 3 == 0 ? 9 + i : 12, 0));
                photos.push_back(photo);
            }
        }
        for (int i = 0; i < 3; ++i)
            photos.push_back(Photo(QString("undated-%1.jpg").arg(i)));
        source->AddDataToParent(SystemID::AllPhotos, photos, {});
        // The undated photos were added last, so counting back from the end finds them. Their
        // taken time is set to NULL in the table itself.
        for (int i = 0; i < 3; ++i)
            RunSql(*connection, "UPDATE data SET date_time = NULL WHERE id = :id",
                   {{":id", photos[photos.size() - 1 - i].id}});
        // The first photo is the sole one of day 0. Archiving it leaves 86 live photos on eleven
        // days, besides making an archive of exactly one.
        archived = photos.front().id;
        source->DeleteData({archived});
    }

    // Starts with an empty bound, which asks for the first page, and passes the order unchanged to
    // each read. If a page does not come, it records a failure and returns the pages read so far.
    std::vector<SectionPage> ReadAll(bool archive, int size, QString const& section = SystemID::AllPhotos,
                                     SectionPageOrder const& order = {})
    {
        std::vector<SectionPage> pages;
        QString before;
        // Stops a chain that does not end. The 86 live photos need fewer than 100 pages even at
        // one photo each, and a chain cut off here is visible because its final page does not have
        // `last` set.
        for (int guard = 0; guard < 100; ++guard) {
            auto page = source->GetChildrenPage(section, archive, before, size, order);
            EXPECT_TRUE(page.has_value());
            if (!page)
                break;
            pages.push_back(*page);
            if (page->last)
                break;
            before = page->next;
        }
        return pages;
    }

    // The id of the one photo that SetUp archives.
    QString archived;
};

// A page size and the direction of the days: true for the newest first.
class SectionPageSizeTest : public SectionPageReaderTest,
                            public ::testing::WithParamInterface<std::tuple<int, bool>> {};

// Walks the pages in order while keeping the days met so far, the furthest day reached and whether
// a dated photo has been seen, and at the end compares the totals with the section read whole.
TEST_P(SectionPageSizeTest, PagesOfWholeDaysAddUpToTheSectionReadWhole)
{
    auto const [size, direction0] = GetParam();
    // Each day is past those of the pages before it; the undated photos follow every day, or come
    // before them backwards.
    auto const past = [direction0 = direction0](QString const& day, QString const& bound) {
        // The direction is captured under a new initialiser because a structured binding cannot be
        // captured directly in C++17.
        return direction0 ? day < bound : day > bound;
    };
    // The reference comes from the read of the whole section, which does not go through pages, so
    // an error in paging does not hide in both sides.
    DataModels const whole = source->GetChildrenWithGeo(SystemID::AllPhotos, false);
    std::map<QString, int> wholeDays;
    for (auto const& photo : whole)
        ++wholeDays[DayText(photo)];

    std::vector<QString> ids;
    std::map<QString, int> counted;
    // Null until a page with a dated photo has been read, which switches the comparison with
    // earlier pages off for the first such page.
    QString previousBound;
    bool dated = false;
    std::vector<SectionPage> const pages =
        ReadAll(false, size, SystemID::AllPhotos, {SectionPageOrder::TakenDay, direction0});
    ASSERT_FALSE(pages.empty());
    ASSERT_TRUE(pages.back().last);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SectionPage const& page = pages[p];
        std::map<QString, int> own;
        for (auto const& photo : page.records) {
            ids.push_back(photo.id);
            ++own[DayText(photo)];
        }
        // A page may hold more than `size`, since a day is not split: newest first with size 5,
        // the first page has at least the 13 photos of the last day. Only the last page may hold
        // fewer.
        if (!page.last) {
            EXPECT_GE(static_cast<int>(page.records.size()), size) << "page " << p;
        }
        // The store's counts of the page's days are those of its photos, and each day is whole.
        std::map<QString, int> const stored(page.dayCounts.begin(), page.dayCounts.end());
        // Undated photos are counted under the null day, so the page has to report a count for
        // them as well.
        EXPECT_EQ(stored, own) << "page " << p;
        for (auto const& [day, count] : own) {
            EXPECT_EQ(count, wholeDays[day]) << day.toStdString();
            // The insertion fails if an earlier page already had this day, which catches a day
            // divided between two pages even when its counts add up.
            EXPECT_TRUE(counted.emplace(day, count).second) << day.toStdString() << " in two pages";
            // All days of the page are compared with the bound of the pages before it, because the
            // bound moves only after this loop. Days within one page may therefore come in any
            // order.
            if (!day.isNull() && !previousBound.isNull()) {
                EXPECT_TRUE(past(day, previousBound)) << "page " << p << " is not past the page before";
            }
            if (day.isNull() && direction0) {
                EXPECT_TRUE(page.last) << "undated photos before the last page";
            }
            if (day.isNull() && !direction0) {
                EXPECT_FALSE(dated) << "undated photos after a day, page " << p;
            }
        }
        // Moves the bound to the furthest day of the page: the earliest when reading newest first,
        // the latest otherwise.
        for (auto const& [day, count] : own)
            if (!day.isNull() && (previousBound.isNull() || past(day, previousBound)))
                previousBound = day;
        // Set after the page's own checks, so that a backward page may hold undated photos
        // together with the first days.
        dated = dated || std::any_of(own.begin(), own.end(), [](auto const& entry) { return !entry.first.isNull(); });
    }
    // The ids show that no photo is lost or read twice; the counts show that each day of the
    // section appeared on some page.
    EXPECT_EQ(Sorted(ids), Ids(whole));
    EXPECT_EQ(counted, wholeDays);
}

// A folder that is a share of the catalogue, walked once by its taken times, is read in the same pages
// as by the bound of each page: the same photos, days, counts and bounds.
TEST_P(SectionPageSizeTest, AFolderWalkedOnceIsReadInTheSamePages)
{
    // Reads one album twice, first by the bound of each page and then with walkOnce set, and
    // compares the results page by page.
    auto const [size, direction0] = GetParam();
    DataModel const album = Album("Share");
    source->AddDataToParent(SystemID::AllAlbums, album, {});
    DataModels const all = source->GetChildrenWithGeo(SystemID::AllPhotos, false);
    std::vector<QString> members;
    // Every second photo joins the album, and all undated ones whatever their position, so both
    // ways of reading have to place photos without a day.
    for (std::size_t i = 0; i < all.size(); ++i)
        if (i % 2 == 0 || !all[i].date_time.isValid())
            members.push_back(all[i].id);
    source->AddChildrenToParents({{album.id, members}});
    SectionPageOrder order{SectionPageOrder::TakenDay, direction0};
    std::vector<SectionPage> const bounded = ReadAll(false, size, album.id, order);
    order.walkOnce = true;
    std::vector<SectionPage> const walked = ReadAll(false, size, album.id, order);
    // Must stop the test on a difference, as the loop below uses the positions of `walked` to
    // index `bounded`.
    ASSERT_EQ(walked.size(), bounded.size());
    std::vector<QString> ids;
    for (std::size_t p = 0; p < walked.size(); ++p) {
        std::vector<QString> own;
        for (auto const& photo : walked[p].records)
            own.push_back(photo.id);
        ids.insert(ids.end(), own.begin(), own.end());
        // Ids are compared sorted: the two ways may order the photos differently inside a page,
        // but must put the same ones on it. Counts, bounds and the end mark have to agree exactly.
        EXPECT_EQ(Sorted(own), Ids(bounded[p].records)) << "page " << p;
        EXPECT_EQ(walked[p].dayCounts, bounded[p].dayCounts) << "page " << p;
        EXPECT_EQ(walked[p].next, bounded[p].next) << "page " << p;
        EXPECT_EQ(walked[p].last, bounded[p].last) << "page " << p;
    }
    // Two reads that agree could still both leave photos out, so the walked pages are also held
    // against the album's members.
    EXPECT_EQ(Sorted(ids), Sorted(members));
}

// Ten combinations for each test above. Size 1 ends a page as early as possible, 5 and 17 fall
// within and across days, and 1000 is more than the section holds. Size 0 asks for the whole
// section in one page, as other tests here use it.
INSTANTIATE_TEST_SUITE_P(Sizes, SectionPageSizeTest,
                         ::testing::Combine(::testing::Values(1, 5, 17, 0, 1000), ::testing::Bool()));

// With 86 live photos, those at positions 0, 3 and so on up to 84 join the album: 29 members,
// which leaves 57 outside.
TEST_F(SectionPageReaderTest, ThePhotosInNoAlbumAreReadInPagesToo)
{
    DataModel const album = Album("Some");
    source->AddDataToParent(SystemID::AllAlbums, album, {});
    DataModels const all = source->GetChildrenWithGeo(SystemID::AllPhotos, false);
    std::vector<QString> members;
    for (std::size_t i = 0; i < all.size(); i += 3)
        members.push_back(all[i].id);
    source->AddChildrenToParents({{album.id, members}});
    DataModels const whole = source->GetChildrenWithGeo(SystemID::Unordered, false);
    // Makes sure that the section read whole really leaves the members out, before its pages are
    // measured against it.
    ASSERT_EQ(whole.size(), all.size() - members.size());

    std::vector<QString> ids;
    for (auto const& page : ReadAll(false, 4, SystemID::Unordered))
        for (auto const& photo : page.records)
            ids.push_back(photo.id);
    EXPECT_EQ(Sorted(ids), Ids(whole));
}

// SetUp archived one photo, so the pages must yield that id once and no live photo, even at a page
// size of 1.
TEST_F(SectionPageReaderTest, TheArchiveIsReadInPagesOfItsOwn)
{
    std::vector<SectionPage> const pages = ReadAll(true, 1);
    std::vector<QString> ids;
    for (auto const& page : pages)
        for (auto const& photo : page.records)
            ids.push_back(photo.id);
    EXPECT_EQ(ids, std::vector<QString>{archived});
}

// Works on its own copy of the dump. The line of data_date_time_id_index stays, since its name
// does not contain the text searched for.
QStringList WithoutPageIndex(QStringList dump)
{
    dump.erase(std::remove_if(dump.begin(), dump.end(),
                              [](QString const& line) { return line.contains("data_date_time_index"); }),
               dump.end());
    return dump;
}

// Takes a dump without the page index, adds the index, opens the catalogue anew and checks that
// nothing but the index differs.
TEST_F(SectionPageReaderTest, ACatalogueWithThePageIndexOpensUnchangedAtVersionFour)
{
    // SetUp has already made the index, so it is dropped first to get the state to compare with.
    RunSql(*connection, "DROP INDEX data_date_time_index");
    QStringList const before = Dump(*connection);
    DatabaseArtifact::EnsureSearchIndexes(*connection);
    // Both are let go before the catalogue is opened again, so the checks below see what was
    // stored and not the state of the old connection. The source stays empty, so the rest of the
    // test uses the connection alone.
    source.reset();
    connection.reset();
    connection = OpenCatalogue();
    // A second call, on a catalogue that already has the index: it must neither fail nor add
    // another, which the count of 1 below confirms.
    DatabaseArtifact::EnsureSearchIndexes(*connection);
    EXPECT_EQ(DatabaseArtifact::Migrate(*connection), MigrationResult::Actual);
    EXPECT_EQ(DatabaseArtifact::GetDBVersion(*connection), 4);
    // The earlier dump was taken without the index, so its line is removed from the new one as
    // well; any other change to the catalogue would show here.
    EXPECT_EQ(WithoutPageIndex(Dump(*connection)), before);
    EXPECT_EQ(Count(*connection, "SELECT count(*) FROM sqlite_master WHERE name = 'data_date_time_index'"), 1);
    EXPECT_EQ(Column(*connection, "SELECT type FROM pragma_table_info('data') WHERE name = 'id'"),
              QStringList{"varchar(36)"});
}

// The keys that the pages by format and by time of day are read by, written in SQL, agree with what
// the grid reads of the photo: the extension of its path and the time of day of its taken time.
TEST_F(SectionPageReaderTest, TheKeysOfThePagesReadInSqlAgreeWithThePhotosReadWhole)
{
    // Evaluates an SQL expression over a single bound value. The subquery names the value v, so
    // expressions written for a column can be tried without a table.
    auto const sqlValue = [&](QString const& expression, QString const& value) {
        auto reader = connection->Read(QStringLiteral("SELECT %1 FROM ( SELECT :value v )").arg(expression), true);
        reader->Exec({{":value", value}});
        EXPECT_TRUE(reader->Next());
        return reader->Value(0);
    };
    // The paths vary where a dot stands: at the start of a name, at its end, doubled, in a
    // folder's name, before a closing slash, or nowhere. The expected extension is not listed but
    // taken from the path class, so a new case needs only its path.
    for (char const* path : {"/a/b.jpg",
                             "/a/b.JPG",
                             "b.jpeg",
                             "/a/b",
                             "/a/.hidden",
                             "/a/..",
                             "..",
                             ".",
                             "/a/.",
                             "/a/b.",
                             "/a/b.tar.gz",
                             "/a.b/c",
                             "/a/..x",
                             "/a/x.verylongextension1",
                             "./x",
                             "/a/b.c/",
                             "x/.a.b",
                             "/.jpg",
                             "/a/b..jpg",
                             "/a/b/.abc.def",
                             "/a/...",
                             "/a/b.j/pg",
                             "/f\xc3\xa9/\xc3\xa9t\xc3\xa9.h\xc3\xa9ic",
                             ""}) {
        QString const text = QString::fromUtf8(path);
        EXPECT_EQ(sqlValue(DatabaseArtifact::ExtensionOfPath("v"), text).toString(),
                  QString::fromStdString(FromQString(text).extension().utf8string()))
            << path;
    }
    // Besides well-formed times, the list has other separators, surrounding blanks including
    // Unicode ones, dates that no calendar has, such as 30 February, and hours, minutes and
    // seconds beyond their range. The literal with the no-break space is split in two because the
    // digits of the year would otherwise be read as part of the hexadecimal escape.
    for (char const* taken : {"2023-03-05 10:20:30",
                              "2023-03-05T10:20:30",
                              "2023-03-05 10:20:30.250",
                              " 2023-03-05 10:20:30 ",
                              "\t2023-03-05 10:20:30",
                              "\xc2\xa0"
                              "2023-03-05 10:20:30",
                              "\xe2\x80\x83 2023-03-05 10:20:30",
                              "  2023-03-05 10:20:30 ",
                              "2023-02-30 10:00:00",
                              "2024-02-29 10:00:00",
                              "2023-02-29 10:00:00",
                              "2023-04-31 10:00:00",
                              "2023-13-01 10:00:00",
                              "2023-00-10 10:00:00",
                              "2023-03-00 10:00:00",
                              "0000-01-01 10:00:00",
                              "2023-03-05 24:00:00",
                              "2023-03-05 23:60:00",
                              "2023-03-05 23:59:60",
                              "2023-03-05",
                              "2023-03-05 10:20",
                              "noon",
                              "",
                              "9999-12-31 23:59:59",
                              "2023/03/05 10:20:30"}) {
        QString const text = QString::fromUtf8(taken);
        QDateTime const read = StoredDateTimeReader().Local(QVariant(text));
        QVariant const key = sqlValue(DatabaseArtifact::TimeOfDayOf("v"), text);
        // A time that the C++ reader rejects must give NULL or an empty text in SQL, and an
        // accepted one the same clock time to the second. An SQL key for a time that the grid
        // treats as absent would put the photo in another place than the grid does.
        EXPECT_EQ(key.isNull() ? QString() : key.toString(),
                  read.isValid() ? read.time().toString(QStringLiteral("HH:mm:ss")) : QString())
            << taken;
    }
}

// The first text and number of a name that the index of names holds, written in SQL, begin the
// name's natural key, and the names whose natural order may not follow them are told apart: the
// names of ASCII characters without a NUL or a run of 19 digits are all the others.
TEST_F(SectionPageReaderTest, TheFirstTextsAndNumbersOfNamesReadInSqlBeginTheirNaturalKeys)
{
    // The name is bound as bytes and cast to text in SQL, so a NUL inside it or an incomplete
    // UTF-8 sequence gets to the expression without passing through QString.
    auto const sqlValue = [&](QString const& expression, QByteArray const& value) {
        auto reader =
            connection->Read(QStringLiteral("SELECT %1 FROM ( SELECT CAST(:value AS TEXT) v )").arg(expression), true);
        reader->Exec({{":value", value}});
        EXPECT_TRUE(reader->Next());
        return reader->Value(0);
    };
    // These are std::string values because one name contains a NUL, which needs an explicit
    // length. The runs of nines stand on both sides of the limit of 19 digits.
    for (std::string const& name : {std::string("IMG_0012.jpg"),
                                    std::string("img_12"),
                                    std::string("a-b"),
                                    std::string("a1"),
                                    std::string("a b1"),
                                    std::string(""),
                                    std::string("0"),
                                    std::string("007x9"),
                                    std::string("x"),
                                    std::string("X.JPG"),
                                    std::string("[a]_Z1"),
                                    std::string("~1"),
                                    std::string("IMG_999999999999999999"),
                                    std::string("IMG_9999999999999999999"),
                                    std::string("IMG_99999999999999999999"),
                                    std::string("a0000000000000000000001"),
                                    std::string("\xc3\xa4rger2"),
                                    std::string("a\xc3\x84"),
                                    std::string("a\0b", 3),
                                    std::string("\x7f"),
                                    std::string("a\xc3")}) {
        QByteArray const bytes(name.data(), static_cast<int>(name.size()));
        std::string key;
        bool const ascii = NaturalSortableName::AppendAsciiKey(name, key);
        // Recognises a long run by 19 zeros or 19 nines, which covers the names in this list. A
        // name with other digits in so long a run would need this condition extended.
        bool const longRun = name.find(std::string(19, '0')) != std::string::npos ||
                             name.find("9999999999999999999") != std::string::npos;
        // The flag has to be set for exactly the names that cannot be ordered by their first text
        // and number: one left unflagged would be placed wrongly, and one flagged needlessly also
        // fails.
        EXPECT_EQ(sqlValue(DatabaseArtifact::NameOutOfOrder("v"), bytes).toInt() != 0, !ascii || longRun) << name;
        if (!ascii || longRun)
            continue;
        // Rebuilds the start of the natural key: the first text in lower case, a NUL, then the
        // number in eight bytes. IMG_0012.jpg gives "img_", the NUL, seven zero bytes and 0x0c, 13
        // bytes in all.
        std::string first = sqlValue(DatabaseArtifact::NameTextOf("v"), bytes).toString().toLower().toStdString();
        first.push_back('\0');
        auto const number =
            static_cast<unsigned long long>(sqlValue(DatabaseArtifact::NameNumberOf("v"), bytes).toLongLong());
        // The highest byte goes first, so that comparing keys byte by byte orders the numbers by
        // value, 9 before 12.
        for (int shift = 56; shift >= 0; shift -= 8)
            first.push_back(static_cast<char>((number >> shift) & 0xff));
        // Only the beginning is compared, as the key goes on with the rest of the name. For the
        // empty name both sides are replaced by an empty string, so its key is not examined.
        EXPECT_EQ(name.empty() ? std::string() : key.substr(0, first.size()), name.empty() ? std::string() : first)
            << name;
    }
}

// By name, All photos read in pages is All photos read whole, in both directions, with the index of
// names and without it: names that tie, that order by their numbers, that begin alike, empty and
// missing ones, with which the first pages end.
TEST_F(SectionPageReaderTest, PagesByNameAddUpToTheSectionReadWholeWithTheIndexOfNamesAndWithout)
{
    // Twenty names for 86 photos, so each is given to four or five photos and ties occur
    // throughout.
    char const* const names[] = {"IMG_10", "IMG_9",     "img_9",      "IMG_009", "a-b",      "a1",     "a b",
                                 "a.1",    "",          nullptr,      "0",       "007",      "7",      "x",
                                 "X",      "IMG_9.jpg", "IMG_9 copy", "IMG_5",   "img_5_10", "img_5_9"};
    std::size_t i = 0;
    for (auto const& photo : source->GetChildrenWithGeo(SystemID::AllPhotos, false)) {
        // Steps of 7 through 20 names reach all of them before repeating, since the two numbers
        // share no factor. The first photos get entries 0, 7, 14 and 1, which mixes the names
        // against the order of the photos.
        char const* const name = names[(i++ * 7) % std::size(names)];
        RunSql(*connection, "UPDATE data SET name = :name WHERE id = :id",
               {{":name", name ? QString(name) : QString()}, {":id", photo.id}});
    }
    // Joins the pages without sorting, so the comparison below covers the order of the photos and
    // not just which ones were read.
    auto const ids = [](std::vector<SectionPage> const& pages) {
        std::vector<QString> read;
        for (auto const& page : pages)
            for (auto const& photo : page.records)
                read.push_back(photo.id);
        return read;
    };
    // The round with the indexes must come first, because the second round drops them and nothing
    // brings them back.
    for (bool indexed : {true, false}) {
        if (!indexed) {
            RunSql(*connection, "DROP INDEX data_name_order_index");
            RunSql(*connection, "DROP INDEX data_name_out_of_order_index");
        }
        for (bool direction0 : {true, false}) {
            SectionPageOrder const order{SectionPageOrder::Name, direction0};
            // Size 0 gives the order to compare with, read anew for each direction and each state
            // of the indexes. The check of its length guards against a reference that itself lacks
            // photos.
            std::vector<QString> const whole = ids(ReadAll(false, 0, SystemID::AllPhotos, order));
            ASSERT_EQ(whole.size(), source->GetChildrenWithGeo(SystemID::AllPhotos, false).size());
            for (int size : {1, 4, 9})
                EXPECT_EQ(ids(ReadAll(false, size, SystemID::AllPhotos, order)), whole)
                    << size << (direction0 ? " forwards" : " backwards") << (indexed ? " with" : " without")
                    << " the index";
        }
    }
}

// The archive by archive time is read whole with the times the catalogue keeps: the archived photos
// of the catalogue in the order of their ids, and the archive time of each that has one, as read apart.
TEST_F(SectionPageReaderTest, TheArchiveIsReadWholeWithItsArchiveTimes)
{
    // Archives the photos at positions 1, 5 and so on up to 85, which are 22. With the one from
    // SetUp the archive holds 23.
    DataModels const all = source->GetChildrenWithGeo(SystemID::AllPhotos, false);
    std::vector<QString> more;
    for (std::size_t i = 1; i < all.size(); i += 4)
        more.push_back(all[i].id);
    source->DeleteData(more);
    // One photo gets an old time and another loses its time altogether, so the read must return a
    // stored value unchanged and also keep a photo that has none.
    RunSql(*connection, "UPDATE data_attr SET value = '2021-05-01 10:00:00' WHERE id_data = :id AND id_attr = 3",
           {{":id", more.front()}});
    RunSql(*connection, "DELETE FROM data_attr WHERE id_data = :id AND id_attr = 3", {{":id", more.back()}});
    // An archived album is no photo of the archive.
    DataModel const album = Album("Archived");
    source->AddDataToParent(SystemID::AllAlbums, album, {});
    source->DeleteData({album.id});

    // No conversion of times is given with the order; a read with size 0 returns the records and
    // the stored texts.
    auto const page = source->GetChildrenPage(SystemID::AllPhotos, true, QString(), 0,
                                              SectionPageOrder{SectionPageOrder::ArchiveTime});
    ASSERT_TRUE(page.has_value());
    EXPECT_TRUE(page->last);
    std::vector<QString> ids;
    for (auto const& photo : page->records)
        ids.push_back(photo.id);
    std::vector<QString> wholeIds;
    for (auto const& photo : source->GetChildrenWithGeo(SystemID::AllPhotos, true))
        wholeIds.push_back(photo.id);
    // Compared without sorting, so the order of the records matters as well as their presence.
    EXPECT_EQ(ids, wholeIds);
    EXPECT_EQ(ids.size(), more.size() + 1);
    std::vector<std::pair<QString, QString>> times;
    // Attribute 3 is read by another route as the reference. Only the page's list is sorted before
    // the comparison, so this route has to deliver its entries by id already.
    for (auto const& [id, attributes] : source->GetChildDataAttributes(SystemID::AllPhotos, 3, true))
        for (auto const& attribute : attributes)
            times.emplace_back(id, attribute.second);
    std::vector<std::pair<QString, QString>> read = page->archiveTimes;
    std::sort(read.begin(), read.end());
    EXPECT_EQ(read, times);
    // 23 archived photos less the one without a time make 22, the same number as were archived in
    // this test.
    EXPECT_EQ(read.size(), more.size());
}

// The archive by archive time read in pages, newest first or oldest first: each page a run of the
// grid's order (the time's seconds, a missing time or one that is no time counting as `now`, then
// the id), adding up to the archive read whole; where the texts of the times do not follow their
// seconds, the archive is read whole in one page.
struct ArchivePagesCase {
    char const* name;
    // True reads the newest archive time first.
    bool direction0;
    // Whether the stored texts sort in the same order as the seconds they convert to. When they do
    // not, paging by text would go astray.
    bool steady;
};

class SectionArchivePagesTest : public SectionPageReaderTest, public ::testing::WithParamInterface<ArchivePagesCase> {};

// Gives the archived photos a mix of times, computes the grid's order from the whole read, and
// compares it with the pages read three at a time.
TEST_P(SectionArchivePagesTest, PagesOfTheArchiveAddUpToItsWholeReadInTheGridsOrder)
{
    DataModels const all = source->GetChildrenWithGeo(SystemID::AllPhotos, false);
    std::vector<QString> moved;
    // Every second live photo, 43 in all, joins the one archived by SetUp, so the archive holds
    // 44.
    for (std::size_t i = 0; i < all.size(); i += 2)
        moved.push_back(all[i].id);
    source->DeleteData(moved);
    char const* const texts[] = {
        "2021-05-01 10:00:00", "2021-05-01 10:00:00", "2021-05-01 10:00:00", nullptr, "never", "2021-05-01 09:00:00",
        "2030-01-01 00:00:00", "2021-04-01 00:00:00", "2025-01-01 00:00:00"};
    for (std::size_t i = 0; i < moved.size(); ++i) {
        // Steps of 5 through the nine texts use each before any repeats. Three equal times, a
        // deleted one, one that is no time and one in the future are thus spread over the photos.
        char const* const text = texts[(i * 5) % std::size(texts)];
        if (text)
            RunSql(*connection, "UPDATE data_attr SET value = :v WHERE id_data = :id AND id_attr = 3",
                   {{":v", QString(text)}, {":id", moved[i]}});
        else
            RunSql(*connection, "DELETE FROM data_attr WHERE id_data = :id AND id_attr = 3", {{":id", moved[i]}});
    }
    // An archived album must not appear among the pages or in the count of the first page.
    DataModel const album = Album("Archived");
    source->AddDataToParent(SystemID::AllAlbums, album, {});
    source->DeleteData({album.id});

    bool const steady = GetParam().steady;
    // Used both by the order given to the store and by the expectation, so the two agree on what
    // each text means. In the unsteady case 09:00 becomes 11:00 and so passes 10:00, although its
    // text sorts before it.
    auto const secondsOf = [steady](QString const& text) -> std::optional<std::int64_t> {
        QDateTime time = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!time.isValid())
            return std::nullopt;
        // Unsteady: an earlier text that reads as a later time.
        if (!steady && text == QLatin1String("2021-05-01 09:00:00"))
            time = time.addSecs(7200);
        // Keeps the clock reading and declares it UTC, so the seconds do not depend on the time
        // zone of the machine.
        time.setTimeSpec(Qt::UTC);
        return time.toSecsSinceEpoch();
    };
    SectionPageOrder order{SectionPageOrder::ArchiveTime, GetParam().direction0};
    // Returns one entry for each text, in the order received; a text that is no time gives an
    // empty entry and keeps its position.
    order.archiveSecondsOf = [secondsOf](std::vector<QString> const& stored) {
        std::vector<std::optional<std::int64_t>> seconds;
        for (auto const& text : stored)
            seconds.push_back(secondsOf(text));
        return seconds;
    };
    // Equal to the latest but one of the texts, 2025-01-01 00:00:00, so photos without a usable
    // time tie with photos that have a real one and the id has to decide.
    order.now = QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();

    auto const whole = source->GetChildrenPage(SystemID::AllPhotos, true, QString(), 0,
                                               SectionPageOrder{SectionPageOrder::ArchiveTime});
    ASSERT_TRUE(whole.has_value());
    std::map<QString, std::int64_t> moments;
    // Texts that are no time are left out here, so the loop below treats them like photos without
    // a time and gives both `now`.
    for (auto const& [id, text] : whole->archiveTimes)
        if (auto const seconds = secondsOf(text))
            moments[id] = *seconds;
    std::vector<std::pair<std::int64_t, QString>> expected;
    for (auto const& photo : whole->records) {
        auto const found = moments.find(photo.id);
        expected.emplace_back(found != moments.end() ? found->second : order.now, photo.id);
    }
    // The records come in the order of their ids, and a stable sort keeps that order among equal
    // moments. The ids therefore ascend in both directions, and only the moments are reversed.
    std::stable_sort(expected.begin(), expected.end(), [&](auto const& a, auto const& b) {
        return GetParam().direction0 ? a.first > b.first : a.first < b.first;
    });

    std::vector<std::pair<std::int64_t, QString>> read;
    std::map<QString, QString> readTimes;
    QString before;
    int pages = 0;
    for (; pages < 100; ++pages) {
        auto page = source->GetChildrenPage(SystemID::AllPhotos, true, before, 3, order);
        ASSERT_TRUE(page.has_value());
        // The first page of a steady order must report the size of the whole archive as its first
        // group, 44, although it holds only a few records.
        if (pages == 0 && steady) {
            ASSERT_FALSE(page->groupCounts.empty());
            EXPECT_EQ(page->groupCounts.front(), static_cast<int>(expected.size()));
        }
        for (auto const& [id, text] : page->archiveTimes)
            readTimes[id] = text;
        DataModels records = page->records;
        // The grid orders each page by the moments, the records of one moment in the order given.
        std::vector<std::pair<std::int64_t, QString>> inPage;
        for (auto const& photo : records) {
            auto const found = readTimes.find(photo.id);
            auto const seconds = found != readTimes.end() ? secondsOf(found->second) : std::nullopt;
            inPage.emplace_back(seconds ? *seconds : order.now, photo.id);
        }
        // Sorting is done within the page alone. A photo delivered on the wrong page stays out of
        // place and makes the final comparison fail.
        std::stable_sort(inPage.begin(), inPage.end(), [&](auto const& a, auto const& b) {
            return GetParam().direction0 ? a.first > b.first : a.first < b.first;
        });
        read.insert(read.end(), inPage.begin(), inPage.end());
        // The next read needs to be told how this page was read, together with its bound, to
        // continue the same sequence.
        order.byArchiveTime = page->byArchiveTime;
        if (page->last)
            break;
        before = page->next;
    }
    EXPECT_EQ(read, expected);
    std::map<QString, QString> const wholeTimes(whole->archiveTimes.begin(), whole->archiveTimes.end());
    // The times collected from all pages must equal those of the whole read, so none is dropped or
    // changed at the border of two pages.
    EXPECT_EQ(readTimes, wholeTimes);
    // The loop ends before counting its last page, so `pages` is one less than the number read:
    // more than 2 means at least four pages, and 0 means a single one.
    if (steady)
        EXPECT_GT(pages, 2);
    else
        EXPECT_EQ(pages, 0) << "read whole in one page";
}

// Both directions with steady and unsteady times. The names become part of the test names and must
// be unique.
INSTANTIATE_TEST_SUITE_P(Orders, SectionArchivePagesTest,
                         ::testing::Values(ArchivePagesCase{"NewestFirst", true, true},
                                           ArchivePagesCase{"OldestFirst", false, true},
                                           ArchivePagesCase{"NewestFirstUnsteady", true, false},
                                           ArchivePagesCase{"OldestFirstUnsteady", false, false}),
                         [](auto const& info) { return std::string(info.param.name); });

} // namespace
} // namespace Kelvor::Brisken::Test
