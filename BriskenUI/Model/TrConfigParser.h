#pragma once

#include "BriskenUI/Model/StrWithTr.h"

#include <QString>

#include <vector>

namespace Kelvor::Brisken {

// Reads a JSON object of names with their translations ({"name": {"en_US": "text", ...}, ...}) in file order.
// A missing or broken file is logged and gives an empty list.
std::vector<StrWithTr> TrConfigParse(QString const& path);

} // namespace Kelvor::Brisken
