#include "Dialmora/SettingsEffectInpaint.h"

namespace Kelvor::Proc {

const std::string SettingsEffectInpaint::CLASS_ID = ClassIdentifiers::INPAINT;

SettingsEffectInpaint::SettingsEffectInpaint()
{}

bool SettingsEffectInpaint::operator==(SettingsEffectInpaint const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return StrictNear(a.value1, b.value1) && a.value2 == b.value2;
}

} // namespace Kelvor::Proc
