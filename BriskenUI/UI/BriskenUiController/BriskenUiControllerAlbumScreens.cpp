/*
 * Builds the screens for creating an album, for choosing items to put into an existing album or
 * tag, and for an empty view. Each builder fills the shared top, central and bottom stacks as it
 * needs and calls CompleteTransition last, once its widgets are in place. Creating an album runs
 * from the name screen, which stores m_albumName, to the photo screen, which raises
 * m_buildingAlbum, and ends in the create or cancel handler. The flag is needed because choosing
 * for an existing target uses the same ChoosePhotoOrAlbum state.
 */
#include "BriskenUI/UI/BriskenUiController/BriskenUiController.h"

#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"
#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/UI/BriskenUiController/UiControllerHelper.h"
#include "BriskenUI/UI/Labels/LabelWithTranslatableText.h"
#include "BriskenUI/UI/Labels/Shortener.h"
#include "BriskenUI/UI/Navigation/IBackStack.h"
#include "BriskenUI/UI/Navigation/ScreenStateMachine.h"
#include "BriskenUI/UI/Notices/EmptyDataWidget.h"
#include "BriskenUI/UI/Panels/AddAlbumWidget.h"
#include "BriskenUI/UI/Panels/AddItemsToCatalogWidget.h"
#include "BriskenUI/UI/Panels/ButtonAddPhoto.h"
#include "BriskenUI/UI/Panels/PanelBuilder.h"
#include "BriskenUI/UI/Panels/Retranslatable.h"
#include "BriskenUI/UI/Tiles/IPreviewViewPage.h"
#include "BriskenUI/UI/Workspace/DropStackedWidget.h"
#include "BriskenUI/UI/Workspace/IUndoSwitcher.h"

#include "BriskenInt/Album.h"
#include "BriskenInt/SystemID.h"

#include "BriskenUtil/Statistics.h"

#include "Crestal/IStatisticsEventHandler.h"

#include "SorventUtil/Uuid.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStackedWidget>
#include <QTimer>

