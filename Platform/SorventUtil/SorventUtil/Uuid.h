#pragma once

#include <QString>

namespace Kelvor::Sorvent {

// A new random identifier: lower-case GUID text, 36 characters, no braces.
QString GenerateUuid();

} // namespace Kelvor::Sorvent
