#pragma once

#include "BriskenInt/DataModel.h"

#include <QString>

#include <utility>
#include <vector>

namespace Kelvor::Brisken {

// One page of a large section in taken order, newest day first, cut at whole days so that no day
// of the section straddles two pages. The records come in no set order.
struct SectionPage {
    DataModels records;
    // The stored day ("yyyy-MM-dd"; null for photos without a taken time) and its photo count, as
    // the catalogue counts them.
    std::vector<std::pair<QString, int>> dayCounts;
    // The bound of the next page: it holds the photos taken before this day text.
    QString next;
    // No photo of the section is left below this page.
    bool last = false;
};

} // namespace Kelvor::Brisken
