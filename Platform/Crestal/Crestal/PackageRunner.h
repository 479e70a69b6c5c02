#pragma once

#include "Crestal/EffectsSettings.h"

#include "Trivane/IDataVideo.h"

namespace Kelvor::Crestal {

// Runs the effects of a package over a frame: each through the effect factory by its class id, the
// crop in the core itself. The given frame is not written to.
class PackageRunner {
public:
    static SP<Proc::IDataVideo const> Run(SP<Proc::IDataVideo const> const& frame, EffectsSettings const& package);
    // True when both frames hold the same pixels in the same format and size.
    static bool SameImage(Proc::IDataVideo const& a, Proc::IDataVideo const& b);
};

} // namespace Kelvor::Crestal
