/*
 * Gives a tile its context menu, its selection signals and its drag start, and reports user
 * commands as signals instead of carrying them out. For a menu, the actions offered for the
 * current state are filtered, looked up in static tables that map an action to a handler, and
 * connected so that the handler emits the tile's signal later. Entries may be shortcut actions
 * borrowed from the controller, so their connections are dropped before a menu is filled and after
 * it closes. A drag goes from an armed press over a long enough move to a wrapper that runs on its
 * own.
 */
#include "BriskenUI/UI/Tiles/TileButtonBase.h"

#include "BriskenUI/Engine/Application/BriskenState.h"
#include "BriskenUI/Engine/Application/ISelecter.h"
#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Model/ItemRenameInfo.h"
#include "BriskenUI/UI/Batch/SettingsCreator.h"
#include "BriskenUI/UI/ContextMenu/ContextActions.h"
#include "BriskenUI/UI/ContextMenu/ContextMenuTexts.h"
#include "BriskenUI/UI/Tiles/DragWrapper.h"

#include "Oskelt/ObjectsConnector.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace Kelvor::Brisken {
namespace {

using namespace ContextMenu;
using Handler = std::function<void(TileButtonBase&)>;
using Slots = std::vector<std::pair<ContextAction, Handler>>;
LaunchMode const MENU = LaunchMode::ContextMenu;

// Wraps a signal of one tile as a handler. The index is read when the handler runs, not when the
// table is built.
template <typename Signal>
Handler OnTile(Signal signal)
{
    return [signal](TileButtonBase& tile) { emit(tile.*signal)(MENU, tile.GetIndex()); };
}

// Such signals carry no index, since they concern the whole selection.
template <typename Signal>
Handler OnSelection(Signal signal)
{
    return [signal](TileButtonBase& tile) { emit(tile.*signal)(MENU); };
}

// The actions that concern the clicked tile whatever the menu's mode.
Slots const& GetSlot()
{
    using T = TileButtonBase;
    static Slots const s_table = {
        {OpenWithMarbleo, OnTile(&T::openWithMarbleoClicked)},
        {ViewPhoto, OnTile(&T::doubleclicked)},
        {ViewPhotoInFullscreen, OnTile(&T::openPhotoInFullScreen)},
    };
    return s_table;
}

// Used when the menu concerns the clicked tile alone. The handler of RenameAlbum is not called, as
// AddEntry connects that action itself, but its entry must stay: without a handler the action
// would be taken for an image processing.
Slots const& GetSingleSlot()
{
    using T = TileButtonBase;
    static Slots const s_table = {
        {AddTags, OnTile(&T::addDataTagClicked)},
        {AddToAlbum, OnTile(&T::addToAlbumClicked)},
        {AlbumProperties, OnTile(&T::albumInfoClicked)},
        {Properties, OnTile(&T::dataInfoClicked)},
        {Delete, OnTile(&T::deleteClicked)},
        {DeletePermanently, OnTile(&T::deletePermanentlyClicked)},
        {Duplicate, OnTile(&T::duplicateClicked)},
        {Explore, OnTile(&T::exploreFileClicked)},
        {Export, OnTile(&T::exportClicked)},
        {AddToFavorite, [](T& tile) { emit tile.favoriteChanged(MENU, tile.GetIndex(), true); }},
        {RemoveFromFavorite, [](T& tile) { emit tile.favoriteChanged(MENU, tile.GetIndex(), false); }},
        {Find, OnTile(&T::findFileClicked)},
        {RemoveTags, OnTile(&T::removeDataTagClicked)},
        {Rename, OnTile(&T::renameDataClicked)},
        {Restore, OnTile(&T::restoreClicked)},
        {ViewContents, OnTile(&T::doubleclicked)},
        {RenameAlbum, [](T& tile) { tile.OnRenameModeActivated(); }},
    };
    return s_table;
}

// Used when the menu concerns the selection. An action that is neither here nor in GetSlot, such
// as Find, appears in this mode only if it has a processing name.
Slots const& GetMultipleSlot()
{
    using T = TileButtonBase;
    static Slots const s_table = {
        {AddTags, OnSelection(&T::addSelectedDataTagClicked)},
        {AddToAlbum, OnSelection(&T::addSelectedToAlbumClicked)},
        {Clusterize, OnSelection(&T::clusterizeClicked)},
        {Delete, OnSelection(&T::deleteSelectedData)},
        {DeletePermanently, OnSelection(&T::deleteSelectedDataPermanently)},
        {Duplicate, OnSelection(&T::duplicate)},
        {Explore, OnSelection(&T::exploreSelected)},
        {Export, OnSelection(&T::exportSelectedData)},
        {AddToFavorite, [](T& tile) { emit tile.setSelectedFavorite(MENU, true); }},
        {RemoveFromFavorite, [](T& tile) { emit tile.setSelectedFavorite(MENU, false); }},
        {RemoveTags, OnSelection(&T::removeSelectedDataTagClicked)},
        {Rename, OnSelection(&T::renameSelectedData)},
        {Restore, OnSelection(&T::restoreSelected)},
    };
    return s_table;
}

// The result points into a static table, so it stays valid after the call; null means that the
// table has no such action.
Handler const* FindHandler(Slots const& table, ContextAction action)
{
    for (auto const& [value, handler] : table) {
        if (value == action)
            return &handler;
    }
    return nullptr;
}

void Remove(std::vector<ContextAction>& actions, ContextAction action)
{
    actions.erase(std::remove(actions.begin(), actions.end(), action), actions.end());
}

bool Holds(std::vector<ContextAction> const& actions, ContextAction action)
{
    return std::find(actions.begin(), actions.end(), action) != actions.end();
}

// A menu command may open a dialog or reset the grid, which deletes the tile and its menu: it runs on
// the next turn of the event loop, and only while the tile lives.
void ConnectLater(QAction* action, TileButtonBase* tile, Handler handler)
{
    QObject::connect(action, &QAction::triggered, tile, [tile, handler = std::move(handler)] {
        QTimer::singleShot(0, tile, [tile, handler] { handler(*tile); });
    });
}

} // namespace

