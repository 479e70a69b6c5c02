#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace Kelvor::App {

// Holds a program identifier for this process, so that a second start can tell that the program
// already runs. The holder listens on a local socket that only this user reaches; a later start
// may ask it there to bring its window to the front.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // Tries to take the identifier at once. Throws RuntimeFolderException when its lock file cannot be
    // written, and InstanceAddress's exceptions when no folder can hold it.
    SingleInstance(QString const& id, QObject* parent);
    ~SingleInstance() override;

    // True when another process held the identifier at construction (and this one does not hold it).
    bool IsOtherRunning() const;
    // Waits for the other process to let go and takes the identifier; false when the time ran out.
    bool waitForOtherInstance(qint64 milliseconds);
    // Milliseconds a new connection has to send its first whole message (10000); tests shorten it.
    void SetIntroductionTimeout(int milliseconds);

    // The longest message that a connection may send; a longer one closes the connection.
    static constexpr qint64 MAX_MESSAGE_BYTES = 64 * 1024;

signals:
    // Another start of the program asked this instance to come to the front.
    void activationRequested();

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::App
