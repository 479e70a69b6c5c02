/*
 * Exercises the storage of similar-photo groups through the feature sources over a real SQLite
 * catalogue: clusters with a descriptor and a count, the links from photos to clusters, and the
 * folder that lists the grouped photos. Tests write through AddNewCluster and UpdateCluster, then
 * compare what the sources answer with what direct SQL finds in the tables. A cluster's count is a
 * stored number of its own, so several tests give it a value that differs from the number of
 * linked photos. The last tests put SimilarDataManager on top of the same store, to show that
 * groups survive from one manager to the next.
 */
#include "FeatureSourcesFixture.h"

#include "BriskenDataSource/DataSource/DataSourceException.h"
#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifactSimilarPhoto.h"

#include "BriskenUtil/Util/SimilarDataManager.h"

#include "TestSupport/LogCapture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <tuple>
#include <vector>

namespace Kelvor::Brisken::Test {

namespace {

// The same number stands as a literal in the SQL of HasQuality, so the two must change together.
constexpr DataAttributeId QUALITY = 6;

// Gives the tests five catalogue photos and small SQL probes that look at the tables past the
// sources under test.
class SimilarDataSourceTest : public FeatureSourcesFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because AddPhotos needs the store it prepares.
        FeatureSourcesFixture::SetUp();
        for (int i = 0; i < 5; ++i)
            photos.push_back(Photo(QString("p%1.jpg").arg(i)));
        AddPhotos(photos);
    }

    // Reads the photo's value in the process queue as a number. Tests compare it bit by bit, for
    // example 1 | 34 for a photo that was marked on top of an earlier 1.
    int Queued(QString const& id) { return Rows("SELECT value FROM process_queue WHERE id = :id", {{":id", id}}); }

    int ClusterCount(long long id)
    {
        return Rows("SELECT cnt FROM similar_photo_cluster WHERE id = :id", {{":id", id}});
    }

    std::vector<QString> LinkedTo(long long id)
    {
        // Sorted by photo id, so expectations with more than one photo are wrapped in Sorted
        // rather than written in link order.
        QStringList const ids =
            Column(*connection, "SELECT id_data FROM l_similar_photo_cluster WHERE id_cluster = :id ORDER BY id_data",
                   {{":id", id}});
        return std::vector<QString>(ids.begin(), ids.end());
    }

    void SetQuality(std::vector<QString> const& ids)
    {
        // One map carries the same value for the given photos, so they are written in a single
        // call.
        IDataSource::AttributeMap attributes;
        for (auto const& id : ids)
            attributes[id] = {{QUALITY, "0.5"}};
        features->SetDataAttributes(attributes, true);
    }

    // Every row of both group tables, in a fixed order, a line each.
    std::string GroupTables()
    {
        // The two lists are concatenated before the join, so no newline follows the last line.
        // hex() turns the descriptor blob into text, which makes a change of a single bit visible
        // in a plain string comparison.
        return (Column(*connection, "SELECT 'cluster ' || id || ' ' || hex(descriptor) || ' ' || cnt FROM "
                                    "similar_photo_cluster ORDER BY id") +
                Column(*connection, "SELECT 'link ' || id_data || ' ' || id_cluster FROM l_similar_photo_cluster "
                                    "ORDER BY id_data"))
            .join('\n')
            .toStdString();
    }

    bool HasQuality(QString const& id)
    {
        return Rows("SELECT count(*) FROM data_attr WHERE id_data = :id AND id_attr = 6", {{":id", id}}) > 0;
    }

    DataModels photos;
};

} // namespace

