/*
 * Runs the source's reads and the schema's own SQL statements over one catalogue and demands equal
 * answers, so that special statements, kept counts and extra indexes cannot drift from the schema.
 * The fixture's source and connection see the same data, so a test may change rows through either
 * and compare what both report. Listings are flattened to text rows or reduced to ids before they
 * are compared. Tests that reopen the catalogue let go of the source and the connections first,
 * then open it again and check what was stored.
 */
#include "DataSourceFixture.h"

#include <algorithm>
#include <functional>
#include <map>
#include <thread>
#include <utility>
#include <vector>

namespace Kelvor::Brisken::Test {

namespace {

// An absent id gives a marker text instead of dereferencing the end iterator, so a failed
// expectation shows that the item was not listed.
QString NameOf(DataModels const& items, QString const& id)
{
    auto const found = std::find_if(items.begin(), items.end(), [&](DataModel const& item) { return item.id == id; });
    return found == items.end() ? QString("<missing>") : found->name;
}

// Qt treats a null and an empty QString as equal when compared, so the null one gets a visible
// mark. Without it, a missing place name and an empty one would pass as the same.
QString Shown(QString const& text)
{
    return text.isNull() ? QString("<null>") : text;
}

// Uses the same text pattern as the overload that reads SQL, so that the two vectors can be
// compared element by element, order included. Place and country go in with one two-argument call,
// so a percent sign and digit in a place name is not taken for the country's position.
std::vector<QString> PlaceRows(DataModels const& items)
{
    std::vector<QString> rows;
    for (DataModel const& item : items)
        rows.push_back(QString("%1 %2 %3 %4")
                           .arg(item.id)
                           .arg(item.geo.geo_id)
                           .arg(Shown(item.geo.place), Shown(item.geo.country)));
    return rows;
}

// Runs the schema's statement directly, past the source. The id is taken from the first column and
// the place columns by name. The place id is read as unsigned, and a NULL one reads as 0.
std::vector<QString> PlaceRows(IDataBaseConnection& connection, QString const& statement,
                               QueryParameters const& parameters)
{
    auto reader = connection.Read(statement, true);
    reader->Exec(parameters);
    std::vector<QString> rows;
    while (reader->Next())
        rows.push_back(QString("%1 %2 %3 %4")
                           .arg(reader->Value(0).toString())
                           .arg(reader->Value(reader->IndexOf("GEO_ID", true)).toULongLong())
                           .arg(Shown(reader->Text(reader->IndexOf("GEO_PLACE_NAME", true))),
                                Shown(reader->Text(reader->IndexOf("GEO_COUNTRY_NAME", true)))));
    return rows;
}

} // namespace

using DataSourceDataBaseSpecialTest = DataSourceFixture;

// The listing reads the names of each place once instead of joining them on every row; what it
// gives must stay what the schema's statement gives, row for row and in the same order.
TEST_F(DataSourceDataBaseSpecialTest, ChildrenWithPlacesAreTheRowsOfTheSchemaStatement)
{
    // The country column holds the id of another place: Paris and Lyon point to 4, France, which
    // has no country of its own.
    RunSql(*connection, "INSERT INTO geo.Place(id, name, name_lower, country) VALUES(4, 'France', 'france', NULL), "
                        "(3, 'Paris', 'paris', 4), (5, 'Lyon', 'lyon', 4)");
    // In locale 2 France has a translation row with empty text, while Paris and Lyon have no row
    // from this test. An empty translation and an absent one are thus both compared.
    RunSql(*connection, "INSERT INTO geo.Translation(placeId, localeId, description, description_lower) "
                        "VALUES(4, 2, '', '')");
    // Two photos share Berlin, so its names serve more than one row. One photo has no place, and
    // 77 is not among the places added here.
    DataModels const photos = {Photo("berlin.jpg", BERLIN),  Photo("paris.jpg", 3), Photo("none.jpg"),
                               Photo("gone.jpg", 77),        Photo("lyon.jpg", 5),  Photo("berlin2.jpg", BERLIN),
                               Photo("germany.jpg", GERMANY)};
    source->AddDataToParent(SystemID::AllPhotos, photos, {});
    // Archiving the second Berlin photo gives the archive pass below a row to compare.
    source->DeleteData({photos[5].id});

    for (char const* locale : {"en_US", "de_DE"}) {
        source->SetLocale(locale);
        // The locale is a char pointer, so it is compared through std::string; a plain == would
        // compare addresses. The schema statement needs the number, the source takes the name.
        int const localeId = locale == std::string("de_DE") ? 2 : 1;
        for (int archive = 0; archive < 2; ++archive) {
            QueryParameters const parameters{{":id", SystemID::AllPhotos},
                                             {":id_locale_place", localeId},
                                             {":id_locale_country", localeId},
                                             {":is_deleted", archive}};
            // Neither side is sorted, so a difference in order fails as well as a difference in
            // content.
            EXPECT_EQ(PlaceRows(source->GetChildrenWithGeo(SystemID::AllPhotos, archive == 1)),
                      PlaceRows(*connection, DatabaseArtifact::SelectChildrenWithGeo, parameters))
                << locale << " archive " << archive;
        }
        // The unordered statement has no folder or archive parameter, so it is run once for each
        // locale.
        QueryParameters const unordered{{":id_locale_place", localeId}, {":id_locale_country", localeId}};
        EXPECT_EQ(PlaceRows(source->GetChildrenWithGeo(SystemID::Unordered, false)),
                  PlaceRows(*connection, DatabaseArtifact::SelectChildrenWithGeoUnordered, unordered))
            << locale;
    }
}

// The names of a place are kept per listing and found again by the id's slot: ids that share a slot,
// taking turns, and ids at the ends of the stored range must still give the schema statement's rows.
TEST_F(DataSourceDataBaseSpecialTest, PlacesSharingASlotAndIdsAtTheLimitsGiveTheSchemaStatementsRows)
{
    // The ids 3, 515 and 1027 leave the same remainder when divided by 512 (515 = 512 + 3, 1027 =
    // 2 * 512 + 3). The largest signed 64-bit id and -1 have names too, so a place at either of
    // them must really be found.
    RunSql(*connection, "INSERT INTO geo.Place(id, name, name_lower, country) VALUES(4, 'France', 'france', NULL), "
                        "(3, 'Paris', 'paris', 4), (515, 'Lyon', 'lyon', 4), (1027, 'Nice', 'nice', NULL), "
                        "(9223372036854775807, 'Far', 'far', 3), (-1, 'Below', 'below', 4)");
    // Only 3 and 4 are translated. If 515 or 1027 picked up the names kept for 3, the German pass
    // would show Parigi in place of Lyon or Nice.
    RunSql(*connection, "INSERT INTO geo.Translation(placeId, localeId, description, description_lower) "
                        "VALUES(3, 2, 'Parigi', 'parigi'), (4, 2, 'Frankreich', 'frankreich')");
    // The order makes ids push each other out and come back: 3, 515, 3 asks for 3 again after
    // another id of the same remainder, 515, 515 asks twice in a row, and 0 stands between two ids
    // that have names.
    std::vector<unsigned long long> const turns = {3, 515, 3, 1027, 515, 515, 3, 1027, 0, 3};
    DataModels photos;
    for (std::size_t i = 0; i < turns.size(); ++i)
        photos.push_back(Photo(QString("turn%1.jpg").arg(i), turns[i]));
    for (char const* name : {"max.jpg", "minusOne.jpg", "min.jpg", "nothing.jpg", "maxAgain.jpg"})
        photos.push_back(Photo(name));
    source->AddDataToParent(SystemID::AllPhotos, photos, {});
    // The value is put into the statement as text, so that NULL and negative numbers can be
    // stored, which the unsigned ids used above cannot express.
    auto const setGeo = [&](std::size_t index, char const* value) {
        RunSql(*connection, QString("UPDATE data SET geo_id = %1 WHERE id = '%2'").arg(value, photos[index].id));
    };
    // The photos without a place follow the ten turns, so max.jpg is at index 10 and maxAgain.jpg
    // at index 14.
    std::size_t const limits = turns.size();
    setGeo(limits, "9223372036854775807");
    setGeo(limits + 1, "-1");
    // The smallest signed 64-bit value has no place row, unlike -1 and the largest value.
    setGeo(limits + 2, "-9223372036854775808");
    setGeo(limits + 3, "NULL");
    // The largest id comes back after three other values, so its names must be found a second
    // time.
    setGeo(limits + 4, "9223372036854775807");

    for (char const* locale : {"en_US", "de_DE"}) {
        source->SetLocale(locale);
        int const localeId = locale == std::string("de_DE") ? 2 : 1;
        QueryParameters const parameters{{":id", SystemID::AllPhotos},
                                         {":id_locale_place", localeId},
                                         {":id_locale_country", localeId},
                                         {":is_deleted", 0}};
        EXPECT_EQ(PlaceRows(source->GetChildrenWithGeo(SystemID::AllPhotos, false)),
                  PlaceRows(*connection, DatabaseArtifact::SelectChildrenWithGeo, parameters))
            << locale;
    }
}

// The attribute of a folder's archived members is read from the index of the items that are not live;
// what it gives must stay what the schema's statement gives, for live and archived members alike.
TEST_F(DataSourceDataBaseSpecialTest, ChildAttributesAreThoseOfTheSchemaStatement)
{
    DataModels const photos = {Photo("a1.jpg"), Photo("a2.jpg"), Photo("a3.jpg"), Photo("a4.jpg"), Photo("a5.jpg")};
    source->AddDataToParent(SystemID::AllPhotos, photos, {});
    DataModel const album = Album("Kept");
    source->AddDataToParent(SystemID::AllAlbums, DataModels{album}, {});
    source->AddChildrenToParents({{album.id, {photos[0].id, photos[1].id, photos[2].id}}});
    // Photo 2 gets no attribute and photo 4 only kind 8, so values of kind 7 can come only from
    // photos 0, 1 and 3.
    source->SetDataAttributes({{photos[0].id, {{7, "zero"}}},
                               {photos[1].id, {{7, "one"}}},
                               {photos[3].id, {{7, "three"}}},
                               {photos[4].id, {{8, "other"}}}},
                              true);
    // This leaves photo 0 as the one live item. For kind 7 the folder of all photos then has photo
    // 0 live and photos 1 and 3 archived; the album has photo 0 live and photo 1 archived.
    source->DeleteData({photos[1].id, photos[2].id, photos[3].id, photos[4].id});

    for (QString const& folder : {SystemID::AllPhotos, album.id})
        for (int archive = 0; archive < 2; ++archive) {
            auto reader = connection->Read(DatabaseArtifact::SelectChildDataAttribute, true);
            reader->Exec({{":id_parent", folder}, {":id_attr", 7}, {":is_deleted", archive}});
            // Both answers go into maps keyed by item id, so the order of the rows plays no part
            // here, unlike in the place listings.
            std::map<QString, QString> expected;
            while (reader->Next())
                expected[reader->Value(0).toString()] = reader->Value(1).toString();
            std::map<QString, QString> read;
            for (auto const& [id, attributes] : source->GetChildDataAttributes(folder, 7, archive == 1))
                for (auto const& [kind, value] : attributes)
                    read[id] = value;
            EXPECT_EQ(read, expected) << folder.toStdString() << " archive " << archive;
            // Two empty maps would also be equal, so this makes sure that all four combinations of
            // folder and archive flag really compare something.
            EXPECT_FALSE(expected.empty());
        }
}

TEST_F(DataSourceDataBaseSpecialTest, TagsReadWithTheNamesOfTheCurrentLocale)
{
    QString const sea = AddTag("Sea");
    // The photo bears the same name as the tag, to show that a translation of the text changes the
    // tag's name and leaves the photo's file name alone.
    DataModel const photo = Photo("Sea");
    source->AddDataToParent(SystemID::AllPhotos, DataModels{photo}, {});
    // The translation is keyed by the name's text, not by the tag's id.
    RunSql(*connection, "INSERT INTO name_tr(name, id_locale, value) VALUES('Sea', 2, 'Meer')");

    EXPECT_EQ(NameOf(source->GetChildDataSimple(SystemID::Tags, false), sea), "Sea");
    source->SetLocale("de_DE");
    EXPECT_EQ(NameOf(source->GetChildDataSimple(SystemID::Tags, false), sea), "Meer");
    EXPECT_EQ(source->GetData(sea).name, "Meer");
    EXPECT_EQ(source->GetData(photo.id).name, "Sea");
    EXPECT_EQ(source->GetNameUnlocalized("Meer"), "Sea");
    // The way back from a translated name is case-sensitive, and a text without a match comes back
    // unchanged.
    EXPECT_EQ(source->GetNameUnlocalized("meer"), "meer");
    auto const places = source->GetChildrenWithGeo(SystemID::AllPhotos, false);
    // The photo has no place, yet the listing with places must still contain it.
    EXPECT_EQ(places.size(), 1u);
}

TEST_F(DataSourceDataBaseSpecialTest, ComputedFoldersCountAndListLikeTheirSources)
{
    DataModels const photos = {Photo("u1.jpg", BERLIN), Photo("u2.jpg")};
    source->AddDataToParent(SystemID::AllPhotos, photos, {});
    source->SetDataAttributes({{photos[0].id, {{7, "seven"}}}}, true);
    source->SetLocale("de_DE");

    // Neither photo is in an album or under a tag, so the unordered folder has the same members as
    // the folder of all photos.
    EXPECT_EQ(source->GetChildDataAttributes(SystemID::Unordered, 7, false),
              source->GetChildDataAttributes(SystemID::AllPhotos, 7, false));
    // Both photos are live, and they are listed although the archive flag is set: the flag does
    // not filter this folder.
    auto const unordered = source->GetChildrenWithGeo(SystemID::Unordered, true);
    EXPECT_EQ(Ids(unordered), Ids(photos));
    EXPECT_EQ(NameOf(unordered, photos[0].id), "u1.jpg");
    auto const berlin =
        std::find_if(unordered.begin(), unordered.end(), [&](auto const& p) { return p.id == photos[0].id; });
    EXPECT_EQ(berlin->geo.place, "Berlin (de)");
    EXPECT_EQ(berlin->geo.country, "Deutschland");

    source->DeleteData({photos[1].id});
    source->DeleteDataPermanently({photos[0].id});
    // The archived photo counts in the archive and the permanently deleted one does not. Neither
    // is live, so the unordered folder is empty.
    EXPECT_EQ(source->GetChildrenCount(SystemID::Archive), 1);
    EXPECT_EQ(source->GetChildrenCount(SystemID::Unordered), 0);
}

TEST_F(DataSourceDataBaseSpecialTest, TagLookUpsFromSeveralThreads)
{
    QString const tag = AddTag("Shared");
    DataModel const photo = Photo("shared.jpg");
    source->AddDataToParent(SystemID::AllPhotos, DataModels{photo}, {});
    // Eight threads add to this counter, hence the atomic. The threads only count mismatches, and
    // the expectation runs once on the main thread after all of them have been joined.
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 50; ++i) {
                // One tag and one photo are looked up in turn, so that concurrent calls mix both
                // kinds of item.
                if (source->GetData(tag).name != "Shared" || source->GetData(photo.id).name != "shared.jpg")
                    ++wrong;
                if (source->GetIconPath(tag) != QString())
                    ++wrong;
            }
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
}

