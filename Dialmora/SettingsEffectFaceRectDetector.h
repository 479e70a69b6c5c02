#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Dialmora/Geometry.h"

#include "Trivane/SettingsBase.h"
#include <utility>
#include <vector>

#include <string>

namespace Kelvor::Proc {

// Settings of the face rectangle detector: the prefix of its three model files, the smallest face side
// it looks for and, after a run, the rectangles found (top-left, bottom-right), most confident first.
class SettingsEffectFaceRectDetector : public SettingsBase<SettingsEffectFaceRectDetector> {
public:
    static const std::string CLASS_ID;

    using Rect = std::pair<Geometry::Point<int>, Geometry::Point<int>>;

    bool operator==(SettingsEffectFaceRectDetector const& other) const
    {
        return modelFolder == other.modelFolder && minFaceSize == other.minFaceSize;
    }
    bool IsEmpty() const { return modelFolder.empty(); }

    std::string modelFolder;
    int minFaceSize = 12;
    std::vector<Rect> faceRects;
};

} // namespace Kelvor::Proc
