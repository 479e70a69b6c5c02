// Splitting photos spread over five years into events, and sorting feature vectors into groups of
// similar photos. The corpora are made here from a fixed seed.
//
// Events: "Sessions" is a photo library as people shoot: sessions of a few to a few dozen shots
// seconds to minutes apart, some at one of a few hundred places, on random days; "Trips" bunches
// such sessions into trips and busy weeks of one to fourteen days, one place a trip; "Uniform" puts
// every photo at a random moment of the five years; "Daily" takes the same few photos within
// an hour every day, the steadiest rhythm there is, which gives the segmentation search the most
// candidate cuts.
//
// Groups: vectors of 128 values around 1000 scenes, fed in batches of 100 to the grouping
// manager over an in-memory store; every photo is compared with the groups in the order they
// were made, up to the first that matches. "Unrelated signatures" are the shipped image signature
// (its real length) of as many made-up photos, none a copy of another (soft light, shapes and grain at
// random), so that nearly every photo starts a group of its own and is compared with every group made
// before it: the manager's bounded search beside the full scan of every group in the same run (the
// manager with the same correlation passed as a plain matcher), with the groups of both compared.
#include "BriskenInt/ISimilarDataSource.h"
#include "BriskenInt/ITransactionManager.h"
#include "BriskenUtil/Util/ColouredSignatureMatch.h"
#include "BriskenUtil/Util/SimilarDataManager.h"
#include "Clusterization/Clusterize.h"
#include "Ombral/ImageSignature.h"
#include "Velmora/ApplicationDir.h"
#include "support/BenchTarget.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>

using namespace Kelvor;
using Ambrel::Clusterization::ClusterItem;

