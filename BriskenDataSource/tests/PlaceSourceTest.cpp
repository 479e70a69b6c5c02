/*
 * Checks the folder of places, where photos are grouped by the country of their geo id and names
 * come in the chosen locale. The tests add items with city ids, set a locale and then read the
 * folder, a country in it or a single item through `features`. The locale has to be set before a
 * listing, because without one the lists stay empty, although counts still work. Counts and lists
 * also differ for albums, which are counted under a country but not listed there.
 */
#include "FeatureSourcesFixture.h"

#include "BriskenDataSource/DataSource/DataSourceException.h"

namespace Kelvor::Brisken::Test {

namespace {

constexpr unsigned long long GERMANY_ID = 2017003;
constexpr unsigned long long BERLIN_ID = 42460;
constexpr unsigned long long MUNICH_ID = 38808;
constexpr unsigned long long FRANCE_ID = 2016977;
constexpr unsigned long long PARIS_ID = 56988;
constexpr unsigned long long TOKYO_ID = 95018;

// Builds the item id of a country: its geo id in decimal followed by the suffix of the places
// folder, so 2017003 becomes "2017003" plus that suffix.
QString CountryId(unsigned long long id)
{
    return QString::number(id) + SystemID::Places;
}

// Places read from the geo database that the build generated from real place data.
class PlaceSourceTest : public FeatureSourcesFixture {
protected:
    bool GeneratedGeo() const override { return true; }
};

} // namespace

TEST_F(PlaceSourceTest, TheFolderListsCountriesInTheLocaleAndEachCountryItsPhotos)
{
    DataModels const photos = {Photo("berlin.jpg", BERLIN_ID), Photo("munich.jpg", MUNICH_ID),
                               Photo("paris.jpg", PARIS_ID), Photo("tokyo.jpg", TOKYO_ID), Photo("nowhere.jpg")};
    AddPhotos(photos);
    // Index 3 is the Tokyo photo. Once it is deleted its country has no live photo and drops out
    // of the list, as does "nowhere.jpg", which has no geo id. Five photos therefore give two
    // countries.
    features->DeleteData({photos[3].id});
    features->SetLocale("de_DE");

    DataModels const countries = features->GetChildDataSimple(SystemID::Places, false);
    EXPECT_EQ(Names(countries), (std::vector<QString>{"Deutschland", "Frankreich"}));
    EXPECT_EQ(Ids(countries), Sorted({CountryId(GERMANY_ID), CountryId(FRANCE_ID)}));
    for (auto const& country : countries) {
        EXPECT_EQ(country.type, ItemType::Place);
        EXPECT_TRUE(country.date_time.isValid());
    }

    DataModels const german = features->GetChildDataSimple(CountryId(GERMANY_ID), false);
    ASSERT_EQ(Ids(german), Sorted({photos[0].id, photos[1].id}));
    for (auto const& photo : german) {
        EXPECT_EQ(photo.geo.country, "Deutschland");
        // The country name is in German here, but the city is still expected as "Munich", so the
        // two names need not be in the same language.
        EXPECT_EQ(photo.geo.place, photo.id == photos[0].id ? "Berlin" : "Munich");
        EXPECT_EQ(photo.date_time, photos[0].date_time);
    }
    EXPECT_EQ(features->GetChildDataPaths(CountryId(GERMANY_ID), true).size(), german.size());
    EXPECT_EQ(features->GetChildrenCount(CountryId(GERMANY_ID)), 2);
    // The count of the places folder itself is 0 although it lists two countries; only a country
    // reports the number of its items.
    EXPECT_EQ(features->GetChildrenCount(SystemID::Places), 0);

    DataModel const germany = features->GetData(CountryId(GERMANY_ID));
    EXPECT_EQ(germany.name, "Deutschland");
    EXPECT_EQ(germany.type, ItemType::Place);
    DataModel const folder = features->GetData(SystemID::Places);
    EXPECT_EQ(folder.name, "Places");
    EXPECT_EQ(static_cast<int>(folder.type), 4);

    // A new locale takes effect on the next read, with no need to add the photos again.
    features->SetLocale("ru_RU");
    EXPECT_EQ(Names(features->GetChildDataSimple(SystemID::Places, false)),
              (std::vector<QString>{QString::fromUtf8("Германия"), QString::fromUtf8("Франция")}));
}

TEST_F(PlaceSourceTest, WithoutALocaleNothingIsListedButItemsAreStillCounted)
{
    AddPhotos({Photo("berlin.jpg", BERLIN_ID)});

    EXPECT_TRUE(features->GetChildDataSimple(SystemID::Places, false).empty());
    EXPECT_TRUE(features->GetChildDataSimple(CountryId(GERMANY_ID), false).empty());
    EXPECT_EQ(features->GetChildrenCount(CountryId(GERMANY_ID)), 1);
    // With no name for the country, GetData does not throw. It returns an item whose id is "0"
    // plus the suffix, the same result as for an id that is not a number.
    EXPECT_EQ(features->GetData(CountryId(GERMANY_ID)).id, "0" + SystemID::Places);
}

TEST_F(PlaceSourceTest, IdsThatNameNoCountry)
{
    AddPhotos({Photo("berlin.jpg", BERLIN_ID)});
    features->SetLocale("en_US");
    QString const notANumber = "abc" + SystemID::Places;

    // A city id in the place of a country id finds nothing, even though a photo carries that very
    // city.
    EXPECT_TRUE(features->GetChildDataSimple(CountryId(BERLIN_ID), false).empty());
    EXPECT_TRUE(features->GetChildDataSimple(notANumber, false).empty());
    EXPECT_EQ(features->GetChildrenCount(notANumber), 0);
    EXPECT_EQ(features->GetData(notANumber).id, "0" + SystemID::Places);
    EXPECT_EQ(features->GetType(SystemID::Places), ItemType::PlacesFolder);
    EXPECT_EQ(features->GetType(notANumber), ItemType::Place);
    // This source is made directly, without going through `features`, to see its own answer. The
    // suffix is matched with its case, so the upper-case form is not taken for a place and the
    // type falls back to Photo.
    auto const places = PlaceSource::Create(PlaceImpl::Create(connection));
    EXPECT_EQ(places->GetType("12" + SystemID::Places.toUpper()), ItemType::Photo);
}

TEST_F(PlaceSourceTest, AnAlbumWithAPlaceShowsItsCountryWithoutBeingListed)
{
    DataModel album = Album("Trip");
    album.geo = DataModel::GeoInfo(TOKYO_ID, QString(), QString());
    features->AddDataToParent(SystemID::AllAlbums, DataModels{album}, {});
    features->SetLocale("en_US");

    // The album alone is enough to make its country appear in the folder.
    EXPECT_EQ(Names(features->GetChildDataSimple(SystemID::Places, false)), (std::vector<QString>{"Japan"}));
    // Inside the country the list is empty because it holds no photo, while the count below
    // includes the album and gives 1.
    EXPECT_TRUE(features->GetChildDataSimple(CountryId(2017119), false).empty());
    EXPECT_EQ(features->GetChildrenCount(CountryId(2017119)), 1);
}

} // namespace Kelvor::Brisken::Test
