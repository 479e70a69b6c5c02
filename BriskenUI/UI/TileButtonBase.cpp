/*
 * Gives a tile its index, its record, a context menu and the start of a drag. A left press arms
 * the drag; a long enough move disarms it and calls StartDrag, which gathers the items and hands
 * them to a DragWrapper. OnSelected restyles the tile through UiSetSelected and then emits
 * selectChanged with the tile's index. No drag starts until SetData has stored a record.
 */
#include "BriskenUI/UI/TileButtonBase.h"

#include "BriskenUI/Engine/Application/BriskenState.h"
#include "BriskenUI/Engine/Application/ISelecter.h"
#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Model/ItemRenameInfo.h"
#include "BriskenUI/UI/DragWrapper.h"

#include "Oskelt/ObjectsConnector.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>

namespace Kelvor::Brisken {
TileButtonBase::TileButtonBase(int index, QWidget* parent) : QFrame(parent, Qt::WindowFlags()), m_index(index)
{
    RegisterSelectionCommands();
    // Connections made from signature text look an argument type up by its registered name when
    // delivery is queued, so the spelling here has to match the one used in the signals.
    qRegisterMetaType<std::vector<QString>>("std::vector<QString>");
    m_dragAllowed = IsDragAllowed();
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &TileButtonBase::OnShowMenu);
}

TileButtonBase::~TileButtonBase()
{
    // The menu may still be running its own event loop in OnShowMenu; closing it ends that loop
    // before the members are destroyed.
    if (m_menu)
        m_menu->close();
}

void TileButtonBase::SetData(DataModel const& data)
{
    m_item = std::make_unique<DataModel>(data);
}

void TileButtonBase::RegisterSelectionCommands()
{
    namespace Id = IObjectsConnectorID;
    // Pairs a bus channel with the signal that feeds it. SIGNAL turns the signature into text, so
    // the compiler does not compare it with the declaration: change both together.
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

void TileButtonBase::ConfigureContextMenuActions(QMenu&)
{}

bool TileButtonBase::CheckContainsName() const
{
    return false;
}

// Only ViewArchive forbids dragging; without a controller it is allowed.
bool TileButtonBase::IsDragAllowed() const
{
    auto const* controller = GetUIController();
    return !controller || controller->GetCurrentState() != BriskenState::ViewArchive;
}

void TileButtonBase::SetDragable(bool allow)
{
    // The screen has the last word: SetDragable(true) on ViewArchive still leaves dragging off.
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
    ConfigureContextMenuActions(*m_menu);
    // The default ConfigureContextMenuActions adds nothing, so a tile that does not override it
    // opens no menu.
    if (m_menu->actions().isEmpty())
        return;
    m_menu->exec(QCursor::pos());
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
    // For a move event button() is Qt::NoButton, so the held buttons are tested instead. This also
    // rejects a press that was released without a drag and left m_pressArmed set.
    if (!m_dragAllowed || !m_pressArmed || !m_item || !(event->buttons() & Qt::LeftButton))
        return;
    // With a start distance of 10, a move by (6, 3) gives 9 and is ignored, while (6, 4) gives 10
    // and starts the drag.
    if ((event->pos() - m_pressPos).manhattanLength() < QApplication::startDragDistance())
        return;
    m_pressArmed = false;
    StartDrag();
}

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

// A selected tile drags the whole selection, an unselected one just its own record. The own record
// also stands in when there is no controller or selecter or the selection comes back empty.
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
    auto* wrapper = new DragWrapper;
    auto* drag = new QDrag(wrapper);
    drag->setMimeData(MakeDragData(items));
    wrapper->Setup(drag, DataModel::ToIds(items));
    // The timer lets the mouse handler return before the drag runs its own loop. The lambda holds
    // the wrapper and not the tile, so the tile may be deleted meanwhile.
    QTimer::singleShot(0, [wrapper] { wrapper->Exec(); });
}

} // namespace Kelvor::Brisken