// The unordered folder is read with a statement of its own; it must list exactly what the
// schema's statement over the album-and-tag view lists.
TEST_F(DataSourceDataBaseSpecialTest, UnorderedPhotosAreThoseOfTheSchemasStatement)
{
    std::vector<DataModel> photos;
    for (int i = 0; i < 8; ++i)
        photos.push_back(Photo(QString("u%1.jpg").arg(i)));
    source->AddDataToParent(SystemID::AllPhotos, photos, {});
    DataModel const liveAlbum = Album("live");
    DataModel const deletedAlbum = Album("deleted");
    DataModel const markedAlbum = Album("deleted, marked");
    source->AddDataToParent(SystemID::AllAlbums, DataModels{liveAlbum, deletedAlbum, markedAlbum}, {});
    QString const liveTag = AddTag("live tag");
    QString const deletedTag = AddTag("deleted tag");
    // Photo 3 is in the marked album and also in the live one. The live membership alone must keep
    // it out of the unordered folder.
    source->AddChildrenToParents({{liveAlbum.id, {photos[0].id}},
                                  {deletedAlbum.id, {photos[1].id}},
                                  {markedAlbum.id, {photos[2].id, photos[3].id}},
                                  {liveAlbum.id, {photos[3].id}}});
    // The attribute is set before the album is deleted. Photo 2, whose only album this is, is
    // still expected to be unordered.
    source->SetDataAttributes({{markedAlbum.id, {{1, ""}}}}, true);
    source->DeleteData({deletedAlbum.id, markedAlbum.id, deletedTag, photos[7].id});
    source->AddTags({photos[4].id}, {liveTag});
    // The tag was deleted before photo 5 received it, so photo 5 has only a tag that is not live
    // and stays unordered.
    source->AddTags({photos[5].id}, {deletedTag});
    auto const autoTags = source->GetChildDataSimple(SystemID::TagsAuto, false);
    // A catalogue without automatic tags skips this step. Photo 6 is expected in the unordered
    // folder either way, so the last expectation does not depend on it.
    if (!autoTags.empty()) {
        auto const folders = source->GetChildrenTyped(autoTags[0].id, ItemType::Album);
        if (!folders.empty())
            source->AddChildrenToParents({{folders[0].id, {photos[6].id}}});
    }

    // Only ids are compared here, not place names, so -1 is given for both locale parameters.
    QStringList const expected = Column(
        *connection,
        QString(DatabaseArtifact::SelectChildrenWithGeoUnordered).replace("SELECT d.ID ID,", "SELECT d.ID ID, 1 ONE,"),
        {{":id_locale_place", -1}, {":id_locale_country", -1}});
    std::vector<QString> expectedIds(expected.begin(), expected.end());
    EXPECT_EQ(Ids(source->GetChildrenWithGeo(SystemID::Unordered, false)), Sorted(expectedIds));
    EXPECT_EQ(source->GetChildrenCount(SystemID::Unordered),
              Count(*connection, DatabaseArtifact::SelectUnorderedCount));
    // The explicit list guards against both statements being wrong in the same way. Of the eight
    // photos, 0 and 3 are in a live album, 4 has a live tag and 7 is archived, which leaves 1, 2,
    // 5 and 6.
    EXPECT_EQ(Ids(source->GetChildrenWithGeo(SystemID::Unordered, false)),
              Sorted({photos[1].id, photos[2].id, photos[5].id, photos[6].id}));
}

