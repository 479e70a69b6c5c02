#pragma once

#include <QString>

#include <vector>

namespace Kelvor::Brisken {

// One section of the navigation tree.
struct TreeItemSettings {
    QString id;
    bool isEditable = false;
    bool needToViewNumber = false;
    // Entries of the section whose count is not shown although the section shows counts.
    std::vector<QString> ignoreToViewNumber;
};

} // namespace Kelvor::Brisken
