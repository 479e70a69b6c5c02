#pragma once

#include "BriskenDataSource/DataSource/DataSourceBase.h"
#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/DataBaseImpl.h"
#include "BriskenDataSource/DataSource/SimilarDataSourceImpl/SimilarDataImpl/SimilarDataImpl.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace Kelvor::Brisken {

// The catalogue source of the similar-photo clusters and of the Similar photos folder. Failures
// of the cluster store reach the caller.
class SimilarDataSource : public DataSourceBase {
public:
    static std::unique_ptr<SimilarDataSource> Create(std::unique_ptr<SimilarDataImpl>&& similarStore,
                                                     std::unique_ptr<DataBaseImpl>&& catalogueStore);
    SimilarDataSource(std::unique_ptr<SimilarDataImpl>&& similarStore, std::unique_ptr<DataBaseImpl>&& catalogueStore);
    ~SimilarDataSource() override;

    using DataSourceBase::GetData;

    DataModels GetChildDataPaths(QString const& id, bool archive) const override;
    DataModels GetChildrenWithGeo(QString const& id, bool archive) const override;
    // The Similar photos folder by whole clusters, in the order of the cluster ids.
    std::optional<SectionPage> GetChildrenPage(QString const& id, bool archive, QString const& before, int size,
                                               SectionPageOrder const& order) const override;
    DataModel GetData(QString const& id) const override;
    ItemType GetType(QString const& id) const override;
    int GetChildrenCount(QString const& id) const override;
    void SetLocale(std::string const& locale) override;

    std::vector<Cluster> GetAllClusters() const override;
    // The new cluster's id, once its write has committed.
    int AddNewCluster(Cluster const& cluster, std::vector<QString> const& photoIds) override;
    void UpdateCluster(Cluster const& cluster, std::vector<QString> const& photoIds) override;
    std::map<QString, std::int64_t> GetSimilarPhotoId() const override;
    std::set<QString> GetGroupedPhotos(std::vector<QString> const& photoIds) const override;
    void ClearDeletedSimilarPhoto(std::vector<QString> const& photoIds) override;
    bool KeepSignatureVersion(QString const& version, std::function<bool()> const& stopped) override;

private:
    // The links read with the folder's listing or on their own, answered again while the catalogue has
    // not changed, so a grid of the folder and the folder's count read them once.
    struct KeptLinks {
        std::mutex mutex;
        std::optional<std::pair<std::int64_t, std::int64_t>> stamp;
        std::map<QString, std::int64_t> links;
    };

    std::unique_ptr<SimilarDataImpl> m_similarStore;
    std::unique_ptr<DataBaseImpl> m_catalogueStore;
    mutable KeptLinks m_kept;
};

} // namespace Kelvor::Brisken
