#include "Oskelt/QueuedCall.h"

#include "Velmora/HandOff.h"

#include <memory>

namespace Kelvor::Util {

void QueueCall(QObject* context, std::function<void()> work)
{
    // The receiving thread alone owns the call from here on: it is let go where it ran.
    auto call = std::make_unique<std::function<void()>>(std::move(work));
    Core::HandOverWork(call.get());
    // Qt copies the reference into its own queued-call objects, which the event filters of the
    // receiving thread read before the call runs.
    Core::UnrecordedWrites const unrecorded;
    QMetaObject::invokeMethod(
        context,
        [call = std::move(call)] {
            Core::TakeOverWork(call.get());
            (*call)();
        },
        Qt::QueuedConnection);
}

} // namespace Kelvor::Util
