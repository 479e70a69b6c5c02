#pragma once

#include "Trivane/IDataVideo.h"
#include "Trivane/IOneInputEffectVideo.h"

#include <string>
#include <vector>

namespace Kelvor::Proc {
class Face;
}

namespace Kelvor::Brisken {

// The face-recognition effect of the effect factory, kept apart from the catalogue's face records
// because the two geometry headers cannot meet in one source file.
class FaceDescriptorEffect {
public:
    // Throws the factory's exception when no such effect is registered.
    FaceDescriptorEffect();

    // The descriptor exactly as the effect leaves it.
    std::vector<float> Describe(SP<Proc::IDataVideo>& frame, Proc::Face const& face,
                                std::string const& modelPath) const;

private:
    SP<Proc::IOneInputEffectVideo> m_effect;
};

} // namespace Kelvor::Brisken
