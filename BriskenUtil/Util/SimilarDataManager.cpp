#include "BriskenUtil/Util/SimilarDataManager.h"

#include "BriskenInt/ISimilarDataSource.h"
#include "BriskenInt/ITransactionManager.h"
#include "Elvask/MatchTemplate.h"
#include "Velmora/Exception.h"

#include <glog/logging.h>

#include <map>

namespace Kelvor::Brisken {

namespace {

constexpr float MATCH_THRESHOLD = 0.91f;
constexpr char const* TRANSACTION_NAME = "Update similar photo data";

enum class State { Created = 0, Updated = 1 };

struct ClusterProcess {
    State state;
    std::vector<QString> ids;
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

    Cluster* FindMatch(std::vector<float> const& vector) const
    {
        for (auto const& cluster : cache) {
            // The centre update reads the vector over the centre's length, so a shorter vector
            // cannot join.
            if (vector.size() < cluster->descriptor.size())
                continue;
            if (matcher(vector, cluster->descriptor) > MATCH_THRESHOLD)
                return cluster.get();
        }
        return nullptr;
    }

    std::map<Cluster*, ClusterProcess> Place(std::vector<std::pair<QString, std::vector<float>>> const& items)
    {
        std::map<Cluster*, ClusterProcess> touched;
        for (auto const& [id, vector] : items) {
            if (Cluster* match = FindMatch(vector)) {
                AddToCentre(*match, vector);
                auto const entered = touched.emplace(match, ClusterProcess{State::Updated, {}});
                entered.first->second.ids.push_back(id);
                continue;
            }
            cache.push_back(std::make_unique<Cluster>(vector, 1));
            touched.emplace(cache.back().get(), ClusterProcess{State::Created, {id}});
        }
        return touched;
    }

    // Writes in cache order, so that the store sees the groups in the order they were made.
    void Write(std::map<Cluster*, ClusterProcess> const& touched)
    {
        std::unique_ptr<Ambrel::ISQLExternalTransaction> transaction = transactions->StartExternal(TRANSACTION_NAME);
        for (auto const& cluster : cache) {
            auto const found = touched.find(cluster.get());
            if (found == touched.end())
                continue;
            if (found->second.state == State::Created)
                cluster->id = source->AddNewCluster(*cluster, found->second.ids);
            else
                source->UpdateCluster(*cluster, found->second.ids);
        }
        transaction->Commit();
    }
};

SimilarDataManager::SimilarDataManager(std::shared_ptr<ISimilarDataSource> const& source,
                                       std::shared_ptr<IExternalTransactionManager> const& transactions)
    : SimilarDataManager(source, transactions, &Elvask::MatchTemplate)
{}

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
                                                   std::shared_ptr<IExternalTransactionManager> const& transactions)
{
    return SP<ISimilarDataManager>(new SimilarDataManager(source, transactions));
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
}

void SimilarDataManager::AddToStorage(std::vector<std::pair<QString, std::vector<float>>> const& items)
{
    if (m_impl->stale) {
        UpdateCash();
        m_impl->stale = false;
    }

    try {
        m_impl->Write(m_impl->Place(items));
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
