#pragma once

#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the resizer: target size, pixel aspect and mode.
class SettingsResizer : public SettingsBase<SettingsResizer> {
public:
    static const std::string CLASS_ID;
    // The mode that repeats the nearest pixel; every other mode averages when shrinking and interpolates
    // linearly when enlarging.
    static constexpr int NEAREST = 4;

    SettingsResizer();

    bool operator==(SettingsResizer const& other) const;

    int width = 0;
    int height = 0;
    int aspectNumerator = 1;
    int aspectDenominator = 1;
    int mode = 0;
};

} // namespace Kelvor::Proc
