#pragma once

#include "BriskenUtil/UI/UIControllerUser.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QMessageBox;

namespace Kelvor::Brisken {

class IFileWatcher;
class MainWindow;

// Wires the program together: the file watcher and the log level, the action parser and the link to
// the photo editor, the start-up announcement on the bus and the dialogs of the menus.
class Mediator : public QObject, public UIControllerUser {
    Q_OBJECT
public:
    Mediator(int argc, char** argv);

    // The room a window manager's title bar takes besides the title: its buttons and margins.
    static constexpr int TITLE_BAR_CONTROLS = 140;
    // Widens a message box to hold its title whole in a window manager's title bar.
    static void KeepTitleWhole(QMessageBox& box);
    ~Mediator() override;

    void Initialize(MainWindow* window);
    IFileWatcher* FileWatcher() const;

    // Sets the logging level from the extended-log preference, unless the environment fixes it.
    static void SetupLog();

signals:
    void applicationStarted();

public slots:
    void OnGetFileWatcher(IFileWatcher*& out);
    void HandlePreferencesDialog();
    void HandleAbout();
    void HandleCheckForUpdates();
    void HandleSendNPS();
    void HandleSendFeedback();
    void HandleShortcutDialog();
    void HandleApplicationStarted();
    void HandleCheckForAutoUpdates();
    // A menu entry whose web address this build has none of: the person is told so.
    void HandleLinkUnavailable(QString const& what);
    // A menu entry whose web address no browser opened: the person is told so, with the address.
    void HandleLinkNotOpened(QString const& what, QString const& address);

private:
    QWidget* Window() const;
    // The user interface's usage statistics go to the application object's sink.
    void ShareStatistics();
    // The short notice of a command that has no counterpart in this build.
    void TellNotAvailable(QString const& what) const;
    // The entry's text without its mnemonic and trailing dots.
    static QString EntryName(QString const& what);

    QPointer<MainWindow> m_mainWindow;
    std::unique_ptr<IFileWatcher> m_fileWatcher;
};

} // namespace Kelvor::Brisken