TEST_F(SimilarDataSourceTest, ACentreComesBackBitForBitWithItsIdAndCount)
{
    // Values that a detour through decimal text or a float comparison could hide or lose: negative
    // zero equals zero, NaN equals nothing, and the smallest denormal is easily rounded away.
    std::vector<float> const centre = {
        1.5f, -0.0f, std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max(), std::nanf(""), 3.25f};
    int const queuedBefore = Queued(photos[0].id);

    // The count of 7 goes with one photo on purpose: it must come back as given and not be
    // recomputed from the links.
    int const id = features->AddNewCluster(Cluster(centre, 7), {photos[0].id});

    EXPECT_GT(id, 0);
    std::vector<Cluster> const clusters = features->GetAllClusters();
    ASSERT_EQ(clusters.size(), 1u);
    EXPECT_EQ(clusters[0].id, id);
    EXPECT_EQ(clusters[0].count, 7);
    ASSERT_EQ(clusters[0].descriptor.size(), centre.size());
    // Compared as bytes, since == on the vectors would fail on the NaN and would accept 0.0 for
    // -0.0.
    EXPECT_EQ(std::memcmp(clusters[0].descriptor.data(), centre.data(), centre.size() * sizeof(float)), 0);
    EXPECT_EQ(LinkedTo(id), std::vector<QString>{photos[0].id});
    // A new cluster with one photo has nothing similar to show yet, so the queue entry stays as it
    // was, whatever the count says.
    EXPECT_EQ(Queued(photos[0].id), queuedBefore);
}

TEST_F(SimilarDataSourceTest, NewAndUpdatedClustersMarkTheirPhotosAndMovePhotosBetweenClusters)
{
    // A known start value of 1 shows that marking adds bits and keeps the present one: 1 | 34 is
    // 35, while an overwrite would leave 34.
    RunSql(*connection, "UPDATE process_queue SET value = 1");
    // The unknown id must not make the call fail, and must get neither a queue row nor a link.
    int const first = features->AddNewCluster(Cluster({1.0f, 2.0f}, 3), {photos[0].id, photos[1].id, "no-such-photo"});
    EXPECT_EQ(Queued(photos[0].id), 1 | 34);
    EXPECT_EQ(Queued(photos[1].id), 1 | 34);
    EXPECT_EQ(Rows("SELECT count(*) FROM process_queue WHERE id = 'no-such-photo'"), 0);
    EXPECT_EQ(LinkedTo(first), Sorted({photos[0].id, photos[1].id}));

    int const second = features->AddNewCluster(Cluster({5.0f}, 1), {photos[2].id});
    EXPECT_EQ(Queued(photos[2].id), 1);
    // Moves photos[1] out of the first cluster and replaces a descriptor of one float by one of
    // two. The second cluster grows from one photo to two, so photos[2], left unmarked when it was
    // alone, is now marked as well.
    features->UpdateCluster(Cluster(second, {6.0f, 7.0f}, 2), {photos[1].id});

    EXPECT_EQ(Queued(photos[2].id), 1 | 34);
    EXPECT_EQ(LinkedTo(second), Sorted({photos[1].id, photos[2].id}));
    EXPECT_EQ(LinkedTo(first), std::vector<QString>{photos[0].id});
    // Moving a photo away does not lower the count of the cluster it left: two photos were linked
    // at a count of 3, one remains, and the count is still 3.
    EXPECT_EQ(ClusterCount(first), 3);
    std::vector<Cluster> const clusters = features->GetAllClusters();
    ASSERT_EQ(clusters.size(), 2u);
    EXPECT_EQ(clusters[1].descriptor, (std::vector<float>{6.0f, 7.0f}));
    EXPECT_EQ(clusters[1].count, 2);

    // The queue is reset so that the marks of the previous update cannot pass for new ones.
    RunSql(*connection, "UPDATE process_queue SET value = 1");
    features->UpdateCluster(Cluster(second, {6.0f}, 5), {photos[3].id});
    EXPECT_EQ(Queued(photos[3].id), 1 | 34);
    // The cluster already had two photos before this update, so its older members are not queued
    // again; just the newcomer is.
    EXPECT_EQ(Queued(photos[2].id), 1);

    // No cluster has the id 999. The update still marks the photo but creates no link, and it does
    // not throw.
    features->UpdateCluster(Cluster(999, {1.0f}, 2), {photos[4].id});
    EXPECT_EQ(Queued(photos[4].id), 1 | 34);
    EXPECT_EQ(Rows("SELECT count(*) FROM l_similar_photo_cluster WHERE id_data = :id", {{":id", photos[4].id}}), 0);
}

