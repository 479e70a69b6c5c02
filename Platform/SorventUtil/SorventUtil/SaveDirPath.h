#pragma once

#include <QString>

#include <string>

namespace Kelvor::Sorvent {

// Remembers `path` (a folder, or the folder of a file) in the preferences under `key`.
void SaveDirPath(QString const& path, std::string const& key);

} // namespace Kelvor::Sorvent
