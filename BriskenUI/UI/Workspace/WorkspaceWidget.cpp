/*
 * Builds the workspace page and starts it. The constructor creates the helper objects, lays out
 * the form, gives the controller its stacks and starting tile count, fills the handler list and
 * then emits the first event. This order matters, because the event has to find the controller set
 * up and the handlers in the list. Later resizes are passed on to the controller.
 */
#include "BriskenUI/UI/Workspace/WorkspaceWidget.h"

#include "BriskenUI/Engine/Application/BriskenEventHandlerList.h"
#include "BriskenUI/Engine/Application/IdentitySettings.h"
#include "BriskenUI/Engine/Application/InfoTipBriskenWidget.h"
#include "BriskenUI/Engine/Application/InfoTipController.h"
#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/UI/BriskenUiController/BriskenUiController.h"
#include "BriskenUI/UI/Search/SearchPanel.h"
#include "BriskenUI/UI/Tour/DemoController.h"
#include "BriskenUI/UI/Workspace/DropStackedWidget.h"
#include "BriskenUI/UI/Workspace/PreviewCountWidget.h"
#include "BriskenUI/UI/Workspace/UndoSwitcher.h"
#include "ui_WorkspaceWidget.h"

#include "Oskelt/ObjectsConnector.h"

#include <QEvent>

namespace Kelvor::Brisken {

WorkspaceWidget::WorkspaceWidget(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_form(std::make_unique<Ui_WorkspaceWidget>())
{
    m_handlers = new BriskenEventHandlerList(this);
    m_uiController = new BriskenUiController(this);
    m_infoTips = new InfoTipController(this);
    m_tours = new DemoController(this);
    m_form->setupUi(this);
    Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::BRISKEN_NOTIFY, this, SIGNAL(notify(BriskenEvent&)),
                                            false);
    connect(m_form->previewCount, &PreviewCountWidget::countChange, m_uiController,
            &BriskenUiController::SetCurrentTileCount);
    // Setup emits no countChange, so the starting count is handed over here. The range is 3 to 6
    // tiles with 6 as the default.
    m_uiController->SetCurrentTileCount(m_form->previewCount->Setup(3, 6, 6));
    m_uiController->Init(m_form->mainStackedWidget, m_form->briskenPage, m_form->topStackedWidget,
                         m_form->leftStackedWidget, m_form->centalStackedWidget, m_form->bottomStackedWidget,
                         m_form->titlewidget, m_form->undoSwitcher);
    m_handlers->AddHandler(m_uiController);
    m_handlers->AddHandler(m_infoTips);
    m_handlers->AddHandler(m_form->searchPanel);
    m_handlers->AddHandler(m_form->previewCount);
    m_handlers->AddHandler(m_tours);
    // Raised only after the five handlers are in the list, as if the default photo entry had been
    // clicked in the tree.
    BriskenEvent first(BriskenEvent::TreeItemClicked,
                       {{BriskenEvent::KEY_ID, IdentitySettings::GetDefaultIDForSelectPhoto()}});
    emit notify(first);
    m_infoTips->SetAnchorWidget(m_form->invisibleButton);
}

WorkspaceWidget::~WorkspaceWidget()
{
    // Clearing a QPointer deletes nothing; it only makes the pointer null, so GetUiController
    // returns null during the rest of the destruction.
    m_tours.clear();
    m_infoTips.clear();
    m_uiController.clear();
    m_handlers.clear();
}

void WorkspaceWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The pointer is null once the controller is gone, and a resize is then left to QWidget alone.
    if (m_uiController)
        m_uiController->UpdateSize();
}

void WorkspaceWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_form->retranslateUi(this);
}

} // namespace Kelvor::Brisken
