#pragma once

#include "Brisken/Engine/Application/IPCController.h"
#include "Brisken/PhotoIPC/PhotoProtocol.h"
#include "Brisken/PhotoIPC/PhotoProtocolEventsHandler.h"

#include "BriskenInt/LaunchMode.h"

#include "BriskenUtil/UI/UIControllerUser.h"

#include "Lusko/IPCController.h"

#include <QObject>
#include <QSet>
#include <QStringList>

#include <memory>

namespace Kelvor::Brisken {

// The link's private part: drives the editor through the inter-process controller and turns the
// editor's messages into callback calls. Paths from the editor are acted upon only when they are
// files that this link handed to it.
class IPCController::Impl : public App::IPCController,
                            private PhotoIPC::PhotoProtocolEventsHandler,
                            private UIControllerUser {
public:
    Impl(std::shared_ptr<PhotoIPC::PhotoProtocol> const& protocol, IPCControllerCallback& callback,
         std::shared_ptr<App::ICustomizationManager> customization,
         std::shared_ptr<App::AppManager::GetListAppInfoFunction> listAppInfo);
    ~Impl() override;

    void OnOpenWithEditor(LaunchMode launchMode, QStringList const& files, QString const& file, bool warnOnFailure);
    void LocaleChanged();
    void SetMinimizeDelay(int milliseconds) { m_minimizeDelay = milliseconds; }
    // Whether the path was handed to the editor by this link.
    bool WasHanded(QString const& path) const { return m_handedFiles.contains(path); }

private:
    void OnNewApplication(QString const& connectId) override;
    void OnApplicationQuit(QString const& connectId) override;
    void OnAddFiles(QStringList const& files) override;
    void OnChangedLocale(QString const& locale) override;
    void OnFileOpened(QString const& path) override;
    void OnFileSaved(QString const& path) override;
    void OnRemoveGPSInfo(QString const& path) override;

    void SendOpenedStatistics();
    bool IsFromEditor(QString const& connectId) const;
    void Send(QByteArray const& message);
    void SendLocale();
    void SendFiles(QStringList const& files);
    void Hand(QStringList const& files, QString const& file);
    bool IsHandedFile(QString const& path, char const* command) const;
    static bool IsImageFile(QString const& path);

    std::weak_ptr<PhotoIPC::PhotoProtocol> m_protocol;
    IPCControllerCallback& m_callback;
    std::shared_ptr<App::ICustomizationManager> m_customization;
    QStringList m_pendingFiles;
    QString m_requestedFile;
    LaunchMode m_launchMode = LaunchMode::Undefined;
    Qt::WindowStates m_windowState;
    QSet<QString> m_handedFiles;
    int m_minimizeDelay = 1000;
    QObject m_lifetime;
};

} // namespace Kelvor::Brisken
