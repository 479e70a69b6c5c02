#pragma once

#include "BriskenInt/ItemType.h"
#include "BriskenInt/LaunchMode.h"
#include "SorventUtil/RenameSettingsMode.h"

#include <map>
#include <string>

// Fill the parameter map of a usage-statistics event. Each adds its keys only where the map does
// not hold them yet and returns the map, moved out of the argument.
namespace Kelvor::Brisken {

using StatParams = std::map<std::string, std::string>;

// The item kind; kinds without a statistics value add nothing.
StatParams UpdateStat(ItemType type, StatParams&& params);
StatParams UpdateStat(Sorvent::RenameSettingsMode mode, StatParams&& params);
// The place the command came from; -1, 0 and 1 add nothing.
StatParams UpdateStat(LaunchMode mode, StatParams&& params);
StatParams UpdateStat(LaunchMode mode, unsigned long inputCount, StatParams&& params);
StatParams UpdateStat(LaunchMode mode, unsigned long inputCount, unsigned long outputCount, StatParams&& params);

} // namespace Kelvor::Brisken
