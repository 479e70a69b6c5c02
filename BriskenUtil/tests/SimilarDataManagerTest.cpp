/*
 * Runs the similar-photo manager against an in-memory store to check how photos are put into
 * groups, how a group's centre and count grow, and what is left after a failure. The fake store
 * serves as both data source and transaction manager: a batch opens a transaction, its writes go
 * to a pending copy, and a commit makes that copy the stored state. Tests seed the stored state,
 * hand over batches through AddToStorage, then compare the logged calls with what was committed.
 * Failures are armed by operation name and go off once per count.
 */
#include "BriskenUtil/Util/SimilarDataManager.h"

#include "Elvask/MatchTemplate.h"

#include "BriskenInt/ISimilarDataSource.h"
#include "BriskenInt/ITransactionManager.h"
#include "Velmora/Exception.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace Kelvor::Brisken {
namespace {

using Items = std::vector<std::pair<QString, std::vector<float>>>;

struct StoredCluster {
    std::vector<float> descriptor;
    int count = 0;
};

// The whole state of the store, copied when a transaction starts and copied back on commit. As the
// sequence is part of it, a rollback also takes back the identifiers given out: after group 5, a
// rolled back group 6 leaves 6 free for the next one.
struct Snapshot {
    std::map<long long, StoredCluster> clusters;
    std::map<QString, long long> links;
    long long sequence = 0;
};

// A similar-photo store that is also its own transaction manager, as the catalogue's routing
// source is: writes land in the open transaction and reach the store only with its commit.
class FakeSimilarStore : public ISimilarDataSource, public IExternalTransactionManager {
public:
    // One write as the manager asked for it. For a new group the id is the one passed in, not the
    // one the store then assigns.
    struct Call {
        std::string operation;
        long long id;
        std::vector<float> descriptor;
        int count;
        QStringList ids;
    };

    std::vector<Cluster> GetAllClusters() const override
    {
        // Comes before the counter, so loads counts only the reads that succeeded.
        FailIfAsked("GetAllClusters");
        ++loads;
        std::vector<Cluster> all;
        for (auto const& [id, stored] : committed.clusters)
            all.emplace_back(id, std::vector<float>(stored.descriptor), stored.count);
        return all;
    }

    int AddNewCluster(Cluster const& cluster, std::vector<QString> const& photoIds) override
    {
        Record("AddNewCluster", cluster, photoIds);
        Snapshot& state = Pending();
        // Works on the pending copy, so the number is used up only if the transaction commits.
        long long const id = ++state.sequence;
        state.clusters[id] = {cluster.descriptor, cluster.count};
        for (QString const& photo : photoIds)
            state.links[photo] = id;
        return static_cast<int>(id);
    }

    void UpdateCluster(Cluster const& cluster, std::vector<QString> const& photoIds) override
    {
        Record("UpdateCluster", cluster, photoIds);
        Snapshot& state = Pending();
        // An identifier from a rolled back transaction ends here, which exposes a manager that
        // keeps using groups the store never got.
        if (state.clusters.count(cluster.id) == 0)
            VELMORA_THROW(Exception, "No similar photo cluster " + std::to_string(cluster.id));
        state.clusters[cluster.id] = {cluster.descriptor, cluster.count};
        for (QString const& photo : photoIds)
            state.links[photo] = cluster.id;
    }

    std::map<QString, std::int64_t> GetSimilarPhotoId() const override { return {}; }
    std::set<QString> GetGroupedPhotos(std::vector<QString> const& photoIds) const override
    {
        // The answer comes from the committed links; photos linked earlier in the open transaction
        // do not count as grouped yet.
        FailIfAsked("GetGroupedPhotos");
        std::set<QString> grouped;
        for (QString const& photo : photoIds)
            if (committed.links.count(photo) != 0)
                grouped.insert(photo);
        return grouped;
    }
    void ClearDeletedSimilarPhoto(std::vector<QString> const&) override {}
    bool KeepSignatureVersion(QString const&, std::function<bool()> const&) override { return false; }

