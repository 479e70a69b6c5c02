#pragma once

namespace Kelvor::Sorvent {

// Decides whether the workspace view offers the hand tip when a zoomed photo can be dragged.
class DragTipController {
public:
    virtual ~DragTipController() = default;

    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool IsEnabled() const { return m_enabled; }
    virtual void ShowHandTip(bool show) = 0;

private:
    bool m_enabled = true;
};

} // namespace Kelvor::Sorvent
