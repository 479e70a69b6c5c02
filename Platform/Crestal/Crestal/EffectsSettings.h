#pragma once

#include "Crestal/IEffectSettings.h"
#include "Crestal/StatisticSettings.h"

namespace Kelvor::Crestal {

// A package of effect settings that the photo core applies as one edit, in list order.
struct EffectsSettings {
    EffectSettingsList settings;
    StatisticSettings statistic;
};

} // namespace Kelvor::Crestal
