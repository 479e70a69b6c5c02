#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the tile stitcher: the size of the joined frame, the overlaps and the margins of each tile.
class SettingsEffectStitcher : public SettingsBase<SettingsEffectStitcher> {
public:
    static const std::string CLASS_ID;

    SettingsEffectStitcher();
    SettingsEffectStitcher(int outputWidth_, int outputHeight_, int overlapX_, int overlapY_);

    bool operator==(SettingsEffectStitcher const& other) const;
    bool IsEmpty() const { return outputWidth == 0 || outputHeight == 0; }

    int outputWidth = 0;
    int outputHeight = 0;
    int overlapX = 0;
    int overlapY = 0;
    int marginLeft = 0;
    int marginRight = 0;
    int marginTop = 0;
    int marginBottom = 0;
};

} // namespace Kelvor::Proc
