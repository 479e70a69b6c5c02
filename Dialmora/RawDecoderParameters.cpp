/*
 * Compares two sets of decoder parameters field by field.
 */
#include "Dialmora/RawDecoderParameters.h"

#include "Trivane/SettingsTolerance.h"

namespace Kelvor::Proc::RAW {

bool RawDecoderParameters::operator==(RawDecoderParameters const& o) const
{
    using T = SettingsTolerance;
    // The float fields match within the shared tolerance, while integers and flags must be
    // identical.
    return T::NearF(value4, o.value4) && value2 == o.value2 && T::NearF(value3, o.value3) &&
           T::NearF(value6, o.value6) && value5 == o.value5 && value7 == o.value7 && flag1 == o.flag1 &&
           flag3 == o.flag3 && flag2 == o.flag2 && value1 == o.value1;
}

} // namespace Kelvor::Proc::RAW
