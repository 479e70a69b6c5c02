#pragma once

#include "SorventUtil/Position.h"

#include <QString>

namespace Kelvor::Sorvent {

// The Position flag named by the text: "left", "right", "top", "bottom", "hcenter" or "vcenter"
// (any case, with or without the "POSITION_" prefix); POSITION_NONE for any other text.
int PositionFromString(QString const& name);

} // namespace Kelvor::Sorvent