// A count is kept between reads until the catalogue changes. Each change here comes another way:
// through the source, straight through its connection, through a second connection to the file, and
// by changing a table; every count after it must be the schema's count again.
TEST_F(DataSourceDataBaseSpecialTest, AKeptCountFollowsEveryChangeOfTheCatalogue)
{
    DataModels photos;
    for (int i = 0; i < 4; ++i)
        photos.push_back(Photo(QString("k%1.jpg").arg(i)));
    source->AddDataToParent(SystemID::AllPhotos, photos, {});
    DataModel const album = Album("kept");
    source->AddDataToParent(SystemID::AllAlbums, DataModels{album}, {});
    // The second connection is open before the first count is kept, so its later write reaches the
    // source only through the file.
    auto second = OpenCatalogue();

    // The changes build on each other and must run in this order. The unordered count starts at 4
    // and goes to 3 and 2 as photos 0 and 1 enter the album, to 1 when photo 2 is archived, and
    // back to 3 when the album is deleted and lets its two photos go.
    std::vector<std::pair<char const*, std::function<void()>>> const changes = {
        {"through the source",
         [&] {
             source->AddChildrenToParents({{album.id, {photos[0].id}}});
         }},
        {"through its connection",
         [&] {
             RunSql(*connection,
                    QString("INSERT INTO child(id, child, num) VALUES('%1', '%2', 9)").arg(album.id, photos[1].id));
         }},
        {"through a second connection",
         [&] { RunSql(*second, QString("UPDATE data SET is_deleted = 1 WHERE id = '%1'").arg(photos[2].id)); }},
        {"through the listing's own source", [&] { source->DeleteData({album.id}); }},
    };
    for (auto const& [how, change] : changes) {
        // Read twice, so that the second answer comes from what the first kept.
        for (int read = 0; read < 2; ++read) {
            EXPECT_EQ(source->GetChildrenCount(SystemID::Unordered),
                      Count(*connection, DatabaseArtifact::SelectUnorderedCount))
                << "before the change " << how;
            EXPECT_EQ(source->GetChildrenCount(SystemID::AllPhotos),
                      Count(*connection, DatabaseArtifact::SelectChildrenCount, {{":id", SystemID::AllPhotos}}))
                << "before the change " << how;
        }
        change();
        // The reads before the change have filled the kept count, so an answer that missed the
        // change would show here as the old number.
        EXPECT_EQ(source->GetChildrenCount(SystemID::Unordered),
                  Count(*connection, DatabaseArtifact::SelectUnorderedCount))
            << "after the change " << how;
        EXPECT_EQ(source->GetChildrenCount(SystemID::AllPhotos),
                  Count(*connection, DatabaseArtifact::SelectChildrenCount, {{":id", SystemID::AllPhotos}}))
            << "after the change " << how;
    }
    // The listing keeps its count too; it is the listing's length.
    EXPECT_EQ(static_cast<int>(source->GetChildrenWithGeo(SystemID::Unordered, false).size()),
              source->GetChildrenCount(SystemID::Unordered));
}

