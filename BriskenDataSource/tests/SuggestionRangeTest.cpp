/*
 * Checks that suggestions for a typed beginning also find names whose next character is a very
 * high code point. The tests store the same three names as photos, albums, tags or places, search
 * for "sun" in varying case and compare the sorted names found with Expected(). Translated tags
 * and their synonyms get a test of their own.
 */
#include "FeatureSourcesFixture.h"

namespace Kelvor::Brisken::Test {

namespace {

// Names whose character after the typed text lies on either side of U+FFFD: an emoji of the
// supplementary planes, the last code point of Unicode, and a plain letter.
QString const SUN = QString::fromUtf8("sun\xF0\x9F\x8C\x9E");
// UTF-8 puts both emoji and last code point after U+FFFD (lead bytes F0 and F4 against EF), while
// UTF-16 puts their surrogates before it (D83C and DBFF against FFFD). An upper bound built on
// that character therefore depends on the encoding compared.
QString const LAST = QString::fromUtf8("sun\xF4\x8F\xBF\xBF");
QString const PLAIN = "sunny";

std::vector<QString> SuggestedNames(std::vector<SearchInfoRecord> const& records)
{
    std::vector<QString> names;
    for (auto const& record : records)
        names.push_back(record.name);
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<QString> Expected()
{
    std::vector<QString> names = {SUN, LAST, PLAIN};
    // QString compares UTF-16 units, which gives PLAIN, SUN, LAST. Sorting both sides leaves the
    // order of the search results out of the test.
    std::sort(names.begin(), names.end());
    return names;
}

class SuggestionRangeTest : public FeatureSourcesFixture {
protected:
    // A city of that name in a country of the same name with "land" appended, one photo taken there.
    void AddPlaceWithPhoto(qulonglong id, QString const& name)
    {
        // The country goes in first because the city row refers to its id. City 11 belongs to
        // country 1011, so the two id ranges do not meet.
        RunSql(*connection,
               "INSERT INTO geo.Place(id, name, name_lower, country) VALUES(:id, :name, lower(:name), NULL)",
               {{":id", id + 1000}, {":name", name + "land"}});
        RunSql(*connection, "INSERT INTO geo.Place(id, name, name_lower, country) VALUES(:id, :name, lower(:name), :c)",
               {{":id", id}, {":name", name}, {":c", id + 1000}});
        AddPhotos({PhotoIn(QString::number(id), "p.jpg", id)});
    }
};

} // namespace

TEST_F(SuggestionRangeTest, PhotoAndAlbumNamesBeyondTheReplacementCharacterAreSuggested)
{
    for (QString const& name : {SUN, LAST, PLAIN}) {
        AddPhotos({PhotoIn(name, name)});
        features->AddDataToParent(SystemID::AllAlbums, DataModels{Album(name)}, {});
    }
    EXPECT_EQ(SuggestedNames(features->SearchPhotos("SUN")), Expected());
    EXPECT_EQ(SuggestedNames(features->SearchAlbums("Sun")), Expected());
}

TEST_F(SuggestionRangeTest, TagNamesBeyondTheReplacementCharacterAreSuggested)
{
    for (QString const& name : {SUN, LAST, PLAIN}) {
        QString const tag = AddTag(name);
        DataModel const photo = PhotoIn(name, "p.jpg");
        AddPhotos({photo});
        features->AddTags({photo.id}, {tag});
    }
    EXPECT_EQ(SuggestedNames(features->SearchTags(SystemID::Tags, "sun")), Expected());
}

TEST_F(SuggestionRangeTest, TranslatedTagNamesAndSynonymsBeyondTheReplacementCharacterAreSuggested)
{
    QString const tag = AddTag("Weather");
    DataModel const photo = Photo("p.jpg");
    AddPhotos({photo});
    features->AddTags({photo.id}, {tag});
    RunSql(*connection, "INSERT INTO name_tr(name, id_locale, value) VALUES('Weather', 2, :v)", {{":v", SUN}});
    // Takes its id from the translation inserted just before; without that row the SELECT would be
    // empty and no synonym would be stored.
    RunSql(*connection, "INSERT INTO name_tr_synonym(id_name, value) SELECT id, :v FROM name_tr WHERE name = 'Weather'",
           {{":v", QString::fromUtf8("rain\xF0\x9F\x8C\xA7")}});
    features->SetLocale("de_DE");

    EXPECT_EQ(SuggestedNames(features->SearchTags(SystemID::Tags, "sun")), std::vector<QString>{SUN});
    // A hit on the synonym returns the translated name, not the synonym.
    EXPECT_EQ(SuggestedNames(features->SearchTags(SystemID::Tags, "rain")), std::vector<QString>{SUN});
}

TEST_F(SuggestionRangeTest, PlaceNamesBeyondTheReplacementCharacterAreSuggested)
{
    AddPlaceWithPhoto(11, SUN);
    AddPlaceWithPhoto(12, LAST);
    AddPlaceWithPhoto(13, PLAIN);

    EXPECT_EQ(SuggestedNames(features->SearchCities("sun")), Expected());
    EXPECT_EQ(features->SearchCountries("sun").size(), 3u);
}

} // namespace Kelvor::Brisken::Test
