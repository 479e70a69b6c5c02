#pragma once

#include "Velmora/ioPath.h"

#include <QDir>
#include <QString>

#include <string>

namespace Kelvor::Sorvent {

// A file name as the platform spells it (separators native); on Linux the name itself.
inline std::string GetPlatformFileName(std::string const& utf8)
{
    return QDir::toNativeSeparators(QString::fromStdString(utf8)).toStdString();
}

// A path from a native file name.
inline ioPath FromNative(ioPath const& path)
{
    return FromQString(QDir::fromNativeSeparators(path.toQString()));
}

} // namespace Kelvor::Sorvent
