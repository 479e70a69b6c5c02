#pragma once

#include "SorventUtil/CompareType.h"

#include "Crestal/ICrestal.h"

#include <QGraphicsScene>
#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <string>

namespace Kelvor::Sorvent {

class IWorkspaceWindow;
class WorkspaceController;

// The workspace of one window: opens the files asked for on the bus, each with the edits kept for it,
// and hands a new controller to the window for every photo it opens.
class WorkspaceHost : public QObject {
    Q_OBJECT

public:
    // `owner` is the window as a QObject; the host is its child.
    WorkspaceHost(IWorkspaceWindow& window, QObject* owner);
    ~WorkspaceHost() override;

    // The host of that window, made on first use.
    static WorkspaceHost& For(IWorkspaceWindow& window);

    // Hands the window a controller for what is open now.
    void HandOver();
    // How many photos with unsaved edits are kept beside the open one.
    std::size_t GetKeptCount() const { return m_kept.size(); }
    QGraphicsScene& GetScene() { return m_scene; }

signals:
    void beforeResetWorkspaceController();

public slots:
    // Opens the file before it returns; an empty name closes the photo. A file that cannot be opened
    // leaves the workspace without a photo and is logged.
    void OnOpenFile(const QString& fileName);
    // Forgets the edits kept for the file; when it is the open photo, shows it again as its file is.
    void OnResetWorkspaceControllerCache(const std::string& fileName);
    void OnCompareIsActivated(bool active, Sorvent::CompareType type);

private:
    static std::string Key(QString const& fileName);
    void KeepCurrentEdits();
    SP<Crestal::ICrestal> TakeOrOpen(QString const& fileName);

    IWorkspaceWindow& m_window;
    QGraphicsScene m_scene;
    std::map<std::string, SP<Crestal::ICrestal>> m_kept;
    std::shared_ptr<WorkspaceController> m_current;
    bool m_dropCurrentEdits = false;
};

} // namespace Kelvor::Sorvent
