#pragma once

#include "Dialmora/SettingsEffectDeepNeuralPredict.h"

#include "Zandry/CropInfo.h"

namespace Kelvor::Proc {

// The tiled restoration: the overlap of neighbouring tiles and the margins added around the frame.
class SettingsEffectDeepRestorer : public SettingsEffectDeepNeuralPredict {
public:
    static const std::string CLASS_ID;

    SettingsEffectDeepRestorer() = default;

    std::string const& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectDeepRestorer(*this); }
    bool IsEqualTo(Settings const& other) const override
    {
        return SettingsEffectDeepNeuralBase::operator==(dynamic_cast<SettingsEffectDeepRestorer const&>(other));
    }

    int overlapX = 0;
    int overlapY = 0;
    CropInfo margins{0, 0, 0, 0};
};

} // namespace Kelvor::Proc
