/*
 * Builds the library, category and search screens out of panels placed in the stacks around the
 * preview grid. A builder takes an Initializer, sets up the model, tree item and drag and drop
 * that its screen needs, fills the strips, pairs title panels with selection panels by item type,
 * and then reports the new state through CompleteTransition. Screens that can list photos or
 * albums also get a chooser between the two. The builders add panels and remove none, so the UI
 * has to be reset before one runs, and both m_controller and m_previewPage must be set.
 */
#include "BriskenUI/UI/BriskenUiController/BriskenUiController.h"

#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"
#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Model/ModelPreviewRoles.h"
#include "BriskenUI/UI/BriskenUiController/UiControllerHelper.h"
#include "BriskenUI/UI/Labels/LabelWithStorageDuration.h"
#include "BriskenUI/UI/Labels/LabelWithTranslatableText.h"
#include "BriskenUI/UI/Labels/Shortener.h"
#include "BriskenUI/UI/Labels/SimpleTextSource.h"
#include "BriskenUI/UI/Navigation/ScreenStateMachine.h"
#include "BriskenUI/UI/Panels/ButtonAddPhoto.h"
#include "BriskenUI/UI/Panels/PanelBuilder.h"
#include "BriskenUI/UI/Panels/Retranslatable.h"
#include "BriskenUI/UI/Search/SearchSubTitleTextSource.h"
#include "BriskenUI/UI/Tiles/IPreviewViewPage.h"
#include "BriskenUI/UI/Tiles/PreviewSubTitleTextSource.h"
#include "BriskenUI/UI/Workspace/DropStackedWidget.h"
#include "BriskenUI/UI/Workspace/PhotosOrAlbumsSelectorView.h"

#include "BriskenInt/SystemID.h"

#include <QAbstractListModel>

#include <algorithm>

#include <QCoreApplication>
#include <QLabel>
#include <QStackedWidget>

