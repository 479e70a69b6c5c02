#pragma once

#include "Velmora/RefCount.h"

namespace Kelvor::Proc {

// Anything an effect processes.
class IData : public virtual IRefCountable {};

} // namespace Kelvor::Proc