TileButtonBase::TileButtonBase(int index, QWidget* parent) : QFrame(parent, Qt::WindowFlags()), m_index(index)
{
    RegisterSelectionCommands();
    qRegisterMetaType<std::vector<QString>>("std::vector<QString>");
    m_dragAllowed = IsDragAllowed();
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &TileButtonBase::OnShowMenu);
}

TileButtonBase::~TileButtonBase()
{
    // Closing ends a running exec. The menu is then deleted as a member, before QObject would
    // delete it as a child, so it goes only once.
    if (m_menu)
        m_menu->close();
}

void TileButtonBase::SetData(DataModel const& data)
{
    m_item = std::make_unique<DataModel>(data);
    m_lost = m_item->IsLost();
}

void TileButtonBase::Recycle()
{
    // Without this, a press from the tile's previous use could start a drag for its new item.
    m_pressArmed = false;
}

// Offers the tile's signals on the shared channels. They are matched by signature text, so a
// renamed signal or a changed parameter has to be changed here too, and the compiler does not
// report a mismatch.
void TileButtonBase::RegisterSelectionCommands()
{
    namespace Id = IObjectsConnectorID;
    std::pair<QString const&, char const*> const commands[] = {
        {Id::ADD_SELECTED_DATA_TO_TAG_DIALOG, SIGNAL(addSelectedDataTagClicked(LaunchMode))},
        {Id::ADD_SELECTED_PHOTO_TO_ALBUM, SIGNAL(addSelectedToAlbumClicked(LaunchMode))},
        {Id::CLUSTERIZE_SELECTED, SIGNAL(clusterizeClicked(LaunchMode))},
        {Id::DELETE_SELECTED_DATA, SIGNAL(deleteSelectedData(LaunchMode))},
        {Id::DELETE_SELECTED_DATA_PERMANENTLY, SIGNAL(deleteSelectedDataPermanently(LaunchMode))},
        {Id::SHOW_DUPLICATE_DIALOG_SELECTED, SIGNAL(duplicate(LaunchMode))},
        {Id::EXPLORE_SELECTED_DATA, SIGNAL(exploreSelected(LaunchMode))},
        {Id::EXPORT_SELECTED_DATA, SIGNAL(exportSelectedData(LaunchMode))},
        {Id::PROCESS_DATA, SIGNAL(processData(LaunchMode, const QString&, const DataModel&))},
        {Id::PROCESS_SELECTED_DATA, SIGNAL(processSelectedData(LaunchMode, const QString&))},
        {Id::REMOVE_TAG_FROM_SELECTED_DATA, SIGNAL(removeSelectedDataTagClicked(LaunchMode))},
        {Id::RENAME_SELECTED_DATA, SIGNAL(renameSelectedData(LaunchMode))},
        {Id::RESTORE_SELECTED_DATA, SIGNAL(restoreSelected(LaunchMode))},
        {Id::SET_SELECTED_FAVORITE, SIGNAL(setSelectedFavorite(LaunchMode, bool))},
    };
    for (auto const& [channel, signal] : commands)
        Util::ObjectsConnector::registerEmitter(channel, this, signal, false);
}

