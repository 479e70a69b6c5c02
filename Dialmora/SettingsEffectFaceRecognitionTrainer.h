#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Dialmora/Face.h"
#include "Trivane/SettingsBase.h"

#include <string>
#include <vector>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_FACE_RECOGNITION_TRAINER".
class SettingsEffectFaceRecognitionTrainer : public SettingsBase<SettingsEffectFaceRecognitionTrainer> {
public:
    static const std::string CLASS_ID;

    SettingsEffectFaceRecognitionTrainer();
    SettingsEffectFaceRecognitionTrainer(Face const& face_, std::string const& text_);

    bool operator==(SettingsEffectFaceRecognitionTrainer const& other) const;

    std::string text{};
    std::vector<float> descriptor{};
    Face face{};
};

} // namespace Kelvor::Proc
