#pragma once

#include "Velmora/Exception.h"

namespace Kelvor::Ambrel {

// Failures of the small utility libraries.
class AmbrelException : public virtual Exception {};

// The image loader could not load a frame.
class FetchwellException : public virtual AmbrelException {};

} // namespace Kelvor::Ambrel
