/*
 * Carries the data of one exchange between the similar-photo source and the cluster store. The
 * constructors take the input (a cluster, photo ids, both or nothing), which the store reads
 * through the getters of ISimilarDataContainer. Results come back through the Add and Set methods,
 * and the source reads them once the store call has returned. Input and results use separate
 * fields, so adding results leaves the input as it was.
 */
#include "BriskenDataSource/DataSource/SimilarDataSourceImpl/SimilarDataIntermediary.h"

namespace Kelvor::Brisken {

struct SimilarDataIntermediary::Impl {
    std::vector<Cluster> clusters;
    // A carrier built without a cluster answers the cluster getters with this value: id 0, an
    // empty centre and count 0.
    Cluster cluster{0, {}, 0};
    std::vector<QString> photoIds;
    int newClusterIndex = -1;
    Links links;
    DataModels records;
};

SimilarDataIntermediary::SimilarDataIntermediary() : m_impl(std::make_unique<Impl>())
{}

SimilarDataIntermediary::SimilarDataIntermediary(std::vector<QString> const& photoIds) : SimilarDataIntermediary()
{
    m_impl->photoIds = photoIds;
}

// Each constructor delegates to the simpler one, so m_impl already exists when a body assigns to
// it.
SimilarDataIntermediary::SimilarDataIntermediary(Cluster const& cluster, std::vector<QString> const& photoIds)
    : SimilarDataIntermediary(photoIds)
{
    m_impl->cluster = cluster;
}

// Defaulted here because unique_ptr can delete an Impl only where the struct is complete.
SimilarDataIntermediary::~SimilarDataIntermediary() = default;

void SimilarDataIntermediary::AddCluster(std::int64_t id, std::vector<float>&& centre, int count)
{
    m_impl->clusters.emplace_back(id, std::move(centre), count);
}

void SimilarDataIntermediary::SetNewClusterIndex(int id)
{
    m_impl->newClusterIndex = id;
}

// Replaces the whole list, whereas AddCluster and AddData append: a second call drops the links of
// the first.
void SimilarDataIntermediary::AddLinks(Links&& links)
{
    m_impl->links = std::move(links);
}

void SimilarDataIntermediary::AddData(QString const& id, QString const& name, int type, QString const& path,
                                      QDateTime const& dateTime, unsigned long long fileSize,
                                      QDateTime const& importTime, unsigned long long geoId, QString const& placeName,
                                      QString const& countryName)
{
    // The record takes the name before the id, the reverse of this method's parameters; both are
    // QString, so a swap would still compile. The type number is cast without a range check.
    m_impl->records.emplace_back(name, id, static_cast<ItemType>(type), ioPath(path.toStdString()), dateTime, fileSize,
                                 DataModel::GeoInfo(geoId, placeName, countryName), importTime);
}

std::int64_t SimilarDataIntermediary::GetClusterId() const
{
    return m_impl->cluster.id;
}

std::vector<float> const& SimilarDataIntermediary::GetClusterCenter() const
{
    return m_impl->cluster.descriptor;
}

int SimilarDataIntermediary::GetClusterCount() const
{
    return m_impl->cluster.count;
}

std::vector<QString> const& SimilarDataIntermediary::GetClusterDataIds() const
{
    return m_impl->photoIds;
}

std::vector<Cluster> const& SimilarDataIntermediary::GetAllClusters() const
{
    return m_impl->clusters;
}

int SimilarDataIntermediary::GetIndexNewCluster() const
{
    return m_impl->newClusterIndex;
}

SimilarDataIntermediary::Links const& SimilarDataIntermediary::GetLinks() const
{
    return m_impl->links;
}

DataModels const& SimilarDataIntermediary::GetData() const
{
    return m_impl->records;
}

} // namespace Kelvor::Brisken