TEST_F(SimilarDataSourceTest, TheFolderShowsGroupsOfAtLeastTwoLivePhotos)
{
    int const pair = features->AddNewCluster(Cluster({1.0f}, 2), {photos[0].id, photos[1].id});
    features->AddNewCluster(Cluster({2.0f}, 1), {photos[2].id});
    // The count says 3 while two photos are linked, so deleting one of them leaves a single live
    // photo in the group.
    int const trio = features->AddNewCluster(Cluster({3.0f}, 3), {photos[3].id, photos[4].id});

    auto const links = features->GetSimilarPhotoId();
    EXPECT_EQ(links, (std::map<QString, std::int64_t>{
                         {photos[0].id, pair}, {photos[1].id, pair}, {photos[3].id, trio}, {photos[4].id, trio}}));
    EXPECT_EQ(Ids(features->GetChildrenWithGeo(SystemID::SimilarPhotos, false)),
              Sorted({photos[0].id, photos[1].id, photos[3].id, photos[4].id}));
    EXPECT_EQ(features->GetChildrenCount(SystemID::SimilarPhotos), 4);

    // The trio loses one of its two live photos, so the remaining one leaves the folder too and
    // the count falls from 4 to 2. The links stay in the table, which is why restoring the photo
    // brings both back.
    features->DeleteData({photos[4].id});
    EXPECT_EQ(Ids(features->GetChildDataPaths(SystemID::SimilarPhotos, true)), Sorted({photos[0].id, photos[1].id}));
    EXPECT_EQ(features->GetChildrenCount(SystemID::SimilarPhotos), 2);
    EXPECT_EQ(LinkedTo(trio).size(), 2u);
    features->RestoreData({photos[4].id});
    EXPECT_EQ(features->GetChildrenCount(SystemID::SimilarPhotos), 4);

    EXPECT_EQ(features->GetType(SystemID::SimilarPhotos), ItemType::Album);
    EXPECT_EQ(features->GetData(SystemID::SimilarPhotos).id, SystemID::SimilarPhotos);
    // A similar-photo source built by itself, to see what it answers for ids other than its own
    // folder: no children for another album or a photo, but the type and the missing-item
    // exception as usual.
    auto const similar =
        SimilarDataSource::Create(SimilarDataImpl::Create(connection), DataBaseImpl::Create(connection, handler));
    EXPECT_TRUE(similar->GetChildrenWithGeo(SystemID::AllPhotos, false).empty());
    EXPECT_EQ(similar->GetChildrenCount(photos[0].id), 0);
    EXPECT_EQ(similar->GetType(photos[0].id), ItemType::Photo);
    EXPECT_THROW(similar->GetData("no-such-item"), DataSourceNoDataException);
    EXPECT_THROW(features->HasChildren(SystemID::SimilarPhotos), std::runtime_error);
}

