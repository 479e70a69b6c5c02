/*
 * Plain decoder parameters with ready defaults; inequality is the negation of operator==, so the
 * float tolerance applies to both operators.
 */
#pragma once

namespace Kelvor::Proc::RAW {

// Parameters of the RAW decoder.
struct RawDecoderParameters {
    RawDecoderParameters() = default;
    bool operator==(RawDecoderParameters const& other) const;
    bool operator!=(RawDecoderParameters const& other) const { return !(*this == other); }

    int value1 = 1;
    int value2 = 6500;
    float value3 = 1.0f;
    bool flag1 = true;
    float value4 = 1.0f;
    bool flag2 = false;
    int value5 = 0;
    bool flag3 = false;
    float value6 = 1.0f;
    int value7 = 1;
};

} // namespace Kelvor::Proc::RAW
