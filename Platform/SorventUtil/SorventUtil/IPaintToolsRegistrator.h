#pragma once

#include "SorventUtil/IDrawingTool.h"

#include "Crestal/ICrestalDrawer.h"
#include "Crestal/StatisticSettings.h"

#include <functional>
#include <string>

class QGraphicsView;

namespace Kelvor::Sorvent {

// Where the parts of the viewer register the paint tools they bring.
class IPaintToolsRegistrator {
public:
    using DrawingToolFactory = std::function<SP<IDrawingTool>(QGraphicsView&, SP<Crestal::ICrestalDrawer>)>;

    struct PaintMode {
        int toolId = -1;
        DrawingToolFactory drawingTool;
        Crestal::StatisticSettings statistic;
    };

    virtual ~IPaintToolsRegistrator() = default;
    // A name registered again replaces the earlier mode.
    virtual void RegisterPaintTool(std::string const& name, PaintMode const& mode, bool exclusive) = 0;
};

} // namespace Kelvor::Sorvent
