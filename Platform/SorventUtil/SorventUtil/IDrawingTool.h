#pragma once

#include "Velmora/RefCount.h"

namespace Kelvor::Sorvent {

// A tool that draws over the photo in the workspace view while it is active (the crop frame ...).
class IDrawingTool : public virtual IRefCountable {
public:
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

} // namespace Kelvor::Sorvent
