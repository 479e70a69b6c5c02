#pragma once

#include "Crestal/ICrestalIO.h"

namespace Kelvor::Crestal {

// The photo open in the workspace: its file side, and whether it has edits that are not saved.
class ICrestalDocument : public virtual ICrestalIO {
public:
    // True when the current image is the one last saved (or opened).
    virtual bool IsUnmodified() const = 0;
};

} // namespace Kelvor::Crestal
