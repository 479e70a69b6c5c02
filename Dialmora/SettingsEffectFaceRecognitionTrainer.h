#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Dialmora/Face.h"
#include "Trivane/Settings.h"

#include <string>
#include <vector>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_FACE_RECOGNITION_TRAINER".
class SettingsEffectFaceRecognitionTrainer : public Settings {
public:
    static const std::string CLASS_ID;

    SettingsEffectFaceRecognitionTrainer();
    SettingsEffectFaceRecognitionTrainer(Face const& face_, std::string const& text_);

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsEffectFaceRecognitionTrainer() override = default;
    Settings* Clone() const override { return new SettingsEffectFaceRecognitionTrainer(*this); }
    bool IsEqualTo(Settings const& other) const override { return *this == dynamic_cast<SettingsEffectFaceRecognitionTrainer const&>(other); }
    bool operator==(SettingsEffectFaceRecognitionTrainer const& other) const;
    bool operator!=(SettingsEffectFaceRecognitionTrainer const& other) const { return !(*this == other); }

    std::string text{};
    std::vector<float> descriptor{};
    Face face{};
};

} // namespace Kelvor::Proc
