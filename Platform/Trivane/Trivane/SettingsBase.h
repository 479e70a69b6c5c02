#pragma once

#include "Trivane/Settings.h"
#include "Trivane/SettingsTolerance.h"

#include <string>

namespace Kelvor::Proc {

// What every settings class shares: its identifier, its heap copy, operator!= and the tolerances
// of its operator==. IsEqualTo compares through Derived::operator== unless Compares is false, in
// which case it fails as the base's does.
template <class Derived, bool Compares = true>
class SettingsBase : public Settings, protected SettingsTolerance {
public:
    std::string const& GetClassId() const override { return Derived::CLASS_ID; }
    Settings* Clone() const override { return new Derived(Self()); }
    bool IsEqualTo(Settings const& other) const override
    {
        if constexpr (Compares)
            return Self() == dynamic_cast<Derived const&>(other);
        else
            return Settings::IsEqualTo(other);
    }
    bool operator!=(Derived const& other) const { return !(Self() == other); }

private:
    Derived const& Self() const { return static_cast<Derived const&>(*this); }
};

} // namespace Kelvor::Proc
