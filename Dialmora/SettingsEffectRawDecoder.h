#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Dialmora/RawDecoderParameters.h"
#include "Trivane/Settings.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_RAW_DECODER".
class SettingsEffectRawDecoder : public Settings {
public:
    static const std::string CLASS_ID;

    SettingsEffectRawDecoder();
    SettingsEffectRawDecoder(std::string const& source_, RAW::RawDecoderParameters const& parameters_);

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsEffectRawDecoder() override = default;
    Settings* Clone() const override { return new SettingsEffectRawDecoder(*this); }
    bool operator==(SettingsEffectRawDecoder const& other) const;
    bool operator!=(SettingsEffectRawDecoder const& other) const { return !(*this == other); }

    std::string source{};
    RAW::RawDecoderParameters parameters{};
};

} // namespace Kelvor::Proc
