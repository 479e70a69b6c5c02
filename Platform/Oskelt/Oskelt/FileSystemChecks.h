#pragma once

#include "Velmora/ioPath.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace Kelvor::Util {

// Free bytes on the volume that holds `path` (its mount point as QStorageInfo finds it);
// 0 when the volume cannot be asked.
std::int64_t GetAvailableDiskSpace(ioPath const& path);
// Whether a new file can be made in the folder (tries one and removes it).
bool CanCreateFileIn(QString const& folder);
// Whether the folder's entries can be read.
bool CanReadFileIn(QString const& folder);

// Test seams: answers in place of the file system; an empty function restores the real checks.
void SetAvailableDiskSpaceProvider(std::function<std::int64_t(ioPath const&)> provider);
void SetCanCreateFileInProvider(std::function<bool(QString const&)> provider);
void SetCanReadFileInProvider(std::function<bool(QString const&)> provider);

} // namespace Kelvor::Util
