#pragma once

#include <QObject>
#include <QString>

namespace Kelvor::App {

// Speaks to the instance that holds a program identifier. It never ends the other process.
class OtherInstancesHandler : public QObject {
    Q_OBJECT
public:
    enum ProcessFlag {
        // Ask the holder to bring its window to the front.
        Activate = 2,
        // Log what came of it.
        Report = 4,
    };

    OtherInstancesHandler(QString const& id, QObject* parent);

    // Returns whether the holder took the message.
    bool processInstances(int flags);

private:
    QString m_id;
};

} // namespace Kelvor::App
