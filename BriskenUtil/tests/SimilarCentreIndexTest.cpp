#include "BriskenUtil/Util/SimilarDataManager.h"

#include "BriskenInt/ISimilarDataSource.h"
#include "BriskenInt/ITransactionManager.h"
#include "Elvask/MatchTemplate.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>

namespace Kelvor::Brisken {
namespace {

using Items = std::vector<std::pair<QString, std::vector<float>>>;

class NoTransaction : public Ambrel::ISQLExternalTransaction {
public:
    void Commit() override {}
    void Rollback() override {}
};

// Groups kept in memory, some of them there before the manager starts.
class MemoryStore : public ISimilarDataSource, public IExternalTransactionManager {
public:
    explicit MemoryStore(std::vector<std::vector<float>> const& stored)
    {
        for (auto const& centre : stored)
            clusters.emplace(++sequence, Cluster(centre, 1));
    }
    std::vector<Cluster> GetAllClusters() const override
    {
        std::vector<Cluster> all;
        for (auto const& [id, cluster] : clusters)
            all.emplace_back(id, std::vector<float>(cluster.descriptor), cluster.count);
        return all;
    }
    int AddNewCluster(Cluster const& cluster, std::vector<QString> const& ids) override
    {
        clusters.emplace(++sequence, cluster);
        for (QString const& id : ids)
            links[id] = sequence;
        return static_cast<int>(sequence);
    }
    void UpdateCluster(Cluster const& cluster, std::vector<QString> const& ids) override
    {
        clusters.at(cluster.id) = cluster;
        for (QString const& id : ids)
            links[id] = cluster.id;
    }
    std::map<QString, std::int64_t> GetSimilarPhotoId() const override { return {}; }
    std::set<QString> GetGroupedPhotos(std::vector<QString> const& photoIds) const override
    {
        std::set<QString> grouped;
        for (QString const& photo : photoIds)
            if (links.count(photo) != 0)
                grouped.insert(photo);
        return grouped;
    }
    void ClearDeletedSimilarPhoto(std::vector<QString> const&) override {}
    bool KeepSignatureVersion(QString const&) override { return false; }
    std::unique_ptr<Ambrel::ISQLExternalTransaction> StartExternal(std::string const&) override
    {
        return std::make_unique<NoTransaction>();
    }

