/*
 * Serves the screens with state queries, accessors, tool tips, the selection counter, drag and
 * drop, and the buttons that add photos or albums. Many methods simply forward to m_controller or
 * m_machine. Adding photos runs from a button handler through ChooseFiles, which asks the chooser
 * and expands folders, to AddNewFilesToCurrentId or AddFirstPhoto; an empty choice ends the run
 * before either. The file chooser and the test of application activity are replaceable and shared
 * by the whole process, not kept per controller.
 */
#include "BriskenUI/UI/BriskenUiController/BriskenUiController.h"

#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"
#include "BriskenUI/Engine/Application/InfoTipBriskenEvent.h"
#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/UI/ContextMenu/ShortcutedActionProvider.h"
#include "BriskenUI/UI/Navigation/BackStack.h"
#include "BriskenUI/UI/Navigation/ScreenStateMachine.h"
#include "BriskenUI/UI/Tiles/IPreviewViewPage.h"
#include "BriskenUI/UI/Workspace/DropStackedWidget.h"
#include "BriskenUI/UI/Workspace/PhotoCountFrame.h"

#include "BriskenInt/SystemID.h"

#include "Quolm/Application.h"

#include "SorventUtil/ChooseFilesAndFolders.h"
#include "SorventUtil/ChooseFilesFromDirectory.h"
#include "SorventUtil/IToolTipProvider.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QStackedWidget>
#include <QTimer>

#include <glog/logging.h>

