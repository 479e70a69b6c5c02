#pragma once

#include "BriskenUI/Engine/Application/BriskenState.h"

#include "BriskenInt/DataModel.h"

#include <QString>

#include <vector>

namespace Kelvor::Brisken {

// The small fixed decisions that differ between screens and catalogue folders.
class IdentitySettings {
public:
    // The sort type a new tile grid of `id` opens with; `items` are items whose grids sort by date taken.
    static int GetSortingPreviewItemType(QString const& id, std::vector<DataModel>&& items);
    // The tree item selected at start and after the selected tree items were deleted.
    static QString GetDefaultIDForSelectPhoto();
    static bool SearchIsEnable(BriskenState state);
    static bool TilesCountChangesIsEnable(BriskenState state);
    static bool ScrollBarResetIsRequired(BriskenState state);
};

} // namespace Kelvor::Brisken
