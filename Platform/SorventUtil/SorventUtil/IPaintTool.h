#pragma once

#include <QAbstractButton>
#include <QPointer>

#include <string>

namespace Kelvor::Sorvent {

// The workspace's switch between its paint tools (crop frame, side-by-side compare ...).
class IPaintTool {
public:
    virtual ~IPaintTool() = default;

    // Clicking the button switches the named tool on; its toggled(bool) follows the tool going on and off.
    virtual void BindToolButton(QPointer<QAbstractButton> button, std::string const& name) = 0;
    // PaintTools::EMPTY switches every tool off.
    virtual void ActivatePaintTool(std::string const& name) = 0;
    virtual std::string GetActivePaintToolName() const = 0;
};

} // namespace Kelvor::Sorvent
