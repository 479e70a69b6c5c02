#pragma once

#include "Dialmora/ClassIdentifiers.h"

#include "Trivane/Settings.h"

#include <string>
#include <vector>

namespace Kelvor::Proc {

// What the automatic tagger is given (model, vocabulary, threshold) and what it reports back: the
// vocabulary entries it found and the raw output vectors, the first holding the tag scores and the
// last the photo's feature vector.
class SettingsEffectAutoTagger : public Settings {
public:
    inline static const std::string CLASS_ID = ClassIdentifiers::AUTOTAGGER;

    SettingsEffectAutoTagger() = default;
    SettingsEffectAutoTagger(int width, int height, int channels, std::string const& modelPath,
                             std::vector<std::string> const& vocabulary)
        : width(width), height(height), channels(channels), modelPath(modelPath), vocabulary(vocabulary)
    {}

    std::string const& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectAutoTagger(*this); }

    int width = 0;
    int height = 0;
    int channels = 0;
    std::string modelPath;
    std::vector<std::string> vocabulary;
    std::vector<int> layers{68};
    float threshold = 0.707f;
    std::vector<std::string> tags;
    std::vector<std::vector<float>> outputs;
};

} // namespace Kelvor::Proc
