#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace Kelvor::Brisken {

// The carrier of one call of the similar-photo cluster store: the cluster and photos going in,
// clusters, links, the new cluster's id and photo records coming out.
class ISimilarDataContainer {
public:
    virtual ~ISimilarDataContainer() = default;
    virtual void AddCluster(std::int64_t id, std::vector<float>&& centre, int count) = 0;
    virtual void SetNewClusterIndex(int id) = 0;
    virtual void AddLinks(std::vector<std::pair<QString, std::int64_t>>&& links) = 0;
    virtual void AddData(QString const& id, QString const& name, int type, QString const& path,
                         QDateTime const& dateTime, unsigned long long fileSize, QDateTime const& importTime,
                         unsigned long long geoId, QString const& placeName, QString const& countryName) = 0;
    virtual std::int64_t GetClusterId() const = 0;
    virtual std::vector<float> const& GetClusterCenter() const = 0;
    virtual int GetClusterCount() const = 0;
    virtual std::vector<QString> const& GetClusterDataIds() const = 0;
};

} // namespace Kelvor::Brisken
