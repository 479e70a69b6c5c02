#include "Dialmora/RawDecoderParameters.h"

namespace Kelvor::Proc::RAW {
namespace {

bool NearF(float a, float b)
{
    return a - 1e-5f <= b && b <= a + 1e-5f;
}

} // namespace

bool RawDecoderParameters::operator==(RawDecoderParameters const& o) const
{
    return NearF(value4, o.value4) && value2 == o.value2 && NearF(value3, o.value3) && NearF(value6, o.value6) &&
           value5 == o.value5 && value7 == o.value7 && flag1 == o.flag1 && flag3 == o.flag3 && flag2 == o.flag2 &&
           value1 == o.value1;
}

} // namespace Kelvor::Proc::RAW
