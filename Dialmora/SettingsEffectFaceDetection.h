#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Dialmora/Face.h"
#include "Trivane/Settings.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_FACE_DETECTION".
class SettingsEffectFaceDetection : public Settings {
public:
    static const std::string CLASS_ID;

    SettingsEffectFaceDetection();
    explicit SettingsEffectFaceDetection(std::string const& source_);

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsEffectFaceDetection() override = default;
    Settings* Clone() const override { return new SettingsEffectFaceDetection(*this); }
    bool IsEqualTo(Settings const& other) const override { return *this == dynamic_cast<SettingsEffectFaceDetection const&>(other); }
    bool operator==(SettingsEffectFaceDetection const& other) const;
    bool operator!=(SettingsEffectFaceDetection const& other) const { return !(*this == other); }
    Face const& GetFace(std::size_t index) const { return faces[index]; }

    std::string source{};
    std::vector<Face> faces{};
};

} // namespace Kelvor::Proc
