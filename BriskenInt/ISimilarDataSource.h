#pragma once

#include "BriskenInt/Cluster.h"

#include <QString>

#include <cstdint>
#include <functional>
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
    // The groups go in parts, each a short transaction of its own, so that other threads read the
    // catalogue between them; `version` is written last, so that a call cut short (`stopped` answers
    // true before a part, a part fails, the program is killed) leaves groups that the next call drops.
    // A call cut short by `stopped` returns false.
    virtual bool KeepSignatureVersion(QString const& version, std::function<bool()> const& stopped) = 0;
};

} // namespace Kelvor::Brisken
