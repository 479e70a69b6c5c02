#pragma once

#include "BriskenUI/UI/TileSettings.h"

#include "BriskenUI/Engine/Application/BriskenState.h"

#include "BriskenInt/ItemType.h"

#include <optional>

namespace Kelvor::Brisken {

// Knows which parts each kind of tile shows on each screen.
class TileFactory {
public:
    // Empty for the kinds of item that have no tile.
    static std::optional<TileSettings> GetSettings(ItemType type, BriskenState state);
};

} // namespace Kelvor::Brisken
