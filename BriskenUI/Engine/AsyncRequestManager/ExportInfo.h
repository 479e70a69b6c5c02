#pragma once

#include "BriskenInt/DataModel.h"

#include "Velmora/ioPath.h"

#include <QString>

#include <utility>
#include <vector>

namespace Kelvor::Brisken {

using ExportPairs = std::vector<std::pair<ioPath, ioPath>>;
using ExportItems = std::vector<std::pair<DataModel, ExportPairs>>;

// An export plan: where every file of the picked records goes.
struct ExportInfo {
    enum Status : int { Ready = 0, Matched = 1, NoSpace = 2 };

    QString targetDirectory;
    ExportItems items;
    int status = Ready;
    std::vector<QString> createdDirectories;
};

} // namespace Kelvor::Brisken
