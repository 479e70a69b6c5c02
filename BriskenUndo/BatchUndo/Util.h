#pragma once

#include "Velmora/ioPath.h"

#include <QString>

namespace Kelvor::Brisken::BatchUndo {

// The name of the hidden folder of undo copies beside each processed photo, without its dot.
QString GetApplicationId();

// The folder of undo copies for `file`: its folder followed by a dot and the application id. With
// `create` a missing folder is made (one level); Core::IOException "Cannot create undo directory"
// when that fails.
ioPath GetUndoPath(ioPath const& file, bool create);

} // namespace Kelvor::Brisken::BatchUndo
