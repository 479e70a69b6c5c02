#pragma once

#include "Lusko/AppManager.h"
#include "Lusko/DefaultProtocol.h"
#include "Lusko/ICustomizationManager.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace Kelvor::App {

// Finds, starts and talks to the maker's other programs over a user-only local socket.
// Only a peer of the same user that introduces itself first and that this controller started
// (or was told of) is acted upon; everything else is closed and logged. Runs on the GUI thread.
class IPCController {
public:
    using Callback = std::function<void()>;
    using ConfirmFunction = std::function<bool(AppManager::AppID, std::shared_ptr<ICustomizationManager> const&)>;
    using CompareFunction = std::function<bool(AppManager::AppInfo const&, AppManager::AppInfo const&)>;

    IPCController(std::shared_ptr<ICustomizationManager> customization, std::shared_ptr<CompareFunction> compare,
                  QString const& name, std::shared_ptr<AppManager::GetListAppInfoFunction> listAppInfo,
                  std::shared_ptr<DefaultProtocol> protocol);
    virtual ~IPCController();
    IPCController(IPCController const&) = delete;
    IPCController& operator=(IPCController const&) = delete;

    std::shared_ptr<DefaultProtocol> GetProtocol() const;

    // An installed edition of the program can be started.
    bool IsAvailable(AppManager::AppID app);
    bool IsConnected(AppManager::AppID app) const;

    // Starts the program with the argument vector; failures before return call onFailed.
    void Run(AppManager::AppID app, QStringList const& arguments, Callback onStarted, Callback onFailed,
             ConfirmFunction confirm);
    void SendIPCMessage(AppManager::AppID app, QByteArray const& message, Callback onSent, Callback onFailed);

    // A process started elsewhere that may connect as if this controller had started it.
    void AcceptProcess(qint64 pid);
    // Milliseconds a new connection has to introduce itself (5000).
    void SetIntroductionTimeout(int milliseconds);
    // Full path of the listening socket.
    QString GetServerName() const;

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::App
