#pragma once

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

} // namespace Kelvor::Brisken
