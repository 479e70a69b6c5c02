#pragma once

#include "BriskenUI/Engine/Application/NotificationInitializer.h"

#include <QString>

namespace Kelvor::Brisken {

// The text of a completion toast: what finished, for how many items or for which one; empty for
// an operation that the item type does not report.
QString GenerateNotification(NotificationInitializer&& init);

// The toast's icon for the item type; empty for types without one.
QString GetIconByItemType(ItemType type);

} // namespace Kelvor::Brisken