namespace Kelvor::Brisken {
namespace {

using S = BriskenState;
using H = UiControllerHelper;
using Control = IControlPanelBuilder::Initializer;
using Stat = Crestal::IStatisticsEventHandler;

constexpr DataAttributeId NEW_ALBUM_MARK = 0;

// Expanding spacers on both sides keep the label centred. The panel is returned for the caller to
// put into a stacked widget, which then owns it.
QWidget* CaptionPanel(QString const& labelName)
{
    auto builder = PanelBuilder::CreateBuilder(UiControllerHelper::CHOOSE_PHOTO_SUB_TOP_PANEL_OBJECT_NAME,
                                               UiControllerHelper::SUB_TOP_PANEL_MARGINS, 0);
    builder->AddSpacer(0, 0, QSizePolicy::Expanding);
    builder->AddControl(ControlType::Label, Control(labelName, QString(), UiControllerHelper::PROPERTY_EMPTY, {}));
    builder->AddSpacer(0, 0, QSizePolicy::Expanding);
    return builder->Create();
}

} // namespace

void BriskenUiController::EndAlbumCreationFlow()
{
    // Makes the call harmless when no album is being created, so marks are cleared once for each
    // creation.
    if (!m_buildingAlbum)
        return;
    m_buildingAlbum = false;
    m_controller->ClearAlbumCreationMarks();
}

void BriskenUiController::DefaultToAddNewAlbum(Initializer const& init)
{
    m_controller->ActivateTreeItem(SystemID::AllAlbums);
    UpdateDragAndDropEnabled(SystemID::AllAlbums);
    auto builder = PanelBuilder::CreateBuilder(H::TOP_PANEL_OBJECT_NAME, H::TOP_PANEL_MARGINS, 0);
    // QT_TRANSLATE_NOOP only marks the text for the translation tools. The label is given the
    // untranslated text with the same context, so that it can look the translation up itself.
    auto* title =
        new LabelWithTranslatableText(QStringLiteral(QT_TRANSLATE_NOOP("BriskenCreateAlbumContext", "Create an album")),
                                      QStringLiteral("BriskenCreateAlbumContext"),
                                      std::make_unique<Shortener>(m_centralStack), nullptr);
    title->setObjectName(H::TOP_PANEL_NAME_LABEL_OBJECT_NAME);
    builder->AddControl(title, H::PROPERTY_EMPTY);
    builder->AddSpacer(0, 0, QSizePolicy::Expanding);
    m_topStack->addWidget(builder->Create());
    auto* name = new AddAlbumWidget(nullptr);
    m_centralStack->addWidget(name);
    m_centralStack->setCurrentWidget(name);
    connect(name, &AddAlbumWidget::cancelCreateAlbum, this, [this] {
        OnBack();
        SendStatistics(Stat::NAME_ADD_NEW_ALBUM,
                       UpdateStat(LaunchMode::TopPanelButton, {{Stat::KEY_RESULT, Stat::VAL_RESULT_CANCEL}}));
    });
    // Queued, so the widget has finished emitting its signal before the slot changes the screen it
    // belongs to.
    connect(name, &AddAlbumWidget::createAlbum, this, &BriskenUiController::OnAlbumNameConfirmed, Qt::QueuedConnection);
    m_machine->CompleteTransition(S::AddNewAlbum, init);
}

void BriskenUiController::OnAlbumNameConfirmed(QString const& name)
{
    // The queued call may arrive after the user has already left the name screen; it is then
    // ignored.
    if (GetCurrentState() != S::AddNewAlbum)
        return;
    // Stored before the event is sent, because the photo screen reads the name for its title.
    m_albumName = name;
    Notify(BriskenEvent::BeginChoosePhoto);
}

void BriskenUiController::AddAlbumToAddAlbumChoosePhoto(Initializer const& init)
{
    // Read now, while the state is still that of the screen the user came from. The button
    // handlers capture the value, since by the time they run the state has changed.
    LaunchMode const mode =
        GetCurrentState() == S::EmptyState ? LaunchMode::FirstScreenButton : LaunchMode::TopPanelButton;
    m_centralStack->setCurrentWidget(m_previewPage->GetPageWidget());
    // Photos dropped here are imported with selectAdded set, so they join the selection that will
    // go into the album.
    UpdateDragAndDropEnabled(SystemID::AllPhotos, [this](std::shared_ptr<QList<QString>> files) {
        if (files)
            AddNewFilesToCurrentId(LaunchMode::DragAndDrop, *files, true);
    });
    QWidget* sort = SortSelector(ItemType::Photo, BriskenStateToString(S::ChoosePhotoOrAlbum), SystemID::AllPhotos);
    ForcePreviewModel(SystemID::AllPhotos);
    // Removes the panels of the previous screen, so that the album name panel added below does not
    // stand beside an old title.
    H::ClearStackedWidget(m_topStack, nullptr);

    auto top = PanelBuilder::CreateBuilder(H::TOP_PANEL_OBJECT_NAME, H::TOP_PANEL_MARGINS, 6);
    auto* name = new QLabel(m_albumName);
    name->setObjectName(H::TOP_PANEL_NAME_LABEL_OBJECT_NAME);
    top->AddControl(name, H::PROPERTY_EMPTY);
    top->AddSpacer(0, 0, QSizePolicy::Expanding);
    top->AddControl(SelectAll(false), H::PROPERTY_EMPTY);
    top->AddControl(ControlType::PushButton,
                    Control(Retranslatable::BUTTON_LOAD_PHOTO, QString(), H::PROPERTY_EMPTY,
                            [this] { OnAddPhotoButtonClicked(LaunchMode::TopPanelButton, true); }));
    m_topStack->addWidget(top->Create());
    if (m_undoSwitcher)
        m_undoSwitcher->DisableUndoWidget(true);

    QStackedWidget* subTop = m_previewPage->GetSubTopStackedWidget();
    subTop->show();
    subTop->addWidget(CaptionPanel(Retranslatable::LABEL_SELECT_PHOTO_IN_ALBUM));
    SubTitleStrip(QStringLiteral("underSubTopPanel"), H::UNDER_SUB_TOP_PANEL_MARGINS, sort);

    m_bottomStack->show();
    auto bottom = PanelBuilder::CreateBuilder(QStringLiteral("bottomPanelWidget"), QMargins(), 0);
    bottom->AddSpacer(0, 0, QSizePolicy::Expanding);
    auto* bar = new AddItemsToCatalogWidget(m_controller, ItemType::Album, false, nullptr);
    // The bar is the context object of both connections, so they end with it and cannot fire after
    // this screen's widgets are destroyed.
    connect(bar, &AddItemsToCatalogWidget::addClicked, bar, [this, mode] { OnCreateAlbumClicked(mode); });
    connect(bar, &AddItemsToCatalogWidget::cancelClicked, bar, [this, mode] { OnCancelCreateAlbumClicked(mode); });
    bottom->AddControl(bar, H::PROPERTY_EMPTY);
    bottom->AddSpacer(0, 0, QSizePolicy::Expanding);
    m_bottomStack->addWidget(bottom->Create());
    // Set before the transition completes, so that an import ending on this screen finds the flag
    // and marks its photos for the album.
    m_buildingAlbum = true;
    m_machine->CompleteTransition(S::ChoosePhotoOrAlbum, init);
}

void BriskenUiController::OnCreateAlbumClicked(LaunchMode mode)
{
    // Both conditions are needed: the state alone would also let through the screen that chooses
    // items for an existing album or tag.
    if (GetCurrentState() != S::ChoosePhotoOrAlbum || !m_buildingAlbum)
        return;
    // Taken first, before creating the album and updating the tree can affect what is selected.
    std::vector<QString> const ids = m_controller->GetSelectedItems();
    // The id is generated here because it is needed three times: to create the album, to add the
    // photos and to open the finished album.
    DataModel const head(m_albumName, Sorvent::GenerateUuid(), ItemType::Album);
    m_controller->CreateNewAlbum(mode, Album(head, {}, {{NEW_ALBUM_MARK, QString()}}));
    m_controller->UpdateTreeItem(SystemID::AllAlbums);
    m_backStack->ResetStack();
    // With nothing selected the album is still created, just without photos.
    if (!ids.empty())
        m_controller->AddDataToAlbum(LaunchMode::BottomPanelButton, head.id, ids, false);
    QString const albumId = head.id;
    // The event is sent from the event loop, after the click handler of the bar has returned, as
    // the transition may remove that bar. With `this` as context nothing is sent if the controller
    // is destroyed first.
    QTimer::singleShot(0, this, [this, albumId] {
        Notify(BriskenEvent::FinishCreateAlbum, {{BriskenEvent::KEY_ID, albumId}});
    });
}

void BriskenUiController::OnCancelCreateAlbumClicked(LaunchMode mode)
{
    if (GetCurrentState() != S::ChoosePhotoOrAlbum || !m_buildingAlbum)
        return;
    // The photos imported for the album go by the same rule as at the end of a creation.
    emit deleteDataPermanently(LaunchMode::CancelAddAlbum,
                               DataModel::FromId(m_controller->GetDataAddedInAlbumCreationMode()), true);
    // Must follow the deletion signal above: clearing the marks first would lose the list of
    // photos imported for this album.
    EndAlbumCreationFlow();
    OnBack();
    SendStatistics(Stat::NAME_ADD_NEW_ALBUM, UpdateStat(mode, {{Stat::KEY_RESULT, Stat::VAL_RESULT_CANCEL}}));
}

void BriskenUiController::DefaultToChoosePhotoOrAlbum(Initializer const& init)
{
    // Unlike the album creation screen, this one accepts no dropped files.
    DisableDragAndDrop();
    m_controller->DisableTreeItemDeleteActionForCurrentId();
    int const targetType = m_controller->GetDataType(m_chooserTargetId);
    // Albums are offered only when the source is a tag and the target is not an album. A tag as
    // both source and target gives albums; an album as target gives photos whatever the source is.
    bool const albums = targetType != static_cast<int>(ItemType::Album) &&
                        m_controller->GetDataType(m_chooserSourceId) == static_cast<int>(ItemType::Tag);
    QString const modelId = albums ? SystemID::AllAlbums : SystemID::AllPhotos;
    QWidget* sort =
        SortSelector(albums ? ItemType::Album : ItemType::Photo, BriskenStateToString(S::ChoosePhotoOrAlbum), modelId);
    ForcePreviewModel(modelId);

    auto top = PanelBuilder::CreateBuilder(H::TOP_PANEL_OBJECT_NAME, H::TOP_PANEL_MARGINS, 6);
    top->AddControl(H::CreateTopPanelTitleLabel(*m_controller, m_chooserTargetId, m_centralStack), H::PROPERTY_EMPTY);
    top->AddSpacer(0, 0, QSizePolicy::Expanding);
    top->AddControl(SelectAll(false), H::PROPERTY_EMPTY);
    m_topStack->addWidget(top->Create());
    if (m_undoSwitcher)
        m_undoSwitcher->DisableUndoWidget(true);

    // Three cases: albums for a tag, photos for an album when the tree stands on AllAlbums, and
    // otherwise photos for a tag.
    QString const caption = albums ? Retranslatable::LABEL_SELECT_ALBUM_IN_TAG
                            : m_controller->GetCurrentIDModelTree() == SystemID::AllAlbums
                                ? Retranslatable::LABEL_SELECT_PHOTO_IN_ALBUM
                                : Retranslatable::LABEL_SELECT_PHOTO_IN_TAG;
    QStackedWidget* subTop = m_previewPage->GetSubTopStackedWidget();
    subTop->show();
    subTop->addWidget(CaptionPanel(caption));
    SubTitleStrip(QStringLiteral("underSubTopPanel"), H::UNDER_SUB_TOP_PANEL_MARGINS, sort);

    m_bottomStack->show();
    auto bottom = PanelBuilder::CreateBuilder(QStringLiteral("bottomPanelWidget"), QMargins(), 12);
    bottom->AddSpacer(0, 0, QSizePolicy::Expanding);
    auto* bar = new AddItemsToCatalogWidget(m_controller, static_cast<ItemType>(targetType), true, nullptr);
    connect(bar, &AddItemsToCatalogWidget::addClicked, bar,
            [this, targetType] { OnAddChosenItemsClicked(targetType); });
    // Nothing has been created or marked on this screen, so cancelling only has to go back.
    connect(bar, &AddItemsToCatalogWidget::cancelClicked, this, &BriskenUiController::OnBack);
    bottom->AddControl(bar, H::PROPERTY_EMPTY);
    bottom->AddSpacer(0, 0, QSizePolicy::Expanding);
    m_bottomStack->addWidget(bottom->Create());
    m_machine->CompleteTransition(S::ChoosePhotoOrAlbum, init);
}

void BriskenUiController::OnAddChosenItemsClicked(int targetType)
{
    std::vector<QString> const ids = m_controller->GetSelectedItems();
    // Pressing add with nothing chosen changes no data; the screen is left all the same through
    // the back stack below.
    if (!ids.empty()) {
        if (targetType == static_cast<int>(ItemType::Album))
            m_controller->AddDataToAlbum(LaunchMode::BottomPanelButton, m_chooserTargetId, ids, true);
        else
            m_controller->AddDataToTag(LaunchMode::BottomPanelButton, m_chooserTargetId, ids);
    }
    m_backStack->ExecuteTop();
}

// The empty screen.

void BriskenUiController::DefaultToEmptyState(Initializer const& init)
{
    QString const& id = init.id;
    // The page lets go of its model before the controller clears it, so the view does not keep
    // showing a model that is being taken down.
    m_previewPage->SetPreviewModel(nullptr);
    m_controller->ClearModelPreview();
    m_controller->ActivateTreeItem(id);
    // Files dropped here go in as a first photo: their parent is AllPhotos, whatever id the empty
    // screen shows, and they are not selected.
    UpdateDragAndDropEnabled(id, [this](std::shared_ptr<QList<QString>> files) {
        if (files)
            AddFirstPhoto(LaunchMode::DragAndDrop, *files, false);
    });
    auto* empty = new EmptyDataWidget(nullptr);
    // A tag has an id of its own with no texts to match, so all tags share those of
    // SystemID::Tags; any other id is looked up directly.
    bool const tag = m_controller->IsTag(id);
    EmptyDataWidgetParameters const texts =
        H::GetEmptyDataParameters(tag ? SystemID::Tags : id, m_controller->GetArchiveStorageDuration());
    empty->SetIconPath(texts.iconPath);
    empty->SetMainLabelText(texts.mainText, texts.count);
    empty->SetFootnoteLabelText(texts.footnoteText);
    // An empty button text means this view offers no add button, so it is hidden.
    empty->SetAddButtonVisible(!texts.addButtonText.isEmpty(), texts.addButtonText);
    // ConfigureEmptyStateButton may return an empty function, and then no connection is made.
    if (auto onAdd = ConfigureEmptyStateButton(id))
        connect(empty, &EmptyDataWidget::addButtonClicked, this, onAdd);
    m_centralStack->addWidget(empty);
    m_centralStack->setCurrentWidget(empty);
    auto builder = PanelBuilder::CreateBuilder(H::TOP_PANEL_OBJECT_NAME, H::TOP_PANEL_MARGINS, 0);
    // The title comes from the current tree item, which is why ActivateTreeItem has to run earlier
    // in this method.
    builder->AddControl(H::CreateTopPanelTitleLabel(m_controller->GetDataName(m_controller->GetCurrentIDModelTree()),
                                                    m_centralStack),
                        H::PROPERTY_EMPTY);
    builder->AddSpacer(0, 0, QSizePolicy::Expanding);
    if (tag) {
        auto* add = new ButtonAddPhoto(LaunchMode::TopPanelButton);
        add->setObjectName(Retranslatable::BUTTON_ADD_PHOTO);
        builder->AddControl(add, H::PROPERTY_EMPTY);
    }
    m_topStack->addWidget(builder->Create());
    m_machine->CompleteTransition(S::EmptyState, init);
}

} // namespace Kelvor::Brisken
