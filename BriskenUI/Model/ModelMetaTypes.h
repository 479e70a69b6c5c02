#pragma once

#include "BriskenUI/Model/IItemModelGroup.h"
#include "BriskenUI/Model/IItemModelRow.h"
#include "BriskenUI/Model/ItemRenameInfo.h"
#include "BriskenUI/Model/ModelPreviewRoles.h"
#include "BriskenUI/Model/SortCommand.h"

#include "BriskenInt/DataModel.h"

#include <QMetaType>
#include <QString>

#include <utility>
#include <vector>

namespace Kelvor::Brisken {

// Containers that the tile-grid roles carry in QVariants. Qt declares std::vector and std::pair of
// declared types itself, so these need no declaration of their own.
using GroupedDataModels = std::vector<std::vector<DataModel>>;
using LostRowList = std::vector<std::pair<int, IItemModelPreview::Ptr>>;
using SelectByIdsRequest = std::pair<std::vector<QString>, bool>;

// Registers the tile grid's value types under their namespaced names; safe to call often.
void RegisterModelMetaTypes();

} // namespace Kelvor::Brisken
