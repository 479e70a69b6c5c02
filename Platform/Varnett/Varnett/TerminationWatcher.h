#pragma once

#include <QObject>

#include <memory>

namespace Kelvor::App {

// Turns SIGTERM and SIGINT into a Qt signal on the GUI thread, so that a session's end or a
// terminating parent lets the program quit through its event loop (settings saved, exit code 0).
class TerminationWatcher : public QObject {
    Q_OBJECT
public:
    explicit TerminationWatcher(QObject* parent);
    ~TerminationWatcher() override;

signals:
    void terminationRequested();

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::App
