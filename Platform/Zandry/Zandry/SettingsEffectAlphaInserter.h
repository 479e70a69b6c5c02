/*
 * Declares a settings type that has no fields, so CLASS_ID and the type itself are all it adds.
 */
#pragma once

#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the alpha inserter.
class SettingsEffectAlphaInserter : public SettingsBase<SettingsEffectAlphaInserter> {
public:
    static const std::string CLASS_ID;

    SettingsEffectAlphaInserter();

    bool operator==(SettingsEffectAlphaInserter const& other) const;
};

} // namespace Kelvor::Proc
