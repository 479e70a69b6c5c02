#pragma once

#include "Dialmora/SettingsEffectDeepNeuralPredict.h"

#include <string>
#include <vector>

namespace Kelvor::Proc {

// The automatic tagger: the name of each score of the model's first output, the threshold a score must
// pass, and after a run the names that passed, in class order.
class SettingsEffectAutoTagger : public SettingsEffectDeepNeuralPredict {
public:
    static const std::string CLASS_ID;

    SettingsEffectAutoTagger() = default;
    SettingsEffectAutoTagger(int width_, int height_, int channels_, std::string const& modelPath_,
                             std::vector<std::string> const& classNames_)
        : SettingsEffectDeepNeuralPredict(width_, height_, channels_, modelPath_, true), classNames(classNames_)
    {}

    std::string const& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectAutoTagger(*this); }
    bool IsEqualTo(Settings const& other) const override
    {
        return SettingsEffectDeepNeuralBase::operator==(dynamic_cast<SettingsEffectAutoTagger const&>(other));
    }

    std::vector<std::string> tags;
    std::vector<std::string> classNames;
    float threshold = 0.707f;
};

} // namespace Kelvor::Proc
