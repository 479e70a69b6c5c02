#pragma once

#include "BriskenDataSource/DataSource/SectionPage.h"
#include "BriskenDataSource/DataSource/SimilarDataSourceImpl/ISimilarDataContainer.h"
#include "BriskenDataSource/DatabaseUser.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <utility>

namespace Kelvor::Brisken {

// The store of similar-photo clusters (centre and count) and of the photo-to-cluster links. Every
// failure of the SQL layer is logged and then thrown: the caller keeps a cache of the clusters
// and must know when a write did not happen. A new cluster's id is handed out only once its
// write has committed.
class SimilarDataImpl : public DatabaseUser {
public:
    static std::unique_ptr<SimilarDataImpl> Create(SP<Ambrel::IDataBaseConnection> const& connection);
    explicit SimilarDataImpl(SP<Ambrel::IDataBaseConnection> const& connection);
    ~SimilarDataImpl() override;

    void GetAllClusters(ISimilarDataContainer& container) const;
    void AddNewCluster(ISimilarDataContainer& container);
    void UpdateCluster(ISimilarDataContainer const& container);
    void GetSimilarPhotoId(ISimilarDataContainer& container) const;
    // Those of the photos that have a link, to a cluster of any size.
    std::set<QString> GetGroupedPhotos(std::vector<QString> const& photoIds) const;
    // The photos of the Similar photos folder, and their links as GetSimilarPhotoId gives them.
    void GetChildData(ISimilarDataContainer& container) const;
    // The photos of the Similar photos folder in whole clusters past the cluster id `before` (from the
    // first when it is null), the highest id first in direction 0: at least `size` links of clusters,
    // or every one left when `size` is 0. Each page's rows keep the order of GetChildData.
    SectionPage GetChildDataPage(QString const& before, int size, bool direction0) const;
    // How many photos the Similar photos folder lists, without reading them.
    int CountSimilarPhotos() const;
    // Changes whenever the catalogue may have changed since: the rows written through this connection
    // and the version of the file that other connections move.
    std::pair<std::int64_t, std::int64_t> ChangeStamp() const;
    // Cleans up after every permanently deleted photo, whatever the carrier holds.
    void ClearDeletedSimilarPhoto(ISimilarDataContainer& container) const;
    // See ISimilarDataSource::KeepSignatureVersion; a catalogue of the same version is only read.
    bool KeepSignatureVersion(QString const& version, std::function<bool()> const& stopped);

private:
    void InsertLinks(Ambrel::ISQLTransaction& transaction, std::int64_t clusterId,
                     std::vector<QString> const& photoIds) const;
};

} // namespace Kelvor::Brisken
