#pragma once

#include <QObject>
#include <QString>

namespace Kelvor::Util {

// Joins signals and slots of objects that do not know each other by a channel name.
//
// Every emitter's signal reaches every receiver's slot on the same channel, whichever registered
// first. With the flag false a receiver runs on the emitting thread before the emit returns, so a
// receiver can fill a reference argument ("pull" channels). Destroyed objects drop out by themselves.
// A registration whose signal or slot does not exist, or does not fit the channel's peers, is
// refused: it logs an ERROR line and returns false.
class ObjectsConnector {
public:
    // `signal` is Qt's signal text: '2' followed by the signature, e.g. "2dataUpdated(const DataModels&)".
    static bool registerEmitter(QString const& channel, QObject* emitter, QString const& signal, bool flag);
    // `slot` is Qt's slot text: '1' followed by the signature, e.g. "1OnDataUpdated(const DataModels&)".
    static bool registerReceiver(QString const& channel, QObject* receiver, QString const& slot, bool flag);
    static void unregisterEmitter(QString const& channel, QObject* emitter, QString const& signal);

    // Forgets every registration and its connections (between tests).
    static void Reset();
};

} // namespace Kelvor::Util
