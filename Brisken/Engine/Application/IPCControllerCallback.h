#pragma once

#include <QString>

namespace Kelvor::Brisken {

// How the link's private part reports what the photo editor did.
class IPCControllerCallback {
public:
    virtual ~IPCControllerCallback() = default;

    virtual void AddFile(QString const& source, QString const& file) = 0;
    virtual void FileSaved(QString const& path) = 0;
    virtual void OnLocaleChanged(QString const& locale) = 0;
    virtual void OpenFile(QString const& path) = 0;
    virtual void RemoveGPSInfo(QString const& path) = 0;
    virtual void ShowMainWindow(bool show) = 0;
};

} // namespace Kelvor::Brisken
