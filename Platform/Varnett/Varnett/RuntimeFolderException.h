#pragma once

#include "Velmora/Exception.h"

#include <QString>
#include <QStringList>

namespace Kelvor::App {

// No folder can hold the files through which running copies of the program find each other: every
// folder tried is refused (full, read-only, another user's), or the lock file cannot be written. Each
// folder tried travels with its reason in TagRefused, one a line.
class RuntimeFolderException : public Core::CoreException {
public:
    using TagRefused = boost::error_info<struct TagRefused_, std::string>;

    QStringList Refused() const;
    // What the user is told: each folder tried and why it failed, and what to do.
    QString UserText() const;
};

} // namespace Kelvor::App
