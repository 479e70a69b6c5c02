/*
 * Joins the photo editor's link to the application's bus. Bus requests arrive in the slots and go
 * on to Impl, which talks to the editor; what the editor reports comes back through the
 * IPCControllerCallback methods, each of which emits one signal onto the bus. The quit question is
 * the one place where this class decides something itself, using the link's state.
 */
#include "Brisken/Engine/Application/IPCController.h"

#include "Brisken/Engine/Application/EditorLinkChannels.h"
#include "Brisken/Engine/Application/IPCControllerImpl.h"
#include "Brisken/PhotoIPC/PhotoProtocol.h"

#include "BriskenUI/Engine/Application/Stub.h"

#include "Oskelt/AlertBox.h"
#include "Oskelt/ObjectsConnector.h"

#include "Quolm/Application.h"

#include "SorventUtil/IObjectsConnectorID.h"
#include "SorventUtil/StyleAlertBox.h"

namespace Kelvor::Brisken {

IPCController::IPCController(QObject* parent, std::shared_ptr<App::ICustomizationManager> customization,
                             std::shared_ptr<App::AppManager::GetListAppInfoFunction> listAppInfo)
    : QObject(parent)
{
    auto const protocol = std::make_shared<PhotoIPC::PhotoProtocol>();
    // Impl receives this object as its callback and is made before RegisterOnBus, so that no slot
    // called from the bus can meet a null m_impl.
    m_impl = std::make_unique<Impl>(protocol, *this, std::move(customization), std::move(listAppInfo));
    RegisterOnBus();
}

// Defined here, where Impl is a complete type; unique_ptr could not delete it from the header.
IPCController::~IPCController() = default;

void IPCController::RegisterOnBus()
{
    using Util::ObjectsConnector;
    namespace Id = IObjectsConnectorID;
    namespace Link = EditorLinkChannels;
    // SIGNAL and SLOT compare signatures as text at run time. A change to a signal's or slot's
    // parameters must be made here as well, or the connection fails without a compile error.
    ObjectsConnector::registerEmitter(Id::OPENED_WITH_EDITOR, this, SIGNAL(openFile(const QString&)), true);
    ObjectsConnector::registerEmitter(Id::SHOW_MAIN_WINDOW, this, SIGNAL(showMainWindow(bool)), false);
    ObjectsConnector::registerEmitter(Sorvent::IPC::IObjectsConnectorID::REMOVE_GPS_INFO, this,
                                      SIGNAL(removeGPSInfo(const QList<QString>&)), true);
    ObjectsConnector::registerEmitter(Link::SEND_FILE, this, SIGNAL(sendFile(const QString&, const QString&)), true);
    ObjectsConnector::registerEmitter(Link::LOCALE_CHANGE_REQUEST, this, SIGNAL(localeChangeRequest(const QString&)),
                                      false);
    ObjectsConnector::registerEmitter(Link::SAVE_FILE_AFTER, this, SIGNAL(fileSaved(const QString&)), true);
    ObjectsConnector::registerReceiver(Id::BRISKEN_STATE_CHANGE_REQUEST, this,
                                       SLOT(OnBriskenStateChangeRequested(BriskenStateChangeRequest&)), false);
    ObjectsConnector::registerReceiver(Id::OPEN_WITH_EDITOR_IPC, this,
                                       SLOT(OnOpenWithEditor(int, QStringList, QString, bool)), true);
    ObjectsConnector::registerReceiver(Link::LOCALE_CHANGED, this, SLOT(OnLocaleChanged()), false);
    ObjectsConnector::registerReceiver(Sorvent::IPC::IObjectsConnectorID::IS_HANDED_TO_EDITOR, this,
                                       SLOT(OnIsHandedToEditor(const QString&, bool&)), false);
}

void IPCController::AddFile(QString const& source, QString const& file)
{
    emit sendFile(source, file);
}

void IPCController::FileSaved(QString const& path)
{
    emit fileSaved(path);
}

void IPCController::OnLocaleChanged(QString const& locale)
{
    // The direction from the editor: its language becomes a request on the bus. The overload
    // without a parameter serves the opposite direction.
    emit localeChangeRequest(locale);
}

void IPCController::OpenFile(QString const& path)
{
    emit openFile(path);
}

void IPCController::RemoveGPSInfo(QString const& path)
{
    // The signal carries a list, while the editor names one file at a time.
    emit removeGPSInfo(QList<QString>{path});
}

void IPCController::ShowMainWindow(bool show)
{
    emit showMainWindow(show);
}

void IPCController::SetMinimizeDelay(int milliseconds)
{
    m_impl->SetMinimizeDelay(milliseconds);
}

bool IPCController::IsEditorConnected() const
{
    return m_impl->IsConnected(App::AppManager::MARBLEO);
}

void IPCController::OnOpenWithEditor(int launchMode, QStringList files, QString file, bool warnOnFailure)
{
    // The launch mode crosses the bus as a plain int and becomes a LaunchMode again here.
    m_impl->OnOpenWithEditor(static_cast<LaunchMode>(launchMode), files, file, warnOnFailure);
}

void IPCController::OnLocaleChanged()
{
    // Tells the editor of the new language; Impl reads the current locale itself, so none is
    // passed.
    m_impl->LocaleChanged();
}

void IPCController::OnIsHandedToEditor(QString const& path, bool& handed) const
{
    // `handed` is shared by all receivers of the question: a true set by another one is kept, and
    // this link only ever adds its own yes.
    handed = handed || m_impl->WasHanded(path);
}

void IPCController::OnBriskenStateChangeRequested(BriskenStateChangeRequest& request)
{
    // Requests with a target other than -1 pass without a question, and so do all requests while
    // the editor is not connected.
    if (static_cast<int>(request.to) != -1 || !m_impl->IsConnected(App::AppManager::MARBLEO))
        return;
    Util::AlertBox box(Util::AlertBox::Warning, tr("Warning"),
                       tr("You are currently editing a photo in Kelvor Marbleo. After exiting, the edited and saved "
                          "photo will not be automatically updated in Kelvor Brisken library.\nDo you want to exit?"),
                       QMessageBox::Yes | QMessageBox::No, App::Application::GetMainWindow());
    Sorvent::StyleAlertBox(box, {}, QMessageBox::NoButton);
    // Only No changes the request. Yes leaves `accepted` as it came, so a refusal by another
    // receiver still stands.
    if (box.Exec() == QMessageBox::No)
        request.accepted = false;
}

} // namespace Kelvor::Brisken
