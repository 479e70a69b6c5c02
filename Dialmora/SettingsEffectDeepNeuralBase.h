#pragma once

#include "Trivane/Settings.h"

#include <string>

namespace Kelvor::Proc {

// What every neural effect is given: the model file, its input size and channel count, and the flag
// handed to the model runner. Comparing compares these five fields only.
class SettingsEffectDeepNeuralBase : public Settings {
public:
    SettingsEffectDeepNeuralBase();
    SettingsEffectDeepNeuralBase(int width, int height, int channels, std::string const& modelPath, bool modelFlag);

    bool operator==(SettingsEffectDeepNeuralBase const& other) const;
    bool operator!=(SettingsEffectDeepNeuralBase const& other) const { return !(*this == other); }
    // A model can run: sizes and channels non-zero and a model file named.
    bool IsValid() const;

    int width = 0;
    int height = 0;
    int channels = 0;
    std::string modelPath;
    bool modelFlag = true;
};

} // namespace Kelvor::Proc
