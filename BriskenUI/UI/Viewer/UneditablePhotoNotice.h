#pragma once

#include <QString>

namespace Kelvor::Brisken {

// Tells the person that the photo named `name`, which the viewer could not read, cannot be edited,
// and why: an edit command asked of it would otherwise do nothing at all.
void TellPhotoCannotBeEdited(QString const& name);

} // namespace Kelvor::Brisken
