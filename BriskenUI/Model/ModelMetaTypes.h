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

// Containers that the tile-grid roles carry in QVariants.
using GroupedDataModels = std::vector<std::vector<DataModel>>;
using LostRowList = std::vector<std::pair<int, IItemModelPreview::Ptr>>;
using SelectByIdsRequest = std::pair<std::vector<QString>, bool>;

// Registers the tile grid's value types under their namespaced names; safe to call often.
void RegisterModelMetaTypes();

} // namespace Kelvor::Brisken

Q_DECLARE_METATYPE(Kelvor::Brisken::GroupedDataModels)
Q_DECLARE_METATYPE(std::vector<QString>)
Q_DECLARE_METATYPE(std::vector<bool>)
Q_DECLARE_METATYPE(Kelvor::Brisken::LostRowList)
Q_DECLARE_METATYPE(Kelvor::Brisken::SelectByIdsRequest)
