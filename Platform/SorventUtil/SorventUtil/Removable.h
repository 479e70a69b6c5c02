#pragma once

#include "Velmora/ioPath.h"

#include <QString>

#include <functional>
#include <vector>

namespace Kelvor::Sorvent {

// Whether a path lies on removable storage (its device's /sys/block/<disk>/removable is 1).
bool IsRemovable(QString const& path);
// Those of the folders that lie on removable storage, in the given order.
std::vector<ioPath> GetRemovable(std::vector<ioPath> const& folders);

// Test seam: answers IsRemovable in place of the system; an empty function restores the real check.
void SetRemovableProvider(std::function<bool(QString const&)> provider);

} // namespace Kelvor::Sorvent
