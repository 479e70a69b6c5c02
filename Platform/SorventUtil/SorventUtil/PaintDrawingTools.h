#pragma once

#include "SorventUtil/IPaintTool.h"
#include "SorventUtil/IPaintToolsRegistrator.h"
#include "SorventUtil/IWorkspaceUser.h"

#include <map>
#include <string>
#include <vector>

class QGraphicsView;

namespace Kelvor::Sorvent {

// The workspace's paint tools: the registered tools, the buttons bound to them and the one active tool,
// drawn over the open photo in the view.
class PaintDrawingTools : public IPaintTool, public IPaintToolsRegistrator, public virtual IWorkspaceUser {
public:
    explicit PaintDrawingTools(QGraphicsView& view);
    ~PaintDrawingTools() override;

    void BindToolButton(QPointer<QAbstractButton> button, std::string const& name) override;
    void ActivatePaintTool(std::string const& name) override;
    std::string GetActivePaintToolName() const override { return m_active; }
    void RegisterPaintTool(std::string const& name, PaintMode const& mode, bool exclusive) override;
    // A new photo ends the active tool.
    void SetWorkspaceController(std::weak_ptr<IWorkspaceController> const& controller) override;

private:
    void Deactivate();
    void SetBoundChecked(std::string const& name, bool checked);

    QGraphicsView& m_view;
    std::map<std::string, PaintMode> m_modes;
    std::multimap<std::string, QPointer<QAbstractButton>> m_buttons;
    std::string m_active;
    SP<IDrawingTool> m_tool;
};

} // namespace Kelvor::Sorvent
