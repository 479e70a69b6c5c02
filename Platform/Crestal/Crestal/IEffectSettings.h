#pragma once

#include "Trivane/Settings.h"
#include "Velmora/RefCount.h"

#include <string>
#include <vector>

namespace Kelvor::Crestal {

// One effect of a package as the photo core applies it: the effect's class id and its settings value.
class IEffectSettings : public virtual IRefCountable {
public:
    virtual std::string const& GetClassId() const = 0;
    virtual Proc::Settings const& GetSettings() const = 0;
    // An independent copy.
    virtual SP<IEffectSettings> Clone() const = 0;

    // The first entry of that class id, or null.
    static SP<IEffectSettings> Find(std::vector<SP<IEffectSettings>> const& list, std::string const& classId);
};

using EffectSettingsList = std::vector<SP<IEffectSettings>>;

} // namespace Kelvor::Crestal
