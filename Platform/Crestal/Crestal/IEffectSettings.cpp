/*
 * Searches a settings list from the front by class id, passing over null entries.
 */
#include "Crestal/IEffectSettings.h"

namespace Kelvor::Crestal {

SP<IEffectSettings> IEffectSettings::Find(std::vector<SP<IEffectSettings>> const& list, std::string const& classId)
{
    for (auto const& entry : list)
        if (entry && entry->GetClassId() == classId)
            return entry;
    return {};
}

} // namespace Kelvor::Crestal
