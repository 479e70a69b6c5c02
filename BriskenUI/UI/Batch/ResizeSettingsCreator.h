#pragma once

#include "BriskenUI/UI/Batch/SettingsCreator.h"

#include "BriskenResize/ResizeParam.h"

#include <cstdint>
#include <utility>

namespace Kelvor::Brisken {

// The settings creator of "resize": asks the resize dialog, then sizes each photo from the answer.
class ResizeSettingsCreator {
public:
    // Runs the resize dialog over the main window (GUI thread); empty when the user cancels.
    static SettingsCreator Get(Conf::FrameInfo const& frameInfo);
    // The creator for an answer of the dialog. It throws Exception for a photo without a size, an
    // answer without any side, and a target that is empty or too large.
    static SettingsCreator FromParam(BriskenResize::ResizeParam const& param);
    // The target size of a photo of width x height (computed in 64 bits).
    static std::pair<std::uint64_t, std::uint64_t> CalculateDstSize(std::uint32_t width, std::uint32_t height,
                                                                    BriskenResize::ResizeParam const& param);
};

} // namespace Kelvor::Brisken
