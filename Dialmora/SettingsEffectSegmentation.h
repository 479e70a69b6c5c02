#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/Color.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the segmentation: the method (0 neural, 2 graph cut, 1 and 3 the OpenCV implementation),
// the stroke labels, the mask value, the clean-up, the model folder and an optional overlay.
class SettingsEffectSegmentation : public SettingsBase<SettingsEffectSegmentation> {
public:
    static const std::string CLASS_ID;

    bool operator==(SettingsEffectSegmentation const& other) const;

    int method = 2;
    int foregroundLabel = 255;
    int backgroundLabel = 0;
    int maskValue = 255;
    int morphologySize = 0;
    bool keepStrokes = false;
    bool passProgress = true;
    std::string modelFolder;
    bool overlay = false;
    Color overlayColor{0, 255, 0, 255};
};

} // namespace Kelvor::Proc
