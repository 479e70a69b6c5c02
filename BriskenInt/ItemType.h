#pragma once

#include <cstdint>

namespace Kelvor::Brisken {

// Kind of a catalogue item as the item table stores it; other stored values pass through unchanged.
enum class ItemType : std::int32_t {
    Photo = 0,
    Tag = 1,
    Album = 2,
    Place = 3,
};

} // namespace Kelvor::Brisken