// The folder is read from the links, with the rows and links of the catalogue's own statements in
// their order, also when the links were made in another order than the photos.
TEST_F(SimilarDataSourceTest, TheFolderReadFromTheLinksGivesTheCatalogueStatementsRowsInTheirOrder)
{
    // Links are made in the order 4, 3, 0, 1, 2, against the order in which the photos were added,
    // so a listing in link order would differ from the expected one.
    int const first = features->AddNewCluster(Cluster({1.0f}, 2), {photos[4].id});
    features->AddNewCluster(Cluster({2.0f}, 2), {photos[3].id, photos[0].id});
    features->UpdateCluster(Cluster(first, {1.0f}, 3), {photos[1].id});
    features->AddNewCluster(Cluster({3.0f}, 1), {photos[2].id});
    // Leaves photos[3] alone in its cluster, so that group drops out next to the single photos[2],
    // and just photos[1] and photos[4] remain.
    features->DeleteData({photos[0].id});
    QStringList const expected = Column(*connection, DatabaseArtifactSimilarPhoto::SelectSimilarPhoto,
                                        {{":id_locale_place", 0}, {":id_locale_country", 0}});
    // Pins the reference to two known photos; otherwise two empty lists could agree and prove
    // nothing.
    ASSERT_EQ(expected, (QStringList{photos[1].id, photos[4].id}));

    // Ids are gathered as they arrive, because here the order itself is compared.
    QStringList listed;
    for (auto const& photo : features->GetChildrenWithGeo(SystemID::SimilarPhotos, false))
        listed << photo.id;
    EXPECT_EQ(listed, expected);
    QStringList const links = Column(*connection, DatabaseArtifactSimilarPhoto::SelectSimilarPhotoId);
    auto const read = features->GetSimilarPhotoId();
    // Equal size together with the look-up of each expected id means the map holds these ids and
    // no others.
    ASSERT_EQ(read.size(), static_cast<std::size_t>(links.size()));
    for (QString const& id : links)
        EXPECT_EQ(read.count(id), 1u) << id.toStdString();
}

// The links read with the folder's listing answer the next look-up, but never once the catalogue has
// changed: a photo archived after the listing has left the links and the count.
TEST_F(SimilarDataSourceTest, TheLinksOfTheListingAnswerOnlyWhileTheCatalogueIsUnchanged)
{
    int const pair = features->AddNewCluster(Cluster({1.0f}, 2), {photos[0].id, photos[1].id});
    int const trio = features->AddNewCluster(Cluster({3.0f}, 3), {photos[2].id, photos[3].id, photos[4].id});
    std::map<QString, std::int64_t> const all = {
        {photos[0].id, pair}, {photos[1].id, pair}, {photos[2].id, trio}, {photos[3].id, trio}, {photos[4].id, trio}};
    // The listing comes first on purpose, so that the next two calls can be answered from the
    // links it read.
    EXPECT_EQ(features->GetChildrenWithGeo(SystemID::SimilarPhotos, false).size(), all.size());
    EXPECT_EQ(features->GetSimilarPhotoId(), all);
    EXPECT_EQ(features->GetChildrenCount(SystemID::SimilarPhotos), 5);

    // The pair keeps one live photo, so photos[1] disappears together with the deleted photos[0]:
    // 5 becomes 3.
    features->DeleteData({photos[0].id});
    EXPECT_EQ(features->GetSimilarPhotoId(),
              (std::map<QString, std::int64_t>{{photos[2].id, trio}, {photos[3].id, trio}, {photos[4].id, trio}}));
    EXPECT_EQ(features->GetChildrenCount(SystemID::SimilarPhotos), 3);
    // Restores the photo by plain SQL, past the sources, so the change has to be noticed from the
    // catalogue and not from a call to RestoreData.
    RunSql(*connection, "UPDATE data SET is_deleted = 0 WHERE id = '" + photos[0].id + "'");
    EXPECT_EQ(features->GetSimilarPhotoId(), all);
}