// The extra indexes are made at open and change nothing that another program reading the catalogue
// relies on: the schema version stays 4, the tables stay as they were.
TEST_F(DataSourceDataBaseSpecialTest, TheExtraIndexesLeaveTheCatalogueAtSchemaVersionFour)
{
    // Name and defining SQL are joined, so a changed column shows up just as an added or dropped
    // table does.
    auto const tables = [&] {
        return Column(*connection, "SELECT name || ':' || sql FROM sqlite_master WHERE type = 'table' ORDER BY name");
    };
    QStringList const before = tables();
    DatabaseArtifact::EnsureSearchIndexes(*connection);
    // The second call finds the indexes already there and must neither fail nor change anything.
    DatabaseArtifact::EnsureSearchIndexes(*connection);
    EXPECT_EQ(DatabaseArtifact::GetDBVersion(*connection), 4);
    EXPECT_EQ(tables(), before);
    EXPECT_EQ(Count(*connection, "SELECT count(*) CNT FROM sqlite_master WHERE type = 'index' AND name IN "
                                 "('child_child_id_index', 'data_geo_id_deleted_index', 'data_not_live_index', "
                                 "'data_date_time_id_index', 'data_folder_time_path_id_index', "
                                 "'data_time_of_day_path_index', 'data_attr_archive_time_index')"),
              7);
    // Source and connection are both let go before the catalogue is opened again, so that the
    // version is read from what was stored. Migrate then has to find nothing to do.
    connection.reset();
    source.reset();
    auto reopened = OpenCatalogue();
    EXPECT_EQ(DatabaseArtifact::Migrate(*reopened), MigrationResult::Actual);
    EXPECT_EQ(DatabaseArtifact::GetDBVersion(*reopened), 4);
}

