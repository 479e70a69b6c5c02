#pragma once

#include "Trivane/ProcException.h"

namespace Kelvor::Proc {

// Failures of the effect settings classes.
class SettingsException : public virtual ProcException {};

} // namespace Kelvor::Proc
