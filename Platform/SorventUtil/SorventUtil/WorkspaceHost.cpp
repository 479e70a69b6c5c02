/*
 * Turns bus signals into changes of one window's open photo. Opening a file announces the change,
 * sets the core of an edited photo aside in m_kept, closes the old controller and builds a new one
 * on the same scene for the window. A file found in m_kept gets its core back, and with it the
 * edits. Dropping edits runs through the same path, with m_dropCurrentEdits set for that one pass.
 */
#include "SorventUtil/WorkspaceHost.h"

#include "SorventUtil/IObjectsConnectorID.h"
#include "SorventUtil/IWorkspaceWindow.h"
#include "SorventUtil/WorkspaceController.h"

#include "Oskelt/ObjectsConnector.h"

#include <QDir>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

namespace Kelvor::Sorvent {

WorkspaceHost::WorkspaceHost(IWorkspaceWindow& window, QObject* owner) : QObject(owner), m_window(window)
{
    using Util::ObjectsConnector;
    ObjectsConnector::registerEmitter(SorventInt::IObjectsConnectorID::BEFORE_RESET_WORKSPACECONTROLLER, this,
                                      SIGNAL(beforeResetWorkspaceController()), false);
    ObjectsConnector::registerReceiver(SorventInt::IObjectsConnectorID::OPEN_FILE, this,
                                       SLOT(OnOpenFile(const QString&)), false);
    ObjectsConnector::registerReceiver(Workspace::IObjectsConnectorID::RESET_WORKSPACECONTROLLER_CACHE, this,
                                       SLOT(OnResetWorkspaceControllerCache(const std::string&)), false);
    ObjectsConnector::registerReceiver(SorventInt::IObjectsConnectorID::COMPARE_IS_ACTIVE, this,
                                       SLOT(OnCompareIsActivated(bool, Sorvent::CompareType)), false);
    m_current = std::make_shared<WorkspaceController>(&m_scene, SP<Crestal::ICrestal>(), QString());
}

WorkspaceHost::~WorkspaceHost()
{
    // Others may still hold the controller, and its scene goes with this host, so it is closed and
    // not just released.
    m_current->Close();
    m_current.reset();
}

WorkspaceHost& WorkspaceHost::For(IWorkspaceWindow& window)
{
    auto* owner = dynamic_cast<QObject*>(&window);
    if (owner)
        if (auto* host = owner->findChild<WorkspaceHost*>(QString(), Qt::FindDirectChildrenOnly))
            return *host;
    return *new WorkspaceHost(window, owner);
}

void WorkspaceHost::HandOver()
{
    m_window.SetWorkspaceController(m_current);
}

void WorkspaceHost::OnOpenFile(const QString& fileName)
{
    // Listeners hear this while the old controller still has its photo. The edits must be kept
    // before Close, after which the controller shows no photo.
    emit beforeResetWorkspaceController();
    KeepCurrentEdits();
    m_current->Close();
    if (fileName.isEmpty()) {
        m_current = std::make_shared<WorkspaceController>(&m_scene, SP<Crestal::ICrestal>(), QString());
        return;
    }
    // The old controller is released before the new one is built on the same scene. When an edited
    // photo is opened again, its core has just gone into m_kept and TakeOrOpen hands it straight
    // back.
    m_current.reset();
    m_current = std::make_shared<WorkspaceController>(&m_scene, TakeOrOpen(fileName), fileName);
    HandOver();
}

void WorkspaceHost::OnResetWorkspaceControllerCache(const std::string& fileName)
{
    std::string const key = Key(QString::fromStdString(fileName));
    m_kept.erase(key);
    QString const open = m_current->GetFileName();
    if (open.isEmpty() || Key(open) != key)
        return;
    // The open photo's edits go too: it is shown again as its file is.
    auto core = m_current->GetCore();
    if (!core || core->GetDocument()->IsUnmodified())
        return;
    // Without the flag, OnOpenFile would keep the edits and TakeOrOpen would return them at once.
    m_dropCurrentEdits = true;
    OnOpenFile(open);
}

void WorkspaceHost::OnCompareIsActivated(bool active, Sorvent::CompareType type)
{
    m_current->SetCompare(active, type);
}

std::string WorkspaceHost::Key(QString const& fileName)
{
    // One file can be spelled in several ways: "a/./b.jpg" and "a//b.jpg" both give "a/b.jpg".
    // Upper and lower case stay distinct.
    return QDir::cleanPath(QDir::fromNativeSeparators(fileName)).toStdString();
}

// A photo left with unsaved edits keeps its core, so that opening it again gives the edits back.
void WorkspaceHost::KeepCurrentEdits()
{
    // Cleared before the early return below, so that it cannot carry over to a later photo.
    bool const drop = m_dropCurrentEdits;
    m_dropCurrentEdits = false;
    auto core = m_current ? m_current->GetCore() : SP<Crestal::ICrestal>();
    if (!core || drop || core->GetDocument()->IsUnmodified())
        return;
    m_kept[Key(m_current->GetFileName())] = core;
}

SP<Crestal::ICrestal> WorkspaceHost::TakeOrOpen(QString const& fileName)
{
    auto found = m_kept.find(Key(fileName));
    if (found != m_kept.end()) {
        auto core = found->second;
        m_kept.erase(found);
        return core;
    }
    try {
        Crestal::ICrestal::Initializer init;
        init.filePath = FromQString(fileName);
        return Crestal::ICrestal::Create(init);
    } catch (...) {
        LOG(WARNING) << "Cannot open " << fileName.toStdString()
                     << " in the workspace: " << boost::current_exception_diagnostic_information();
    }
    return {};
}

} // namespace Kelvor::Sorvent
