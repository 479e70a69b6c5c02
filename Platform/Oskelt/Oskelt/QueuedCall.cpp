#include "Oskelt/QueuedCall.h"

#include "Velmora/HandOff.h"

#include <memory>

namespace Kelvor::Util {

void QueueCall(QObject* context, std::function<void()> work)
{
    // The receiving thread alone owns the call from here on: it is let go where it ran. Qt's queued
    // call object is let go by whichever of the two threads is last done with it, and that is the
    // sender when the receiver has run the call before the sender's invokeMethod returns; so the call,
    // with all it holds, is taken out of that object and destroyed as it ends.
    auto call = std::make_unique<std::function<void()>>(std::move(work));
    Core::HandOverWork(call.get());
    // Qt copies the reference into its own queued-call objects, which the event filters of the
    // receiving thread read before the call runs.
    Core::UnrecordedWrites const unrecorded;
    QMetaObject::invokeMethod(
        context,
        [call = std::move(call)]() mutable {
            Core::TakeOverWork(call.get());
            auto const taken = std::move(call);
            (*taken)();
        },
        Qt::QueuedConnection);
}

} // namespace Kelvor::Util