// The indexes that earlier versions made on the folder of the path and on the time of day alone are
// dropped at open: the indexes made in their place begin with their keys. The tables stay as they were.
TEST_F(DataSourceDataBaseSpecialTest, TheIndexesTakenThePlaceOfAreDroppedAtOpen)
{
    auto const tables = [&] {
        return Column(*connection, "SELECT name || ':' || sql FROM sqlite_master WHERE type = 'table' ORDER BY name");
    };
    // The old indexes are built here under their former names, from the same key expressions that
    // DatabaseArtifact supplies, so that the call below has something to drop.
    RunSql(*connection,
           "CREATE INDEX IF NOT EXISTS data_folder_index ON data (" + DatabaseArtifact::FolderOfPath("path") + ")");
    RunSql(*connection, "CREATE INDEX IF NOT EXISTS data_time_of_day_index ON data (" +
                            DatabaseArtifact::TimeOfDayOf("date_time") + " DESC)");
    QStringList const before = tables();
    DatabaseArtifact::EnsureSearchIndexes(*connection);
    // No type filter is used, so any object left under either name would be counted.
    EXPECT_EQ(Count(*connection, "SELECT count(*) CNT FROM sqlite_master WHERE name IN ('data_folder_index', "
                                 "'data_time_of_day_index')"),
              0);
    // Dropping alone is not enough: the two replacements must exist after the same call.
    EXPECT_EQ(Count(*connection, "SELECT count(*) CNT FROM sqlite_master WHERE type = 'index' AND name IN "
                                 "('data_folder_time_path_id_index', 'data_time_of_day_path_index')"),
              2);
    EXPECT_EQ(tables(), before);
    EXPECT_EQ(DatabaseArtifact::GetDBVersion(*connection), 4);
}

