#pragma once

#include <QString>

namespace Kelvor::Sorvent {

// The user's Pictures folder (the home folder when the system names none).
QString DefaultPicturesDirectory();

} // namespace Kelvor::Sorvent
