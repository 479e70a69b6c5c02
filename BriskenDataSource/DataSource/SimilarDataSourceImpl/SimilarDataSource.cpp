/*
 * Answers requests about similar photos by filling a carrier, handing it to the cluster store and
 * copying the result out; single items come from the catalogue store instead. Reading the folder
 * or the links also fills m_kept, a photo-to-cluster map tagged with the store's change stamp. The
 * folder count and the link query answer from that map while the stamp still matches. The mutex
 * guards map and stamp together and is not held during a store call.
 */
#include "BriskenDataSource/DataSource/SimilarDataSourceImpl/SimilarDataSource.h"

#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseIntermediary.h"
#include "BriskenDataSource/DataSource/SimilarDataSourceImpl/SimilarDataIntermediary.h"
#include "BriskenDataSource/StoreFrame.h"

#include "BriskenInt/SystemID.h"

namespace Kelvor::Brisken {

std::unique_ptr<SimilarDataSource> SimilarDataSource::Create(std::unique_ptr<SimilarDataImpl>&& similarStore,
                                                             std::unique_ptr<DataBaseImpl>&& catalogueStore)
{
    return std::make_unique<SimilarDataSource>(std::move(similarStore), std::move(catalogueStore));
}

SimilarDataSource::SimilarDataSource(std::unique_ptr<SimilarDataImpl>&& similarStore,
                                     std::unique_ptr<DataBaseImpl>&& catalogueStore)
    : m_similarStore(std::move(similarStore)), m_catalogueStore(std::move(catalogueStore))
{}

SimilarDataSource::~SimilarDataSource()
{
    // The catalogue store goes first, as reverse declaration order would also have it; the
    // explicit resets keep that order if the members are ever rearranged.
    m_catalogueStore.reset();
    m_similarStore.reset();
}

DataModels SimilarDataSource::GetChildDataPaths(QString const& id, bool archive) const
{
    return GetChildrenWithGeo(id, archive);
}

// The archive flag has no effect here, and an id other than the Similar photos folder gives an
// empty list.
DataModels SimilarDataSource::GetChildrenWithGeo(QString const& id, bool) const
{
    if (id != SystemID::SimilarPhotos)
        return {};
    SimilarDataIntermediary carrier;
    // The stamp is taken before the read and compared after it. If it moved meanwhile, say from
    // (10, 3) to (11, 3), the rows are still returned but the links are not kept, since they could
    // be older than the stamp they would be filed under.
    auto const before = m_similarStore->ChangeStamp();
    m_similarStore->GetChildData(carrier);
    if (m_similarStore->ChangeStamp() == before) {
        std::lock_guard<std::mutex> lock(m_kept.mutex);
        m_kept.links.clear();
        // emplace keeps the first link of a photo that occurs twice, so the map's size counts
        // distinct photos.
        for (auto const& [photo, cluster] : carrier.GetLinks())
            m_kept.links.emplace(photo, cluster);
        m_kept.stamp = before;
    }
    return carrier.GetData();
}

std::optional<SectionPage> SimilarDataSource::GetChildrenPage(QString const& id, bool archive, QString const& before,
                                                              int size, SectionPageOrder const& order) const
{
    // Only the live folder in cluster order has pages. Other requests get nullopt, which stays
    // distinct from a page without rows.
    if (id != SystemID::SimilarPhotos || archive || order.key != SectionPageOrder::Cluster)
        return std::nullopt;
    return m_similarStore->GetChildDataPage(before, size, order.direction0);
}

DataModel SimilarDataSource::GetData(QString const& id) const
{
    DataBaseIntermediary carrier;
    carrier.SetId(id);
    m_catalogueStore->GetData(carrier);
    // The check has to come before front(), which is undefined on an empty list.
    if (carrier.GetData().empty())
        StoreFrame::ThrowNoData(id);
    return carrier.GetData().front();
}

ItemType SimilarDataSource::GetType(QString const& id) const
{
    // Decided from the id alone, without a look-up: an id that is not the folder's counts as a
    // photo, even if the catalogue does not hold it.
    return id == SystemID::SimilarPhotos ? ItemType::Album : ItemType::Photo;
}

int SimilarDataSource::GetChildrenCount(QString const& id) const
{
    if (id != SystemID::SimilarPhotos)
        return 0;
    auto const now = m_similarStore->ChangeStamp();
    {
        std::lock_guard<std::mutex> lock(m_kept.mutex);
        // Before the first fill the stamp is an empty optional, which equals no value, so the
        // count then comes from the store.
        if (m_kept.stamp == now)
            return static_cast<int>(m_kept.links.size());
    }
    return m_similarStore->CountSimilarPhotos();
}

void SimilarDataSource::SetLocale(std::string const& locale)
{
    m_similarStore->SetLocale(locale);
}

std::vector<Cluster> SimilarDataSource::GetAllClusters() const
{
    SimilarDataIntermediary carrier;
    m_similarStore->GetAllClusters(carrier);
    return carrier.GetAllClusters();
}

// A failed write leaves as an exception from the store, so the carrier's initial index is not
// returned as an id in that case.
int SimilarDataSource::AddNewCluster(Cluster const& cluster, std::vector<QString> const& photoIds)
{
    SimilarDataIntermediary carrier(cluster, photoIds);
    m_similarStore->AddNewCluster(carrier);
    return carrier.GetIndexNewCluster();
}

void SimilarDataSource::UpdateCluster(Cluster const& cluster, std::vector<QString> const& photoIds)
{
    SimilarDataIntermediary carrier(cluster, photoIds);
    m_similarStore->UpdateCluster(carrier);
}

std::map<QString, std::int64_t> SimilarDataSource::GetSimilarPhotoId() const
{
    // The stamp is read outside the lock of the kept links: reading it waits for the catalogue, whose
    // holder may be asking for the links.
    auto const now = m_similarStore->ChangeStamp();
    {
        std::lock_guard<std::mutex> lock(m_kept.mutex);
        // The copy for the caller is made while the lock is held, so another thread refilling the
        // map cannot change it halfway.
        if (m_kept.stamp == now)
            return m_kept.links;
    }
    SimilarDataIntermediary carrier;
    m_similarStore->GetSimilarPhotoId(carrier);
    std::map<QString, std::int64_t> links;
    for (auto const& [photo, cluster] : carrier.GetLinks())
        links.emplace(photo, cluster);
    // The same check as in GetChildrenWithGeo: links are kept only if the stamp did not move
    // during the read. They are copied rather than moved because the local map is still to be
    // returned.
    if (m_similarStore->ChangeStamp() == now) {
        std::lock_guard<std::mutex> lock(m_kept.mutex);
        m_kept.links = links;
        m_kept.stamp = now;
    }
    return links;
}

std::set<QString> SimilarDataSource::GetGroupedPhotos(std::vector<QString> const& photoIds) const
{
    return m_similarStore->GetGroupedPhotos(photoIds);
}

// The ids travel in the carrier but do not limit the work: the store cleans up after every
// permanently deleted photo.
void SimilarDataSource::ClearDeletedSimilarPhoto(std::vector<QString> const& photoIds)
{
    SimilarDataIntermediary carrier(photoIds);
    m_similarStore->ClearDeletedSimilarPhoto(carrier);
}

bool SimilarDataSource::KeepSignatureVersion(QString const& version, std::function<bool()> const& stopped)
{
    return m_similarStore->KeepSignatureVersion(version, stopped);
}

} // namespace Kelvor::Brisken
