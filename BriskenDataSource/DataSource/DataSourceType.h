#pragma once

#include <QString>

#include <cstdint>

namespace Kelvor::Brisken {

// Routing key of the sources behind the routing data source.
enum class DataSourceType : std::int32_t {
    Catalogue = 0,
    Faces = 1,
    Places = 2,
    Previews = 3,
    Search = 4,
    Similar = 5,
};

// The source that answers the calls made with this item id: persons and places by their folders'
// endings, the similar photos folder itself, the search folders (the date search included) by their
// endings, the catalogue tree for every other id. Callers that must know whether the catalogue tree
// answers an id (whose children it counts, for one) ask here rather than guess from the id.
DataSourceType GetDataSourceType(QString const& id);

} // namespace Kelvor::Brisken
