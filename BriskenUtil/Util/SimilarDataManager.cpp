#include "BriskenUtil/Util/SimilarDataManager.h"

#include "BriskenInt/ISimilarDataSource.h"
#include "BriskenInt/ITransactionManager.h"
#include "BriskenUtil/Util/ColouredSignatureMatch.h"
#include "BriskenUtil/Util/SimilarCentreIndex.h"
#include "Velmora/Exception.h"

#include <glog/logging.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>

namespace Kelvor::Brisken {

namespace {

constexpr float MATCH_THRESHOLD = 0.91f;
constexpr char const* TRANSACTION_NAME = "Update similar photo data";

enum class State { Created = 0, Updated = 1 };

struct ClusterProcess {
    State state;
    std::vector<QString> ids;
    std::size_t position = 0; // in the cache
};

// Running mean: the centre of n members becomes the centre of n + 1.
void AddToCentre(Cluster& cluster, std::vector<float> const& vector)
{
    auto const before = static_cast<float>(cluster.count);
    ++cluster.count;
    if (cluster.descriptor.empty())
        return;
    auto const after = static_cast<float>(cluster.count);
    for (std::size_t k = 0; k < cluster.descriptor.size(); ++k) {
        cluster.descriptor[k] *= before;
        cluster.descriptor[k] += vector[k];
        cluster.descriptor[k] /= after;
    }
}

} // namespace

struct SimilarDataManager::Impl {
    std::vector<std::unique_ptr<Cluster>> cache;
    std::shared_ptr<ISimilarDataSource> source;
    std::shared_ptr<IExternalTransactionManager> transactions;
    Matcher matcher;
    // Set when the cache could not be read again after a failed write.
    bool stale = false;
    // Set when the matcher is the feature-vector correlation, whose bound the indexes use. A vector
    // matches only centres of its own length, so there is one index a length, and each slot of an index
    // names its position in the cache. The last `colour` values of each vector are colours, which the
    // matcher compares apart: the indexes bound the correlation of the values before them.
    bool indexed = false;
    std::size_t colour = 0;
    std::map<std::size_t, SimilarCentreIndex> indexes;
    std::map<std::size_t, std::vector<std::size_t>> positions;
    std::vector<std::size_t> slotOf;

    void Reindex()
    {
        indexes.clear();
        positions.clear();
        slotOf.clear();
        if (!indexed)
            return;
        for (std::size_t position = 0; position < cache.size(); ++position)
            Index(position);
    }

    // The values of a vector that the indexes correlate.
    std::vector<float> Correlated(std::vector<float> const& vector) const
    {
        return {vector.begin(), vector.end() - static_cast<std::ptrdiff_t>(colour)};
    }

    // A centre no longer than its colours (an empty one) never matches: it takes no slot.
    void Index(std::size_t position)
    {
        std::vector<float> const& centre = cache[position]->descriptor;
        if (centre.size() <= colour) {
            slotOf.push_back(0);
            return;
        }
        auto& index = indexes.try_emplace(centre.size(), centre.size() - colour, MATCH_THRESHOLD).first->second;
        slotOf.push_back(index.Size());
        positions[centre.size()].push_back(position);
        index.Add(Correlated(centre));
    }

    void Moved(std::size_t position)
    {
        if (indexed)
            indexes.at(cache[position]->descriptor.size())
                .Update(slotOf[position], Correlated(cache[position]->descriptor));
    }

    bool Matches(std::vector<float> const& vector, Cluster const& cluster) const
    {
        return matcher(vector, cluster.descriptor) > MATCH_THRESHOLD;
    }

    // The position in the cache of the first matching group; the cache's size when none matches.
    std::size_t FindMatch(std::vector<float> const& vector) const
    {
        if (indexed)
            return FindIndexed(vector);
        for (std::size_t position = 0; position < cache.size(); ++position) {
            // The centre update reads the vector over the centre's length, so a shorter vector
            // cannot join.
            if (vector.size() < cache[position]->descriptor.size())
                continue;
            if (Matches(vector, *cache[position]))
                return position;
        }
        return cache.size();
    }

    // The correlation of vectors of different lengths is 0 and of an empty one -1: only the centres of
    // the vector's own length can match.
    std::size_t FindIndexed(std::vector<float> const& vector) const
    {
        auto const index = indexes.find(vector.size());
        if (vector.size() <= colour || index == indexes.end())
            return cache.size();
        std::vector<std::size_t> const& position = positions.at(vector.size());
        std::size_t const slot = index->second.FindFirst(Correlated(vector), [&](std::size_t candidate) {
            return Matches(vector, *cache[position[candidate]]);
        });
        return slot < position.size() ? position[slot] : cache.size();
    }

    // A photo already linked to a group keeps its place: its grouping was stored before (while the mark
    // that its analysis is done was not), and placing it again would count it twice and weigh its vector
    // twice in the centre.
    std::set<QString> Grouped(std::vector<std::pair<QString, std::vector<float>>> const& items) const
    {
        std::vector<QString> ids;
        ids.reserve(items.size());
        for (auto const& item : items)
            ids.push_back(item.first);
        return source->GetGroupedPhotos(ids);
    }

