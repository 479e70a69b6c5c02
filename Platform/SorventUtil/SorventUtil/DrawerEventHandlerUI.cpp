/*
 * Brings drawer events to the thread that created the handler. Each public Handle method wraps its
 * virtual Internal counterpart in a call for Post, which runs it directly on that thread or
 * forwards it there; a subclass overrides the Internal methods it needs.
 */
#include "SorventUtil/DrawerEventHandlerUI.h"

#include "Oskelt/FunctorExecutionForwarder.h"

#include <QThread>

#include <glog/logging.h>

#include <exception>

namespace Kelvor::Sorvent {

DrawerEventHandlerUI::DrawerEventHandlerUI() : m_forwarder(std::make_unique<Util::FunctorExecutionForwarder>())
{}

// Defined here because unique_ptr needs the complete forwarder type to delete it.
DrawerEventHandlerUI::~DrawerEventHandlerUI() = default;

// On the handler's own thread the call runs at once, so the GUI sees a change before the apply returns.
void DrawerEventHandlerUI::Post(std::function<void()> call)
{
    auto guarded = [call = std::move(call)] {
        // A forwarded call runs from the event loop, which exceptions must not pass through.
        try {
            call();
        } catch (std::exception const& e) {
            LOG(WARNING) << "Drawer event handler failed: " << e.what();
        }
    };
    if (QThread::currentThread() == m_forwarder->thread()) {
        guarded();
        return;
    }
    m_forwarder->Forward(std::move(guarded));
}

void DrawerEventHandlerUI::HandleUndo()
{
    Post([this] { HandleUndoInternal(); });
}

void DrawerEventHandlerUI::HandleFrame()
{
    Post([this] { HandleFrameInternal(DrawerEventFrame{}); });
}

void DrawerEventHandlerUI::HandleChangeToSave(bool hasChanges)
{
    Post([this, hasChanges] { HandleChangeToSaveInternal(hasChanges); });
}

void DrawerEventHandlerUI::HandleTemporaryFrame()
{
    Post([this] { HandleFrameTemporaryInternal(); });
}

void DrawerEventHandlerUI::HandleForeground()
{
    Post([this] { HandleForegroundInternal(); });
}

void DrawerEventHandlerUI::HandleToolChange(std::string const& tool)
{
    // The name is captured by value because a forwarded call can run after the caller's string is
    // gone.
    Post([this, tool] { HandleToolIdChangeInternal(tool); });
}

void DrawerEventHandlerUI::HandleShape()
{
    Post([this] { HandleChangeShapeItemInternal(); });
}

} // namespace Kelvor::Sorvent
