/*
 * Starts the workspace controller, connects its parts and carries out the small services that
 * screen changes call for. The constructor makes the parts that need no widgets and registers the
 * object on the application's signal bus; Init must follow, since it receives the window's stacks,
 * creates the tree and preview pages and only then resets the state machine. After that, screen
 * changes go through RequestTransition to the machine, while the ITransitionHost methods pass its
 * side tasks on to the data controller, the preview page, the undo switcher or the shortcut
 * provider.
 */
#include "BriskenUI/UI/BriskenUiController/BriskenUiController.h"

#include "BriskenUI/Engine/Application/BriskenStatesController.h"
#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"
#include "BriskenUI/Engine/Application/FileWatcherProvider.h"
#include "BriskenUI/Engine/Application/IModelFactory.h"
#include "BriskenUI/Engine/Application/StartUpgrades.h"
#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/UI/ContextMenu/ShortcutedActionProvider.h"
#include "BriskenUI/UI/Navigation/BackStack.h"
#include "BriskenUI/UI/Navigation/ScreenStateMachine.h"
#include "BriskenUI/UI/Search/SearchSubTitleTextSource.h"
#include "BriskenUI/UI/Tiles/IPreviewViewPage.h"
#include "BriskenUI/UI/Tiles/PreviewSubTitleTextSource.h"
#include "BriskenUI/UI/Tiles/PreviewViewPage.h"
#include "BriskenUI/UI/Tree/TreeViewPage.h"
#include "BriskenUI/UI/Workspace/DropStackedWidget.h"
#include "BriskenUI/UI/Workspace/IUndoSwitcher.h"
#include "BriskenUI/UI/Workspace/PhotoCountFrame.h"

#include "BriskenInt/IObjectsConnectorID.h"
#include "BriskenInt/SystemID.h"

#include "Oskelt/ObjectsConnector.h"

#include "SorventUtil/CoreEventHandlerUI.h"
#include "SorventUtil/IObjectsConnectorID.h"
#include "SorventUtil/IWorkspaceController.h"
#include "SorventUtil/StyleFix.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QListView>
#include <QStackedWidget>
#include <QTimer>

#include <glog/logging.h>