namespace Kelvor::Brisken {
namespace {

using S = BriskenState;

// One holder for the whole process, built on first use. It starts empty, and while it is empty
// ChooseFiles opens the standard dialog.
BriskenUiController::FileChooser& Chooser()
{
    static BriskenUiController::FileChooser chooser;
    return chooser;
}

BriskenUiController::ApplicationActive& Active()
{
    static BriskenUiController::ApplicationActive active;
    return active;
}

// A predicate that was set replaces Qt's answer altogether; without one the state of the running
// QGuiApplication decides.
bool IsApplicationActive()
{
    if (Active())
        return Active()();
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

// Falls back to an empty string both when there is no settings manager and when no folder has been
// stored yet.
QString LastOpenFolder()
{
    auto settings = App::Application::GetSettingsManager();
    if (!settings)
        return {};
    return settings->Read(QString::fromLatin1(DropStackedWidget::OPEN_DIR_KEY), QString()).toString();
}

// Milliseconds that ShowToolTip waits for the application to become active before it drops the
// tip.
constexpr int TIP_WAIT_MS = 3000;

// Chosen folders are walked for images as a dropped folder is; the entries named like photos that
// are none go on as well, so that the readability check names them.
QList<QString> WithFolderImages(QList<QString> const& chosen)
{
    // The order of the choice is kept and nothing is deduplicated: {a.jpg, trip} gives a.jpg, then
    // the images of trip, then its notImages. An empty choice gives an empty list, which the
    // button handlers take as cancelled.
    QList<QString> files;
    for (auto const& path : chosen) {
        if (!QFileInfo(path).isDir()) {
            files.append(path);
            continue;
        }
        auto const found = Sorvent::FindImagesInDirectory(path);
        files.append(found.images + found.notImages);
    }
    return files;
}

} // namespace

// Passing an empty function brings the standard dialog back.
void BriskenUiController::SetFileChooser(FileChooser chooser)
{
    Chooser() = std::move(chooser);
}

void BriskenUiController::SetApplicationActive(ApplicationActive active)
{
    Active() = std::move(active);
}

QList<QString> BriskenUiController::ChooseFiles() const
{
    QList<QString> const chosen =
        Chooser() ? Chooser()(m_mainStack)
                  : Sorvent::ChooseFilesAndFolders(m_mainStack, tr("Select photos"), LastOpenFolder());
    return WithFolderImages(chosen);
}

void BriskenUiController::OnGetUIController(IUIController*& out)
{
    out = this;
}

// Can be asked before the state machine exists and then answers Default.
BriskenState BriskenUiController::GetCurrentState() const
{
    return m_machine ? m_machine->GetCurrentState() : S::Default;
}

// Default stands for "nowhere to go back to". Unlike GetCurrentState, this needs its member to
// exist: m_backStack is dereferenced unchecked.
BriskenState BriskenUiController::GetPreviousState() const
{
    return m_backStack->IsEmpty() ? S::Default : m_backStack->GetLastState();
}

BriskenState BriskenUiController::GetEmptyTargetState() const
{
    return m_emptyTargetState;
}

QWidget* BriskenUiController::GetCentralWidget() const
{
    return m_centralStack ? m_centralStack->currentWidget() : nullptr;
}

int BriskenUiController::GetSelectedCount() const
{
    return m_controller->GetSelectedCount();
}

int BriskenUiController::GetSelectedFavoriteState() const
{
    return m_controller->GetSelectedFavoriteState();
}

bool BriskenUiController::IsAnyItemsTagged(std::vector<QString> const& ids) const
{
    return m_controller->IsAnyItemsTagged(ids);
}

IFileWatcher* BriskenUiController::GetFileWatcher() const
{
    return m_fileWatcher;
}

IModelFactory* BriskenUiController::GetModelFactory()
{
    return m_controller;
}

IDialogFactory* BriskenUiController::GetDialogFactory()
{
    return &m_dialogs;
}

ISelecter* BriskenUiController::GetSelecter()
{
    return m_controller;
}

QString BriskenUiController::GetSourceConstant(QString const& key) const
{
    return m_controller->GetSourceConstant(key);
}

void BriskenUiController::SetSourceConstant(QString const& key, QString const& value)
{
    m_controller->SetSourceConstant(key, value);
}

void BriskenUiController::SetStatisticsEventHandler(std::shared_ptr<Crestal::IStatisticsEventHandler> const& handler)
{
    m_statistics = handler;
}

// The raw pointer does not share ownership, so do not keep it across a call to
// SetStatisticsEventHandler, which may release the old handler.
Crestal::IStatisticsEventHandler* BriskenUiController::GetStatisticsEventHandler()
{
    return m_statistics.get();
}

QAction* BriskenUiController::GetShortcutedAction(ContextMenu::ContextAction action) const
{
    return m_shortcutProvider ? m_shortcutProvider->GetAction(action) : nullptr;
}

bool BriskenUiController::WasNewPhotoAddedForAlbum() const
{
    return !m_machine->GetNewPhotosForAlbum().empty();
}

void BriskenUiController::OnNewPhotoDeletedForAlbum(std::vector<QString> const& ids)
{
    for (auto const& id : ids)
        m_machine->RemoveNewPhotoForAlbum(id);
}

std::vector<QString> BriskenUiController::GetAllShownDemo() const
{
    return m_controller->GetAllShownDemo();
}

void BriskenUiController::SetDemoShowed(QString const& name)
{
    m_controller->SetDemoShowed(name);
}

// Sends the tip at once when the application is active. Otherwise a single-shot timer races
// against the change to the active state: activation sends the tip and stops the timer, the
// timeout gives the tip up. The timer is also the context object of both connections, so they end
// with it at the latest.
void BriskenUiController::ShowToolTip(Sorvent::IToolTipProvider* provider) const
{
    // The anchor is picked now, from the current state, even if the tip goes out later. The
    // QPointer turns null if the viewer's widget is destroyed during the wait.
    QPointer<QWidget> anchor = IsViewPhotoState(GetCurrentState()) ? m_viewerAnchor : QPointer<QWidget>();
    auto const send = [this, provider, anchor] {
        InfoTipBriskenEvent event(provider, static_cast<Sorvent::Position>(6), anchor);
        emit notify(event);
    };
    if (IsApplicationActive()) {
        send();
        return;
    }
    auto* timer = new QTimer;
    timer->setSingleShot(true);
    // Shared because the handler needs the handle of its own connection, which exists only after
    // connect has returned.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(qApp, &QGuiApplication::applicationStateChanged, timer,
                          [send, timer, connection](Qt::ApplicationState state) {
                              if (state != Qt::ApplicationActive)
                                  return;
                              send();
                              // deleteLater keeps the timer alive until control returns to the
                              // event loop, so the connection is cut by hand; otherwise another
                              // activation before that could send the same tip twice.
                              QObject::disconnect(*connection);
                              timer->stop();
                              timer->deleteLater();
                          });
    connect(timer, &QTimer::timeout, timer, [provider, timer, connection] {
        // Disconnecting comes before the delete: an activation arriving later must not send a
        // provider that is gone. On this path the provider is freed here, so callers must pass a
        // heap object and not use it afterwards.
        QObject::disconnect(*connection);
        delete provider;
        timer->deleteLater();
    });
    timer->start(TIP_WAIT_MS);
}

// A count of zero hides the frame instead of showing "0"; without a frame the change is ignored.
void BriskenUiController::OnSelectedChange(int count)
{
    if (!m_countFrame)
        return;
    if (count == 0) {
        m_countFrame->hide();
        return;
    }
    m_countFrame->Show(ItemTypeToString(m_controller->GetCurrentTypeOfElementsModelPreview()), count);
}

void BriskenUiController::UpdateSize()
{
    if (m_countFrame)
        m_countFrame->UpdatePosition();
    if (m_previewPage)
        m_previewPage->UpdateSize();
}

void BriskenUiController::SetCurrentTileCount(int count)
{
    m_controller->SetCurrentTileCount(count);
}

// Can be called again for each new section: the previous handler is dropped first, even when
// dropping stays enabled, so one drop never reaches two handlers.
void BriskenUiController::UpdateDragAndDropEnabled(QString const& id, DropHandler onDrop)
{
    bool const enabled = m_controller->NeedDragAndDrop(id);
    m_centralStack->OnSetDropEnabled(enabled);
    disconnect(m_dropConnection);
    if (!enabled)
        return;
    // An empty std::function would throw when the signal invokes it, so a handler that does
    // nothing takes its place.
    if (!onDrop)
        onDrop = [](std::shared_ptr<QList<QString>>) {};
    // Queued, so the handler runs from the event loop after the drop has been dealt with, not
    // inside the emitting call.
    m_dropConnection = connect(m_centralStack, &DropStackedWidget::openFiles, this, onDrop, Qt::QueuedConnection);
}

void BriskenUiController::DisableDragAndDrop()
{
    m_centralStack->OnSetDropEnabled(false);
    disconnect(m_dropConnection);
}

// Returns an empty function for items whose empty screen has no action; test it before calling.
std::function<void()> BriskenUiController::ConfigureEmptyStateButton(QString const& id)
{
    if (id == SystemID::AllPhotos || id == SystemID::Unordered)
        return [this] { OnAddFirstPhotoButtonClicked(LaunchMode::FirstScreenButton, false); };
    if (id == SystemID::AllAlbums)
        return [this] { OnAddAlbumButtonClicked(); };
    return {};
}

void BriskenUiController::OnAddPhotoButtonClicked(LaunchMode mode, bool selectAdded)
{
    QList<QString> const files = ChooseFiles();
    if (!files.isEmpty())
        AddNewFilesToCurrentId(mode, files, selectAdded);
}

void BriskenUiController::OnAddFirstPhotoButtonClicked(LaunchMode mode, bool selectAdded)
{
    QList<QString> const files = ChooseFiles();
    if (!files.isEmpty())
        AddFirstPhoto(mode, files, selectAdded);
}

void BriskenUiController::OnOpenFiles()
{
    // Added photos are selected if the library already holds some or the user is choosing photos:
    // with 0 photos on another screen the flag is false, with 5 it is true.
    bool const flag =
        m_controller->GetDataCountElement(SystemID::AllPhotos) != 0 || GetCurrentState() == S::ChoosePhotoOrAlbum;
    OnAddFirstPhotoButtonClicked(LaunchMode::MainMenu, flag);
}

void BriskenUiController::OnAddAlbumButtonClicked()
{
    BriskenState const current = GetCurrentState();
    // The way back is pushed before the transition, while the current state is still known. From
    // the empty screen it leads to the state that screen stands in for, not to EmptyState itself.
    PushReturn(CreateReturnFunctionForState(current == S::EmptyState ? m_emptyTargetState : current));
    RequestTransition(S::AddNewAlbum, Initializer(SystemID::AllAlbums, QString()));
}

void BriskenUiController::OnBack()
{
    // Leaving a search screen drops its history entry first, so that the step back already sees
    // the shortened history. The two checks are independent: the entry goes even when the back
    // stack is empty.
    if (IsSearchState(GetCurrentState()) && !m_searchHistory.empty())
        m_searchHistory.pop_back();
    if (!m_backStack->IsEmpty())
        m_backStack->Back();
}

} // namespace Kelvor::Brisken
