/*
 * Identifier, defaults and equality of the texture settings, covering the nested generator, flip
 * and transpose as well as the own values.
 */
#include "Dialmora/SettingsEffectTexture.h"

namespace Kelvor::Proc {

const std::string SettingsEffectTexture::CLASS_ID = ClassIdentifiers::TEXTURE;

SettingsEffectTexture::SettingsEffectTexture()
{
    // Replaces the generator's own default shape, 0.
    generator.shape = 1;
}

bool SettingsEffectTexture::operator==(SettingsEffectTexture const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return Near(a.value2, b.value2) && Near(a.value3, b.value3) && Near(a.value4, b.value4) && a.value1 == b.value1 &&
           a.generator == b.generator && a.flip == b.flip && a.transpose == b.transpose;
}

} // namespace Kelvor::Proc
