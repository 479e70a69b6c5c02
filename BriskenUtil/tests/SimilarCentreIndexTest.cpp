#include "BriskenUtil/Util/SimilarDataManager.h"

#include "BriskenInt/ISimilarDataSource.h"
#include "BriskenInt/ITransactionManager.h"
#include "BriskenUtil/Util/SimilarCentreIndex.h"
#include "Elvask/MatchTemplate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numeric>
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
    bool KeepSignatureVersion(QString const&, std::function<bool()> const&) override { return false; }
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

constexpr float THRESHOLD = 0.91f;

// A unit vector of `parts` values drawn by `draw`.
template <typename Draw>
std::vector<float> UnitPart(std::size_t parts, Draw draw)
{
    std::vector<float> part(parts);
    double squares = 0;
    for (std::size_t k = 0; k < parts; ++k) {
        part[k] = draw(k);
        squares += static_cast<double>(part[k]) * part[k];
    }
    for (float& value : part)
        value = static_cast<float>(value / std::sqrt(squares));
    return part;
}

// A vector of the image signature's shape: 20 layout values falling off with frequency, of a weight of
// their own; 24 band magnitudes in 6 bands of 4 orientations, falling off together; 48 edge values, the
// square roots of 3 orientation shares in each of 16 cells; and 64 structure values, the square roots of
// the strengths of 64 cells, of a weight of their own; each part of unit length times its weight; and two
// shared values. Unrelated ones correlate by some 0.4 to 0.8, and their differences spread over many
// directions.
std::vector<float> SignatureShaped(std::mt19937& random)
{
    std::normal_distribution<float> normal(0.0f, 1.0f);
    std::uniform_real_distribution<float> weight(0.1f, 1.0f), fall(0.1f, 0.5f);
    float const layoutWeight = 0.75f * weight(random), slope = fall(random), structureWeight = 1.5f * weight(random);
    std::vector<float> signature =
        UnitPart(20, [&](std::size_t k) { return normal(random) / (1.0f + static_cast<float>(k) / 4.0f); });
    for (float& value : signature)
        value *= layoutWeight;
    std::vector<float> const bands = UnitPart(24, [&](std::size_t k) {
        return std::exp(-slope * static_cast<float>(k / 4)) * (1.0f + 0.2f * normal(random));
    });
    std::vector<float> shares(48);
    for (float& share : shares)
        share = std::exp(normal(random));
    std::vector<float> edges = UnitPart(48, [&](std::size_t k) {
        std::size_t const cell = k / 3 * 3;
        return std::sqrt(shares[k] / (shares[cell] + shares[cell + 1] + shares[cell + 2]));
    });
    for (float& value : edges)
        value *= 0.75f;
    std::vector<float> structure = UnitPart(64, [&](std::size_t) { return std::exp(0.5f * normal(random)); });
    for (float& value : structure)
        value *= structureWeight;
    signature.insert(signature.end(), bands.begin(), bands.end());
    signature.insert(signature.end(), edges.begin(), edges.end());
    signature.insert(signature.end(), structure.begin(), structure.end());
    float const shared = std::sqrt((THRESHOLD - 0.865f) / (1 - THRESHOLD) / 2);
    signature.push_back(shared);
    signature.push_back(-shared);
    return signature;
}

// A vector whose correlation with `centre` is `correlation`: the centre's standardised form plus a
// standardised random part at right angles to it.
std::vector<float> Correlated(std::vector<float> const& centre, double correlation, std::mt19937& random)
{
    auto standardise = [](std::vector<double>& v) {
        double const mean = std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
        double squares = 0;
        for (double& x : v) {
            x -= mean;
            squares += x * x;
        }
        for (double& x : v)
            x /= std::sqrt(squares);
    };
    std::vector<double> base(centre.begin(), centre.end()), noise(centre.size());
    std::normal_distribution<double> normal(0.0, 1.0);
    for (double& x : noise)
        x = normal(random);
    standardise(base);
    standardise(noise);
    double const along = std::inner_product(base.begin(), base.end(), noise.begin(), 0.0);
    for (std::size_t k = 0; k < noise.size(); ++k)
        noise[k] -= along * base[k];
    standardise(noise);
    double const across = std::sqrt(1 / (correlation * correlation) - 1);
    std::vector<float> vector(centre.size());
    for (std::size_t k = 0; k < vector.size(); ++k)
        vector[k] = static_cast<float>(base[k] + across * noise[k]);
    return vector;
}

// Unrelated signatures among copies of the centres so far whose correlation with them lies close to
// either side of the threshold, the centres moving as copies join: the index hands over exactly the first
// centre in order that the scan of every centre finds.
TEST(SimilarCentreIndexBound, FindsTheFirstMatchOfTheFullScanOnSignatureShapedVectors)
{
    std::mt19937 random(5);
    std::size_t const length = SignatureShaped(random).size();
    ASSERT_EQ(length, 158u);
    SimilarCentreIndex index(length, THRESHOLD);
    std::vector<std::vector<float>> centres;
    std::vector<int> counts;
    std::bernoulli_distribution copy(0.4);
    std::uniform_real_distribution<double> correlation(0.9, 0.92);
    int justAbove = 0, justBelow = 0;
    for (int k = 0; k < 5000; ++k) {
        std::vector<float> vector;
        std::size_t copied = centres.size();
        if (!centres.empty() && copy(random)) {
            copied = std::uniform_int_distribution<std::size_t>(0, centres.size() - 1)(random);
            vector = Correlated(centres[copied], correlation(random), random);
        } else {
            vector = SignatureShaped(random);
        }
        auto const matches = [&](std::size_t slot) { return Elvask::MatchTemplate(vector, centres[slot]) > THRESHOLD; };
        std::size_t expected = 0;
        while (expected < centres.size() && !matches(expected))
            ++expected;
        if (copied < centres.size()) {
            float const likeness = Elvask::MatchTemplate(vector, centres[copied]);
            justAbove += likeness > THRESHOLD && likeness < THRESHOLD + 0.002f ? 1 : 0;
            justBelow += likeness <= THRESHOLD && likeness > THRESHOLD - 0.002f ? 1 : 0;
        }
        ASSERT_EQ(index.FindFirst(vector, matches), expected) << "vector " << k;
        if (expected == centres.size()) {
            centres.push_back(vector);
            counts.push_back(1);
            index.Add(vector);
            continue;
        }
        std::vector<float>& centre = centres[expected];
        float const before = static_cast<float>(counts[expected]++), after = before + 1;
        for (std::size_t i = 0; i < length; ++i)
            centre[i] = (centre[i] * before + vector[i]) / after;
        index.Update(expected, centre);
    }
    // Enough copies close to the threshold that a bound short by a little would have dropped some.
    EXPECT_GT(justAbove, 50);
    EXPECT_GT(justBelow, 50);
    RecordProperty("centres", static_cast<int>(centres.size()));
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
