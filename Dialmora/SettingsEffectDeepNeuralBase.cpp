/*
 * Stores and compares the model description shared by the neural settings, and checks that it is
 * filled in.
 */
#include "Dialmora/SettingsEffectDeepNeuralBase.h"

namespace Kelvor::Proc {

SettingsEffectDeepNeuralBase::SettingsEffectDeepNeuralBase() = default;

SettingsEffectDeepNeuralBase::SettingsEffectDeepNeuralBase(int width_, int height_, int channels_,
                                                           std::string const& modelPath_, bool modelFlag_)
    : width(width_), height(height_), channels(channels_), modelPath(modelPath_), modelFlag(modelFlag_)
{}

// The predictor, aligner and restorer call this from IsEqualTo after casting, so fields they add
// do not affect their result.
bool SettingsEffectDeepNeuralBase::operator==(SettingsEffectDeepNeuralBase const& other) const
{
    return width == other.width && height == other.height && channels == other.channels &&
           modelPath == other.modelPath && modelFlag == other.modelFlag;
}

// Default settings fail, having zero sizes and an empty path; the path is tested for being
// non-empty, not for naming an existing file.
bool SettingsEffectDeepNeuralBase::IsValid() const
{
    return width != 0 && height != 0 && channels != 0 && !modelPath.empty();
}

} // namespace Kelvor::Proc