// The largest folders and the archive are counted, and the archive's folders looked into, through
// the index of the items that are not live; with archived and gone photos and albums, with the index
// and without it, every answer is the schema's.
TEST_F(DataSourceDataBaseSpecialTest, TheLargeFoldersAndTheArchiveCountAsTheSchemasStatements)
{
    DataModels photos;
    for (int i = 0; i < 6; ++i)
        photos.push_back(Photo(QString("c%1.jpg").arg(i)));
    source->AddDataToParent(SystemID::AllPhotos, photos, {});
    DataModels const albums = {Album("one"), Album("two"), Album("three")};
    source->AddDataToParent(SystemID::AllAlbums, albums, {});
    source->DeleteDataPermanently({photos[3].id});
    // Photo 3 was deleted permanently and nothing has been archived yet. An item that is gone must
    // not make the archive folders look filled.
    EXPECT_FALSE(source->HasChildren(SystemID::ArchivePhotos));
    EXPECT_FALSE(source->HasChildren(SystemID::ArchiveAlbums));
    source->DeleteData({photos[1].id, photos[2].id, albums[0].id});
    source->DeleteDataPermanently({albums[1].id});

    // The pass without the call comes first, because indexes stay in the catalogue once they are
    // made.
    for (bool indexed : {false, true}) {
        if (indexed)
            DatabaseArtifact::EnsureSearchIndexes(*connection);
        for (QString const& id : {SystemID::AllPhotos, SystemID::AllAlbums})
            EXPECT_EQ(source->GetChildrenCount(id),
                      Count(*connection, DatabaseArtifact::SelectChildrenCount, {{":id", id}}))
                << id.toStdString() << (indexed ? " with" : " without") << " the index";
        EXPECT_EQ(source->GetChildrenCount(SystemID::Archive), Count(*connection, DatabaseArtifact::SelectArchiveCount))
            << (indexed ? "with" : "without") << " the index";
        // An archive folder is answered from the members of the matching main folder with
        // is_deleted 1, so each is paired with the folder whose id the schema statement needs. The
        // statement's number is turned into a yes or no for the comparison.
        for (auto const& [folder, id] : {std::make_pair(SystemID::ArchivePhotos, SystemID::AllPhotos),
                                         std::make_pair(SystemID::ArchiveAlbums, SystemID::AllAlbums)})
            EXPECT_EQ(source->HasChildren(folder), Count(*connection, DatabaseArtifact::SelectHasChildren,
                                                         {{":id_parent", id}, {":is_deleted", 1}}) != 0)
                << folder.toStdString() << (indexed ? " with" : " without") << " the index";
    }
    // Of six photos one is gone and two are archived, which leaves 3. The archive holds those two
    // photos and the first album, also 3; the permanently deleted photo and album count in
    // neither.
    EXPECT_EQ(source->GetChildrenCount(SystemID::AllPhotos), 3);
    EXPECT_EQ(source->GetChildrenCount(SystemID::Archive), 3);
}