namespace Kelvor::Brisken {
namespace {

using S = BriskenState;
using H = UiControllerHelper;
using Control = IControlPanelBuilder::Initializer;

// QMargins takes left, top, right, bottom, so this leaves 12 pixels on the right only. In the
// screens below it goes with each PhotoSelectionPanel call whose first argument is true.
QMargins const SELECTION_PANEL_MARGINS(0, 0, 12, 0);
QMargins const TOP_PANEL_ARCHIVE_MARGINS(12, 0, 13, 0);

} // namespace

// Library screens.

void BriskenUiController::DefaultToLibraryPhotos(Initializer const& init, QString const& id, BriskenState state)
{
    // The state's string goes to the sorter along with the id, so all photos and unordered photos
    // each pass a name of their own. The widget is placed later, by SubTitleStrip.
    QWidget* sort = SortSelector(ItemType::Photo, BriskenStateToString(state), id);
    ForcePreviewModel(id);
    m_controller->ActivateTreeItem(id);
    QPointer<ControllerBrisken> controller = m_controller;
    // The handler runs at some later drop, so it keeps its own copy of id and holds the controller
    // through a QPointer. Without a controller or a file list the drop is ignored. The last
    // argument of AddNewFilesToCurrentId is worked out at drop time: false while the section has 0
    // elements, true from the first element on.
    UpdateDragAndDropEnabled(id, [this, controller, id](std::shared_ptr<QList<QString>> files) {
        if (controller && files)
            AddNewFilesToCurrentId(LaunchMode::DragAndDrop, *files, controller->GetDataCountElement(id) != 0);
    });
    SubTitleStrip(H::SUB_TOP_PANEL_OBJECT_NAME, H::UNDER_SUB_TOP_PANEL_MARGINS, sort);
    QWidget* top = TopPanel(m_controller->GetDataName(id), true);
    QWidget* selected = PhotoSelectionPanel(true, SELECTION_PANEL_MARGINS, 79, state);
    ConnectTopPanelSwitching({{ItemType::Photo, {top, selected}}});
    m_machine->CompleteTransition(state, init);
}

void BriskenUiController::DefaultToViewAllPhoto(Initializer const& init)
{
    DefaultToLibraryPhotos(init, SystemID::AllPhotos, S::ViewAllPhoto);
}

void BriskenUiController::DefaultToViewUnorderedPhoto(Initializer const& init)
{
    DefaultToLibraryPhotos(init, SystemID::Unordered, S::ViewUnorderedPhoto);
}

// ForcePreviewModel is not called here, because the chooser created by
// SetupSubTopPanelsForViewCategories sets the grid from init.id and init.secondId.
void BriskenUiController::DefaultToViewFavorites(Initializer const& init)
{
    m_controller->ActivateTreeItem(init.id);
    UpdateDragAndDropEnabled(init.id);
    QWidget* top = TopPanel(m_controller->GetDataName(init.id), false);
    QWidget* photos = PhotoSelectionPanel(true, SELECTION_PANEL_MARGINS, 79, S::ViewFavorites);
    QWidget* albums = ItemSelectionPanel(280, 1, S::ViewFavoritesAlbums);
    // Both item types share one title panel, since its content does not depend on the kind listed;
    // only the selection panel differs.
    ConnectTopPanelSwitching({{ItemType::Photo, {top, photos}}, {ItemType::Album, {top, albums}}});
    SetupSubTopPanelsForViewCategories(init, S::ViewFavorites);
    m_machine->CompleteTransition(S::ViewFavorites, init);
}

void BriskenUiController::DefaultToViewArchive(Initializer const& init)
{
    m_controller->ActivateTreeItem(init.id);
    UpdateDragAndDropEnabled(init.id);
    QWidget* top = TopPanel(m_controller->GetDataName(init.id), false);
    // Archived albums get the same kind of selection panel as photos, where favorites and tags use
    // ItemSelectionPanel for albums. The two calls have equal arguments, so a change to one
    // probably belongs in the other.
    QWidget* photos = PhotoSelectionPanel(false, TOP_PANEL_ARCHIVE_MARGINS, 6, S::ViewArchive, S::ViewArchive);
    QWidget* albums = PhotoSelectionPanel(false, TOP_PANEL_ARCHIVE_MARGINS, 6, S::ViewArchive, S::ViewArchive);
    ConnectTopPanelSwitching({{ItemType::Photo, {top, photos}}, {ItemType::Album, {top, albums}}});
    // The chooser is set up directly because SetupSubTopPanelsForViewCategories would also fill
    // the strip below it with a date label and sorters. The archive puts its storage duration
    // label there instead.
    SetupPhotosOrAlbumsSelectorView(init.id, init.secondId);
    QStackedWidget* under = m_previewPage->GetUnderSubTopStackedWidget();
    under->show();
    auto builder = PanelBuilder::CreateBuilder(QStringLiteral("underSubTopPanel"), H::UNDER_SUB_TOP_PANEL_MARGINS, 0);
    auto* duration = new LabelWithStorageDuration();
    duration->setObjectName(QStringLiteral("labelWithStorageDuration"));
    builder->AddControl(duration, H::PROPERTY_EMPTY);
    // The expanding spacer takes up the spare width, which keeps the label at the start of the
    // strip.
    builder->AddSpacer(0, 0, QSizePolicy::Expanding);
    under->addWidget(builder->Create());
    m_machine->CompleteTransition(S::ViewArchive, init);
}

void BriskenUiController::DefaultToViewSimilarPhotos(Initializer const& init)
{
    // init.id plays no part in building this screen: model, tree item and title come from the
    // fixed system id. init is still passed on to CompleteTransition.
    QString const& id = SystemID::SimilarPhotos;
    UpdateDragAndDropEnabled(id);
    // Back entries made by CreateReturnFunctionToViewSimilarPhotos carry false here and skip the
    // call; the remaining steps are the same either way.
    if (init.forcePreviewModel)
        ForcePreviewModel(id);
    m_controller->ActivateTreeItem(id);
    m_controller->UpdateTreeItem(id);
    QStackedWidget* under = m_previewPage->GetUnderSubTopStackedWidget();
    under->show();
    auto builder = PanelBuilder::CreateBuilder(H::SUB_TOP_PANEL_OBJECT_NAME, H::UNDER_SUB_TOP_PANEL_MARGINS, 0);
    // QT_TRANSLATE_NOOP only marks the text for the translation tools and leaves it unchanged at
    // run time. The label gets the context as a separate string, which must stay identical to the
    // one in the macro or the lookup finds no translation.
    auto* caption = new LabelWithTranslatableText(
        QStringLiteral(QT_TRANSLATE_NOOP("BriskenSearchSimilarPhotosContext", "Search results for similar photos")),
        QStringLiteral("BriskenSearchSimilarPhotosContext"), std::make_unique<Shortener>(m_centralStack), nullptr);
    builder->AddControl(caption, H::PROPERTY_EMPTY);
    builder->AddSpacer(0, 0, QSizePolicy::Expanding);
    under->addWidget(builder->Create());
    QWidget* top = TopPanel(m_controller->GetDataName(id), false);
    QWidget* selected = PhotoSelectionPanel(true, SELECTION_PANEL_MARGINS, 79, S::ViewSimilarPhotos);
    ConnectTopPanelSwitching({{ItemType::Photo, {top, selected}}});
    m_machine->CompleteTransition(S::ViewSimilarPhotos, init);
    // Requested after CompleteTransition, when the panels are in place and the state has been
    // reported.
    ShowDemo(DemoTypes::QUALITY_STAR, StartMode::Deferred);
}

// Category screens.

void BriskenUiController::DefaultToViewAllAlbums(Initializer const& init)
{
    QString const& id = SystemID::AllAlbums;
    QWidget* sort = SortSelector(ItemType::Album, BriskenStateToString(S::ViewAllAlbums), id);
    ForcePreviewModel(id);
    m_controller->ActivateTreeItem(id);
    m_controller->UpdateTreeItem(id);
    UpdateDragAndDropEnabled(id);
    SubTitleStrip(H::SUB_TOP_PANEL_OBJECT_NAME, H::UNDER_SUB_TOP_PANEL_MARGINS, sort);
    // Put together by hand and not through TopPanel, because this title panel also holds the
    // button that creates an album. A panel made this way has to be added to m_topStack
    // explicitly.
    auto builder = PanelBuilder::CreateBuilder(H::TOP_PANEL_OBJECT_NAME, H::TOP_PANEL_MARGINS, 6);
    builder->AddControl(H::CreateTopPanelTitleLabel(m_controller->GetDataName(id), m_centralStack), H::PROPERTY_EMPTY);
    builder->AddSpacer(0, 0, QSizePolicy::Expanding);
    builder->AddControl(SelectAll(false), H::PROPERTY_EMPTY);
    builder->AddControl(ControlType::PushButton,
                        Control(Retranslatable::BUTTON_CREATE_ALBUM, QString(), H::PROPERTY_BLUE_BUTTON_ON_BLUE_PANEL,
                                [this] { OnAddAlbumButtonClicked(); }));
    QWidget* top = builder->Create();
    m_topStack->addWidget(top);
    QWidget* selected = ItemSelectionPanel(281, 0, S::ViewAllAlbums);
    ConnectTopPanelSwitching({{ItemType::Album, {top, selected}}});
    m_machine->CompleteTransition(S::ViewAllAlbums, init);
}

void BriskenUiController::DefaultToViewAlbum(Initializer const& init)
{
    // A copy, not a reference: the title label and the drop handler work with this id, and the
    // handler runs long after init may be gone.
    QString const id = init.id;
    // The name passed is that of ViewAllPhoto, so this sorter shares it with the all photos screen
    // and differs only by the album's id.
    QWidget* sort = SortSelector(ItemType::Photo, BriskenStateToString(S::ViewAllPhoto), id);
    ForcePreviewModel(id);
    QPointer<ControllerBrisken> controller = m_controller;
    UpdateDragAndDropEnabled(id, [this, controller, id](std::shared_ptr<QList<QString>> files) {
        if (controller && files)
            AddNewFilesToCurrentId(LaunchMode::DragAndDrop, *files, controller->GetDataCountElement(id) != 0);
    });
    auto builder = PanelBuilder::CreateBuilder(H::TOP_PANEL_OBJECT_NAME, H::TOP_PANEL_MARGINS, 6);
    builder->AddControl(ControlType::ToolButton, Control(Retranslatable::BUTTON_BACK, [this] { OnBack(); }));
    // This overload gets the controller and the id, where the all albums screen passes a name it
    // has already read.
    builder->AddControl(H::CreateTopPanelTitleLabel(*m_controller, id, m_centralStack), H::PROPERTY_EMPTY);
    builder->AddSpacer(0, 0, QSizePolicy::Expanding);
    builder->AddControl(SelectAll(false), H::PROPERTY_EMPTY);
    builder->AddControl(AddPhotoButton(), H::PROPERTY_EMPTY);
    QWidget* top = builder->Create();
    m_topStack->addWidget(top);
    QWidget* selected = PhotoSelectionPanel(false, H::TOP_PANEL_MARGINS, 68, S::ViewAlbum);
    ConnectTopPanelSwitching({{ItemType::Photo, {top, selected}}});
    SubTitleStrip(H::SUB_TOP_PANEL_OBJECT_NAME, H::UNDER_SUB_TOP_PANEL_MARGINS, sort);
    m_machine->CompleteTransition(S::ViewAlbum, init);
}

// Two title panels are needed because the buttons differ: the photo list offers the add-photo
// button, the album list one that raises BeginChoosePhoto. Both carry the same tag title, and each
// is paired with the selection panel of its own item type.
void BriskenUiController::DefaultToViewTag(Initializer const& init)
{
    m_controller->ActivateTreeItem(init.id);
    UpdateDragAndDropEnabled(init.id);
    auto photoBuilder = PanelBuilder::CreateBuilder(H::TOP_PANEL_OBJECT_NAME, H::TOP_PANEL_MARGINS, 6);
    photoBuilder->AddControl(H::CreateTopPanelTitleLabel(*m_controller, init.id, m_centralStack), H::PROPERTY_EMPTY);
    photoBuilder->AddSpacer(0, 0, QSizePolicy::Expanding);
    photoBuilder->AddControl(SelectAll(false), H::PROPERTY_EMPTY);
    photoBuilder->AddControl(AddPhotoButton(), H::PROPERTY_EMPTY);
    QWidget* photoTop = photoBuilder->Create();
    m_topStack->addWidget(photoTop);
    auto albumBuilder = PanelBuilder::CreateBuilder(H::TOP_PANEL_OBJECT_NAME, H::TOP_PANEL_MARGINS, 6);
    albumBuilder->AddControl(H::CreateTopPanelTitleLabel(*m_controller, init.id, m_centralStack), H::PROPERTY_EMPTY);
    albumBuilder->AddSpacer(0, 0, QSizePolicy::Expanding);
    albumBuilder->AddControl(SelectAll(false), H::PROPERTY_EMPTY);
    albumBuilder->AddControl(ControlType::PushButton,
                             Control(Retranslatable::BUTTON_ADD_ALBUM, QString(), H::PROPERTY_BLUE_BUTTON_ON_BLUE_PANEL,
                                     [this] { Notify(BriskenEvent::BeginChoosePhoto); }));
    QWidget* albumTop = albumBuilder->Create();
    m_topStack->addWidget(albumTop);
    QWidget* photos = PhotoSelectionPanel(true, SELECTION_PANEL_MARGINS, 79, S::ViewTag);
    QWidget* albums = ItemSelectionPanel(280, 1, S::ViewTagAlbums);
    ConnectTopPanelSwitching({{ItemType::Photo, {photoTop, photos}}, {ItemType::Album, {albumTop, albums}}});
    // Passes both ids on: the children of init.id supply the sorters, and init.secondId goes to
    // the chooser.
    SetupSubTopPanelsForViewCategories(init, S::ViewTag);
    m_machine->CompleteTransition(S::ViewTag, init);
}

// systemId drives the grid and the tree, while init.id supplies the title and the drag and drop
// setting. Both must name the same section, as they do for entries from
// CreateReturnFunctionForState, which pass SystemID::Persons or SystemID::Places.
void BriskenUiController::DefaultToAllPersonsOrPlaces(Initializer const& init, QString const& systemId, ItemType type,
                                                      BriskenState state)
{
    ForcePreviewModel(systemId);
    m_controller->ActivateTreeItem(systemId);
    UpdateDragAndDropEnabled(init.id);
    QWidget* top = TopPanel(m_controller->GetDataName(init.id), false);
    QWidget* selected = ItemSelectionPanel(280, 0, state);
    ConnectTopPanelSwitching({{type, {top, selected}}});
    m_machine->CompleteTransition(state, init);
}

void BriskenUiController::DefaultToViewAllPersons(Initializer const& init)
{
    DefaultToAllPersonsOrPlaces(init, SystemID::Persons, ItemType::Person, S::ViewAllPersons);
}

void BriskenUiController::DefaultToViewAllPlaces(Initializer const& init)
{
    DefaultToAllPersonsOrPlaces(init, SystemID::Places, ItemType::Place, S::ViewAllPlaces);
}

void BriskenUiController::DefaultToPersonOrPlace(Initializer const& init, BriskenState state)
{
    QString const id = init.id;
    QWidget* sort = SortSelector(ItemType::Photo, BriskenStateToString(state), id);
    ForcePreviewModel(id);
    m_controller->ActivateTreeItem(id);
    UpdateDragAndDropEnabled(id);
    SubTitleStrip(H::SUB_TOP_PANEL_OBJECT_NAME, H::UNDER_SUB_TOP_PANEL_MARGINS, sort);
    auto builder = PanelBuilder::CreateBuilder(H::TOP_PANEL_OBJECT_NAME, H::TOP_PANEL_MARGINS, 0);
    builder->AddControl(ControlType::ToolButton, Control(Retranslatable::BUTTON_BACK, [this] { OnBack(); }));
    builder->AddSpacer(6, 0, QSizePolicy::Fixed);
    QPointer<ControllerBrisken> controller = m_controller;
    // The text source looks the name up each time it is asked, so it does not hold on to an old
    // one. The QPointer lets it return an empty string once the controller is gone.
    auto* source =
        new SimpleTextSource([controller, id] { return controller ? controller->GetDataName(id) : QString(); },
                             nullptr);
    QLabel* name = BoundLabel(source, H::TOP_PANEL_NAME_LABEL_OBJECT_NAME);
    // The label needs the source when it is created, so the source starts without a parent and is
    // handed over afterwards. From then on Qt deletes it together with the label.
    source->setParent(name);
    builder->AddControl(name, H::PROPERTY_EMPTY);
    builder->AddSpacer(0, 0, QSizePolicy::Expanding);
    builder->AddControl(SelectAll(false), H::PROPERTY_EMPTY);
    QWidget* top = builder->Create();
    m_topStack->addWidget(top);
    QWidget* selected = PhotoSelectionPanel(true, SELECTION_PANEL_MARGINS, 79, state);
    ConnectTopPanelSwitching({{ItemType::Photo, {top, selected}}});
    m_machine->CompleteTransition(state, init);
}

void BriskenUiController::DefaultToViewPerson(Initializer const& init)
{
    DefaultToPersonOrPlace(init, S::ViewPerson);
}

void BriskenUiController::DefaultToViewPlace(Initializer const& init)
{
    DefaultToPersonOrPlace(init, S::ViewPlace);
}

// The photos-or-albums chooser of the category screens.

void BriskenUiController::SetupSubTopPanelsForViewCategories(Initializer const& init, BriskenState state)
{
    // The strips come first so that their switching is already connected when the chooser is
    // created and sets the grid.
    SetupUnderPanelForPhotosOrAlbumsSelector(init.id, state);
    SetupPhotosOrAlbumsSelectorView(init.id, init.secondId);
}

void BriskenUiController::SetupPhotosOrAlbumsSelectorView(QString const& id, QString const& secondId)
{
    QStackedWidget* subTop = m_previewPage->GetSubTopStackedWidget();
    subTop->show();
    auto builder = PanelBuilder::CreateBuilder(QStringLiteral("subTopPanelWithCategories"), QMargins(), 0);
    // The two equal spacers share the free width and centre the chooser between them, behind a
    // fixed 4 pixels at the front. Since MinimumExpanding treats the hint as a minimum, the
    // spacers alone claim at least 4 + 381 + 381 = 766 pixels.
    builder->AddSpacer(4, 0, QSizePolicy::Fixed);
    builder->AddSpacer(381, 0, QSizePolicy::MinimumExpanding);
    builder->AddControl(new PhotosOrAlbumsSelectorView(m_controller, m_controller, id, secondId, subTop),
                        H::PROPERTY_EMPTY);
    builder->AddSpacer(381, 0, QSizePolicy::MinimumExpanding);
    subTop->addWidget(builder->Create());
}

// Fills two strips, one shown with photos and one with albums, and leaves the choice between them
// to ConnectUnderSubTopPanelSwitching. Outside tag search only the photo strip gets a label, the
// one with the date.
void BriskenUiController::SetupUnderPanelForPhotosOrAlbumsSelector(QString const& id, BriskenState state)
{
    QStackedWidget* under = m_previewPage->GetUnderSubTopStackedWidget();
    under->show();
    auto photos =
        PanelBuilder::CreateBuilder(QStringLiteral("underSubTopPanelForPhotos"), H::UNDER_SUB_TOP_PANEL_MARGINS, 0);
    auto albums =
        PanelBuilder::CreateBuilder(QStringLiteral("underSubTopPanelForAlbums"), H::UNDER_SUB_TOP_PANEL_MARGINS, 0);
    if (state != S::SearchTags) {
        photos->AddControl(BoundLabel(m_subTitleSource, H::SUB_TOP_PANEL_DATE_LABEL_OBJECT_NAME), H::PROPERTY_EMPTY);
    } else {
        // Both strips show the same search title from one shared source, which the controller owns
        // and the labels only use. BuildSearchSubTitleSource must therefore have run before this
        // method is called with SearchTags.
        photos->AddControl(BoundLabel(m_searchSubTitleSource.get(), H::SUB_TOP_PANEL_SEARCH_LABEL_OBJECT_NAME),
                           H::PROPERTY_EMPTY);
        albums->AddControl(BoundLabel(m_searchSubTitleSource.get(), H::SUB_TOP_PANEL_SEARCH_LABEL_OBJECT_NAME),
                           H::PROPERTY_EMPTY);
    }
    for (auto const& child : m_controller->GetChildren(id)) {
        // A child of type Album contains photos, so it belongs to the photo strip and sorts
        // photos; children of other types go to the album strip. With one child of each kind, each
        // strip gets one spacer and one sorter. Without children no sorter is added at all.
        bool const listsPhotos = child.type == ItemType::Album;
        auto& builder = listsPhotos ? photos : albums;
        builder->AddSpacer(0, 0, QSizePolicy::Expanding);
        // The child's id doubles as the sorter's name, so each child has a sorter name of its own.
        builder->AddControl(SortSelector(listsPhotos ? ItemType::Photo : ItemType::Album, child.id, child.id),
                            H::PROPERTY_EMPTY);
    }
    // Create comes after the loop because the children decide what each strip contains.
    QWidget* photosPanel = photos->Create();
    QWidget* albumsPanel = albums->Create();
    under->addWidget(photosPanel);
    under->addWidget(albumsPanel);
    ConnectUnderSubTopPanelSwitching(photosPanel, albumsPanel);
}

// Search screens.

void BriskenUiController::DefaultToSearchPhotosOrPlaces(Initializer const& init, BriskenState state)
{
    // Place search lists photos as well: its sorter, its selection panel and its panel pair are
    // all for photos. The two searches differ in this name and in the state they report.
    QString const key = state == S::SearchPhotos ? QStringLiteral("SortByWidgetSearchedPhoto")
                                                 : QStringLiteral("SortByWidgetSearchedPlace");
    QWidget* sort = SortSelector(ItemType::Photo, key, init.id);
    ForcePreviewModel(init.id);
    UpdateDragAndDropEnabled(init.id);
    AddSearchSubTitleStrip(sort);
    QWidget* top = SearchTopPanel();
    QWidget* selected = PhotoSelectionPanel(true, SELECTION_PANEL_MARGINS, 79, state);
    ConnectTopPanelSwitching({{ItemType::Photo, {top, selected}}});
    m_machine->CompleteTransition(state, init);
}

void BriskenUiController::DefaultToSearchPhotos(Initializer const& init)
{
    DefaultToSearchPhotosOrPlaces(init, S::SearchPhotos);
}

void BriskenUiController::DefaultToSearchPlaces(Initializer const& init)
{
    DefaultToSearchPhotosOrPlaces(init, S::SearchPlaces);
}

// Album results have no sorter, so the sub-title strip is requested without one, and the only
// panel pair is for albums.
void BriskenUiController::DefaultToSearchAlbums(Initializer const& init)
{
    ForcePreviewModel(init.id);
    UpdateDragAndDropEnabled(init.id);
    AddSearchSubTitleStrip();
    QWidget* top = SearchTopPanel();
    QWidget* selected = ItemSelectionPanel(438, 0, S::SearchAlbums);
    ConnectTopPanelSwitching({{ItemType::Album, {top, selected}}});
    m_machine->CompleteTransition(S::SearchAlbums, init);
}

void BriskenUiController::DefaultToSearchTags(Initializer const& init)
{
    m_controller->ActivateTreeItem(init.id);
    UpdateDragAndDropEnabled(init.id);
    QWidget* top = SearchTopPanel();
    QWidget* photos = PhotoSelectionPanel(true, SELECTION_PANEL_MARGINS, 79, S::SearchTags);
    // Uses the same arguments as the album search screen, including its state, so album results of
    // a tag search get the same selection panel.
    QWidget* albums = ItemSelectionPanel(438, 0, S::SearchAlbums);
    ConnectTopPanelSwitching({{ItemType::Photo, {top, photos}}, {ItemType::Album, {top, albums}}});
    // The total is read with an invalid index because it belongs to the model as a whole and not
    // to a row. Without a model the count starts at 0. The source has to be built before
    // SetupSubTopPanelsForViewCategories binds labels to it.
    QAbstractItemModel const* model = m_previewPage->GetPreviewModel();
    BuildSearchSubTitleSource(model ? model->data(QModelIndex(), RoleTotalCount).toInt() : 0);
    // The category chooser sets the grid after the title was made: the title counts each new grid.
    // The title's source goes with the next search and the panel with the next screen, whichever is first.
    QPointer<SearchSubTitleTextSource> source = m_searchSubTitleSource.get();
    IPreviewViewPage* page = m_previewPage;
    // Using top as the context object ends the connection when that panel is destroyed, although
    // the sender lives on. The connection must exist before the chooser is created below, or the
    // title would miss the grid set at that moment.
    connect(this, &BriskenUiController::modelPreviewWasChanged, top, [source, page] {
        if (!source)
            return;
        // The model is fetched again on each signal because the one read above may have been
        // replaced. If the first grid had 12 items and the chooser then sets one with 5, the
        // source is built with 12 and told 5.
        QAbstractItemModel const* grid = page->GetPreviewModel();
        source->OnDataWasChanged(grid ? grid->data(QModelIndex(), RoleTotalCount).toInt() : 0);
    });
    SetupSubTopPanelsForViewCategories(init, S::SearchTags);
    m_machine->CompleteTransition(S::SearchTags, init);
}

} // namespace Kelvor::Brisken