    std::unique_ptr<Ambrel::ISQLExternalTransaction> StartExternal(std::string const& name) override
    {
        transactionNames.push_back(name);
        // There is one pending copy, so transactions must follow one another and not overlap.
        pending = committed;
        return std::make_unique<Transaction>(*this);
    }

    // Puts a group straight into the stored state, with no transaction and no logged call. Raising
    // the sequence keeps later identifiers above the seeded ones: after a seeded 9 the next new
    // group is 10.
    void Seed(long long id, std::vector<float> descriptor, int count)
    {
        committed.clusters[id] = {std::move(descriptor), count};
        committed.sequence = std::max(committed.sequence, id);
    }

    // How many of the next calls of each named operation are to fail. Mutable because the const
    // read methods count it down too.
    mutable std::map<std::string, int> failures;
    std::vector<Call> calls;
    std::vector<std::string> transactionNames;
    int commits = 0;
    int rollbacks = 0;
    mutable int loads = 0;
    Snapshot committed;

private:
    class Transaction : public Ambrel::ISQLExternalTransaction {
    public:
        explicit Transaction(FakeSimilarStore& store) : m_store(store) {}
        // Covers a manager that leaves by an exception without ending the transaction: the pending
        // copy is dropped and the rollback counted.
        ~Transaction() override
        {
            if (!m_done)
                Rollback();
        }
        void Commit() override
        {
            // Throws before anything is copied or marked done, so a failed commit leaves the
            // stored state as it was and the transaction still open to a rollback.
            m_store.FailIfAsked("Commit");
            m_store.committed = *m_store.pending;
            m_store.pending.reset();
            ++m_store.commits;
            m_done = true;
        }
        void Rollback() override
        {
            m_store.pending.reset();
            ++m_store.rollbacks;
            m_done = true;
        }

    private:
        FakeSimilarStore& m_store;
        bool m_done = false;
    };

    // Gives the copy that writes go to, and throws when no transaction is open, so a write outside
    // one fails the test instead of slipping into the stored state.
    Snapshot& Pending()
    {
        if (!pending)
            VELMORA_THROW(Exception, "Similar photo write outside a transaction");
        return *pending;
    }

    void Record(std::string const& operation, Cluster const& cluster, std::vector<QString> const& photoIds)
    {
        // A write that is made to fail is not logged; calls holds only those that got past this
        // point.
        FailIfAsked(operation);
        calls.push_back(
            {operation, cluster.id, cluster.descriptor, cluster.count, QStringList(photoIds.begin(), photoIds.end())});
    }

    void FailIfAsked(std::string const& operation) const
    {
        auto const found = failures.find(operation);
        if (found == failures.end() || found->second == 0)
            return;
        --found->second;
        VELMORA_THROW(Exception, "disk I/O error in " + operation);
    }

    // Has a value only between the start of a transaction and its commit or rollback.
    std::optional<Snapshot> pending;
};

class SimilarDataManagerTest : public testing::Test {
protected:
    // Without a matcher the manager comes from Create and compares vectors its own way; with one,
    // the test decides every score. The store is passed twice, once for each of its two roles.
    SP<ISimilarDataManager> Make(SimilarDataManager::Matcher matcher = {})
    {
        if (matcher)
            return SP<ISimilarDataManager>(new SimilarDataManager(store, store, std::move(matcher)));
        return SimilarDataManager::Create(store, store);
    }