// Returns 0 if no selected item is lost, 1 if all are and 2 if some are: one lost item out of
// three gives 2. An empty selection counts as 0, because the zero test comes before the comparison
// with the size.
int TileButtonBase::SelectedLostState() const
{
    auto* controller = GetUIController();
    ISelecter* selecter = controller ? controller->GetSelecter() : nullptr;
    if (!selecter)
        return 0;
    DataModels const selected = selecter->GetSelectedData(false);
    auto const lost =
        std::count_if(selected.begin(), selected.end(), [](DataModel const& item) { return item.IsLost(); });
    if (lost == 0)
        return 0;
    return lost == static_cast<std::ptrdiff_t>(selected.size()) ? 1 : 2;
}

QAction* TileButtonBase::TakeAction(int action, QObject* parent)
{
    auto* controller = GetUIController();
    QAction* shortcut = controller ? controller->GetShortcutedAction(static_cast<ContextAction>(action)) : nullptr;
    if (!shortcut)
        return new QAction(parent);
    // The action is shared, so handlers connected for an earlier menu would otherwise run along
    // with the new one.
    QObject::disconnect(shortcut, &QAction::triggered, nullptr, nullptr);
    m_borrowedShortcuts.emplace_back(shortcut);
    return shortcut;
}

// Cuts the borrowed actions' connections to this tile but leaves the actions themselves alone. A
// command chosen just before still runs, because its timer is already queued and hangs on the
// tile, not on the connection.
void TileButtonBase::ReleaseShortcutActions()
{
    for (auto const& action : m_borrowedShortcuts) {
        if (action)
            QObject::disconnect(action, &QAction::triggered, this, nullptr);
    }
    m_borrowedShortcuts.clear();
}

// Drops the favourite entry that does not apply, and tag removal when nothing concerned is tagged.
void TileButtonBase::FilterActions(bool single, std::vector<ContextAction>& actions) const
{
    // The caller has to make sure that a controller exists and, for a single tile, that the item
    // is set.
    auto* controller = GetUIController();
    if (single) {
        Remove(actions, CheckFavotite() ? AddToFavorite : RemoveFromFavorite);
        if (!controller->IsAnyItemsTagged({m_item->id}))
            Remove(actions, RemoveTags);
        return;
    }
    if (Holds(actions, AddToFavorite) || Holds(actions, RemoveFromFavorite)) {
        // State 0 drops the removal entry and state 1 the adding entry; any other value keeps
        // both.
        int const favorite = controller->GetSelectedFavoriteState();
        if (favorite == 0)
            Remove(actions, RemoveFromFavorite);
        if (favorite == 1)
            Remove(actions, AddToFavorite);
    }
    // The empty list makes this call about the selection, where the single case names its one id.
    if (Holds(actions, RemoveTags) && !controller->IsAnyItemsTagged({}))
        Remove(actions, RemoveTags);
}

void TileButtonBase::AddEntry(QMenu& menu, int value, QObject* parent, std::function<void(TileButtonBase&)> handler)
{
    auto const action = static_cast<ContextAction>(value);
    QAction* entry = TakeAction(action, parent);
    entry->setText(tr(qUtf8Printable(GetActionText(action))));
    entry->setData(value);
    menu.addAction(entry);
    // Renaming an album runs at once, inside the trigger. All other actions go through
    // ConnectLater with the handler passed in.
    if (action == RenameAlbum)
        connect(entry, &QAction::triggered, this, [this] { OnRenameModeActivated(); });
    else
        ConnectLater(entry, this, std::move(handler));
}

void TileButtonBase::ConfigureContextMenuActions(QMenu& menu)
{
    auto* controller = GetUIController();
    if (!controller || !m_item)
        return;
    ISelecter* selecter = controller->GetSelecter();
    int const selectedCount = selecter ? selecter->GetSelectedCount() : 0;
    // Decides whose menu this is. With nothing selected, or only this tile, the commands concern
    // the tile. With one other tile selected, a right click here opens the menu for that
    // selection, not for the clicked tile.
    bool const single = selectedCount == 0 || (selectedCount == 1 && CheckSelected());
    // A selection gets the menu for lost items only if all of it is lost; a mixed one gets the
    // ordinary menu, based on the clicked item.
    bool const lost = single ? m_item->IsLost() : SelectedLostState() == 1;
    BriskenState const state = controller->GetCurrentState();
    std::vector<ContextAction> actions = lost ? GetContextActionsLost(state) : GetContextActions(state, *m_item);
    FilterActions(single, actions);

    QMenu* edit = nullptr;
    for (ContextAction const value : actions) {
        // The common table goes first, so its actions concern the clicked tile even when several
        // are selected.
        Handler const* handler = FindHandler(GetSlot(), value);
        if (!handler)
            handler = FindHandler(single ? GetSingleSlot() : GetMultipleSlot(), value);
        if (handler) {
            AddEntry(menu, value, &menu, *handler);
            continue;
        }
        QString const name = GetActionProcessImageName(value);
        if (name.isEmpty())
            continue;
        // Created with the first processing entry, so a menu without any has no empty submenu.
        if (!edit)
            edit = menu.addMenu(tr("Edit"));
        // The item is captured by value: the handler runs later, and SetData may have given the
        // tile another item by then.
        if (single)
            AddEntry(*edit, value, edit,
                     [name, item = *m_item](TileButtonBase& tile) { emit tile.processData(MENU, name, item); });
        else
            AddEntry(*edit, value, edit, [name](TileButtonBase& tile) { emit tile.processSelectedData(MENU, name); });
        MarkAvailability(*edit, *edit->actions().back(), name);
    }
}