namespace {

constexpr std::int64_t START = 1'500'000'000;
constexpr std::int64_t FIVE_YEARS = 5LL * 365 * 86400;

Ambrel::Geo::GeoPlace RandomPlace(std::mt19937& random)
{
    std::uniform_int_distribution<int> pick(1, 300);
    int const id = pick(random);
    std::mt19937 placeRandom(static_cast<unsigned>(id));
    std::uniform_real_distribution<double> latitude(35.0, 60.0), longitude(-10.0, 30.0);
    return Ambrel::Geo::GeoPlace(static_cast<std::uint64_t>(id), "Country", "Place " + std::to_string(id),
                                 Ambrel::Geo::GPSData(latitude(placeRandom), longitude(placeRandom)));
}

std::vector<ClusterItem> Sessions(int count)
{
    std::mt19937 random(11);
    std::uniform_int_distribution<std::int64_t> day(0, FIVE_YEARS);
    std::geometric_distribution<int> size(1.0 / 20.0);
    std::exponential_distribution<double> shotGap(1.0 / 60.0);
    std::bernoulli_distribution placed(0.7);
    std::vector<ClusterItem> items;
    while (static_cast<int>(items.size()) < count) {
        std::int64_t time = START + day(random);
        Ambrel::Geo::GeoPlace const place = placed(random) ? RandomPlace(random) : Ambrel::Geo::GeoPlace();
        int const shots = std::min(1 + size(random), count - static_cast<int>(items.size()));
        for (int k = 0; k < shots; ++k) {
            items.emplace_back("s" + std::to_string(items.size()), time, place);
            time += static_cast<std::int64_t>(shotGap(random));
        }
    }
    return items;
}

std::vector<ClusterItem> Trips(int count)
{
    std::mt19937 random(15);
    std::uniform_int_distribution<std::int64_t> start(0, FIVE_YEARS);
    std::uniform_int_distribution<int> days(1, 14), sessionsPerDay(1, 4), hour(7, 21);
    std::geometric_distribution<int> size(1.0 / 15.0);
    std::exponential_distribution<double> shotGap(1.0 / 45.0);
    std::bernoulli_distribution placed(0.8);
    std::vector<ClusterItem> items;
    while (static_cast<int>(items.size()) < count) {
        std::int64_t const first = START + start(random);
        Ambrel::Geo::GeoPlace const place = placed(random) ? RandomPlace(random) : Ambrel::Geo::GeoPlace();
        int const length = days(random);
        for (int day = 0; day < length && static_cast<int>(items.size()) < count; ++day) {
            int const sessions = sessionsPerDay(random);
            for (int session = 0; session < sessions && static_cast<int>(items.size()) < count; ++session) {
                std::int64_t time = first + day * 86400 + hour(random) * 3600;
                int const shots = std::min(1 + size(random), count - static_cast<int>(items.size()));
                for (int k = 0; k < shots; ++k) {
                    items.emplace_back("t" + std::to_string(items.size()), time, place);
                    time += static_cast<std::int64_t>(shotGap(random));
                }
            }
        }
    }
    return items;
}

std::vector<ClusterItem> Uniform(int count)
{
    std::mt19937 random(12);
    std::uniform_int_distribution<std::int64_t> moment(0, FIVE_YEARS);
    std::vector<ClusterItem> items;
    for (int k = 0; k < count; ++k)
        items.emplace_back("u" + std::to_string(k), START + moment(random), Ambrel::Geo::GeoPlace());
    return items;
}

std::vector<ClusterItem> Daily(int count)
{
    std::mt19937 random(13);
    std::uniform_int_distribution<std::int64_t> withinHour(0, 3600);
    int const days = 5 * 365;
    std::vector<ClusterItem> items;
    for (int k = 0; k < count; ++k) {
        std::int64_t const day = k % days;
        items.emplace_back("d" + std::to_string(k), START + day * 86400 + 18 * 3600 + withinHour(random),
                           Ambrel::Geo::GeoPlace());
    }
    return items;
}

template <std::vector<ClusterItem> (*Make)(int)>
void SplitIntoEvents(benchmark::State& state)
{
    std::vector<ClusterItem> const items = Make(static_cast<int>(state.range(0)));
    std::size_t events = 0;
    for (auto _ : state) {
        auto clusters = Ambrel::Clusterization::Clusterize(items);
        events = clusters.size();
        benchmark::DoNotOptimize(clusters.data());
    }
    state.counters["events"] = static_cast<double>(events);
    state.counters["photos/s"] =
        benchmark::Counter(static_cast<double>(items.size()), benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK_TEMPLATE(SplitIntoEvents, Sessions)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(SplitIntoEvents, Trips)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(SplitIntoEvents, Uniform)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(SplitIntoEvents, Daily)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

class Transaction : public Ambrel::ISQLExternalTransaction {
public:
    void Commit() override {}
    void Rollback() override {}
};

// Keeps the groups in memory, as the catalogue's store would keep them in its file.
class MemoryStore : public Brisken::ISimilarDataSource, public Brisken::IExternalTransactionManager {
public:
    std::vector<Brisken::Cluster> GetAllClusters() const override { return {}; }
    int AddNewCluster(Brisken::Cluster const& cluster, std::vector<QString> const& ids) override
    {
        m_clusters.emplace(++m_sequence, cluster);
        for (QString const& id : ids)
            m_links[id] = m_sequence;
        return m_sequence;
    }
    void UpdateCluster(Brisken::Cluster const& cluster, std::vector<QString> const& ids) override
    {
        m_clusters.at(cluster.id) = cluster;
        for (QString const& id : ids)
            m_links[id] = static_cast<int>(cluster.id);
    }
    std::map<QString, std::int64_t> GetSimilarPhotoId() const override { return {}; }
    std::set<QString> GetGroupedPhotos(std::vector<QString> const& photoIds) const override
    {
        std::set<QString> grouped;
        for (QString const& photo : photoIds)
            if (m_links.count(photo) != 0)
                grouped.insert(photo);
        return grouped;
    }
    void ClearDeletedSimilarPhoto(std::vector<QString> const&) override {}
    bool KeepSignatureVersion(QString const&, std::function<bool()> const&) override { return false; }
    std::unique_ptr<Ambrel::ISQLExternalTransaction> StartExternal(std::string const&) override
    {
        return std::make_unique<Transaction>();
    }
    std::size_t Size() const { return m_clusters.size(); }
    // Each vector's group, numbered in the order the groups were made.
    std::vector<int> Groups(std::vector<std::pair<QString, std::vector<float>>> const& vectors) const
    {
        std::vector<int> groups;
        groups.reserve(vectors.size());
        for (auto const& vector : vectors)
            groups.push_back(m_links.at(vector.first) - 1);
        return groups;
    }

private:
    int m_sequence = 0;
    std::map<int, Brisken::Cluster> m_clusters;
    std::map<QString, int> m_links;
};

std::vector<std::pair<QString, std::vector<float>>> SimilarityVectors(int count)
{
    constexpr int LENGTH = 128;
    constexpr int SCENES = 1000;
    std::mt19937 random(14);
    std::normal_distribution<float> value(0.0f, 1.0f), noise(0.0f, 0.2f);
    std::vector<std::vector<float>> scenes(SCENES, std::vector<float>(LENGTH));
    for (auto& scene : scenes)
        for (float& v : scene)
            v = value(random);
    std::uniform_int_distribution<int> pick(0, SCENES - 1);
    std::vector<std::pair<QString, std::vector<float>>> vectors;
    for (int k = 0; k < count; ++k) {
        std::vector<float> v = scenes[pick(random)];
        for (float& x : v)
            x += noise(random);
        vectors.emplace_back(QString::number(k), std::move(v));
    }
    return vectors;
}

void GroupSimilarityVectors(benchmark::State& state)
{
    auto const vectors = SimilarityVectors(static_cast<int>(state.range(0)));
    std::size_t groups = 0;
    for (auto _ : state) {
        auto store = std::make_shared<MemoryStore>();
        SP<Brisken::ISimilarDataManager> manager = Brisken::SimilarDataManager::Create(store, store);
        for (std::size_t first = 0; first < vectors.size(); first += 100) {
            auto const last = vectors.begin() + static_cast<long>(std::min(vectors.size(), first + 100));
            manager->AddToStorage({vectors.begin() + static_cast<long>(first), last});
        }
        groups = store->Size();
    }
    state.counters["groups"] = static_cast<double>(groups);
    state.counters["vectors/s"] =
        benchmark::Counter(static_cast<double>(vectors.size()), benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(GroupSimilarityVectors)->Arg(100'000)->Unit(benchmark::kMillisecond);

// A made-up grey photo of side x side: a gradient of light, a few bright or dark shapes and grain of
// several sizes, each at random.
std::vector<unsigned char> MadeUpPhoto(std::mt19937& random, int side)
{
    std::uniform_real_distribution<float> unit(0.0f, 1.0f), slope(-1.0f, 1.0f);
    std::normal_distribution<float> grain(0.0f, 1.0f);
    std::vector<float> light(static_cast<std::size_t>(side * side));
    float const base = unit(random), dx = slope(random) * 0.5f, dy = slope(random) * 0.5f;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            light[static_cast<std::size_t>(y * side + x)] =
                base + dx * (static_cast<float>(x) / side - 0.5f) + dy * (static_cast<float>(y) / side - 0.5f);
    int const shapes = 1 + static_cast<int>(unit(random) * 6);
    for (int s = 0; s < shapes; ++s) {
        float const cx = unit(random) * side, cy = unit(random) * side;
        float const rx = (0.05f + unit(random) * 0.4f) * side, ry = (0.05f + unit(random) * 0.4f) * side;
        float const tone = slope(random) * 0.6f;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                float const u = (x - cx) / rx, v = (y - cy) / ry;
                if (u * u + v * v <= 1.0f)
                    light[static_cast<std::size_t>(y * side + x)] += tone;
            }
    }
    for (int cell = 16; cell >= 1; cell /= 2) {
        float const strength = 0.02f * std::sqrt(static_cast<float>(cell)) * (0.5f + unit(random));
        int const cells = (side + cell - 1) / cell;
        std::vector<float> noise(static_cast<std::size_t>(cells * cells));
        for (float& n : noise)
            n = grain(random) * strength;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                light[static_cast<std::size_t>(y * side + x)] +=
                    noise[static_cast<std::size_t>((y / cell) * cells + x / cell)];
    }
    std::vector<unsigned char> photo(light.size());
    std::transform(light.begin(), light.end(), photo.begin(),
                   [](float v) { return static_cast<unsigned char>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); });
    return photo;
}

Neural::ImageSignature const& ShippedSignature()
{
    static Neural::ImageSignature const signature = [] {
        std::string const path = (Core::GetApplicationDir() / ioPath("image_signature.yml")).utf8string();
        std::ifstream file(path, std::ios::binary);
        std::vector<char> const parameters((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        return Neural::ImageSignature(parameters, path);
    }();
    return signature;
}

std::vector<std::pair<QString, std::vector<float>>> UnrelatedSignatures(int count)
{
    Neural::ImageSignature const& signature = ShippedSignature();
    constexpr int SIDE = 64;
    std::mt19937 random(16);
    std::vector<std::pair<QString, std::vector<float>>> signatures;
    signatures.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        auto const photo = MadeUpPhoto(random, SIDE);
        signatures.emplace_back(QString::number(k), signature.Compute(photo.data(), SIDE, SIDE, SIDE));
    }
    return signatures;
}

// The group of every photo, by the order in which the groups were made.
std::vector<int> Group(std::vector<std::pair<QString, std::vector<float>>> const& vectors, bool fullScan,
                       double& seconds)
{
    auto store = std::make_shared<MemoryStore>();
    std::size_t const colours = ShippedSignature().ColourValues();
    auto const start = std::chrono::steady_clock::now();
    SP<Brisken::ISimilarDataManager> manager =
        fullScan
            ? SP<Brisken::ISimilarDataManager>(
                  new Brisken::SimilarDataManager(store, store,
                                                  [colours](std::vector<float> const& a, std::vector<float> const& b) {
                                                      return Brisken::MatchColouredSignatures(a, b, colours);
                                                  }))
            : Brisken::SimilarDataManager::Create(store, store, colours);
    for (std::size_t first = 0; first < vectors.size(); first += 100) {
        auto const last = vectors.begin() + static_cast<long>(std::min(vectors.size(), first + 100));
        manager->AddToStorage({vectors.begin() + static_cast<long>(first), last});
    }
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return store->Groups(vectors);
}

// The full scan runs beside the bounded search up to 16 000 photos; beyond, it would take minutes.
void GroupUnrelatedSignatures(benchmark::State& state)
{
    auto const count = static_cast<int>(state.range(0));
    auto const vectors = UnrelatedSignatures(count);
    std::vector<int> groups;
    double seconds = 0;
    for (auto _ : state)
        groups = Group(vectors, false, seconds);
    state.counters["length"] = static_cast<double>(vectors.front().second.size());
    state.counters["groups"] = static_cast<double>(*std::max_element(groups.begin(), groups.end()) + 1);
    Brisken::Bench::ReportTarget(state, "seconds", seconds, 10.0, 10.0);
    if (count > 16'000)
        return;
    double scanSeconds = 0;
    bool const same = Group(vectors, true, scanSeconds) == groups;
    state.counters["same_groups_as_full_scan"] = same ? 1 : 0;
    state.counters["full_scan_seconds"] = scanSeconds;
    Brisken::Bench::ReportPeer(state, "seconds", seconds, "full_scan", scanSeconds);
}

BENCHMARK(GroupUnrelatedSignatures)->Arg(16'000)->Arg(100'000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
