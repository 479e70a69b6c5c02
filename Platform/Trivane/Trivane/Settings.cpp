/*
 * Gives settings classes without their own comparison or text parsing a failure that names the
 * class identifier: std::logic_error for comparing, SettingsException for parsing.
 */
#include "Trivane/Settings.h"

#include "Trivane/SettingsException.h"

#include <stdexcept>

namespace Kelvor::Proc {

bool Settings::IsEqualTo(Settings const&) const
{
    throw std::logic_error("Not implemented comparison for settings CLASS_ID=" + GetClassId());
}

void Settings::Deserialize(std::string const&)
{
    VELMORA_THROW(SettingsException, "Not implemented fill from string for settings CLASS_ID=" + GetClassId());
}

} // namespace Kelvor::Proc
