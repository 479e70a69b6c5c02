#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Dialmora/RawDecoderParameters.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_RAW_DECODER".
class SettingsEffectRawDecoder : public SettingsBase<SettingsEffectRawDecoder, false> {
public:
    static const std::string CLASS_ID;

    SettingsEffectRawDecoder();
    SettingsEffectRawDecoder(std::string const& source_, RAW::RawDecoderParameters const& parameters_);

    bool operator==(SettingsEffectRawDecoder const& other) const;

    std::string source{};
    RAW::RawDecoderParameters parameters{};
};

} // namespace Kelvor::Proc
