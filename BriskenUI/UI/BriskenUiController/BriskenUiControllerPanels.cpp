/*
 * Builds the panels that sit above the tiles and keeps the right one visible. Each top panel is
 * put together by a PanelBuilder, added to m_topStack and returned, so that a normal panel can be
 * paired with a selection panel in a SwitchingList; subtitle strips go to the preview page's own
 * stack instead. The two Connect methods then switch these stacks: one follows the number of
 * selected items, the other a change of the preview model. Neither picks a panel at the moment of
 * connecting.
 */
#include "BriskenUI/UI/BriskenUiController/BriskenUiController.h"

#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"
#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Model/ModelPreviewRoles.h"
#include "BriskenUI/UI/Batch/AllSelectWidget.h"
#include "BriskenUI/UI/Batch/BatchProcessingWidget.h"
#include "BriskenUI/UI/BriskenUiController/UiControllerHelper.h"
#include "BriskenUI/UI/Labels/LabelWithTextSource.h"
#include "BriskenUI/UI/Labels/Shortener.h"
#include "BriskenUI/UI/Panels/ButtonAddPhoto.h"
#include "BriskenUI/UI/Panels/PanelBuilder.h"
#include "BriskenUI/UI/Panels/Retranslatable.h"
#include "BriskenUI/UI/Panels/SortByWidget.h"
#include "BriskenUI/UI/Search/BackButtonWidget.h"
#include "BriskenUI/UI/Search/SearchSubTitleTextSource.h"
#include "BriskenUI/UI/Tiles/IPreviewViewPage.h"
#include "BriskenUI/UI/Tiles/PreviewSubTitleTextSource.h"
#include "BriskenUI/UI/Workspace/DropStackedWidget.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QStackedWidget>