TEST_F(SimilarDataSourceTest, ClearingAfterPermanentDeletionLowersCountsAndDropsEmptyClusters)
{
    // Three clusters with counts 3, 2 and 1. Later one photo of each is deleted, which covers a
    // group that survives, one that shrinks to a single photo and one that becomes empty.
    int const three = features->AddNewCluster(Cluster({1.0f}, 3), {photos[0].id, photos[1].id});
    int const two = features->AddNewCluster(Cluster({2.0f}, 2), {photos[2].id, photos[3].id});
    int const one = features->AddNewCluster(Cluster({3.0f}, 1), {photos[4].id});
    SetQuality(DataModel::ToIds(photos));

    // An empty list is a no-op: counts and attributes stay.
    features->ClearDeletedSimilarPhoto({});
    EXPECT_EQ(ClusterCount(three), 3);
    EXPECT_TRUE(HasQuality(photos[2].id));

    features->DeleteDataPermanently({photos[0].id, photos[2].id, photos[4].id});
    // The id passed names none of the photos, so the changes below follow from the links whose
    // photos are gone, not from the argument.
    features->ClearDeletedSimilarPhoto({"whatever"});

    // Each cluster loses one: 3 becomes 2, 2 becomes 1, and 1 becomes 0, at which point the
    // cluster row itself is removed.
    EXPECT_EQ(ClusterCount(three), 2);
    EXPECT_EQ(ClusterCount(two), 1);
    EXPECT_EQ(Rows("SELECT count(*) FROM similar_photo_cluster WHERE id = :id", {{":id", one}}), 0);
    EXPECT_EQ(LinkedTo(three), std::vector<QString>{photos[1].id});
    EXPECT_EQ(LinkedTo(two), std::vector<QString>{photos[3].id});
    EXPECT_FALSE(HasQuality(photos[0].id));
    EXPECT_TRUE(HasQuality(photos[1].id));
    EXPECT_FALSE(HasQuality(photos[2].id));
    // photos[3] still exists but is now alone in its cluster, so its quality value goes too, while
    // photos[1] keeps its value in a cluster whose count is 2.
    EXPECT_FALSE(HasQuality(photos[3].id));
}

TEST_F(SimilarDataSourceTest, AFailedAddReachesTheCallerWithoutAnIdAndLeavesNothing)
{
    // Two triggers refuse both ways of writing to the queue, so the failure does not depend on
    // whether a photo already has a row there.
    RunSql(
        *connection,
        "CREATE TRIGGER refuse_queue BEFORE UPDATE ON process_queue BEGIN SELECT RAISE(ABORT, 'queue refused'); END");
    RunSql(*connection, "CREATE TRIGGER refuse_queue_insert BEFORE INSERT ON process_queue BEGIN SELECT RAISE(ABORT, "
                        "'queue refused'); END");
    TestSupport::LogCapture log;

    // Two photos are needed, because a new cluster with one photo does not touch the queue and
    // would not meet the triggers.
    EXPECT_THROW(features->AddNewCluster(Cluster({1.0f}, 2), {photos[0].id, photos[1].id}), Exception);

    EXPECT_TRUE(log.Contains("SimilarDataImpl: Add new cluster failed: "));
    // The cluster and its links must be undone with the refused queue write, so both tables are
    // counted directly.
    EXPECT_EQ(Rows("SELECT count(*) FROM similar_photo_cluster"), 0);
    EXPECT_EQ(Rows("SELECT count(*) FROM l_similar_photo_cluster"), 0);
    EXPECT_TRUE(features->GetAllClusters().empty());
    EXPECT_THROW(features->UpdateCluster(Cluster(1, {1.0f}, 2), {photos[0].id}), Exception);

    // Without the link table the reads must throw; an empty answer would look like a catalogue
    // without groups.
    RunSql(*connection, "DROP TABLE l_similar_photo_cluster");
    EXPECT_THROW(features->GetSimilarPhotoId(), Exception);
    EXPECT_THROW(features->GetChildrenWithGeo(SystemID::SimilarPhotos, false), Exception);
}

