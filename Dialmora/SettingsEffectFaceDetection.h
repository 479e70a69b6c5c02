#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Dialmora/Face.h"
#include "Trivane/SettingsBase.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_FACE_DETECTION".
class SettingsEffectFaceDetection : public SettingsBase<SettingsEffectFaceDetection> {
public:
    static const std::string CLASS_ID;

    SettingsEffectFaceDetection();
    explicit SettingsEffectFaceDetection(std::string const& source_);

    bool operator==(SettingsEffectFaceDetection const& other) const;
    Face const& GetFace(std::size_t index) const { return faces[index]; }

    std::string source{};
    std::vector<Face> faces{};
};

} // namespace Kelvor::Proc