    std::map<Cluster*, ClusterProcess> Place(std::vector<std::pair<QString, std::vector<float>>> const& items,
                                             std::set<QString> const& grouped)
    {
        std::map<Cluster*, ClusterProcess> touched;
        for (auto const& [id, vector] : items) {
            if (grouped.count(id) != 0)
                continue;
            if (std::size_t const position = FindMatch(vector); position < cache.size()) {
                Cluster* const match = cache[position].get();
                AddToCentre(*match, vector);
                Moved(position);
                auto const entered = touched.emplace(match, ClusterProcess{State::Updated, {}, position});
                entered.first->second.ids.push_back(id);
                continue;
            }
            cache.push_back(std::make_unique<Cluster>(vector, 1));
            if (indexed)
                Index(cache.size() - 1);
            touched.emplace(cache.back().get(), ClusterProcess{State::Created, {id}, cache.size() - 1});
        }
        return touched;
    }

    // The photos already grouped are read in the transaction of the writes.
    void Store(std::vector<std::pair<QString, std::vector<float>>> const& items)
    {
        std::unique_ptr<Ambrel::ISQLExternalTransaction> transaction = transactions->StartExternal(TRANSACTION_NAME);
        Write(Place(items, Grouped(items)));
        transaction->Commit();
    }

    // Writes in cache order, so that the store sees the groups in the order they were made.
    void Write(std::map<Cluster*, ClusterProcess> const& touched)
    {
        std::vector<std::pair<std::size_t, ClusterProcess const*>> ordered;
        ordered.reserve(touched.size());
        for (auto const& [cluster, process] : touched)
            ordered.emplace_back(process.position, &process);
        std::sort(ordered.begin(), ordered.end());
        for (auto const& [position, process] : ordered) {
            Cluster& cluster = *cache[position];
            if (process->state == State::Created)
                cluster.id = source->AddNewCluster(cluster, process->ids);
            else
                source->UpdateCluster(cluster, process->ids);
        }
    }
};

SimilarDataManager::SimilarDataManager(std::shared_ptr<ISimilarDataSource> const& source,
                                       std::shared_ptr<IExternalTransactionManager> const& transactions)
    : SimilarDataManager(source, transactions, std::size_t{0})
{}

SimilarDataManager::SimilarDataManager(std::shared_ptr<ISimilarDataSource> const& source,
                                       std::shared_ptr<IExternalTransactionManager> const& transactions,
                                       std::size_t colourValues)
    : SimilarDataManager(source, transactions,
                         [colourValues](std::vector<float> const& a, std::vector<float> const& b) {
                             return MatchColouredSignatures(a, b, colourValues);
                         })
{
    m_impl->indexed = true;
    m_impl->colour = colourValues;
    m_impl->Reindex();
}

SimilarDataManager::SimilarDataManager(std::shared_ptr<ISimilarDataSource> const& source,
                                       std::shared_ptr<IExternalTransactionManager> const& transactions,
                                       Matcher matcher)
    : m_impl(std::make_unique<Impl>())
{
    m_impl->source = source;
    m_impl->transactions = transactions;
    m_impl->matcher = std::move(matcher);
    UpdateCash();
}

SimilarDataManager::~SimilarDataManager() = default;

SP<ISimilarDataManager> SimilarDataManager::Create(std::shared_ptr<ISimilarDataSource> const& source,
                                                   std::shared_ptr<IExternalTransactionManager> const& transactions,
                                                   std::size_t colourValues)
{
    return SP<ISimilarDataManager>(new SimilarDataManager(source, transactions, colourValues));
}

void SimilarDataManager::AddRef() const
{
    m_refCount.AddRefImpl();
}

long SimilarDataManager::GetRefCount() const
{
    return m_refCount.GetRefCountImpl();
}

void SimilarDataManager::Release() const
{
    if (m_refCount.ReleaseImpl() == 0)
        delete this;
}

void SimilarDataManager::UpdateCash()
{
    for (Cluster& stored : m_impl->source->GetAllClusters())
        m_impl->cache.push_back(std::make_unique<Cluster>(stored.id, std::move(stored.descriptor), stored.count));
    m_impl->Reindex();
}

void SimilarDataManager::AddToStorage(std::vector<std::pair<QString, std::vector<float>>> const& items)
{
    if (m_impl->stale) {
        UpdateCash();
        m_impl->stale = false;
    }

    try {
        m_impl->Store(items);
    } catch (...) {
        // Every write of the call is rolled back with its transaction: the centres, counts and
        // new groups in the cache (and any identifier the store gave them) are no longer the
        // store's, so the cache is read again.
        m_impl->cache.clear();
        try {
            UpdateCash();
        } catch (std::exception const& e) {
            m_impl->stale = true;
            LOG(ERROR) << "Similar photo groups could not be read again after a failed write: "
                       << DescriptionOrDefault(e);
        } catch (...) {
            m_impl->stale = true;
            LOG(ERROR) << "Similar photo groups could not be read again after a failed write";
        }
        throw;
    }
}

} // namespace Kelvor::Brisken
