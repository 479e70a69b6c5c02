/*
 * Runs the catalogue through the fixture's routing source: adding, linking, ordering, renaming,
 * tagging, archiving and restoring, then name and path lookups, the routing of feature ids and the
 * icon cache. Results are checked in what the source answers, in what the handler recorded and,
 * for the long life test, in the file itself through a second connection. The steps inside a test
 * build on each other, so moving one changes the counts expected after it.
 */
#include "DataSourceFixture.h"

#include "BriskenDataSource/DataSource/DataSourceException.h"

#include <algorithm>

namespace Kelvor::Brisken::Test {

namespace {

// A second connection on the same file: it sees only what was committed.
class FileView {
public:
    explicit FileView(QString const& path)
        : m_connection(Ambrel::SQLiteConnection::Create(FromQString(path), UniqueConnectionName(),
                                                        Ambrel::SQLiteConnection::SQLiteCreatorDefault, {}))
    {}
    int Count(QString const& statement, QueryParameters const& parameters = {})
    {
        // The Test:: prefix is needed because the member of the same name hides the free function.
        return Test::Count(*m_connection, statement, parameters);
    }
    QStringList Column(QString const& statement, QueryParameters const& parameters = {})
    {
        return Test::Column(*m_connection, statement, parameters);
    }

private:
    SP<IDataBaseConnection> m_connection;
};

// These ids get a smaller set of calls in the loop over the system items. The suffix test also
// accepts a text put before SearchTags, such as "Sea" + SearchTags; the other ids must match
// whole.
bool IsFeatureFolder(QString const& id)
{
    return id == SystemID::Persons || id == SystemID::Places || id == SystemID::SimilarPhotos ||
           id == SystemID::SearchPhotos || id == SystemID::SearchPhotosByDate || id == SystemID::SearchAlbums ||
           id == SystemID::SearchPlaces || id == SystemID::SearchTags || id.endsWith(SystemID::SearchTags);
}

// The list is kept by hand, so a system id that is not entered here is not visited by the loop.
std::vector<QString> SystemItems()
{
    using namespace SystemID;
    return {Root,
            Gallery,
            Tags,
            TagsAuto,
            AllPhotos,
            AllAlbums,
            Favorites,
            FavoritesPhotos,
            FavoritesAlbums,
            Places,
            Unordered,
            Persons,
            SimilarPhotos,
            Family,
            FamilyPhotos,
            FamilyAlbums,
            Travel,
            TravelPhotos,
            TravelAlbums,
            Hobby,
            HobbyPhotos,
            HobbyAlbums,
            Landscapes,
            LandscapesPhotos,
            LandscapesAlbums,
            Garbage,
            Archive,
            ArchivePhotos,
            ArchiveAlbums,
            SearchPhotos,
            SearchPhotosByDate,
            SearchAlbums,
            SearchPlaces,
            SearchTags,
            SearchTagsPhotos,
            SearchTagsAlbums};
}

} // namespace

using MetaDataSourceTest = DataSourceFixture;

// The photos are a, b and c, at index 0, 1 and 2; only a has a place. The expectations below
// follow these three through every step.
TEST_F(MetaDataSourceTest, CatalogueLifeThroughTheRoutingSourceAlone)
{
    DataModels const photos = {Photo("a.jpg", BERLIN, true), Photo("b.jpg", 0, true), Photo("c.jpg", 0, true)};
    auto const added = source->AddDataToParent(SystemID::AllPhotos, photos, {});
    ASSERT_EQ(added, DataModel::ToIds(photos));
    // The handler is asked once for the whole list, not once per photo: three in total, none of
    // them present yet.
    ASSERT_EQ(handler.questions.size(), 1u);
    EXPECT_EQ(handler.questions[0].total, 3u);
    EXPECT_EQ(handler.questions[0].present, 0u);
    EXPECT_EQ(Ids(handler.addedItems), Ids(photos));

    DataModel const album = Album("Trip");
    source->AddDataToParent(SystemID::AllAlbums, album, {{NEW_ALBUM_ATTRIBUTE, QString()}});
    auto const links = source->AddChildrenToParents({{album.id, {photos[1].id, photos[0].id}}});
    ASSERT_EQ(links.size(), 1u);
    // The links were requested as b, a, but the answer is expected in sorted order.
    EXPECT_EQ(links[0].second, Sorted({photos[0].id, photos[1].id}));
    QString const tag = AddTag("Sea");

    // Children of every system item. The feature folders answer only what their sources serve: the
    // similar photos only their queries with places.
    for (QString const& id : SystemItems()) {
        // Names the system item in the output when one of the calls below throws.
        SCOPED_TRACE(id.toStdString());
        if (IsFeatureFolder(id)) {
            if (id == SystemID::SimilarPhotos)
                EXPECT_NO_THROW(source->GetChildrenWithGeo(id, false));
            else
                EXPECT_NO_THROW(source->GetChildDataSimple(id, false));
            continue;
        }
        EXPECT_NO_THROW(source->GetChildDataSimple(id, false));
        EXPECT_NO_THROW(source->GetChildrenWithGeo(id, false));
        EXPECT_NO_THROW(source->GetChildrenCount(id));
        EXPECT_NO_THROW(source->HasChildren(id));
    }
    EXPECT_EQ(Ids(source->GetChildDataSimple(SystemID::AllPhotos, false)), Ids(photos));
    auto const withGeo = source->GetChildrenWithGeo(SystemID::AllPhotos, false);
    auto const berlin =
        std::find_if(withGeo.begin(), withGeo.end(), [&](auto const& p) { return p.id == photos[0].id; });
    ASSERT_NE(berlin, withGeo.end());
    EXPECT_EQ(berlin->geo.geo_id, BERLIN);
    EXPECT_EQ(berlin->geo.place, "Berlin");
    EXPECT_EQ(berlin->geo.country, "Germany");
    // Photos a and b are in the album, so c alone is left; the link to AllPhotos does not count as
    // being sorted into something.
    EXPECT_EQ(Ids(source->GetChildrenWithGeo(SystemID::Unordered, false)), Sorted({photos[2].id}));
    EXPECT_EQ(source->GetChildrenCount(SystemID::Unordered), 1);
    EXPECT_EQ(source->GetChildrenCount(album.id), 2);

    // Moving in the tree: out of the album, into the tag, and a new order.
    EXPECT_EQ(source->RemoveChildren(album.id, {photos[1].id, photos[2].id}), IDataSource::IdList{photos[1].id});
    // Now b and c are without an album.
    EXPECT_EQ(source->GetChildrenCount(SystemID::Unordered), 2);
    // Only c and a are given positions, and the numbers need not be contiguous: 7 is stored as it
    // is and found again in the file at the end.
    source->UpdateChildPermutation(SystemID::AllPhotos, {{photos[2].id, 0}, {photos[0].id, 7}});
    auto const order = source->GetChildPermutation(SystemID::AllPhotos);
    EXPECT_EQ(order.at(photos[2].id), 0);
    EXPECT_EQ(order.at(photos[0].id), 7);

    source->UdpateDataName({{album.id, "Trip 2021"}});
    EXPECT_EQ(source->GetData(album.id).name, "Trip 2021");

    // Counts links, not tags: two items with one tag make 2.
    EXPECT_EQ(source->AddTags({photos[2].id, album.id}, {tag}), 2);
    EXPECT_TRUE(source->CheckTagged({photos[2].id}));
    EXPECT_FALSE(source->CheckTagged({photos[1].id}));
    EXPECT_EQ(source->GetTags({photos[2].id, album.id}), IDataSource::IdList{tag});
    // A tag takes a photo out of Unordered just as an album does, so after c was tagged only b
    // remains.
    EXPECT_EQ(Ids(source->GetChildrenWithGeo(SystemID::Unordered, false)), Sorted({photos[1].id}));

    // To the archive and back.
    source->DeleteData({photos[1].id});
    // The second argument asks for the archived children; b has left the live list but keeps its
    // link to AllPhotos.
    EXPECT_EQ(Ids(source->GetChildDataSimple(SystemID::AllPhotos, true)), Sorted({photos[1].id}));
    EXPECT_TRUE(source->HasChildren(SystemID::ArchivePhotos));
    EXPECT_FALSE(source->HasChildren(SystemID::ArchiveAlbums));
    EXPECT_EQ(source->GetChildrenCount(SystemID::Archive), 1);
    // An archived photo is treated as missing by GetData, while its attributes can still be read
    // on the next line.
    EXPECT_THROW(source->GetData(photos[1].id), DataSourceNoDataException);
    // Attribute 3 holds the archive time: set by DeleteData here and empty again after
    // RestoreData.
    EXPECT_FALSE(source->GetDataAttribute(photos[1].id, 3).isEmpty());
    {
        // The second connection proves that the change was committed. The block closes it before
        // the restore writes to the same file.
        FileView file(CataloguePath());
        EXPECT_EQ(file.Count("SELECT is_deleted FROM data WHERE id = :id", {{":id", photos[1].id}}), 1);
    }
    source->RestoreData({photos[1].id});
    EXPECT_EQ(source->GetChildrenCount(SystemID::Archive), 0);
    EXPECT_TRUE(source->GetDataAttribute(photos[1].id, 3).isEmpty());

    // The rows in the file.
    FileView file(CataloguePath());
    EXPECT_EQ(file.Count("SELECT count(*) FROM data WHERE type = 0 AND is_deleted = 0"), 3);
    EXPECT_EQ(file.Count("SELECT count(*) FROM child WHERE id = :id", {{":id", SystemID::AllPhotos}}), 3);
    // Photo a is what is left after b was taken out of the album.
    EXPECT_EQ(file.Column("SELECT child FROM child WHERE id = :id", {{":id", album.id}}), QStringList{photos[0].id});
    EXPECT_EQ(file.Column("SELECT name FROM data WHERE id = :id", {{":id", album.id}}), QStringList{"Trip 2021"});
    EXPECT_EQ(file.Count("SELECT count(*) FROM process_queue WHERE value = 31"), 3);
    // The three photos lie in one folder, so its path is stored once and not per photo.
    EXPECT_EQ(file.Column("SELECT path FROM data_folder WHERE path <> ''"), QStringList{m_dir.File("photos")});
    EXPECT_EQ(file.Count("SELECT geo_id FROM data WHERE id = :id", {{":id", photos[0].id}}), int(BERLIN));
    // The position set through UpdateChildPermutation ends up in num of the link row, not in the
    // row of the photo.
    EXPECT_EQ(file.Count("SELECT num FROM child WHERE id = :id AND child = :child",
                         {{":id", SystemID::AllPhotos}, {":child", photos[0].id}}),
              7);
}

TEST_F(MetaDataSourceTest, OutsideTextsAreStoredAndFoundExactly)
{
    // Each text holds something that SQL, LIKE or a careless conversion could change: quotes,
    // percent, underscore, backslash, umlauts, Japanese characters and a complete SQL statement.
    QString const names[] = {"O'Brien \"quoted\"",    "100% done",       "a_b",
                             "back\\slash",           "Ärger über Öl ß", "日本の写真",
                             "'; DROP TABLE data; --"};
    for (QString const& name : names) {
        SCOPED_TRACE(name.toStdString());
        DataModel const album = Album(name);
        source->AddDataToParent(SystemID::AllAlbums, album, {});
        auto const found = source->GetChildrenByNames(SystemID::AllAlbums, {name}, ItemType::Album);
        // Albums of earlier rounds stay in the catalogue, so exactly one hit also shows that the
        // name does not match any of them.
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].id, album.id);
        EXPECT_EQ(found[0].name, name);
        EXPECT_EQ(source->GetNameUnlocalized(name), name);
        // The text is used both as part of the key and as the value, so both have to survive
        // unchanged.
        source->SetConstant("key " + name, name);
        EXPECT_EQ(source->GetConstant("key " + name), name);
    }
    // Wildcards of LIKE mean nothing here: "a_b" finds only itself, "100% done" only itself.
    EXPECT_TRUE(source->GetChildrenByNames(SystemID::AllAlbums, {"axb"}, ItemType::Album).empty());
    // Read as a LIKE pattern, "100%" would find the album "100% done"; an exact comparison finds
    // nothing.
    EXPECT_TRUE(source->GetChildrenByNames(SystemID::AllAlbums, {"100%"}, ItemType::Album).empty());
    // Seven albums were added, and at least seven rows leaves room for system items of the same
    // type. The query would fail had the DROP TABLE text been run.
    EXPECT_EQ(Rows("SELECT count(*) FROM data WHERE type = 2 AND is_deleted = 0") >= 7, true);

    // The same kinds of characters in a file path, which is looked up by GetDataByPath and not by
    // name.
    DataModel photo = Photo("it's 100%_\\ Ä.jpg", BERLIN);
    source->AddDataToParent(SystemID::AllPhotos, DataModels{photo}, {});
    auto const byPath = source->GetDataByPath(DataModel::FromPath({photo.path}));
    ASSERT_EQ(byPath.size(), 1u);
    EXPECT_EQ(byPath[0].path, photo.path);
}