// The kept counts follow every change of the memberships and of the items, made through the source,
// straight in SQL or by a second program, and survive a reopen; a catalogue whose triggers another
// program dropped has its counts made again at the next open. Every count is the schema's, both as
// the source answers it and as the side table holds it.
TEST_F(DataSourceDataBaseSpecialTest, KeptCountsFollowMembershipsDeletesArchiveAndReopen)
{
    // The counts are set up while the catalogue holds none of this test's items, so from here on
    // they must follow the changes by themselves.
    DatabaseArtifact::EnsureKeptCounts(*connection);
    ASSERT_TRUE(DatabaseArtifact::HasKeptCounts(*connection));
    DataModels photos;
    for (int i = 0; i < 8; ++i)
        photos.push_back(Photo(QString("m%1.jpg").arg(i)));
    DataModels const albums = {Album("first"), Album("second"), Album("third")};
    QString const tag = AddTag("kept tag");
    // Tagged photos go into an album-typed child of the tag, so its count is watched as well as
    // the tag's own. If the tag had no such child, at would throw.
    QString const tagPhotos = source->GetChildrenTyped(tag, ItemType::Album).at(0).id;
    auto second = OpenCatalogue();
    // The statement is captured by copy because the parameter is gone by the time the returned
    // function runs. The connection is looked up at the moment of the call.
    auto const sql = [&](QString const& statement) { return [&, statement] { RunSql(*connection, statement); }; };
    auto const member = [](QString const& folder, QString const& item) {
        return QString("'%1', '%2'").arg(folder, item);
    };

    // The steps share one catalogue and depend on their order: a restore needs the archiving
    // before it, and the move needs the tagging. The repeated membership must not raise a count.
    // The replaced one must not either, although SQLite fires delete triggers for REPLACE only
    // when recursive_triggers is on, so a plain count on insert would go one too high.
    std::vector<std::pair<char const*, std::function<void()>>> const changes = {
        {"photos added", [&] { source->AddDataToParent(SystemID::AllPhotos, photos, {}); }},
        {"albums added", [&] { source->AddDataToParent(SystemID::AllAlbums, albums, {}); }},
        {"photos put in albums",
         [&] {
             // Photo 2 is in both albums and photo 3 only in the second. When both are later taken
             // out of the second album, photo 2 still has an album while photo 3 becomes
             // unordered.
             source->AddChildrenToParents({{albums[0].id, {photos[0].id, photos[1].id, photos[2].id}},
                                           {albums[1].id, {photos[2].id, photos[3].id}}});
         }},
        {"a membership added again", sql("INSERT OR IGNORE INTO child(id, child) VALUES(" +
                                         member(albums[0].id, photos[0].id) + ")")},
        {"a membership replaced", sql("INSERT OR REPLACE INTO child(id, child, num) VALUES(" +
                                      member(albums[1].id, photos[3].id) + ", 7)")},
        {"a photo taken out of one of its albums", [&] { source->RemoveChildren(albums[1].id, {photos[2].id}); }},
        {"a photo taken out of its only album", [&] { source->RemoveChildren(albums[1].id, {photos[3].id}); }},
        {"a photo tagged", [&] { source->AddTags({photos[4].id, photos[0].id}, {tag}); }},
        {"a photo archived", [&] { source->DeleteData({photos[5].id, photos[1].id}); }},
        {"a photo restored", [&] { source->RestoreData({photos[1].id}); }},
        {"an album with photos archived", [&] { source->DeleteData({albums[0].id}); }},
        {"the album restored", [&] { source->RestoreData({albums[0].id}); }},
        {"the tag archived", [&] { source->DeleteData({tag}); }},
        {"the tag restored", [&] { source->RestoreData({tag}); }},
        {"a photo deleted for good", [&] { source->DeleteDataPermanently({photos[6].id}); }},
        {"a photo's row removed", sql(QString("DELETE FROM data WHERE id = '%1'").arg(photos[2].id))},
        {"an album's row removed with its members", sql(QString("DELETE FROM data WHERE id = '%1'").arg(albums[0].id))},
        {"a photo moved between albums",
         sql(QString("UPDATE child SET id = '%1' WHERE id = '%2' AND child = '%3'")
                 .arg(albums[2].id, tagPhotos, photos[4].id))},
        {"a photo made an album", sql(QString("UPDATE data SET type = 2 WHERE id = '%1'").arg(photos[7].id))},
        {"a second program's membership",
         [&] {
             // Photo 5 is still archived from an earlier step, so joining the album does not
             // change the album's live count yet. The next statement makes it live, and the count
             // goes from 1, the photo moved there before, to 2.
             RunSql(*second, "INSERT INTO child(id, child) VALUES(" + member(albums[2].id, photos[5].id) + ")");
             RunSql(*second, QString("UPDATE data SET is_deleted = 0 WHERE id = '%1'").arg(photos[5].id));
         }},
    };
    // A failed ASSERT leaves only this lambda, so the remaining changes still run and report under
    // their own label.
    auto const expectSchemaCounts = [&](char const* after) {
        ASSERT_TRUE(DatabaseArtifact::HasKeptCounts(*connection)) << after;
        EXPECT_EQ(source->GetChildrenCount(SystemID::Unordered),
                  Count(*connection, DatabaseArtifact::SelectUnorderedCount))
            << after;
        EXPECT_EQ(source->GetChildrenCount(SystemID::Archive), Count(*connection, DatabaseArtifact::SelectArchiveCount))
            << after;
        // These two folders must have a row of their own in the side table: the statement has no
        // fallback for a missing one. The source's answer was compared with the schema just above,
        // so matching it is enough.
        for (QString const& id : {SystemID::Unordered, SystemID::Archive}) {
            int const answered = source->GetChildrenCount(id);
            EXPECT_EQ(Count(*connection, "SELECT n FROM kept_count WHERE id = :id", {{":id", id}}), answered)
                << after << " " << id.toStdString();
        }
        // The ordinary folders are checked three ways: the schema's statement, the source's answer
        // and the stored number.
        for (QString const& id : {SystemID::AllPhotos, SystemID::AllAlbums, SystemID::Tags, albums[0].id, albums[1].id,
                                  albums[2].id, tag, tagPhotos}) {
            int const schema = Count(*connection, DatabaseArtifact::SelectChildrenCount, {{":id", id}});
            EXPECT_EQ(source->GetChildrenCount(id), schema) << after << " " << id.toStdString();
            // A folder without a row in the side table counts as 0, so an empty folder may have a
            // zero row or none at all.
            EXPECT_EQ(Count(*connection, "SELECT coalesce((SELECT n FROM kept_count WHERE id = :id), 0)",
                            {{":id", id}}),
                      schema)
                << after << " " << id.toStdString();
        }
    };
    for (auto const& [what, change] : changes) {
        change();
        expectSchemaCounts(what);
    }

    // Everything that uses the catalogue is released before it is opened again. The kept counts
    // are then ensured before the new source is created, so the source starts on a catalogue that
    // already has them.
    auto const reopen = [&] {
        second.reset();
        source.reset();
        connection.reset();
        connection = OpenCatalogue();
        ASSERT_EQ(DatabaseArtifact::Migrate(*connection), MigrationResult::Actual);
        DatabaseArtifact::EnsureKeptCounts(*connection);
        source = MetaDataSource::Create(connection, handler);
        second = OpenCatalogue();
    };
    reopen();
    EXPECT_EQ(DatabaseArtifact::GetDBVersion(*connection), 4);
    // No change was made in between, so the numbers must be those from before the reopen.
    expectSchemaCounts("a reopen");

    // With this trigger gone, the two memberships added next are not counted as they are written,
    // so the stored numbers fall behind for the second album and for the folder of all photos.
    RunSql(*second, "DROP TRIGGER kept_count_on_add_member");
    RunSql(*second, "INSERT INTO child(id, child) VALUES(" + member(albums[1].id, photos[0].id) + ")");
    RunSql(*second, "INSERT INTO child(id, child) VALUES(" + member(SystemID::AllPhotos, albums[1].id) + ")");
    // The first connection notices the loss although the trigger was dropped through the other
    // one, so the stored numbers no longer pass as usable.
    EXPECT_FALSE(DatabaseArtifact::HasKeptCounts(*connection));
    // Putting the trigger back would not be enough, since the two memberships added without it
    // would stay uncounted. The open has to count everything again.
    reopen();
    expectSchemaCounts("a reopen after another program dropped a trigger");
}

