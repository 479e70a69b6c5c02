#pragma once

#include "Velmora/Exception.h"

namespace Kelvor::Proc {

// Failures of the processing layer: effects, frames, factories.
class ProcException : public virtual Exception {};

} // namespace Kelvor::Proc
