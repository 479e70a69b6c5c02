#pragma once

#include <cstdint>

namespace Kelvor::Brisken {

// Kind of a catalogue item as the item table stores it; other stored values pass through unchanged.
// The feature sources hand out the folder and person kinds for items they make up.
enum class ItemType : std::int32_t {
    Photo = 0,
    Tag = 1,
    Album = 2,
    Place = 3,
    PlacesFolder = 4,
    Person = 7,
    PersonsFolder = 8,
};

} // namespace Kelvor::Brisken
