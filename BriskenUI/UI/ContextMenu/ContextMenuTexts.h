#pragma once

#include "BriskenUI/UI/ContextMenu/ContextAction.h"

#include <QString>

namespace Kelvor::Brisken::ContextMenu {

// The untranslated menu text of an action (translated in the tile's context); empty for an unknown value.
QString const& GetActionText(ContextAction action);
// The image processing an action runs ("transposeLeft" ...); empty for an action that runs none.
QString GetActionProcessImageName(ContextAction action);

} // namespace Kelvor::Brisken::ContextMenu
