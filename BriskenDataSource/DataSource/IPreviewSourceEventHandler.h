#pragma once

#include "Velmora/ioPath.h"

#include <QString>

#include <utility>
#include <vector>

namespace Kelvor::Brisken {

// Told after thumbnails were handed to the thumbnail store: item id and file path of each.
class IPreviewSourceEventHandler {
public:
    virtual ~IPreviewSourceEventHandler() = default;
    virtual void OnPreviewCached(std::vector<std::pair<QString, ioPath>> const& items) = 0;
};

} // namespace Kelvor::Brisken
