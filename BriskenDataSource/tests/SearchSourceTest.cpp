/*
 * Checks the two halves of search: suggestions, which match the beginning of a name and return
 * records with counts, and search folders, whose id is a key plus a suffix and which list the
 * matching items. Suggestions ignore case, while the name folders want the exact name. Place
 * searches depend on the locale set beforehand and on the geo data of the fixture. The later tests
 * cover awkward typed text, failing statements and a failed read inside an open transaction.
 */
#include "FeatureSourcesFixture.h"

#include "BriskenDataSource/DataSource/DataSourceException.h"
#include "TestSupport/LogCapture.h"

namespace Kelvor::Brisken::Test {

namespace {

// The default of noon keeps a photo well inside its day when a test does not care about the time.
QDateTime At(int year, int month, int day, int hour = 12, int minute = 0, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

// Sorts the names so that tests do not depend on the order of the suggestions. It returns names
// alone; counts and types need their own checks.
std::vector<QString> RecordNames(std::vector<SearchInfoRecord> records)
{
    std::vector<QString> names;
    for (auto const& record : records)
        names.push_back(record.name);
    std::sort(names.begin(), names.end());
    return names;
}

using SearchSourceTest = FeatureSourcesFixture;

// The generated geo database, for place names in many languages.
class SearchPlacesTest : public FeatureSourcesFixture {
protected:
    bool GeneratedGeo() const override { return true; }
};

} // namespace

TEST_F(SearchSourceTest, APhotoNameFolderListsTheLivePhotosOfExactlyThatName)
{
    // Three live photos share the exact name. The fourth differs only in case and the fifth is
    // deleted below, so neither may be listed.
    DataModels const photos = {PhotoIn("1", "IMG_0001.jpg", BERLIN), PhotoIn("2", "IMG_0001.jpg"),
                               PhotoIn("3", "IMG_0001.jpg"), PhotoIn("4", "img_0001.jpg"),
                               PhotoIn("5", "IMG_0001.jpg")};
    for (auto const& photo : photos)
        AddPhotos({photo});
    features->DeleteData({photos[4].id});
    features->SetLocale("de_DE");

    DataModels const found = features->GetChildDataSimple("IMG_0001.jpg" + SystemID::SearchPhotos, false);
    EXPECT_EQ(Ids(found), Sorted({photos[0].id, photos[1].id, photos[2].id}));
    for (auto const& item : found) {
        EXPECT_EQ(item.date_time, photos[0].date_time);
        // Only this photo has a geo id, so it is the one whose place and country names are
        // checked.
        if (item.id == photos[0].id) {
            EXPECT_EQ(item.geo.place, "Berlin (de)");
            EXPECT_EQ(item.geo.country, "Deutschland");
        }
    }
    EXPECT_EQ(Ids(features->GetChildrenWithGeo("IMG_0001.jpg" + SystemID::SearchPhotos, true)), Ids(found));
    // The type of a search folder does not follow from its contents: a folder of photos reports
    // Album here, and the folder of albums in the next test reports Tag.
    EXPECT_EQ(features->GetType("IMG_0001.jpg" + SystemID::SearchPhotos), ItemType::Album);
}

TEST_F(SearchSourceTest, AnAlbumNameFolderListsAlbumsWithTheirPlaceIdButNoNames)
{
    DataModel album = Album("Summer");
    album.geo = DataModel::GeoInfo(BERLIN, QString(), QString());
    // The second album differs only in case and must stay out of the result.
    features->AddDataToParent(SystemID::AllAlbums, DataModels{album, Album("summer")}, {});
    features->SetLocale("de_DE");

    DataModels const found = features->GetChildDataSimple("Summer" + SystemID::SearchAlbums, false);
    ASSERT_EQ(Ids(found), std::vector<QString>{album.id});
    EXPECT_EQ(found[0].geo.geo_id, BERLIN);
    // The geo id is filled in but the place name stays empty, even though a locale is set.
    EXPECT_TRUE(found[0].geo.place.isEmpty());
    EXPECT_EQ(features->GetType("Summer" + SystemID::SearchAlbums), ItemType::Tag);
    EXPECT_EQ(features->GetType(SystemID::SearchAlbums), ItemType::Tag);
}

TEST_F(SearchSourceTest, ADateFolderListsThePhotosOfItsDaysBothEndsIncluded)
{
    // The times lie one second outside and exactly on the limits of 1 to 3 May. The last second of
    // 3 May belongs to the range, and midnight of 4 May does not.
    DataModels const photos = {PhotoAt("before.jpg", At(2019, 4, 30, 23, 59, 59)),
                               PhotoAt("first.jpg", At(2019, 5, 1, 0, 0, 0)),
                               PhotoAt("last.jpg", At(2019, 5, 3, 23, 59, 59)),
                               PhotoAt("after.jpg", At(2019, 5, 4, 0, 0, 0))};
    AddPhotos(photos);
    auto folder = [&](QString const& key) {
        return Names(features->GetChildDataSimple(key + SystemID::SearchPhotosByDate, false));
    };

    EXPECT_EQ(folder("2019-05-01 - 2019-05-03"), (std::vector<QString>{"first.jpg", "last.jpg"}));
    // A single date covers just that day, so "last.jpg" of 3 May is missing.
    EXPECT_EQ(folder("2019-05-01"), (std::vector<QString>{"first.jpg"}));
    // A reversed range, text that is no date and a range without its end all give an empty list.
    // The last one is not read as a single day.
    EXPECT_TRUE(folder("2019-05-03 - 2019-05-01").empty());
    EXPECT_TRUE(folder("not a date").empty());
    EXPECT_TRUE(folder("2019-05-01 - ").empty());

    auto const records = features->SearchPhotoByDate(QDate(2019, 5, 1), QDate(2019, 5, 3));
    // A date search sums up the whole range in one record with the count and the range, instead of
    // one record per photo.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].name, "Photo");
    EXPECT_EQ(records[0].count, 2);
    EXPECT_EQ(records[0].type, SearchInfoRecord::Photo);
    EXPECT_EQ(records[0].dates, std::make_pair(QDate(2019, 5, 1), QDate(2019, 5, 3)));
    EXPECT_EQ(features->SearchPhotoByDate(QDate(2019, 5, 4), QDate(2019, 5, 4))[0].count, 1);
    // When no photo falls in the range there is no record at all, rather than one with a count of
    // 0. Callers must check for an empty result before they use the first element.
    EXPECT_TRUE(features->SearchPhotoByDate(QDate(2020, 1, 1), QDate(2020, 1, 2)).empty());
    EXPECT_TRUE(features->SearchPhotoByDate(QDate(2019, 5, 3), QDate(2019, 5, 1)).empty());
}

TEST_F(SearchSourceTest, APlaceFolderListsACitysPhotosOrAWholeCountrys)
{
    DataModels const photos = {Photo("city.jpg", BERLIN), Photo("country.jpg", GERMANY), Photo("none.jpg")};
    AddPhotos(photos);
    auto folder = [&](QString const& key) {
        return Names(features->GetChildDataSimple(key + SystemID::SearchPlaces, false));
    };
    // Before a locale is set, even a city that has a photo lists nothing.
    EXPECT_TRUE(folder(QString::number(BERLIN)).empty());

    features->SetLocale("de_DE");
    EXPECT_EQ(folder(QString::number(BERLIN)), std::vector<QString>{"city.jpg"});
    // The country key collects the photos of its cities. A photo that carries the country's own id
    // is not among them, so "country.jpg" is missing.
    EXPECT_EQ(folder(QString::number(GERMANY)), std::vector<QString>{"city.jpg"});
    // The key must be a geo id; a place name finds nothing.
    EXPECT_TRUE(folder("Berlin").empty());
    EXPECT_TRUE(features->GetChildDataSimple("x" + SystemID::SearchTags, false).empty());
}

TEST_F(SearchSourceTest, SuggestionsMatchPrefixesOfNamesInAnyCaseAndCountThem)
{
    DataModels const photos = {PhotoIn("1", "IMG_0001.jpg"), PhotoIn("2", "IMG_0001.jpg"), Photo("img_0002.jpg"),
                               Photo("other.jpg"), Photo("IMG_0003.jpg")};
    for (auto const& photo : photos)
        AddPhotos({photo});
    features->DeleteData({photos[4].id});
    features->AddDataToParent(SystemID::AllAlbums, DataModels{Album("Imagine"), Album("Other")}, {});

    auto const found = features->SearchPhotos("iMg");
    // Photos with the same name are merged into one record. The two named "IMG_0001.jpg" give a
    // count of 2, and the deleted "IMG_0003.jpg" does not appear.
    EXPECT_EQ(RecordNames(found), (std::vector<QString>{"IMG_0001.jpg", "img_0002.jpg"}));
    for (auto const& record : found)
        EXPECT_EQ(record.count, record.name == "IMG_0001.jpg" ? 2 : 1);
    auto const albums = features->SearchAlbums("IMAG");
    ASSERT_EQ(albums.size(), 1u);
    EXPECT_EQ(albums[0].type, SearchInfoRecord::Album);
    EXPECT_EQ(albums[0].name, "Imagine");
    EXPECT_TRUE(features->SearchPhotos("zzz").empty());
}

// Outside text of every awkward kind is matched as plain characters and never changes the statement.
TEST_F(SearchSourceTest, TypedTextIsMatchedAsPlainCharacters)
{
    // The names come in pairs that tell a plain match from a pattern match. Were the underscore a
    // wildcard, "a_" would find "axb.jpg" as well as "a_b.jpg", and were the percent sign one,
    // "50%" would also find "50abc.jpg".
    std::vector<QString> const names = {"50%_off.jpg",
                                        "50abc.jpg",
                                        "a_b.jpg",
                                        "axb.jpg",
                                        "O'Brien.jpg",
                                        "back\\slash.jpg",
                                        QString::fromUtf8("Ärger.jpg"),
                                        QString::fromUtf8("ärger2.jpg"),
                                        "quote\"d.jpg"};
    for (auto const& name : names)
        AddPhotos({Photo(name)});

    struct Case {
        QString text;
        std::vector<QString> expected;
    };
    // A lone "%" or "_" must find nothing, as no name begins with either; as wildcards they would
    // match all nine names. The umlaut case shows that letters outside ASCII are also compared
    // without regard to case.
    std::vector<Case> const cases = {
        {"50%", {"50%_off.jpg"}},
        {"a_", {"a_b.jpg"}},
        {"%", {}},
        {"_", {}},
        {"o'b", {"O'Brien.jpg"}},
        {"back\\", {"back\\slash.jpg"}},
        {"quote\"", {"quote\"d.jpg"}},
        {QString::fromUtf8("ÄRG"), {QString::fromUtf8("ärger2.jpg"), QString::fromUtf8("Ärger.jpg")}},
        {"' OR '1'='1", {}},
        {"x'); DROP TABLE data; --", {}},
    };
    for (auto const& c : cases) {
        // Both sides are sorted with the same comparison, so the order in which a case is written
        // does not matter.
        std::vector<QString> expected = c.expected;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(RecordNames(features->SearchPhotos(c.text)), expected) << c.text.toStdString();
    }
    // All nine photos are still there, so the typed SQL was not run as a statement.
    EXPECT_EQ(Rows("SELECT count(*) FROM data WHERE type = 0"), static_cast<int>(names.size()));

    QString const quoted = "O'Brien.jpg";
    EXPECT_EQ(Names(features->GetChildDataSimple(quoted + SystemID::SearchPhotos, false)),
              std::vector<QString>{quoted});
    EXPECT_EQ(Names(features->GetChildDataSimple("50%_off.jpg" + SystemID::SearchPhotos, false)),
              std::vector<QString>{"50%_off.jpg"});
    // The folder needs the full name, so a prefix that works as a suggestion finds nothing here.
    EXPECT_TRUE(features->GetChildDataSimple("50%" + SystemID::SearchPhotos, false).empty());
}

TEST_F(SearchSourceTest, TagsAreSuggestedUnderTheirParentWhileTheyHoldLiveItems)
{
    QString const tag = AddTag("Family trip");
    // This tag also begins with "fam" but holds no item, so it must not be suggested.
    AddTag("Famous");
    DataModel const photo = Photo("a.jpg");
    AddPhotos({photo});
    features->AddTags({photo.id}, {tag});

    auto const found = features->SearchTags(SystemID::Tags, "FAM");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].id, tag);
    EXPECT_EQ(found[0].name, "Family trip");
    EXPECT_EQ(found[0].type, SearchInfoRecord::Tag);
    // The count of a tag record is 0 although the tag holds one photo, so it cannot be used as the
    // number of items.
    EXPECT_EQ(found[0].count, 0);
    // The search is limited to the given parent, and this tag lies under the other one.
    EXPECT_TRUE(features->SearchTags(SystemID::TagsAuto, "fam").empty());

