#pragma once

#include "Velmora/RefCount.h"

#include <QString>

#include <utility>
#include <vector>

namespace Kelvor::Brisken {

// Sorts analysed photos into groups of similar photos and stores the groups.
class ISimilarDataManager : public virtual IRefCountable {
public:
    ~ISimilarDataManager() override = default;
    // Each pair is a photo's id and its feature vector; all of one call is stored in one transaction. A
    // photo that is in a group already stays in it as it is.
    virtual void AddToStorage(std::vector<std::pair<QString, std::vector<float>>> const& items) = 0;
};

} // namespace Kelvor::Brisken
