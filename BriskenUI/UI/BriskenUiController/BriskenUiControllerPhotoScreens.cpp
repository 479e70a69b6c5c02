/*
 * Opens a single photo in a viewer. The windowed DefaultTo methods pass their state on to
 * DefaultToViewPhotoImpl, which builds the frame, fits the undo widget and lets OpenViewer create
 * the film strip and put the frame on the main stack. The transition is completed only after that,
 * so a method that returns early for lack of a selection leaves it uncompleted.
 */
#include "BriskenUI/UI/BriskenUiController/BriskenUiController.h"

#include "BriskenUI/Engine/Application/BriskenStatesController.h"
#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"
#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/UI/Viewer/PreviewFrame.h"
#include "BriskenUI/UI/Workspace/DropStackedWidget.h"
#include "BriskenUI/UI/Workspace/IUndoSwitcher.h"
#include "BriskenUI/UI/Workspace/UndoSwitcher.h"

#include "BriskenUI/UI/Navigation/ScreenStateMachine.h"
#include "SorventUtil/UndoWidget.h"
#include "SorventUtil/WorkspaceControllerHelper.h"

#include "BriskenInt/SystemID.h"

#include "BriskenUtil/Statistics.h"

#include "Crestal/IStatisticsEventHandler.h"

#include <QAbstractListModel>
#include <QWidget>

namespace Kelvor::Brisken {
namespace {

using S = BriskenState;
using Stat = Crestal::IStatisticsEventHandler;

} // namespace

// Looks at the selection, not at an id, so a click has to have selected the photo by the time this
// is asked.
bool BriskenUiController::HasPhotoToOpen() const
{
    return !m_controller->GetSelectedData(false).empty();
}

void BriskenUiController::DefaultToViewPhoto(Initializer const& init)
{
    DefaultToViewPhotoImpl(init, S::ViewPhoto);
}

void BriskenUiController::DefaultToViewArchivePhoto(Initializer const& init)
{
    DefaultToViewPhotoImpl(init, S::ViewArchivePhoto);
}

void BriskenUiController::DefaultToViewPhotoAddedToAlbum(Initializer const& init)
{
    DefaultToViewPhotoImpl(init, S::ViewPhotoAddedToAlbum);
}

void BriskenUiController::DefaultToViewPlacePhoto(Initializer const& init)
{
    DefaultToViewPhotoImpl(init, S::ViewPlacePhoto);
}

void BriskenUiController::DefaultToViewPersonPhoto(Initializer const& init)
{
    DefaultToViewPhotoImpl(init, S::ViewPersonPhoto);
}

void BriskenUiController::DefaultToViewSimilarPhoto(Initializer const& init)
{
    DefaultToViewPhotoImpl(init, S::ViewSimilarPhoto);
}

// Returns null when no model is created. Otherwise the first model is used and kept up to date by
// routing dataUpdated to the states controller for as long as the strip exists.
QAbstractListModel* BriskenUiController::CreateFilmStrip(Initializer const& init, BriskenState state, QObject* parent)
{
    IModelFactory::Initialaizer const request{init.id, QString(), parent, state, {}, {}};
    auto const models = m_controller->CreateModel(IModelFactory::SimplePreview, request);
    if (models.empty())
        return nullptr;
    QAbstractListModel* strip = models.front();
    auto* states = m_statesController.get();
    auto connection = connect(m_controller, &ControllerBrisken::dataUpdated, strip,
                              [states, strip](CheckStateReason reason, BriskenState current, BriskenState empty,
                                              std::vector<QString> const& ids) {
                                  states->OnPreviewSimpleUpdated(strip, reason, current, empty, ids);
                              });
    connect(strip, &QObject::destroyed, m_controller, [connection] { QObject::disconnect(connection); });
    return strip;
}

// The frame is set up before it joins the stack, and it must be in the stack before
// setCurrentWidget can select it.
void BriskenUiController::OpenViewer(PreviewFrame& frame, Initializer const& init, BriskenState state,
                                     std::vector<SingleManipulationType> const& buttons)
{
    PreviewFrame::Initializer setup;
    setup.model = CreateFilmStrip(init, state, &frame);
    setup.backStack = m_backStack;
    setup.manipulationTypes = buttons;
    setup.state = state;
    setup.titleWidget = m_titleWidget;
    frame.Setup(setup);
    m_mainStack->addWidget(&frame);
    m_mainStack->setCurrentWidget(&frame);
    Sorvent::WorkspaceControllerHelper::Initialize(&frame);
}

void BriskenUiController::DefaultToViewPhotoImpl(Initializer const& init, BriskenState state)
{
    if (!HasPhotoToOpen())
        return;
    auto* frame = new PreviewFrame(m_centralStack);
    m_viewerAnchor = frame->GetAncorWidget();
    // The undo widget is handed over before OpenViewer runs Setup. With another kind of switcher,
    // or none, the cast gives null and the viewer opens without one.
    if (auto* switcher = dynamic_cast<UndoSwitcher*>(m_undoSwitcher)) {
        switcher->SwitchUndo(IUndoSwitcher::SingleUndo);
        Sorvent::UndoWidget* undo = switcher->GetSingleUndoWidget();
        undo->setObjectName(QStringLiteral("previewUndoWidget"));
        frame->SetUndoWidget(undo);
    }
    OpenViewer(*frame, init, state, GetSingleManipulationTypesControlsForState(state));
    m_machine->CompleteTransition(state, init);
    QString const section = m_controller->GetCurrentIDModelTree();
    // Any tag is reported under the common Tags name, so the names of single tags stay out of the
    // statistics.
    QString const name = m_controller->GetDataName(m_controller->IsTag(section) ? SystemID::Tags : section);
    SendStatistics(Stat::NAME_OPEN_IN_VIEW_MODE,
                   UpdateStat(init.launchMode, {{Stat::KEY_NAME_SECTION, name.toUtf8().toStdString()}}));
    // The introduction is not offered for archived photos or while items are being added to a
    // parent.
    if (!IsArchiveState(state) && !IsAddItemToParentState(state))
        ShowDemo(DemoTypes::VIEW_PHOTO_FIRST_START, StartMode::Deferred);
}

void BriskenUiController::DefaultToViewPhotoInFullScreen(Initializer const& init)
{
    if (!HasPhotoToOpen())
        return;
    // Hidden only after the selection check, since an early return would otherwise leave the
    // window without its title.
    if (m_titleWidget)
        m_titleWidget->setVisible(false);
    auto* frame = new PreviewFrame(m_centralStack);
    m_viewerAnchor = frame->GetAncorWidget();
    // No manipulation buttons are passed, and unlike the windowed viewer this one neither sets an
    // undo widget nor sends statistics.
    OpenViewer(*frame, init, S::ViewPhotoInFullScreen, {});
    m_machine->CompleteTransition(S::ViewPhotoInFullScreen, init);
}

} // namespace Kelvor::Brisken