    std::shared_ptr<FakeSimilarStore> store = std::make_shared<FakeSimilarStore>();
};

std::vector<float> const X{1.0f, 2.0f, 3.0f, 4.0f};
std::vector<float> const X_CLOSE{1.0f, 2.0f, 3.0f, 4.2f};
std::vector<float> const UNLIKE{4.0f, 1.0f, 3.0f, 2.0f};

TEST_F(SimilarDataManagerTest, EmptyBatchStillCommitsItsTransaction)
{
    Make()->AddToStorage({});
    EXPECT_EQ(store->transactionNames, std::vector<std::string>{"Update similar photo data"});
    EXPECT_EQ(store->commits, 1);
    EXPECT_TRUE(store->calls.empty());
}

TEST_F(SimilarDataManagerTest, PhotosOfOneBatchFormOneNewGroupWithTheirMean)
{
    // The two close photos reach the store as one new group that already has both members, so
    // groups are written after the batch is sorted, not photo by photo. The last value of the
    // centre is (4.0 + 4.2) / 2 = 4.1.
    Make()->AddToStorage({{"p1", X}, {"p2", X_CLOSE}, {"p3", UNLIKE}});
    ASSERT_EQ(store->calls.size(), 2u);
    EXPECT_EQ(store->calls[0].operation, "AddNewCluster");
    EXPECT_EQ(store->calls[0].ids, (QStringList{"p1", "p2"}));
    EXPECT_EQ(store->calls[0].count, 2);
    EXPECT_EQ(store->calls[0].descriptor, (std::vector<float>{1.0f, 2.0f, 3.0f, 4.1f}));
    EXPECT_EQ(store->calls[1].ids, QStringList{"p3"});
    EXPECT_EQ(store->committed.links.at("p3"), 2);
}

TEST_F(SimilarDataManagerTest, JoinsTheEarliestMatchingGroupNotTheBest)
{
    // Group 9 equals the photo exactly, yet the search stops at group 5, the first whose score
    // passes.
    store->Seed(5, X_CLOSE, 1);
    store->Seed(9, X, 1);
    Make()->AddToStorage({{"p", X}});
    ASSERT_EQ(store->calls.size(), 1u);
    EXPECT_EQ(store->calls[0].operation, "UpdateCluster");
    EXPECT_EQ(store->calls[0].id, 5);
}

TEST_F(SimilarDataManagerTest, ScoreAtTheThresholdStartsANewGroup)
{
    store->Seed(5, X, 1);
    // The score has to be above 0.91; being equal to it is not enough.
    Make([](auto const&, auto const&) { return 0.91f; })->AddToStorage({{"p", X}});
    ASSERT_EQ(store->calls.size(), 1u);
    EXPECT_EQ(store->calls[0].operation, "AddNewCluster");
}

TEST_F(SimilarDataManagerTest, EmptyCentreStaysEmptyAndCountsItsMembers)
{
    store->Seed(5, {}, 2);
    // The forced score lets the photo in. An empty centre has no values to average, so only the
    // count moves, from 2 to 3.
    Make([](auto const&, auto const&) { return 1.0f; })->AddToStorage({{"p", X}});
    ASSERT_EQ(store->calls.size(), 1u);
    EXPECT_TRUE(store->calls[0].descriptor.empty());
    EXPECT_EQ(store->calls[0].count, 3);
}

TEST_F(SimilarDataManagerTest, CentreStaysTheRunningMean)
{
    store->Seed(5, {2.0f, 4.0f, 6.0f, 8.0f}, 3);
    Make()->AddToStorage({{"p", {6.0f, 8.0f, 10.0f, 16.0f}}});
    ASSERT_EQ(store->calls.size(), 1u);
    // The old centre weighs as much as its three members: (2 * 3 + 6) / 4 = 3 for the first value
    // and (8 * 3 + 16) / 4 = 10 for the last.
    EXPECT_EQ(store->calls[0].descriptor, (std::vector<float>{3.0f, 5.0f, 7.0f, 10.0f}));
    EXPECT_EQ(store->calls[0].count, 4);
}

TEST_F(SimilarDataManagerTest, TwoPhotosJoiningAStoredGroupMakeOneUpdate)
{
    store->Seed(5, X, 1);
    Make()->AddToStorage({{"b", X_CLOSE}, {"a", X}});
    ASSERT_EQ(store->calls.size(), 1u);
    EXPECT_EQ(store->calls[0].operation, "UpdateCluster");
    // Identifiers keep the order of the batch and are not sorted.
    EXPECT_EQ(store->calls[0].ids, (QStringList{"b", "a"}));
    EXPECT_EQ(store->calls[0].count, 3);
}

// The grouping of "p" was stored once while its analysis stayed queued: given again, it changes nothing,
// and the photo beside it joins the group as the second member.
TEST_F(SimilarDataManagerTest, APhotoAlreadyGroupedKeepsItsPlace)
{
    store->Seed(5, X, 1);
    store->committed.links["p"] = 5;
    Make()->AddToStorage({{"p", X}, {"q", X_CLOSE}});
    ASSERT_EQ(store->calls.size(), 1u);
    EXPECT_EQ(store->calls[0].operation, "UpdateCluster");
    EXPECT_EQ(store->calls[0].ids, QStringList{"q"});
    EXPECT_EQ(store->calls[0].count, 2);
    // Had "p" been counted again, the last value would be (4.0 + 4.0 + 4.2) / 3, about 4.07.
    EXPECT_EQ(store->calls[0].descriptor, (std::vector<float>{1.0f, 2.0f, 3.0f, 4.1f}));
}

TEST_F(SimilarDataManagerTest, ShorterVectorDoesNotJoinALongerCentre)
{
    store->Seed(5, X, 1);
    // The matcher accepts everything, so it is the difference in length alone that keeps the photo
    // out.
    Make([](auto const&, auto const&) { return 1.0f; })->AddToStorage({{"p", {1.0f, 2.0f}}});
    ASSERT_EQ(store->calls.size(), 1u);
    EXPECT_EQ(store->calls[0].operation, "AddNewCluster");
}

// Eight correlated values, then the a and b of two cells of the given chromas and hues (degrees).
std::vector<float> Coloured(std::vector<float> values, double chroma1, double hue1, double chroma2, double hue2)
{
    for (auto [chroma, hue] : {std::pair{chroma1, hue1}, std::pair{chroma2, hue2}}) {
        // Turns chroma and hue into a and b: chroma 60 at hue 100 gives about -10.4 and 59.1.
        values.push_back(static_cast<float>(chroma * std::cos(hue * 3.14159265358979 / 180)));
        values.push_back(static_cast<float>(chroma * std::sin(hue * 3.14159265358979 / 180)));
    }
    return values;
}

// Signatures with colours: the index bounds the correlation of the values before the colours, so that a
// darker copy, whose colours weigh less, joins its photo though the whole vectors correlate below the
// threshold; a frame of the same shapes in other hues starts a group of its own; the centre is the mean
// of both parts.
TEST_F(SimilarDataManagerTest, ColoursArePartedFromTheCorrelatedValuesAndCheckedApart)
{
    // Two swapped pairs of neighbours leave these correlated at about 0.95, enough to join on
    // shape alone.
    std::vector<float> const shapes{1, 2, 3, 4, 5, 6, 7, 8}, near{1, 3, 2, 4, 5, 7, 6, 8};
    std::vector<float> const photo = Coloured(shapes, 60, 100, 50, -60);
    std::vector<float> const darker = Coloured(near, 20, 120, 15, -45);
    // Both hues are turned by 40 degrees from the photo's, against 20 and 15 for the darker copy,
    // while the shapes are the same as the copy's.
    std::vector<float> const otherHues = Coloured(near, 60, 140, 50, -20);
    // Guards the premise: if the whole vectors passed the threshold, the test could not tell
    // whether the colours were left out of the correlation.
    ASSERT_LT(Elvask::MatchTemplate(photo, darker), 0.91f);
    // Has the photo's exact colours but its shapes in reverse, so colours alone must not be enough
    // to join.
    store->Seed(3, Coloured({8, 7, 6, 5, 4, 3, 2, 1}, 60, 100, 50, -60), 1);
    // The 4 matches the two pairs of colour values that Coloured appends.
    SP<ISimilarDataManager> const manager = SimilarDataManager::Create(store, store, 4);
    manager->AddToStorage({{"photo", photo}, {"other hues", otherHues}});
    manager->AddToStorage({{"darker", darker}});
    EXPECT_EQ(store->committed.links.at("darker"), store->committed.links.at("photo"));
    EXPECT_NE(store->committed.links.at("other hues"), store->committed.links.at("photo"));
    EXPECT_NE(store->committed.links.at("photo"), 3);
    StoredCluster const& group = store->committed.clusters.at(store->committed.links.at("photo"));
    ASSERT_EQ(group.descriptor.size(), photo.size());
    for (std::size_t k = 0; k < photo.size(); ++k)
        EXPECT_FLOAT_EQ(group.descriptor[k], (photo[k] + darker[k]) / 2) << k;
}

TEST_F(SimilarDataManagerTest, FailedLoadLeavesTheConstructor)
{
    store->failures["GetAllClusters"] = 1;
    // The groups are read while the manager is being constructed, and the error is not swallowed
    // there.
    EXPECT_THROW(Make(), Exception);
}

struct FailureCase {
    // Becomes part of the test's name, where GoogleTest allows only letters, digits and
    // underscores.
    std::string name;
    std::string failing;
};

void PrintTo(FailureCase const& value, std::ostream* out)
{
    *out << value.name;
}

// The fixture already derives from testing::Test, so the parameter comes from the bare interface;
// TestWithParam would bring in that base a second time.
class SimilarDataManagerFailures : public SimilarDataManagerTest, public testing::WithParamInterface<FailureCase> {};

// A batch that makes a new group and grows a stored one fails at one step; the caller sees the
// failure, nothing of the batch is stored, and the next batch works from what the store holds
// rather than from groups whose identifiers were rolled back.
TEST_P(SimilarDataManagerFailures, RollBackAndReloadTheGroups)
{
    store->Seed(5, X, 1);
    SP<ISimilarDataManager> manager = Make();
    Snapshot const before = store->committed;
    // Armed once and after construction, so the first batch meets the failure and the second runs
    // through.
    store->failures[GetParam().failing] = 1;
    EXPECT_THROW(manager->AddToStorage({{"new", UNLIKE}, {"old", X}}), Exception);
    EXPECT_EQ(store->commits, 0);
    EXPECT_EQ(store->committed.clusters.size(), before.clusters.size());
    EXPECT_TRUE(store->committed.links.empty());

    // The failed batch may have logged a write before it broke off.
    store->calls.clear();
    manager->AddToStorage({{"new", UNLIKE}, {"old", X}});
    ASSERT_EQ(store->calls.size(), 2u);
    // The stored group is written first although "new" leads the batch.
    EXPECT_EQ(store->calls[0].operation, "UpdateCluster");
    EXPECT_EQ(store->calls[0].id, 5);
    // One seeded member plus "old". A manager that kept the growth of the failed batch in memory
    // would report 3.
    EXPECT_EQ(store->calls[0].count, 2);
    EXPECT_EQ(store->calls[1].operation, "AddNewCluster");
    EXPECT_EQ(store->calls[1].ids, QStringList{"new"});
    EXPECT_EQ(store->committed.clusters.at(5).count, 2);
    // The sequence went back to 5 with the rollback, so the new group gets 6.
    EXPECT_EQ(store->committed.links.at("new"), 6);
}

INSTANTIATE_TEST_SUITE_P(Steps, SimilarDataManagerFailures,
                         testing::Values(FailureCase{"NewGroup", "AddNewCluster"},
                                         FailureCase{"StoredGroup", "UpdateCluster"}, FailureCase{"Commit", "Commit"},
                                         FailureCase{"GroupedPhotos", "GetGroupedPhotos"}),
                         [](testing::TestParamInfo<FailureCase> const& info) { return info.param.name; });

TEST_F(SimilarDataManagerTest, ReloadFailureAfterAFailedWriteIsRetriedBeforeTheNextBatch)
{
    SP<ISimilarDataManager> manager = Make();
    store->failures["AddNewCluster"] = 1;
    // Spent within the same failing call, by the reload that follows the failed write; otherwise
    // the second batch below would throw.
    store->failures["GetAllClusters"] = 1;
    EXPECT_THROW(manager->AddToStorage({{"a", X}}), Exception);

    // Placed in the store behind the manager's back, so only a fresh load can let "a" join it.
    store->Seed(3, X, 4);
    int const loadsBefore = store->loads;
    manager->AddToStorage({{"a", X}});
    // Exactly one further load: the failed one was not counted, and the retry comes before the
    // batch is grouped.
    EXPECT_EQ(store->loads, loadsBefore + 1);
    ASSERT_EQ(store->calls.size(), 1u);
    EXPECT_EQ(store->calls[0].operation, "UpdateCluster");
    EXPECT_EQ(store->calls[0].id, 3);
}

} // namespace
} // namespace Kelvor::Brisken
