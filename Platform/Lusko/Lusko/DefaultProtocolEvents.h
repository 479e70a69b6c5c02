#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Kelvor::App {

// Receiver of the general messages of the maker's programs; every slot does nothing by default.
class DefaultProtocolEvents {
public:
    virtual ~DefaultProtocolEvents() = default;

    virtual void OnRequestAvailability(QString const&) {}
    virtual void OnAvailableState(QString const&) {}
    virtual void OnNewApplication(QString const&) {}
    virtual void OnApplicationQuit(QString const&) {}
    virtual void OnOpenProject(QString const&) {}
    virtual void OnAddFiles(QStringList const&) {}
    virtual void OnChangedLocale(QString const&) {}
    virtual void OnErrorMessage(QByteArray const&) {}
    virtual void OnPrepareToCapture(QString const&) {}
    virtual void OnSwitchPresetsTab(QString const&) {}
};

} // namespace Kelvor::App