TEST_F(MetaDataSourceTest, FeatureIdsGoToTheirSources)
{
    EXPECT_EQ(source->GetData(SystemID::Persons).id, SystemID::Persons);
    // The folder itself has a record, but a number in front of it asks for a single person, and
    // there is none.
    EXPECT_THROW(source->GetData("17" + SystemID::Persons), DataSourceNoDataException);
    // The record that comes back need not carry the id that was asked for: 3 goes in and 0 comes
    // out.
    EXPECT_EQ(source->GetData("3" + SystemID::Places).id, "0" + SystemID::Places);
    EXPECT_EQ(source->GetData(SystemID::SimilarPhotos).id, SystemID::SimilarPhotos);
    // The search source makes up no records of its folders.
    EXPECT_THROW(source->GetData("Sea" + SystemID::SearchTags), std::runtime_error);
    // Only equality routes to the similar photos; a longer id belongs to the catalogue.
    EXPECT_THROW(source->GetData("x" + SystemID::SimilarPhotos), DataSourceNoDataException);
    // An empty id ends in the same exception as an unknown one.
    EXPECT_THROW(source->GetData(QString()), DataSourceNoDataException);
    // Nothing was added in this test, so these calls must answer with empty lists and not throw.
    EXPECT_TRUE(source->SearchPhotos("a").empty());
    EXPECT_TRUE(source->GetAllFaces().empty());
    EXPECT_TRUE(source->GetPreviewCache({}).empty());
    EXPECT_TRUE(source->GetAllClusters().empty());
    EXPECT_NO_THROW(source->SetLocale("de_DE"));
}

