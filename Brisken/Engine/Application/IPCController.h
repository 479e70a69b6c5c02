#pragma once

#include "Brisken/Engine/Application/IPCControllerCallback.h"

#include "BriskenUI/Engine/Application/BriskenStateChangeRequest.h"

#include "Lusko/AppManager.h"
#include "Lusko/ICustomizationManager.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace Kelvor::Brisken {

// The catalogue's link to the photo editor: hands photos over, brings the editor's results back
// onto the bus, keeps both languages in step and asks before quitting while the editor is connected.
class IPCController : public QObject, public IPCControllerCallback {
    Q_OBJECT
public:
    // Without a customisation manager the maker's organisation id is left empty. `listAppInfo`
    // replaces the search for the installed editor (tests); by default the chooser is used.
    explicit IPCController(QObject* parent, std::shared_ptr<App::ICustomizationManager> customization = {},
                           std::shared_ptr<App::AppManager::GetListAppInfoFunction> listAppInfo = {});
    ~IPCController() override;

    void AddFile(QString const& source, QString const& file) override;
    void FileSaved(QString const& path) override;
    void OnLocaleChanged(QString const& locale) override;
    void OpenFile(QString const& path) override;
    void RemoveGPSInfo(QString const& path) override;
    void ShowMainWindow(bool show) override;

    // The pause after the editor's arrival before the main window is minimised (1000 ms).
    void SetMinimizeDelay(int milliseconds);
    bool IsEditorConnected() const;

signals:
    void fileSaved(QString const& path);
    void localeChangeRequest(QString const& locale);
    void openFile(QString const& path);
    void removeGPSInfo(QList<QString> const& paths);
    void sendFile(QString const& source, QString const& file);
    void showMainWindow(bool show);

public slots:
    void OnBriskenStateChangeRequested(BriskenStateChangeRequest& request);
    void OnOpenWithEditor(int launchMode, QStringList files, QString file, bool warnOnFailure);
    void OnLocaleChanged();
    void OnIsHandedToEditor(const QString& path, bool& handed) const;

private:
    void RegisterOnBus();

    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::Brisken
