#pragma once

#include "BriskenInt/Cluster.h"

#include <QString>

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace Kelvor::Brisken {

// Stored clusters of similar photos and the photos linked to them.
class ISimilarDataSource {
public:
    virtual ~ISimilarDataSource() = default;
    virtual std::vector<Cluster> GetAllClusters() const = 0;
    virtual int AddNewCluster(Cluster const& cluster, std::vector<QString> const& photoIds) = 0;
    virtual void UpdateCluster(Cluster const& cluster, std::vector<QString> const& photoIds) = 0;
    virtual std::map<QString, std::int64_t> GetSimilarPhotoId() const = 0;
    // Those of the photos that are linked to a stored cluster, whatever its size.
    virtual std::set<QString> GetGroupedPhotos(std::vector<QString> const& photoIds) const = 0;
    virtual void ClearDeletedSimilarPhoto(std::vector<QString> const& photoIds) = 0;
    // The stored centres can be matched only with vectors of the kind that made them. When the kind
    // recorded with them is not `version` (or none is recorded), every group is dropped, its photos
    // are queued again for the analysis that gives their vectors, and `version` is recorded; true then.
    virtual bool KeepSignatureVersion(QString const& version) = 0;
};

} // namespace Kelvor::Brisken
