#pragma once

#include <QObject>

#include <functional>

namespace Kelvor::Util {

// Runs functors on the thread this object lives on (the GUI thread when created there).
// Functors still pending when the forwarder is destroyed are dropped.
class FunctorExecutionForwarder : public QObject {
    Q_OBJECT

public:
    explicit FunctorExecutionForwarder(QObject* parent = nullptr);
    ~FunctorExecutionForwarder() override;

    // Queues the functor; safe from any thread.
    void Forward(std::function<void()> functor);
};

} // namespace Kelvor::Util
