/*
 * Keeps at most one paint tool running and the bound buttons in step with it. A click on a button
 * or a call by name reaches ActivatePaintTool, which ends the current tool, builds the new one on
 * the controller's drawer and then checks its buttons. Changing the controller ends the tool as
 * well.
 */
#include "SorventUtil/PaintDrawingTools.h"

#include "SorventUtil/IWorkspaceController.h"
#include "SorventUtil/PaintTools.h"

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

namespace Kelvor::Sorvent {

PaintDrawingTools::PaintDrawingTools(QGraphicsView& view) : m_view(view), m_active(PaintTools::EMPTY)
{}

PaintDrawingTools::~PaintDrawingTools()
{
    if (m_tool)
        m_tool->Deactivate();
}

void PaintDrawingTools::BindToolButton(QPointer<QAbstractButton> button, std::string const& name)
{
    if (!button)
        return;
    button->setCheckable(true);
    m_buttons.emplace(name, button);
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [this, name](bool checked) { ActivatePaintTool(checked ? name : PaintTools::EMPTY); });
}

void PaintDrawingTools::RegisterPaintTool(std::string const& name, PaintMode const& mode, bool)
{
    m_modes[name] = mode;
}

void PaintDrawingTools::ActivatePaintTool(std::string const& name)
{
    if (name == m_active)
        return;
    // The old tool ends before the name is looked up, so an unregistered name simply switches
    // drawing off. Unchecking the active button takes this path with EMPTY.
    Deactivate();
    auto const mode = m_modes.find(name);
    auto controller = GetWorkspaceController(false);
    if (mode == m_modes.end() || !controller || !controller->GetDrawer())
        return;
    try {
        // A mode without a factory still becomes active by name, with no tool object behind it.
        if (mode->second.drawingTool)
            m_tool = mode->second.drawingTool(m_view, controller->GetDrawer());
        if (m_tool)
            m_tool->Activate();
    } catch (...) {
        LOG(WARNING) << "Paint tool " << name << " cannot start: " << boost::current_exception_diagnostic_information();
        m_tool.reset();
        return;
    }
    m_active = name;
    SetBoundChecked(name, true);
}

void PaintDrawingTools::SetWorkspaceController(std::weak_ptr<IWorkspaceController> const& controller)
{
    IWorkspaceUser::SetWorkspaceController(controller);
    Deactivate();
}

void PaintDrawingTools::Deactivate()
{
    std::string const previous = m_active;
    // The state is cleared before the tool is told, so code it calls back already finds EMPTY
    // active.
    m_active = PaintTools::EMPTY;
    if (auto tool = std::move(m_tool))
        tool->Deactivate();
    SetBoundChecked(previous, false);
}

void PaintDrawingTools::SetBoundChecked(std::string const& name, bool checked)
{
    // Several buttons may share a name, and destroyed ones read as null. setChecked does not emit
    // clicked, so this cannot re-enter ActivatePaintTool.
    auto const range = m_buttons.equal_range(name);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second)
            it->second->setChecked(checked);
}

} // namespace Kelvor::Sorvent