// The kept counts are a side table and its triggers: the schema's tables stay as they were and the
// catalogue stays at version 4.
TEST_F(DataSourceDataBaseSpecialTest, TheKeptCountsLeaveTheSchemasTablesAtVersionFour)
{
    // The side table is left out of the snapshot because it is the one table that may be added.
    auto const tables = [&] {
        return Column(*connection, "SELECT name || ':' || sql FROM sqlite_master WHERE type = 'table' AND name != "
                                   "'kept_count' ORDER BY name");
    };
    QStringList const before = tables();
    DatabaseArtifact::EnsureKeptCounts(*connection);
    // The repeated call meets its own table and triggers and must leave the schema's tables alone.
    DatabaseArtifact::EnsureKeptCounts(*connection);
    EXPECT_EQ(tables(), before);
    EXPECT_EQ(DatabaseArtifact::GetDBVersion(*connection), 4);
    // Migrate must still see a current catalogue and not take the side table or its triggers for
    // another schema.
    EXPECT_EQ(DatabaseArtifact::Migrate(*connection), MigrationResult::Actual);
}

// A catalogue that cannot be written at open still opens: its counts are read from the catalogue.
TEST_F(DataSourceDataBaseSpecialTest, ACatalogueThatCannotBeWrittenCountsWithoutKeptCounts)
{
    DataModels photos = {Photo("w0.jpg"), Photo("w1.jpg")};
    source->AddDataToParent(SystemID::AllPhotos, photos, {});
    RunSql(*connection, "PRAGMA query_only = 1");
    // The failed write must stay inside the call, because an exception here would keep the
    // catalogue from opening.
    EXPECT_NO_THROW(DatabaseArtifact::EnsureKeptCounts(*connection));
    EXPECT_FALSE(DatabaseArtifact::HasKeptCounts(*connection));
    // Neither photo is in an album, so both folders count 2, read from the catalogue itself
    // because no kept counts exist.
    EXPECT_EQ(source->GetChildrenCount(SystemID::Unordered), 2);
    EXPECT_EQ(source->GetChildrenCount(SystemID::AllPhotos), 2);
    // Writing is allowed again, so the shared connection is left as the fixture gave it.
    RunSql(*connection, "PRAGMA query_only = 0");
}

} // namespace Kelvor::Brisken::Test