// Two unrelated signature vectors and a near copy of the first.
std::tuple<std::vector<float>, std::vector<float>, std::vector<float>> ThreeVectors()
{
    std::vector<float> a(64), b(64);
    for (int i = 0; i < 64; ++i) {
        a[i] = static_cast<float>(std::sin(i * 0.7));
        // The factor i % 5 makes each fifth element zero and scales the others by 1 to 4, which
        // keeps b far from the plain sine of a.
        b[i] = static_cast<float>(std::cos(i * 1.9) * (i % 5));
    }
    std::vector<float> nearA = a;
    // One of 64 elements moves by 0.01, little enough to fall into the group of a.
    nearA[3] += 0.01f;
    return {a, b, nearA};
}

// The similar-photo grouping of the utilities library, run once over the real store.
TEST_F(SimilarDataSourceTest, TheGroupingManagerStoresItsGroupsAndReadsThemBack)
{
    // The deleter does nothing because the fixture keeps ownership of features. The pointer and
    // the managers that hold it must therefore not outlive the fixture's object.
    std::shared_ptr<IDataSource> const shared(features.get(), [](IDataSource*) {});
    auto const [a, b, nearA] = ThreeVectors();

    {
        // The manager lives just in this block, so the checks after it see what reached the store.
        // The near copy comes in a second call and has to find the group made by the first.
        SimilarDataManager manager(shared, shared);
        manager.AddToStorage({{photos[0].id, a}, {photos[1].id, b}});
        manager.AddToStorage({{photos[2].id, nearA}});
    }

    std::vector<Cluster> const clusters = features->GetAllClusters();
    ASSERT_EQ(clusters.size(), 2u);
    auto const links = features->GetSimilarPhotoId();
    // The group of photos[1] has a single member and so yields no link here, although its cluster
    // row exists; LinkedTo finds it below.
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links.at(photos[0].id), links.at(photos[2].id));
    EXPECT_EQ(ClusterCount(links.at(photos[0].id)), 2);
    EXPECT_EQ(LinkedTo(clusters[1].id), std::vector<QString>{photos[1].id});

    // A second manager has seen none of the earlier calls and must read the groups back from the
    // store. The same b then joins the old cluster instead of starting a third, which lifts that
    // group to two photos and makes it visible.
    SimilarDataManager again(shared, shared);
    again.AddToStorage({{photos[3].id, b}});
    EXPECT_EQ(features->GetAllClusters().size(), 2u);
    EXPECT_EQ(features->GetSimilarPhotoId().at(photos[3].id), clusters[1].id);
}

// The groups of some photos were stored while the mark that their analysis is done failed: a later
// round, with a manager of its own, gives the same photos again. They stay in their groups once, the
// tables as they were, and a new photo joins its group as one more member.
TEST_F(SimilarDataSourceTest, PhotosGroupedAgainStayInTheirGroupsOnce)
{
    std::shared_ptr<IDataSource> const shared(features.get(), [](IDataSource*) {});
    auto const [a, b, nearA] = ThreeVectors();
    std::vector<std::pair<QString, std::vector<float>>> const batch{{photos[0].id, a},
                                                                    {photos[1].id, b},
                                                                    {photos[2].id, nearA}};
    SimilarDataManager(shared, shared).AddToStorage(batch);
    std::string const stored = GroupTables();
    // Five lines joined without a trailing newline contain four newlines.
    ASSERT_EQ(std::count(stored.begin(), stored.end(), '\n'), 4) << "two groups and three links";

    SimilarDataManager(shared, shared).AddToStorage(batch);
    EXPECT_EQ(GroupTables(), stored);

    // A new photo with the exact vector of photos[0] raises that group's count from 2 to 3. Had
    // the repeated batch been counted again, the number would be higher.
    SimilarDataManager(shared, shared).AddToStorage({{photos[3].id, a}});
    auto const links = features->GetSimilarPhotoId();
    EXPECT_EQ(links.at(photos[3].id), links.at(photos[0].id));
    EXPECT_EQ(ClusterCount(links.at(photos[0].id)), 3);
    EXPECT_EQ(LinkedTo(links.at(photos[0].id)).size(), 3u);
}

} // namespace Kelvor::Brisken::Test
