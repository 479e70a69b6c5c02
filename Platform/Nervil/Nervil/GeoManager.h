#pragma once

#include "Nervil/IGeoManager.h"

#include "DataBase/IDataBaseConnection.h"

namespace Kelvor::Ambrel::Geo {

class GeoManager {
public:
    // Look-ups run on the given connection, on which the geo database's tables Place, Locale and
    // Translation are reachable without prefix (attached as "geo" to the catalogue, or opened alone).
    static SP<IGeoManager> Create(SP<IDataBaseConnection> const& connection);

    static constexpr double SEARCH_RADIUS_M = 100000.0;
};

} // namespace Kelvor::Ambrel::Geo
