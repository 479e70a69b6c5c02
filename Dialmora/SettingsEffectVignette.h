#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Dialmora/SettingsEffectShapeMask.h"
#include "Trivane/Color.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the vignette: the mask of the untouched area and the colour laid around it.
class SettingsEffectVignette : public SettingsBase<SettingsEffectVignette> {
public:
    static const std::string CLASS_ID;

    SettingsEffectVignette();

    bool operator==(SettingsEffectVignette const& other) const;
    bool IsEmpty() const { return mask.IsForegroundOnly(); }

    SettingsEffectShapeMask mask;
    Color color = Color::Black();
};

} // namespace Kelvor::Proc