// A processing that cannot run here stays in the menu, disabled, with the tip its buttons show.
void TileButtonBase::MarkAvailability(QMenu& edit, QAction& entry, QString const& name)
{
    QString const reason = GetUnavailableReason(name);
    // State and tip are set in both cases, because a borrowed action may still carry those of an
    // earlier menu. An empty reason means that the processing is available.
    entry.setEnabled(reason.isEmpty());
    entry.setToolTip(reason);
    if (!reason.isEmpty())
        edit.setToolTipsVisible(true);
}

bool TileButtonBase::CheckContainsName() const
{
    return false;
}

bool TileButtonBase::IsDragAllowed() const
{
    auto const* controller = GetUIController();
    return !controller || controller->GetCurrentState() != BriskenState::ViewArchive;
}

// A caller can forbid dragging but cannot allow it in the archive state.
void TileButtonBase::SetDragable(bool allow)
{
    m_dragAllowed = allow && IsDragAllowed();
}

void TileButtonBase::OnSelected(bool isSelected)
{
    UiSetSelected(isSelected);
    emit selectChanged(m_index, isSelected);
}

// The menu is a child of the tile, so a tile deleted while its menu runs takes the menu along;
// QMenu::exec returns safely when its menu goes.
void TileButtonBase::OnShowMenu(QPoint const&)
{
    if (!m_menu)
        m_menu = std::make_unique<QMenu>(this);
    else
        m_menu->clear();
    // Comes before the menu is filled, since TakeAction adds to the list of borrowed actions anew.
    ReleaseShortcutActions();
    ConfigureContextMenuActions(*m_menu);
    if (m_menu->actions().isEmpty())
        return;
    // exec runs an event loop of its own in which the tile may be deleted, so members may be
    // touched afterwards only if this pointer is still set.
    QPointer<TileButtonBase> self(this);
    m_menu->exec(QCursor::pos());
    if (self)
        ReleaseShortcutActions();
}

void TileButtonBase::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    m_pressPos = event->pos();
    m_pressArmed = true;
}

void TileButtonBase::mouseMoveEvent(QMouseEvent* event)
{
    QFrame::mouseMoveEvent(event);
    if (!m_dragAllowed || !m_pressArmed || !m_item || !(event->buttons() & Qt::LeftButton))
        return;
    // The distance is the sum of both axes: with a threshold of 10, a move by 6 and 5 starts a
    // drag.
    if ((event->pos() - m_pressPos).manhattanLength() < QApplication::startDragDistance())
        return;
    // Disarmed first, so one press starts at most one drag.
    m_pressArmed = false;
    StartDrag();
}

// The caller owns the result; StartDrag hands it on to the QDrag.
QMimeData* TileButtonBase::MakeDragData(DataModels const& items)
{
    QStringList names;
    QStringList ids;
    for (auto const& item : items) {
        names << item.name;
        ids << item.id;
    }
    auto* data = new QMimeData;
    data->setText(ModelMimeDataConstant::ListToStr(names));
    data->setData(ModelMimeDataConstant::MODEL_PREVIEW_ITEMS_IDS, ModelMimeDataConstant::ListToStr(ids).toUtf8());
    return data;
}

// Dragging a selected tile takes the whole selection along; an unselected tile, or an empty answer
// from the selecter, gives just the tile's own item.
DataModels TileButtonBase::GetDragItems() const
{
    DataModels items;
    auto* controller = GetUIController();
    if (CheckSelected() && controller && controller->GetSelecter())
        items = controller->GetSelecter()->GetSelectedData(false);
    if (items.empty() && m_item)
        items.push_back(*m_item);
    return items;
}

void TileButtonBase::StartDrag()
{
    DataModels const items = GetDragItems();
    // The wrapper has no parent and its call below does not use the tile, so the drag does not
    // depend on the tile, which a grid reset may delete. The call runs once the mouse handler has
    // returned.
    auto* wrapper = new DragWrapper;
    auto* drag = new QDrag(wrapper);
    drag->setMimeData(MakeDragData(items));
    wrapper->Setup(drag, DataModel::ToIds(items));
    QTimer::singleShot(0, [wrapper] { wrapper->Exec(); });
}

} // namespace Kelvor::Brisken
