#pragma once

#include "Dialmora/ClassIdentifiers.h"

#include "Trivane/Settings.h"

#include <string>

namespace Kelvor::Proc {

// The image-quality model to run and the score it gave the last frame.
class SettingsEffectImageQualityAssessment : public Settings {
public:
    inline static const std::string CLASS_ID = ClassIdentifiers::IQA;

    SettingsEffectImageQualityAssessment() = default;
    SettingsEffectImageQualityAssessment(int width, int height, int channels, std::string const& modelPath)
        : width(width), height(height), channels(channels), modelPath(modelPath)
    {}

    std::string const& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectImageQualityAssessment(*this); }

    int width = 0;
    int height = 0;
    int channels = 0;
    std::string modelPath;
    double score = 0;
};

} // namespace Kelvor::Proc