    // With its only photo deleted the tag has no live item left and is no longer suggested.
    features->DeleteData({photo.id});
    EXPECT_TRUE(features->SearchTags(SystemID::Tags, "fam").empty());
}

TEST_F(SearchSourceTest, ABrokenStatementReachesTheCallerAsTheReadsFailure)
{
    AddPhotos({Photo("a.jpg")});
    // Only the album search needs this view, so the photo search at the end of the test still
    // works.
    RunSql(*connection, "DROP VIEW album");

    try {
        features->SearchAlbums("a");
        // Reached only if the search did not throw; without it the test would pass in silence.
        ADD_FAILURE() << "no failure";
    } catch (DataSourceReadException const& e) {
        // Searching backwards from position 0 can only match at the start, so the result 0 means
        // that the text begins with this prefix.
        EXPECT_EQ(DescriptionOrDefault(e).rfind("SearchImpl: SearchAlbums failed: ", 0), 0u) << DescriptionOrDefault(e);
    }
    EXPECT_EQ(features->SearchPhotos("a").size(), 1u);
}

TEST_F(SearchSourceTest, AFailedReadInsideTheCallersTransactionLeavesItsWritesToCommit)
{
    RunSql(*connection, "DROP VIEW album");
    DataModel const photo = Photo("kept.jpg");
    {
        // The reads below run while this transaction is open. If a failed read rolled it back, the
        // photo would be lost in spite of the commit.
        auto outer = features->Start("test: outer");
        AddPhotos({photo});
        EXPECT_THROW(features->SearchAlbums("k"), DataSourceReadException);
        // The folder listing returns an empty list here, unlike SearchAlbums above, which throws.
        EXPECT_TRUE(features->GetChildDataSimple("x" + SystemID::SearchAlbums, false).empty());
        // An unknown locale must not throw or end the outer transaction either.
        features->SetLocale("no_SUCH");
        outer->Commit();
    }
    EXPECT_EQ(Rows("SELECT count(*) FROM data WHERE id = :id", {{":id", photo.id}}), 1);
}

