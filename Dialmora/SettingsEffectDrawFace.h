#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Dialmora/Face.h"
#include "Trivane/Color.h"

#include "Trivane/SettingsBase.h"
#include <vector>

#include <string>

namespace Kelvor::Proc {

// Settings of the face drawing: the faces to draw (found by the effect and stored here when none are
// given), the detection source, the line thickness and one colour per part of the face.
class SettingsEffectDrawFace : public SettingsBase<SettingsEffectDrawFace, false> {
public:
    static const std::string CLASS_ID;

    explicit SettingsEffectDrawFace(std::vector<Face> const& faces_ = {});
    explicit SettingsEffectDrawFace(std::string const& source_);

    bool operator==(SettingsEffectDrawFace const& other) const;

    std::vector<Face> faces;
    std::string source;
    int thickness = 1;
    Color outlineColor{0, 0, 255, 255};
    Color eyebrowsColor{0, 255, 0, 255};
    Color noseColor{0, 255, 255, 255};
    Color eyesColor{255, 0, 0, 255};
    Color mouthFirstColor{255, 0, 255, 255};
    Color mouthSecondColor{255, 255, 0, 255};
    Color boundsColor{255, 255, 255, 255};
};

} // namespace Kelvor::Proc
