#pragma once

#include "Crestal/IEffectSettings.h"

#include <utility>

namespace Kelvor::Crestal {

// A photo-core settings object over one effect settings value `S`; `Derived` is the wrapper class.
template <class S, class Derived>
class EffectSettingsImpl : public RefCounted<IEffectSettings> {
public:
    EffectSettingsImpl() = default;
    explicit EffectSettingsImpl(S value) : m_value(std::move(value)) {}

    std::string const& GetClassId() const override { return S::CLASS_ID; }
    Proc::Settings const& GetSettings() const override { return m_value; }
    SP<IEffectSettings> Clone() const override
    {
        return SP<IEffectSettings>(new Derived(static_cast<Derived const&>(*this)));
    }

    S& Value() { return m_value; }
    S const& Value() const { return m_value; }

private:
    S m_value;
};

} // namespace Kelvor::Crestal
