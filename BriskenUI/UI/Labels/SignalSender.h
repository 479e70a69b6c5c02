#pragma once

#include <QObject>
#include <QString>

namespace Kelvor::Brisken {

// Transfers texts to whatever panel label is bound to it.
class SignalSender : public QObject {
    Q_OBJECT
signals:
    void valueTransferred(QString const& value);
};

} // namespace Kelvor::Brisken