namespace Kelvor::Brisken {
namespace {

using H = UiControllerHelper;
using Control = IControlPanelBuilder::Initializer;

QMargins const SELECTION_PANEL_MARGINS(0, 0, 12, 0);

} // namespace

// A label that shows the source's text, follows it and elides it to the central stack's width.
QLabel* BriskenUiController::BoundLabel(ITextSource* source, QString const& objectName)
{
    return new LabelWithTextSource(source, objectName, std::make_unique<Shortener>(m_centralStack), nullptr);
}

// The expanding spacer keeps the title at the left and pushes the select control, and the optional
// load button behind it, to the right. The panel is added to the stack but not made current.
QWidget* BriskenUiController::TopPanel(QString const& title, bool withLoadButton)
{
    auto builder = PanelBuilder::CreateBuilder(H::TOP_PANEL_OBJECT_NAME, H::TOP_PANEL_MARGINS, 0);
    builder->AddControl(H::CreateTopPanelTitleLabel(title, m_centralStack), H::PROPERTY_EMPTY);
    builder->AddSpacer(0, 0, QSizePolicy::Expanding);
    builder->AddControl(SelectAll(false), H::PROPERTY_EMPTY);
    if (withLoadButton) {
        builder->AddSpacer(6, 0, QSizePolicy::Fixed);
        builder->AddControl(ControlType::PushButton,
                            Control(Retranslatable::BUTTON_LOAD_PHOTO, QString(), H::PROPERTY_EMPTY,
                                    [this] { OnAddPhotoButtonClicked(LaunchMode::TopPanelButton, true); }));
    }
    QWidget* panel = builder->Create();
    m_topStack->addWidget(panel);
    return panel;
}

// The two states are separate inputs: listed decides which batch buttons appear, while texts is
// the state given to the builder. A caller can therefore combine the buttons of one screen with
// the builder state of another.
QWidget* BriskenUiController::PhotoSelectionPanel(bool withClusterize, QMargins const& margins, int leadWidth,
                                                  BriskenState listed, BriskenState texts)
{
    auto builder = PanelBuilder::CreateBuilder(H::SELECTED_TOP_PANEL_OBJECT_NAME, margins, 0);
    builder->SetBriskenState(texts);
    if (withClusterize)
        builder->AddControl(ControlType::ToolButton, Control(Retranslatable::BUTTON_CLUSTERIZE, [this] {
                                emit clusterizeSelected(LaunchMode::TopPanelButton);
                            }));
    // leadWidth is a fixed offset in front of the elastic space. The spacers of at least 20 and 30
    // pixels on either side of the batch controls take up the spare width, so the controls stay
    // away from both ends.
    builder->AddSpacer(leadWidth, 0, QSizePolicy::Fixed);
    builder->AddSpacer(20, 0, QSizePolicy::MinimumExpanding);
    builder->AddControl(new BatchProcessingWidget(*this), H::PROPERTY_EMPTY);
    builder->AddSpacer(8, 0, QSizePolicy::Fixed);
    builder->AddBatchManipulationControls(GetBatchManipulationTypesControlsForState(listed));
    builder->AddSpacer(30, 0, QSizePolicy::MinimumExpanding);
    builder->AddControl(SelectAll(true), H::PROPERTY_EMPTY);
    QWidget* panel = builder->Create();
    m_topStack->addWidget(panel);
    return panel;
}

// The fixed spacer reserves room at the left and, through its height, can hold the panel at a
// minimum height even with low buttons. The two expanding spacers centre the batch controls in
// what remains.
QWidget* BriskenUiController::ItemSelectionPanel(int width, int height, BriskenState listed)
{
    auto builder = PanelBuilder::CreateBuilder(H::SELECTED_TOP_PANEL_OBJECT_NAME, H::TOP_PANEL_MARGINS, 0);
    builder->AddSpacer(width, height, QSizePolicy::Fixed);
    builder->AddSpacer(0, 0, QSizePolicy::Expanding);
    builder->AddBatchManipulationControls(GetBatchManipulationTypesControlsForState(listed));
    builder->AddSpacer(0, 0, QSizePolicy::Expanding);
    builder->AddControl(SelectAll(true), H::PROPERTY_EMPTY);
    QWidget* panel = builder->Create();
    m_topStack->addWidget(panel);
    return panel;
}

QWidget* BriskenUiController::SortSelector(ItemType type, QString const& settingsKey, QString const& modelId)
{
    return new SortByWidget(type, settingsKey, modelId, m_mainStack);
}

QWidget* BriskenUiController::AddPhotoButton()
{
    auto* button = new ButtonAddPhoto(LaunchMode::TopPanelButton);
    button->setObjectName(Retranslatable::BUTTON_ADD_PHOTO);
    return button;
}

QWidget* BriskenUiController::SelectAll(bool onSelectionPanel)
{
    return new AllSelectWidget(m_controller, onSelectionPanel, nullptr);
}

QWidget* BriskenUiController::SubTitleStrip(QString const& objectName, QMargins const& margins, QWidget* sortSelector)
{
    QStackedWidget* stack = m_previewPage->GetUnderSubTopStackedWidget();
    stack->show();
    auto builder = PanelBuilder::CreateBuilder(objectName, margins, 0);
    builder->AddControl(BoundLabel(m_subTitleSource, H::SUB_TOP_PANEL_DATE_LABEL_OBJECT_NAME), H::PROPERTY_EMPTY);
    builder->AddSpacer(0, 0, QSizePolicy::Expanding);
    // Without a selector the strip holds the subtitle alone; with one, the spacer above pushes it
    // to the right.
    if (sortSelector)
        builder->AddControl(sortSelector, H::PROPERTY_EMPTY);
    QWidget* panel = builder->Create();
    stack->addWidget(panel);
    return panel;
}

QWidget* BriskenUiController::SearchTopPanel()
{
    auto builder = PanelBuilder::CreateBuilder(H::TOP_PANEL_OBJECT_NAME, H::TOP_PANEL_SEARCH_MARGINS, 0);
    builder->AddControl(new BackButtonWidget(Control(H::BACK_BTN_WIDGET_OBJECT_NAME, [this] { OnBack(); })),
                        H::PROPERTY_EMPTY);
    builder->AddSpacer(0, 0, QSizePolicy::Expanding);
    builder->AddControl(SelectAll(false), H::PROPERTY_EMPTY);
    QWidget* panel = builder->Create();
    m_topStack->addWidget(panel);
    return panel;
}

// With an empty history the source is built from a blank record. After the swap the former source
// sits in next and is destroyed on return, so a new strip has to be bound to the source stored
// here.
void BriskenUiController::BuildSearchSubTitleSource(int count)
{
    auto next = std::make_unique<SearchSubTitleTextSource>(m_searchHistory.empty() ? SearchInfoRecord()
                                                                                   : m_searchHistory.back(),
                                                           count);
    std::swap(next, m_searchSubTitleSource);
}

void BriskenUiController::AddSearchSubTitleStrip(QWidget* sortSelector)
{
    // The total is asked for with an invalid index, which addresses the model as a whole and not a
    // row. Without a model the count is 0.
    QAbstractItemModel const* model = m_previewPage->GetPreviewModel();
    // Has to come before BoundLabel, which takes a bare pointer to the source built here.
    BuildSearchSubTitleSource(model ? model->data(QModelIndex(), RoleTotalCount).toInt() : 0);
    QStackedWidget* stack = m_previewPage->GetUnderSubTopStackedWidget();
    stack->show();
    auto builder =
        PanelBuilder::CreateBuilder(QStringLiteral("subTopPanelWithDate"), H::UNDER_SUB_TOP_PANEL_MARGINS, 0);
    builder->AddControl(BoundLabel(m_searchSubTitleSource.get(), H::SUB_TOP_PANEL_SEARCH_LABEL_OBJECT_NAME),
                        H::PROPERTY_EMPTY);
    builder->AddSpacer(0, 0, QSizePolicy::Expanding);
    if (sortSelector)
        builder->AddControl(sortSelector, H::PROPERTY_EMPTY);
    stack->addWidget(builder->Create());
}

// Shows the normal or the selection panel as the selection changes. Each list entry pairs an item
// type with its two panels; a type not in the list leaves the stack as it is. The first entry's
// normal panel stands for the whole list, both as the sign that the screen is still in use and as
// the trigger for cleaning up.
void BriskenUiController::ConnectTopPanelSwitching(SwitchingList const& list)
{
    if (list.empty())
        return;
    QPointer<QStackedWidget> top = m_topStack;
    QPointer<ControllerBrisken> controller = m_controller;
    // The handle exists only after connect returns, yet the lambda has to hold it to cut its own
    // connection. Sharing it on the heap lets the lambda see the value assigned later.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(m_controller, &ControllerBrisken::countSelectedChange, m_controller,
                          [list, top, controller, connection](int count) {
                              if (!top || !controller)
                                  return;
                              // The panels left the stack with their screen and are only deleted later:
                              // the next screen's switching serves from now on.
                              if (top->indexOf(list.front().second.first) < 0) {
                                  QObject::disconnect(*connection);
                                  return;
                              }
                              ItemType const type = controller->GetCurrentTypeOfElementsModelPreview();
                              for (auto const& [itemType, panels] : list) {
                                  if (itemType != type)
                                      continue;
                                  // With a count of 0 the first panel of the pair is shown, with 1
                                  // or more the second.
                                  top->setCurrentWidget(count < 1 ? panels.first : panels.second);
                                  return;
                              }
                          });
    // The controller is the receiver, so Qt would keep the connection after the panel is gone.
    // This ends it on deletion even if no further selection change arrives.
    connect(list.front().second.first, &QObject::destroyed, m_controller,
            [connection] { QObject::disconnect(*connection); });
}

// Switches the strips when the model is replaced, as in HandleForceSetPreviewModel: photos bring
// up photosPanel, every other type albumsPanel. photosPanel is the context object, so the lambda
// no longer runs once it is destroyed.
void BriskenUiController::ConnectUnderSubTopPanelSwitching(QWidget* photosPanel, QWidget* albumsPanel)
{
    QPointer<ControllerBrisken> controller = m_controller;
    IPreviewViewPage* page = m_previewPage;
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(this, &BriskenUiController::modelPreviewWasChanged, photosPanel,
                          [controller, page, photosPanel, albumsPanel] {
                              if (!controller)
                                  return;
                              bool const photos = controller->GetCurrentTypeOfElementsModelPreview() == ItemType::Photo;
                              page->GetUnderSubTopStackedWidget()->setCurrentWidget(photos ? photosPanel : albumsPanel);
                          });
    connect(photosPanel, &QObject::destroyed, this, [connection] { QObject::disconnect(*connection); });
}

} // namespace Kelvor::Brisken
