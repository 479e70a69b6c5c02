#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Dialmora/SettingsEffectBlurRadial.h"
#include "Dialmora/SettingsEffectCharcoal.h"
#include "Dialmora/SettingsEffectCompose.h"
#include "Trivane/Color.h"
#include "Trivane/SettingsBase.h"
#include "Zandry/SettingsEffectNoiseVideo.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the sketch effect: the pencil colour and the settings of the effects it chains.
class SettingsEffectSketch : public SettingsBase<SettingsEffectSketch> {
public:
    static const std::string CLASS_ID;

    SettingsEffectSketch();

    bool operator==(SettingsEffectSketch const& other) const;

    Color color = Color::Black();
    SettingsEffectNoiseVideo noise;
    SettingsEffectBlurRadial blur;
    SettingsEffectCharcoal charcoal;
    SettingsEffectCompose compose;
};

} // namespace Kelvor::Proc
