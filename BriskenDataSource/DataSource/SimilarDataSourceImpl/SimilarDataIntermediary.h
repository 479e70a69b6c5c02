/*
 * Declares the carrier that passes between the similar-photo source and the cluster store. The
 * overrides are the store's side of it, for reading the input and adding results; the other
 * getters are the source's side, for reading those results. All data sits behind one owned
 * pointer.
 */
#pragma once

#include "BriskenDataSource/DataSource/SimilarDataSourceImpl/ISimilarDataContainer.h"

#include "BriskenInt/Cluster.h"
#include "BriskenInt/DataModel.h"

#include <memory>

namespace Kelvor::Brisken {

// The carrier the similar-photo source fills for one call of the cluster store.
class SimilarDataIntermediary : public ISimilarDataContainer {
public:
    using Links = std::vector<std::pair<QString, std::int64_t>>;

    SimilarDataIntermediary();
    explicit SimilarDataIntermediary(std::vector<QString> const& photoIds);
    SimilarDataIntermediary(Cluster const& cluster, std::vector<QString> const& photoIds);
    ~SimilarDataIntermediary() override;
    // Each carrier belongs to one call. With the copies deleted and no move declared, it can be
    // neither copied nor moved, so it is passed by reference.
    SimilarDataIntermediary(SimilarDataIntermediary const&) = delete;
    SimilarDataIntermediary& operator=(SimilarDataIntermediary const&) = delete;

    void AddCluster(std::int64_t id, std::vector<float>&& centre, int count) override;
    void SetNewClusterIndex(int id) override;
    void AddLinks(Links&& links) override;
    void AddData(QString const& id, QString const& name, int type, QString const& path, QDateTime const& dateTime,
                 unsigned long long fileSize, QDateTime const& importTime, unsigned long long geoId,
                 QString const& placeName, QString const& countryName) override;
    std::int64_t GetClusterId() const override;
    std::vector<float> const& GetClusterCenter() const override;
    int GetClusterCount() const override;
    std::vector<QString> const& GetClusterDataIds() const override;

    // This getter and the ones below return references into the carrier, so the result must be
    // copied before the carrier goes out of scope.
    std::vector<Cluster> const& GetAllClusters() const;
    // The new cluster's id; -1 until the store has committed it.
    int GetIndexNewCluster() const;
    Links const& GetLinks() const;
    DataModels const& GetData() const;

private:
    // Defined in the .cpp, so its fields can change without touching this header.
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::Brisken
