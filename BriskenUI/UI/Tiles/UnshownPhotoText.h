#pragma once

#include "Velmora/ioPath.h"

#include <QString>

namespace Kelvor::Brisken {

// What a person is told of a photo in the catalogue whose picture could not be made, named `name`:
// that it is too large, with its size, when its header shows that decoding it would pass the decode
// budget whatever its format; otherwise that the file is damaged or no photo Brisken can read.
QString UnshownPhotoText(QString const& name, ioPath const& path);

} // namespace Kelvor::Brisken
