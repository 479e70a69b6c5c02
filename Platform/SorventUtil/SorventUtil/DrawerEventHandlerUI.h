#pragma once

#include "Crestal/IDrawerEventHandler.h"

#include <functional>
#include <memory>
#include <string>

namespace Kelvor::Util {
class FunctorExecutionForwarder;
}

namespace Kelvor::Sorvent {

// Receives a drawer's events on whatever thread raises them and runs the matching internal handler
// on the thread that built the object (the GUI thread); events still queued when it dies are dropped.
class DrawerEventHandlerUI : public Crestal::IDrawerEventHandler {
public:
    struct DrawerEventFrame {};

    DrawerEventHandlerUI();
    ~DrawerEventHandlerUI() override;
    DrawerEventHandlerUI(DrawerEventHandlerUI const&) = delete;
    DrawerEventHandlerUI& operator=(DrawerEventHandlerUI const&) = delete;

    void HandleUndo() final;
    void HandleFrame() final;
    void HandleChangeToSave(bool hasChanges) final;
    void HandleTemporaryFrame() final;
    void HandleForeground() final;
    void HandleToolChange(std::string const& tool) final;
    void HandleShape() final;

protected:
    virtual void HandleUndoInternal() {}
    virtual void HandleFrameInternal(DrawerEventFrame const&) {}
    virtual void HandleChangeToSaveInternal(bool) {}
    virtual void HandleFrameTemporaryInternal() {}
    virtual void HandleForegroundInternal() {}
    virtual void HandleToolIdChangeInternal(std::string const&) {}
    virtual void HandleChangeShapeItemInternal() {}

private:
    void Post(std::function<void()> call);

    std::unique_ptr<Util::FunctorExecutionForwarder> m_forwarder;
};

} // namespace Kelvor::Sorvent
