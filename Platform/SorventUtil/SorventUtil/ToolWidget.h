#pragma once

#include "SorventUtil/IPaintTool.h"

#include <memory>

namespace Kelvor::Sorvent {

// A part of the viewer that drives one paint tool of the workspace.
class ToolWidget {
public:
    ToolWidget(int toolId, std::weak_ptr<IPaintTool> paintTool) : m_toolId(toolId), m_paintTool(std::move(paintTool)) {}
    virtual ~ToolWidget() = default;

    int GetToolId() const { return m_toolId; }
    std::shared_ptr<IPaintTool> GetPaintTool() const { return m_paintTool.lock(); }

private:
    int m_toolId;
    std::weak_ptr<IPaintTool> m_paintTool;
};

} // namespace Kelvor::Sorvent
