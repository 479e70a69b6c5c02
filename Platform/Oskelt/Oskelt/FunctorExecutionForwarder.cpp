/*
 * Queues each functor through QueueCall with the forwarder as context, and catches standard
 * exceptions inside the queued call, so that they do not escape into Qt's event loop.
 */
#include "Oskelt/FunctorExecutionForwarder.h"

#include "Oskelt/QueuedCall.h"

#include "Velmora/Exception.h"

#include <glog/logging.h>

namespace Kelvor::Util {

FunctorExecutionForwarder::FunctorExecutionForwarder(QObject* parent) : QObject(parent)
{}

FunctorExecutionForwarder::~FunctorExecutionForwarder() = default;

void FunctorExecutionForwarder::Forward(std::function<void()> functor)
{
    QueueCall(this, [functor = std::move(functor)]() {
        try {
            functor();
        } catch (std::exception const& e) {
            LOG(ERROR) << "Forwarded call failed: " << DescriptionOrDefault(e);
        }
    });
}

} // namespace Kelvor::Util
