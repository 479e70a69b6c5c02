#pragma once

#include <cstdint>

namespace Kelvor::Brisken {

// Value of the item table's deletion column.
enum class DeletedStatus : std::int32_t {
    NotDeleted = 0,
    Deleted = 1,
    DeletedPermanently = 2,
};

} // namespace Kelvor::Brisken