TEST_F(SearchPlacesTest, CitiesAndCountriesAreFoundByTheirNamesInTheLocale)
{
    constexpr unsigned long long BERLIN_ID = 42460;
    constexpr unsigned long long MUNICH_ID = 38808;
    constexpr unsigned long long GERMANY_ID = 2017003;
    AddPhotos({Photo("a.jpg", BERLIN_ID), Photo("b.jpg", MUNICH_ID), Photo("c.jpg", MUNICH_ID)});

    features->SetLocale("ru_RU");
    // The capital letters show that Cyrillic text is also matched without regard to case.
    auto const countries = features->SearchCountries(QString::fromUtf8("ГЕРМ"));
    ASSERT_EQ(countries.size(), 1u);
    EXPECT_EQ(countries[0].name, QString::fromUtf8("Германия"));
    EXPECT_EQ(countries[0].geo_id, GERMANY_ID);
    // The count of a country adds up its cities: one photo in Berlin and two in Munich make 3.
    EXPECT_EQ(countries[0].count, 3);
    EXPECT_EQ(countries[0].type, SearchInfoRecord::Place);

    features->SetLocale("de_DE");
    EXPECT_EQ(RecordNames(features->SearchCountries("deutsch")), std::vector<QString>{"Deutschland"});
    auto const cities = features->SearchCities("mun");
    ASSERT_EQ(cities.size(), 1u);
    EXPECT_EQ(cities[0].name, "Munich");
    EXPECT_EQ(cities[0].geo_id, MUNICH_ID);
    EXPECT_EQ(cities[0].count, 2);
    // No photo was taken from this city, and only places that hold photos are suggested.
    EXPECT_TRUE(features->SearchCities("paris").empty());

    DataModels const german = features->GetChildDataSimple(QString::number(GERMANY_ID) + SystemID::SearchPlaces, false);
    EXPECT_EQ(Names(german), (std::vector<QString>{"a.jpg", "b.jpg", "c.jpg"}));
    for (auto const& photo : german)
        EXPECT_EQ(photo.geo.country, "Deutschland");
}

} // namespace Kelvor::Brisken::Test