// The order of the steps matters: the empty answer must be in the cache before the attribute is
// written, otherwise the later checks would not show whether the cache was used.
TEST_F(MetaDataSourceTest, IconsAreCachedUntilAnIconAttributeChanges)
{
    DataModel const album = Album("Iconic");
    source->AddDataToParent(SystemID::AllAlbums, album, {});
    // This first request stores the null icon for the album.
    EXPECT_TRUE(source->GetIcon(album.id, StyleType::Hover).isNull());
    EXPECT_TRUE(source->GetIconPath(album.id).isEmpty());

    // The attribute holds a pattern, and %1 is replaced by the style. Only icon-hover.png is
    // created, so one style finds a file and the other does not.
    QString const iconFile = m_dir.File("icon-%1.png");
    QPixmap pixmap(4, 4);
    pixmap.fill(Qt::red);
    ASSERT_TRUE(pixmap.save(iconFile.arg("hover"), "PNG"));
    // Written past the routing source: the cache keeps its answer.
    RunSql(*connection, "INSERT INTO data_attr(id_data, id_attr, value) VALUES(:id, 2, :value)",
           {{":id", album.id}, {":value", iconFile}});
    EXPECT_TRUE(source->GetIcon(album.id, StyleType::Hover).isNull());
    // Attribute 1 is not the icon attribute, so this write leaves the cached answer alone, even
    // though the row for attribute 2 is already in the table.
    source->SetDataAttributes({{album.id, {{1, "other"}}}}, true);
    EXPECT_TRUE(source->GetIcon(album.id, StyleType::Hover).isNull());

    // Writing attribute 2 through the source drops the cached answer, and the next request loads
    // the picture.
    source->SetDataAttributes({{album.id, {{2, iconFile}}}}, true);
    // The path comes back as the stored pattern, with %1 still in it.
    EXPECT_EQ(source->GetIconPath(album.id), iconFile);
    EXPECT_EQ(source->GetIcon(album.id, StyleType::Hover).size(), QSize(4, 4));
    // There is no file for this style, so the icon is null although the album has an icon path.
    EXPECT_TRUE(source->GetIcon(album.id, StyleType::Normal).isNull());
}

// Passes a single DataModel and not a list; the result is read from the handler's addedItems.
TEST_F(MetaDataSourceTest, OneItemAddReportsThroughTheHandlerOnly)
{
    DataModel const photo = Photo("single.jpg");
    source->AddDataToParent(SystemID::AllPhotos, photo, {});
    ASSERT_EQ(handler.addedItems.size(), 1u);
    EXPECT_EQ(handler.addedItems[0].id, photo.id);
}

} // namespace Kelvor::Brisken::Test
