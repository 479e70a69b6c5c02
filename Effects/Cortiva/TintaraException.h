#pragma once

#include "Trivane/ProcException.h"

namespace Kelvor::Proc {

// Codes of the plug-in's own failures.
enum class TintaraError : int {
    None = 0,
    ModelFileMissing = 2,
};

using TagTintaraErrorCode = boost::error_info<struct TagTintaraErrorCode_, TintaraError>;

// A failure of the neural predictor plug-in, with its code under TagTintaraErrorCode.
class TintaraException : public virtual ProcException {};

} // namespace Kelvor::Proc
