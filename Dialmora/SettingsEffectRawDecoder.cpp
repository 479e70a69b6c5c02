#include "Dialmora/SettingsEffectRawDecoder.h"

namespace Kelvor::Proc {

const std::string SettingsEffectRawDecoder::CLASS_ID = ClassIdentifiers::RAW_DECODER;

SettingsEffectRawDecoder::SettingsEffectRawDecoder()
{}

SettingsEffectRawDecoder::SettingsEffectRawDecoder(std::string const& source_,
                                                   RAW::RawDecoderParameters const& parameters_)
    : source(source_), parameters(parameters_)
{}

bool SettingsEffectRawDecoder::operator==(SettingsEffectRawDecoder const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.source == b.source && a.parameters == b.parameters;
}

} // namespace Kelvor::Proc
