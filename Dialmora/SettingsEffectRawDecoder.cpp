#include "Dialmora/SettingsEffectRawDecoder.h"

namespace Kelvor::Proc {
namespace {

[[maybe_unused]] bool Near(double a, double b) { return a - 1e-5 <= b && b <= a + 1e-5; }
[[maybe_unused]] bool StrictNear(double a, double b) { return (a > b ? a - b : b - a) < 1e-5; }
[[maybe_unused]] bool NearF(float a, float b) { return a - 1e-5f <= b && b <= a + 1e-5f; }

} // namespace

const std::string SettingsEffectRawDecoder::CLASS_ID = ClassIdentifiers::RAW_DECODER;

SettingsEffectRawDecoder::SettingsEffectRawDecoder()
{}

SettingsEffectRawDecoder::SettingsEffectRawDecoder(std::string const& source_, RAW::RawDecoderParameters const& parameters_) : source(source_), parameters(parameters_)
{}

bool SettingsEffectRawDecoder::operator==(SettingsEffectRawDecoder const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.source == b.source
        && a.parameters == b.parameters;
}

} // namespace Kelvor::Proc
