#pragma once

#include <QString>

namespace Kelvor::App {

// Whether a program file may be started: it resolves to a regular, executable file owned by the
// user or root that neither the group nor others may write. `reason` says why not.
bool IsTrustedExecutable(QString const& path, QString* reason = nullptr);

} // namespace Kelvor::App
