/*
 * Identifier, constructors and equality of the image read/write settings. Equality looks at the
 * operation, string1 and string2; string3 and value take no part in it.
 */
#include "Dialmora/SettingsEffectVideoIO.h"

namespace Kelvor::Proc {

const std::string SettingsEffectVideoIO::CLASS_ID = ClassIdentifiers::VIDEO_IO;

SettingsEffectVideoIO::SettingsEffectVideoIO()
{}

SettingsEffectVideoIO::SettingsEffectVideoIO(Operation operation_, std::string const& string1_)
    : operation(operation_), string1(string1_)
{}

bool SettingsEffectVideoIO::operator==(SettingsEffectVideoIO const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.operation == b.operation && a.string1 == b.string1 && a.string2 == b.string2;
}

} // namespace Kelvor::Proc
