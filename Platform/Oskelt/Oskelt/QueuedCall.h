#pragma once

#include <QObject>

#include <functional>

namespace Kelvor::Util {

// Runs `work` on the thread of `context` from its event loop, as a queued QMetaObject::invokeMethod
// does (dropped when `context` is destroyed first), and tells ThreadSanitizer of the order the hand-off
// gives (Velmora/HandOff.h): the call is ordered after what its sender did before it, and after nothing
// else. Safe from any thread.
void QueueCall(QObject* context, std::function<void()> work);

} // namespace Kelvor::Util