    long long sequence = 0;
    std::map<long long, Cluster> clusters;
    std::map<QString, long long> links;
};

struct Corpus {
    std::string name;
    std::vector<std::vector<float>> stored;
    Items items;
};

void PrintTo(Corpus const& corpus, std::ostream* os)
{
    *os << corpus.name;
}

std::vector<float> Gaussian(std::mt19937& random, std::size_t length, float sigma)
{
    std::normal_distribution<float> value(0.0f, sigma);
    std::vector<float> v(length);
    for (float& x : v)
        x = value(random);
    return v;
}

// Independent vectors: almost none match.
Corpus Random()
{
    std::mt19937 random(1);
    Corpus corpus{"Random", {}, {}};
    for (int k = 0; k < 5000; ++k)
        corpus.items.emplace_back(QString::number(k), Gaussian(random, 70, 1.0f));
    return corpus;
}

// Vectors around a few hundred scenes, each copy's noise drawn so that its likeness to the scene's centre
// falls on either side of the threshold; a part of the scenes is stored before the manager starts.
Corpus Clustered()
{
    std::mt19937 random(2);
    Corpus corpus{"Clustered", {}, {}};
    std::vector<std::vector<float>> scenes;
    std::vector<float> shared = Gaussian(random, 70, 1.0f);
    for (int s = 0; s < 400; ++s) {
        std::vector<float> scene = Gaussian(random, 70, 1.0f);
        for (std::size_t k = 0; k < scene.size(); ++k)
            scene[k] += 1.2f * shared[k];
        scenes.push_back(scene);
        if (s % 4 == 0)
            corpus.stored.push_back(scene);
    }
    std::uniform_int_distribution<int> pick(0, 399);
    std::uniform_real_distribution<float> spread(0.2f, 0.6f);
    for (int k = 0; k < 6000; ++k) {
        std::vector<float> v = scenes[static_cast<std::size_t>(pick(random))];
        std::vector<float> const noise = Gaussian(random, 70, spread(random));
        for (std::size_t i = 0; i < v.size(); ++i)
            v[i] += noise[i] * 1.5f;
        corpus.items.emplace_back(QString::number(k), std::move(v));
    }
    return corpus;
}

// Vectors of two lengths among flat, empty and not finite ones, which no bound holds for.
Corpus Mixed()
{
    std::mt19937 random(3);
    Corpus corpus{"MixedLengthsAndFlatVectors", {}, {}};
    corpus.stored = {std::vector<float>(35, 1.0f), {}, Gaussian(random, 35, 1.0f)};
    std::vector<float> const scene = Gaussian(random, 70, 1.0f);
    for (int k = 0; k < 3000; ++k) {
        std::vector<float> v;
        switch (k % 6) {
        case 0:
            v = Gaussian(random, 35, 1.0f);
            break;
        case 1:
            v = std::vector<float>(70, static_cast<float>(k % 5));
            break;
        case 2:
            v = Gaussian(random, 70, 1.0f);
            v[static_cast<std::size_t>(k % 70)] = std::numeric_limits<float>::infinity();
            break;
        case 3:
            break;
        default:
            v = scene;
            for (float& x : v)
                x += std::normal_distribution<float>(0.0f, 0.3f)(random);
        }
        corpus.items.emplace_back(QString::number(k), std::move(v));
    }
    return corpus;
}

std::map<long long, Cluster> Group(Corpus const& corpus, bool fullScan, std::map<QString, long long>& links)
{
    auto store = std::make_shared<MemoryStore>(corpus.stored);
    SP<ISimilarDataManager> manager =
        fullScan ? SP<ISimilarDataManager>(
                       new SimilarDataManager(store, store,
                                              [](std::vector<float> const& a, std::vector<float> const& b) {
                                                  return Elvask::MatchTemplate(a, b);
                                              }))
                 : SimilarDataManager::Create(store, store);
    for (std::size_t first = 0; first < corpus.items.size(); first += 100) {
        auto const last = corpus.items.begin() + static_cast<long>(std::min(corpus.items.size(), first + 100));
        manager->AddToStorage({corpus.items.begin() + static_cast<long>(first), last});
    }
    links = store->links;
    return store->clusters;
}

class SimilarCentreIndexTest : public ::testing::TestWithParam<Corpus> {};

// The manager's own search gives the groups of the scan of every group in order, to the last centre.
TEST_P(SimilarCentreIndexTest, GroupsAsTheFullScanDoes)
{
    std::map<QString, long long> bounded, scanned;
    auto const boundedClusters = Group(GetParam(), false, bounded);
    auto const scannedClusters = Group(GetParam(), true, scanned);
    EXPECT_EQ(bounded, scanned);
    ASSERT_EQ(boundedClusters.size(), scannedClusters.size());
    std::size_t joined = 0;
    for (auto const& [id, cluster] : scannedClusters) {
        SCOPED_TRACE(id);
        EXPECT_EQ(boundedClusters.at(id).count, cluster.count);
        EXPECT_EQ(boundedClusters.at(id).descriptor, cluster.descriptor);
        joined += cluster.count > 1 ? 1 : 0;
    }
    RecordProperty("groups", static_cast<int>(scannedClusters.size()));
    RecordProperty("joined", static_cast<int>(joined));
}

INSTANTIATE_TEST_SUITE_P(Corpora, SimilarCentreIndexTest, ::testing::Values(Random(), Clustered(), Mixed()),
                         [](::testing::TestParamInfo<Corpus> const& info) { return info.param.name; });

} // namespace
} // namespace Kelvor::Brisken
