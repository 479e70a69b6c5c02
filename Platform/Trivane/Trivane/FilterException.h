#pragma once

#include "Trivane/ProcException.h"

namespace Kelvor::Proc {

// A frame that an effect cannot process, or an effect not ready to process one.
class FilterException : public virtual ProcException {};

} // namespace Kelvor::Proc
