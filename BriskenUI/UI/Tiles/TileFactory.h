#pragma once

#include "BriskenUI/UI/Tiles/TileSettings.h"

#include "BriskenUI/Engine/Application/BriskenState.h"

#include "BriskenInt/ItemType.h"

#include <QModelIndex>
#include <QPointer>

#include <optional>

namespace Kelvor::Brisken {

class IUIController;
class TileButtonBase;

// Knows which parts each kind of tile shows on each screen.
class TileFactory {
public:
    // Empty for the kinds of item that have no tile.
    static std::optional<TileSettings> GetSettings(ItemType type, BriskenState state);
    // The tile for item `tileIndex` of the model row, owned by `parent`; null for an item without a
    // tile of its own.
    static QPointer<TileButtonBase> Create(IUIController const& controller, QModelIndex const& index, int tileIndex,
                                           QWidget* parent);
};

} // namespace Kelvor::Brisken
