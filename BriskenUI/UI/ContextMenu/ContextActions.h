#pragma once

#include "BriskenUI/Engine/Application/BriskenState.h"
#include "BriskenUI/UI/ContextMenu/ContextAction.h"

#include "BriskenInt/DataModel.h"

#include <vector>

namespace Kelvor::Brisken {

// The context-menu entries, in menu order, for an item whose file is present.
std::vector<ContextMenu::ContextAction> GetContextActions(BriskenState state, DataModel const& item);
// The entries for a selection whose files are missing on disk.
std::vector<ContextMenu::ContextAction> GetContextActionsLost(BriskenState state);

} // namespace Kelvor::Brisken