namespace Kelvor::Brisken {
namespace {

// Logs once per process, the first time a grid with at least one row has painted; the first such paint
// of each grid lets the catalogue's upgrades start.
class FirstPaintLogger : public QObject {
public:
    // The view is also the parent, so the filter is deleted with its grid and m_view cannot
    // outlive what it points to.
    FirstPaintLogger(QListView* view) : QObject(view), m_view(view) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Once this grid has painted with rows, later events pass straight through. The filter
        // never consumes an event: the base implementation returns false, so the grid still
        // paints.
        if (event->type() != QEvent::Paint || m_painted)
            return QObject::eventFilter(watched, event);
        QAbstractItemModel const* model = m_view->model();
        // A paint without a model or with zero rows does not count, so the filter keeps waiting
        // until photos are there to show.
        if (model && model->rowCount() > 0) {
            m_painted = true;
            if (!s_logged)
                LOG(INFO) << "First grid painted";
            s_logged = true;
            // Started once this paint has ended, so that the upgrades never come before it.
            QTimer::singleShot(0, this, [] { StartUpgrades::RunKept(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QListView* m_view;
    // Kept for each grid, while s_logged is shared by all of them: a second grid writes no log
    // line but still calls RunKept.
    bool m_painted = false;
    static inline bool s_logged = false;
};

} // namespace

BriskenUiController::BriskenUiController(QObject* parent) : QObject(parent)
{
    {
        // The provider lives only for this block; what is kept is the plain pointer it hands out.
        FileWatcherProvider provider(nullptr);
        m_fileWatcher = provider.Get();
    }
    m_controller = new ControllerBrisken(*this, this);
    // The same object is passed twice, once for each role the machine needs. Both bases are
    // private, so the conversion works only inside this class.
    m_machine.reset(new ScreenStateMachine(*this, *this));
    m_backStack = std::make_shared<BackStack>();
    // Needs m_controller, so it comes after it; ConnectController in turn needs both.
    m_statesController = std::make_unique<BriskenStatesController>(m_controller.data(), m_controller.data());
    m_controller->CreateSource();
    RegisterOnBus();
    ConnectController();
    // Qt needs the type registered under this name to carry it as an argument of a queued
    // connection.
    qRegisterMetaType<std::shared_ptr<QList<QString>>>("std::shared_ptr<QList<QString>>");
}

// Leaves the workspace first, while the parts are still there, then releases them in a fixed
// order, which differs from the one the member declarations would give. All of this runs before
// the QObject base deletes its children.
BriskenUiController::~BriskenUiController()
{
    if (auto workspace = GetWorkspaceController(false))
        workspace->UnregisterWorkspaceUser(this);
    m_countFrame.reset();
    m_statesController.reset();
    m_shortcutProvider.reset();
    m_searchSubTitleSource.reset();
    m_backStack.reset();
    m_machine.reset();
}

// SIGNAL and SLOT turn the signatures into text that Qt matches at run time. Renaming a signal or
// slot, or changing its parameters, still compiles with the old text here, so both places must
// change together.
void BriskenUiController::RegisterOnBus()
{
    namespace Id = IObjectsConnectorID;
    using Util::ObjectsConnector;
    ObjectsConnector::registerEmitter(Id::BRISKEN_NOTIFY, this, SIGNAL(notify(BriskenEvent&)), false);
    ObjectsConnector::registerEmitter(Id::BRISKEN_STATE_CHANGE_REQUEST, this,
                                      SIGNAL(requestStateChange(BriskenStateChangeRequest&)), false);
    ObjectsConnector::registerEmitter(Id::CLUSTERIZE_SELECTED, this, SIGNAL(clusterizeSelected(LaunchMode)), false);
    ObjectsConnector::registerEmitter(Id::MODEL_PREVIEW_WAS_CHANGED, this, SIGNAL(modelPreviewWasChanged()), false);
    ObjectsConnector::registerEmitter(Id::NOTIFY_DATA_RECEIVED, this,
                                      SIGNAL(notifyReceived(const QString&, const DataModel&)), false);
    ObjectsConnector::registerEmitter(BriskenInt::IObjectsConnectorID::DELETE_DATA_PERMANENTLY, this,
                                      SIGNAL(deleteDataPermanently(LaunchMode, const DataModels&, bool)), false);
    ObjectsConnector::registerReceiver(Id::APPLICATION_STARTED, this, SLOT(OnApplicationStarted()), false);
    ObjectsConnector::registerReceiver(Id::OPEN_FILES, this, SLOT(OnOpenFiles()), false);
    ObjectsConnector::registerReceiver(Id::LOAD_PHOTOS, this, SLOT(OnAddPhotoButtonClicked(LaunchMode, bool)), false);
    // The answer comes back through the reference argument, so the slot has to run before the
    // emitter goes on; the same holds for isHandedToEditor and its bool.
    ObjectsConnector::registerReceiver(BriskenInt::IObjectsConnectorID::GET_UI_CONTROLLER, this,
                                       SLOT(OnGetUIController(IUIController*&)), false);
    ObjectsConnector::registerReceiver(Sorvent::IPC::IObjectsConnectorID::SEND_FILE, this,
                                       SLOT(OnFileReceived(const QString&, const QString&)), false);
    ObjectsConnector::registerEmitter(Sorvent::IPC::IObjectsConnectorID::IS_HANDED_TO_EDITOR, this,
                                      SIGNAL(isHandedToEditor(const QString&, bool&)), false);
}

// The two objects feed each other: updated data goes from the controller to the states controller,
// and the changed count comes back as UpdateCurrentCount.
void BriskenUiController::ConnectController()
{
    connect(m_controller, &ControllerBrisken::countSelectedChange, this, &BriskenUiController::OnSelectedChange);
    connect(m_statesController.get(), &BriskenStatesController::dataCountChanged, m_controller,
            &ControllerBrisken::UpdateCurrentCount);
    connect(m_controller, &ControllerBrisken::dataUpdated, m_statesController.get(),
            &BriskenStatesController::OnDataUpdated);
}

// Runs once after construction. Until then m_previewPage is null and the stacks are unset, so no
// screen can be built.
void BriskenUiController::Init(QPointer<QStackedWidget> mainStack, QPointer<QWidget> workspacePage,
                               QPointer<QStackedWidget> topStack, QPointer<QStackedWidget> leftStack,
                               QPointer<DropStackedWidget> centralStack, QPointer<QStackedWidget> bottomStack,
                               QPointer<QWidget> titleWidget, IUndoSwitcher* undoSwitcher)
{
    m_mainStack = mainStack;
    m_workspacePage = workspacePage;
    m_topStack = topStack;
    m_leftStack = leftStack;
    m_centralStack = centralStack;
    m_bottomStack = bottomStack;
    m_titleWidget = titleWidget;
    m_undoSwitcher = undoSwitcher;

    // Both pages are created without a parent; adding them to their stacks gives them one.
    m_treePage = new TreeViewPage(nullptr);
    m_treePage->setObjectName(QStringLiteral("treeViewPage"));
    m_leftStack->addWidget(m_treePage);
    Sorvent::StyleFix::Instance().TrackOpacity(QPointer<QWidget>(m_leftStack.data()), 0.8);
    m_previewPage = PreviewViewPage::Create(*this, QStringLiteral("previewViewPage"), nullptr);
    m_centralStack->addWidget(m_previewPage->GetPageWidget());
    m_bottomStack->hide();
    m_previewPage->GetSubTopStackedWidget()->hide();
    m_previewPage->GetUnderSubTopStackedWidget()->hide();
    // The preview page has to exist by now, because its own widget and its two inner stacks are
    // part of the workspace the machine works on.
    m_machine->SetWorkspace({m_mainStack, m_workspacePage, m_topStack, m_centralStack, m_previewPage->GetPageWidget(),
                             m_bottomStack, m_previewPage->GetSubTopStackedWidget(),
                             m_previewPage->GetUnderSubTopStackedWidget(), m_titleWidget});

    IModelFactory::Initialaizer const tree{SystemID::Root, QString(), nullptr, static_cast<BriskenState>(-2), {}, {}};
    m_treePage->SetModels(*this, m_controller->CreateModel(IModelFactory::Tree, tree));
    m_centralStack->OnSetDropEnabled(false);

    // The lambda holds a QPointer and not a raw pointer, so a subtitle asked for after the
    // controller is gone is an empty string.
    QPointer<ControllerBrisken> controller = m_controller;
    m_subTitleSource = new PreviewSubTitleTextSource(
        *m_previewPage,
        [controller](int row) { return controller ? controller->GetModelPreviewSubTitle(row) : QString(); }, this);
    // Comes after SetWorkspace and the tree's model, so that the machine starts from a complete
    // workspace.
    m_machine->ResetCurrentState();
    m_countFrame = std::make_unique<PhotoCountFrame>(m_previewPage->GetPageWidget());
    m_countFrame->hide();
    InstallFirstPaintLog();
    m_controller->CleanupArchive();
}

void BriskenUiController::InstallFirstPaintLog()
{
    QListView* view = m_previewPage->GetViewWidget();
    // A QListView paints on its viewport, so a filter on the view itself would miss the paint
    // events of the rows.
    view->viewport()->installEventFilter(new FirstPaintLogger(view));
}

// The event lives on this stack frame and is emitted by reference, so receivers must handle it
// during the emit and keep no pointer to it. Whatever they write into it is dropped on return.
void BriskenUiController::Notify(BriskenEvent::EventType type, QMap<QString, QVariant> const& payload) const
{
    BriskenEvent event(type, payload);
    emit notify(event);
}

// Goes out as an event on the bus instead of a direct call, so it takes the same way as the other
// notifications.
void BriskenUiController::ForcePreviewModel(QString const& id) const
{
    Notify(BriskenEvent::ForceSetPreviewModel, {{BriskenEvent::KEY_ID, id}});
}

void BriskenUiController::RequestTransition(BriskenState to, Initializer const& init)
{
    m_machine->RequestTransition(to, init);
}

// Ownership moves to the back stack. A null entry is ignored, so callers may pass on the result of
// a return function without testing it.
void BriskenUiController::PushReturn(ItemPtr&& item)
{
    if (item)
        m_backStack->Add(std::move(item));
}

// ITransitionHost

void BriskenUiController::SelectItems(std::vector<QString> const& ids)
{
    m_controller->SelectItems(ids, false);
}

void BriskenUiController::ResetPreviewView()
{
    // The page is null until Init has created it; a reset before that does nothing.
    if (m_previewPage)
        m_previewPage->Reset();
}

void BriskenUiController::UpdateCurrentCount()
{
    m_controller->UpdateCurrentCount();
}

void BriskenUiController::ResetUndoSwitcher()
{
    // Init accepts a null switcher, in which case there is no undo state to put back.
    if (!m_undoSwitcher)
        return;
    m_undoSwitcher->SwitchUndo(IUndoSwitcher::BatchUndo);
    m_undoSwitcher->DisableUndoWidget(false);
}

void BriskenUiController::EnableTreeItemDeleteActions()
{
    m_controller->EnableTreeItemDeleteActions();
}

bool BriskenUiController::HasShortcutProvider() const
{
    return m_shortcutProvider != nullptr;
}

// When the main stack is gone nothing is created and HasShortcutProvider stays false, so callers
// cannot take for granted that a provider exists after this call.
void BriskenUiController::CreateShortcutProvider()
{
    if (m_mainStack)
        m_shortcutProvider = ShortcutedActionProvider::Create(m_mainStack, *this);
}

void BriskenUiController::DestroyShortcutProvider()
{
    m_shortcutProvider.reset();
}

} // namespace Kelvor::Brisken

namespace Kelvor::Brisken {

// The pointer comes from a QPointer, so it is null once the controller has been destroyed; the
// caller does not own it.
ControllerBrisken* BriskenUiController::GetController() const
{
    return m_controller;
}

} // namespace Kelvor::Brisken
