#pragma once

#include "Trivane/ProcException.h"

namespace Kelvor::Proc {

// Codes of the failures of an effect run; an effect attaches one under TagTranscodingErrorCode.
enum class TranscodingErrors : int {
    None = 0,
    FrameSmallerThanKernel = 17,
};

using TagTranscodingErrorCode = boost::error_info<struct TagTranscodingErrorCode_, TranscodingErrors>;

// An effect that failed: bad settings, a sub-effect that refused, a frame it cannot handle.
class EffectException : public virtual ProcException {};

// The code attached to the exception, or TranscodingErrors::None when it carries none.
inline TranscodingErrors GetTranscodingError(boost::exception const& e)
{
    auto const* code = boost::get_error_info<TagTranscodingErrorCode>(e);
    return code ? *code : TranscodingErrors::None;
}

} // namespace Kelvor::Proc
