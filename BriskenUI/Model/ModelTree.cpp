/*
 * Keeps the children of one catalogue item as a list that can be reordered and turns user actions
 * into signals. Setup loads the records into m_children, wraps them in m_items in the stored order
 * and requests child counts, which arrive through callbacks. Views work through the roles of data
 * and setData. Renaming and reordering are written to the data source here, while deleting, adding
 * tags, setting icons and dropping photos are only emitted. The current item and the context
 * menu's target are kept as identifiers and looked up with FindItemWithData when a row is needed.
 */
#include "BriskenUI/Model/ModelTree.h"

#include "BriskenUI/Engine/AsyncRequestManager/DataSourceRequester.h"
#include "BriskenUI/Model/IconSourcePointer.h"
#include "BriskenUI/Model/ItemModel.h"
#include "BriskenUI/Model/ModelChannels.h"

#include "BriskenDataSource/DataSource/DataSourceException.h"

#include "BriskenInt/IObjectsConnectorID.h"
#include "BriskenInt/SystemID.h"

#include "Oskelt/ObjectsConnector.h"

#include <QAction>
#include <QMimeData>

#include <glog/logging.h>

#include <algorithm>
#include <optional>
#include <set>

namespace Kelvor::Brisken {

namespace {

// Rows without a stored number first, then by descending number: the newest child is at the top.
void SortByPermutation(std::vector<DataModel>& children, IDataSource::Permutation const& stored)
{
    std::vector<std::pair<DataModel, std::optional<int>>> keyed;
    keyed.reserve(children.size());
    for (auto& child : children) {
        // Looked up before the next statement moves the child, and its identifier with it, away.
        auto const found = stored.find(child.id);
        keyed.emplace_back(std::move(child), found == stored.end() ? std::nullopt : std::optional<int>(found->second));
    }
    // Stable, so rows without a number keep the order the source gave them. A without number, B
    // with 2, C without and D with 5 become A, C, D, B.
    std::stable_sort(keyed.begin(), keyed.end(), [](auto const& a, auto const& b) {
        if (!b.second)
            return false;
        if (!a.second)
            return true;
        return *a.second > *b.second;
    });
    children.clear();
    for (auto& entry : keyed)
        children.push_back(std::move(entry.first));
}

} // namespace

struct ModelTree::Impl {
    std::unique_ptr<QAction> deleteAction;
    std::unique_ptr<QAction> renameAction;
    std::unique_ptr<QAction> setIconAction;
    // Identifiers, not rows: a reload or a move while the menu is open never acts on another item.
    std::vector<QString> disabledDeleteIds;
    // Set by ContextActions when a menu is asked for and read by OnDelete, OnRename and OnSetIcon.
    QString contextId;
    // Tells the next Rename how it was started. OnRename sets it to ContextMenu, and Rename puts
    // the default back whether or not it succeeds.
    LaunchMode renameLaunchMode = LaunchMode::TreeItemDoubleClick;
    // Keyed by identifier, so counts stay right when rows move; Setup empties it.
    std::map<QString, int> childrenCounts;
    // Holds each requester until its answer has come, which is when the callback erases it.
    std::map<std::uint64_t, std::unique_ptr<IDataSourceRequester>> requests;

    void RequestChildrenCount(QString const& id, ModelTree& model);
};

// The answer repaints the row that holds the identifier then: a reload or a move in between never
// repaints another item.
void ModelTree::Impl::RequestChildrenCount(QString const& id, ModelTree& model)
{
    auto requester = std::make_unique<DataSourceRequester>();
    // The raw pointer stays valid after the move below, since moving a unique_ptr does not move
    // the object it owns.
    DataSourceRequester* client = requester.get();
    std::uint64_t const key = client->GetId();
    if (!requests.emplace(key, std::move(requester)).second)
        return;
    // Registered only once the requester is in the map, so even an immediate answer finds its
    // entry to erase. The count is stored whether or not a row still holds the identifier.
    client->RegisterDataSourceRequestChidrenCount(id, [this, &model, id, key](int count) {
        childrenCounts[id] = count;
        int const row = model.FindItemWithData(id);
        if (row >= 0)
            emit model.dataChanged(model.index(row), model.index(row), {Qt::DecorationRole});
        requests.erase(key);
    });
}

// The QObject argument is not used: the base gets nullptr, so no Qt parent deletes this model. An
// exception from Setup leaves the constructor.
ModelTree::ModelTree(std::shared_ptr<IDataSource> const& dataSource, TreeItemSettings const& settings, QObject*)
    : QAbstractListModel(nullptr), m_dataSource(dataSource), m_settings(settings), m_impl(new Impl)
{
    Setup();
    RegisterEmitters();
    CreateActions();
}

ModelTree::~ModelTree()
{
    // The actions have this model as Qt parent but belong to unique_ptrs. Deleting them here takes
    // them off the child list before the QObject destructor deletes what is left on it.
    m_impl.reset();
}

void ModelTree::RegisterEmitters()
{
    using Util::ObjectsConnector;
    // The leading 2 is what Qt's SIGNAL macro puts before a signature. These are plain strings the
    // compiler does not check, so a change to a signal's parameters has to be repeated here.
    ObjectsConnector::registerEmitter(IObjectsConnectorID::BRISKEN_NOTIFY, this, "2notify(BriskenEvent&)", false);
    ObjectsConnector::registerEmitter(BriskenInt::IObjectsConnectorID::DELETE_DATA, this,
                                      "2deleteData(LaunchMode, const DataModels&, bool)", false);
    ObjectsConnector::registerEmitter(IObjectsConnectorID::ADD_CHILD_TO_PARENT, this,
                                      "2addChildToParent(LaunchMode, const QString&, const std::vector<QString>&)",
                                      false);
    ObjectsConnector::registerEmitter(IObjectsConnectorID::DATA_WAS_RENAMED, this,
                                      "2dataWasRenamed(LaunchMode, const DataModel&, const DataModel&)", false);
    ObjectsConnector::registerEmitter(IObjectsConnectorID::CREATE_NEW_TAG, this,
                                      "2addNewTag(LaunchMode, const QString&, const QString&)", false);
    ObjectsConnector::registerEmitter(IObjectsConnectorID::GET_NEW_TAG_PARAMETERS, this,
                                      "2getNewTagParameters(NewTagParameters&)", false);
    ObjectsConnector::registerEmitter(IObjectsConnectorID::SET_ICON_TAG, this,
                                      "2setIconTag(LaunchMode, const QString&)", false);
}

void ModelTree::CreateActions()
{
    m_impl->deleteAction = std::make_unique<QAction>(this);
    m_impl->renameAction = std::make_unique<QAction>(this);
    m_impl->setIconAction = std::make_unique<QAction>(this);
    connect(m_impl->deleteAction.get(), &QAction::triggered, this, &ModelTree::OnDelete);
    connect(m_impl->renameAction.get(), &QAction::triggered, this, &ModelTree::OnRename);
    connect(m_impl->setIconAction.get(), &QAction::triggered, this, &ModelTree::OnSetIcon);
}

// Loads everything anew and can be used for a reload as well as the first load. The current item
// is dropped at the end, and a failure of the data source is passed on to the caller.
void ModelTree::Setup()
{
    // Announced first: a view may still read the old items while it hears of the reset.
    beginResetModel();
    m_items.clear();
    m_children.clear();
    m_impl->childrenCounts.clear();
    try {
        auto children = m_dataSource->GetChildDataSimple(m_settings.id, false);
        m_rootData = std::make_unique<DataModel>(m_dataSource->GetData(m_settings.id));
        SortByPermutation(children, m_dataSource->GetChildPermutation(m_settings.id));
        // Moved into place before the loop below, because the items are given addresses of
        // elements of m_children; the vector must not grow or be reordered after that.
        m_children = std::move(children);
        m_items.reserve(m_children.size());
        for (auto& child : m_children)
            m_items.push_back(std::make_unique<ItemModel>(&child));
    } catch (...) {
        // The views hear the reset end, over no rows, before the failure goes on.
        m_items.clear();
        m_children.clear();
        endResetModel();
        throw;
    }
    endResetModel();
    // Asked for after the reset has ended, as an answer emits dataChanged for a row, which must
    // not happen in the middle of a reset.
    for (auto const& child : m_children)
        m_impl->RequestChildrenCount(child.id, *this);
    Deactivate();
}

// Numbers the rows from the bottom up, the reverse of how SortByPermutation reads them: A, B, C
// are stored as C 0, B 1, A 2 and load again as A, B, C. Needs m_rootData, which Setup fills.
void ModelTree::SavePermutation()
{
    IDataSource::Permutation positions;
    int number = 0;
    for (auto item = m_items.rbegin(); item != m_items.rend(); ++item)
        positions.emplace((*item)->GetData()->id, number++);
    m_dataSource->UpdateChildPermutation(m_rootData->id, positions);
}

// The second argument is a gap between rows, not a row: 0 is before the first and rowCount() after
// the last, which is why it may equal the count. Positions out of range change nothing and save
// nothing.
void ModelTree::MoveRow(int from, int to)
{
    int const count = rowCount();
    if (from < 0 || from >= count || to < 0 || to > count)
        return;
    IItemModelTree* moved = m_items[static_cast<size_t>(from)].get();
    // The list is one row too long between the insertion and the removal; with signals blocked
    // this passing state is not announced. The earlier state is kept and put back, so a block set
    // by a caller stays in force.
    bool const blocked = blockSignals(true);
    beginInsertRows(QModelIndex(), to, to);
    auto inserted = std::make_unique<ItemModel>();
    inserted->InitFrom(moved);
    m_items.insert(m_items.begin() + to, std::move(inserted));
    endInsertRows();
    // An insertion above the old row pushes it down by one. Moving 3 to gap 1 leaves the old row
    // at 4, while moving 1 to gap 3 leaves it at 1. If both are equal the new copy is removed and
    // the order stays.
    int const old = from <= to ? from : from + 1;
    beginRemoveRows(QModelIndex(), old, old);
    m_items.erase(m_items.begin() + old);
    endRemoveRows();
    blockSignals(blocked);
    // The current item may have changed its row, so it is searched by identifier after the move.
    int const current = FindItemWithData(m_currentId);
    if (!m_currentId.isEmpty() && current >= 0)
        emit dataChanged(index(current), index(current), {TreeRoleCurrent});
    SavePermutation();
}

bool ModelTree::Contains(QString const& id) const
{
    return FindItemWithData(id) >= 0;
}

// Returns the first row with the identifier, or -1. A row is good only until the next Setup or
// MoveRow.
int ModelTree::FindItemWithData(QString const& id) const
{
    for (size_t row = 0; row < m_items.size(); ++row) {
        if (m_items[row]->GetData()->id == id)
            return static_cast<int>(row);
    }
    return -1;
}

QString const& ModelTree::GetCurrentId() const
{
    return m_currentId;
}

QString const& ModelTree::GetSettingsId() const
{
    return m_settings.id;
}

// A list that is not editable offers no context actions, so there is nothing to note. A repeated
// identifier does no harm: it is only searched for, and EnableDeleteActions clears the whole list.
void ModelTree::DisableDeleteActionForId(QString const& id)
{
    if (m_settings.isEditable)
        m_impl->disabledDeleteIds.push_back(id);
}

void ModelTree::EnableDeleteActions()
{
    m_impl->disabledDeleteIds.clear();
}

// Compares exactly, case included, with all rows. The row being renamed is among them, so its
// present name counts as taken too.
bool ModelTree::Validate(QString const& name) const
{
    return std::none_of(m_items.begin(), m_items.end(),
                        [&name](auto const& item) { return item->GetData()->name == name; });
}

// Reads the record again and writes it into the existing item, so the row and its item object stay
// the same. The child count is requested anew as well.
void ModelTree::UpdateItem(QString const& id)
{
    int const row = FindItemWithData(id);
    if (row < 0)
        return;
    *m_items[static_cast<size_t>(row)]->GetData() = m_dataSource->GetData(id);
    emit dataChanged(index(row), index(row), {Qt::DisplayRole});
    m_impl->RequestChildrenCount(id, *this);
}

// Without force only the views hear of the change; with force the click event goes out as if the
// user had chosen the row. An unknown identifier leaves the current item as it was.
void ModelTree::ActivateItem(QString const& id, bool force)
{
    int const row = FindItemWithData(id);
    if (row < 0)
        return;
    m_currentId = id;
    emit dataChanged(index(row), index(row), {TreeRoleCurrent});
    if (force)
        NotifyClicked(id);
}

void ModelTree::Deactivate()
{
    m_currentId.clear();
    // The invalid indexes name no row: the role alone carries the message that nothing is current.
    emit dataChanged(QModelIndex(), QModelIndex(), {TreeRoleDeactivated});
}

void ModelTree::NotifyClicked(QString const& id)
{
    // A named variable, because the notify signal takes a non-const reference, which cannot bind
    // to a temporary.
    BriskenEvent event(BriskenEvent::EventType::TreeItemClicked, {{BriskenEvent::KEY_ID, id}});
    emit notify(event);
}

// Rows have no children: a list model answers 0 under a row.
int ModelTree::rowCount(QModelIndex const& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_items.size());
}

QVariant ModelTree::data(QModelIndex const& index, int role) const
{
    // These roles describe the whole list, so they are answered for any index, before the row is
    // checked.
    switch (role) {
    case TreeRoleSectionName:
        return m_rootData ? m_rootData->name : QString();
    case TreeRoleIconSource:
        return QVariant::fromValue(static_cast<IIconSource*>(m_dataSource.get()));
    case TreeRoleEditable:
        return m_settings.isEditable;
    default:
        break;
    }
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    return RowData(index.row(), role);
}

// Display and decoration roles give nothing here; the content of a row is reached through the
// pointer given for TreeRoleItem. That object belongs to m_items and is gone after a Setup or once
// its row is moved, so it must not be kept.
QVariant ModelTree::RowData(int row, int role) const
{
    auto const& item = m_items[static_cast<size_t>(row)];
    QString const& id = item->GetData()->id;
    switch (role) {
    case TreeRoleItem:
        return QVariant::fromValue(item.get());
    case TreeRoleContextActions:
        return ContextActions(row);
    case TreeRoleShowCount: {
        auto const& ignored = m_settings.ignoreToViewNumber;
        return m_settings.needToViewNumber && std::find(ignored.begin(), ignored.end(), id) == ignored.end();
    }
    case TreeRoleChildrenCount: {
        auto const found = m_impl->childrenCounts.find(id);
        // 0 until the count has arrived; the callback then repaints the row.
        return found == m_impl->childrenCounts.end() ? 0 : found->second;
    }
    default:
        return {};
    }
}

// Asking for the actions also makes this row their target: the three actions are shared by all
// rows and act on contextId. They stay owned by m_impl, so the receiver must not delete them.
// Texts are set on each call and follow the current translation.
QVariant ModelTree::ContextActions(int row) const
{
    if (!m_settings.isEditable)
        return {};
    QString const& id = m_items[static_cast<size_t>(row)]->GetData()->id;
    m_impl->contextId = id;
    m_impl->deleteAction->setText(tr("Delete"));
    m_impl->renameAction->setText(tr("Rename"));
    m_impl->setIconAction->setText(tr("Set icon"));
    auto const& disabled = m_impl->disabledDeleteIds;
    m_impl->deleteAction->setEnabled(std::find(disabled.begin(), disabled.end(), id) == disabled.end());
    return QVariant::fromValue(
        QList<QAction*>{m_impl->deleteAction.get(), m_impl->renameAction.get(), m_impl->setIconAction.get()});
}

// On the invalid index only refreshing names and adding a tag are accepted, on a row only choosing
// and renaming it. Anything else returns false.
bool ModelTree::setData(QModelIndex const& index, QVariant const& value, int role)
{
    if (!index.isValid()) {
        if (role == TreeRoleRefreshNames) {
            RefreshNames();
            return true;
        }
        return role == TreeRoleAddTag && AddTag();
    }
    if (index.row() < 0 || index.row() >= rowCount())
        return false;
    if (role == TreeRoleCurrent) {
        m_currentId = m_items[static_cast<size_t>(index.row())]->GetData()->id;
        NotifyClicked(m_currentId);
        return true;
    }
    if (role == TreeRoleRename)
        return Rename(index.row(), value.toString());
    return false;
}

// The name is written first: when the catalogue refuses it the row is left as it was.
bool ModelTree::Rename(int row, QString const& name)
{
    // Taken and reset before the name is checked, so a refused name does not pass its launch mode
    // on to the next rename.
    LaunchMode const mode = m_impl->renameLaunchMode;
    m_impl->renameLaunchMode = LaunchMode::TreeItemDoubleClick;
    if (!Validate(name))
        return false;
    // A copy, since the item is overwritten below and the signal reports both the old and the new
    // state.
    DataModel const old = *m_items[static_cast<size_t>(row)]->GetData();
    try {
        m_dataSource->UdpateDataName({{old.id, name}});
    } catch (std::exception const& e) {
        LOG(ERROR) << "Renaming " << old.id.toStdString() << " failed: " << e.what();
        return false;
    }
    m_items[static_cast<size_t>(row)]->GetData()->name = name;
    UpdateItem(old.id);
    emit dataWasRenamed(mode, old, *m_items[static_cast<size_t>(row)]->GetData());
    return true;
}

// True means that the request for a new tag was emitted, not that a row was added.
bool ModelTree::AddTag()
{
    NewTagParameters parameters;
    parameters.validator = this;
    // The parameters are read right after the emit, so the receiver has to fill them in during the
    // call, as a direct connection does.
    emit getNewTagParameters(parameters);
    if (parameters.name.isEmpty() || parameters.icon.isEmpty())
        return false;
    emit addNewTag(LaunchMode::TreeItemLabelButton, parameters.name, parameters.icon);
    return true;
}

// Acts only on the list of SystemID::Tags and replaces names in place, so rows, order and current
// item stay. An item missing from the fresh answer keeps its name.
void ModelTree::RefreshNames()
{
    if (m_settings.id != SystemID::Tags)
        return;
    std::map<QString, QString> names;
    for (auto const& child : m_dataSource->GetChildDataSimple(m_settings.id, false))
        names.emplace(child.id, child.name);
    for (auto& item : m_items) {
        auto const found = names.find(item->GetData()->id);
        if (found != names.end())
            item->GetData()->name = found->second;
    }
}

// Only asks for the deletion; the row is not removed here. Nothing is emitted if the item has left
// the list since the menu was opened.
void ModelTree::OnDelete()
{
    int const row = FindItemWithData(m_impl->contextId);
    if (row < 0)
        return;
    emit deleteData(LaunchMode::ContextMenu, DataModels{*m_items[static_cast<size_t>(row)]->GetData()}, true);
}

void ModelTree::OnRename()
{
    int const row = FindItemWithData(m_impl->contextId);
    if (row < 0)
        return;
    m_impl->renameLaunchMode = LaunchMode::ContextMenu;
    // TreeRoleEdit passes the wish to edit to the view; the new name comes back through setData
    // with TreeRoleRename.
    emit dataChanged(index(row), index(row), {TreeRoleEdit});
}

void ModelTree::OnSetIcon()
{
    if (!Contains(m_impl->contextId))
        return;
    emit setIconTag(LaunchMode::ContextMenu, m_impl->contextId);
}

QStringList ModelTree::mimeTypes() const
{
    return {ModelMimeDataConstant::MODEL_TREE_ITEM_INDEX, ModelMimeDataConstant::MODEL_PREVIEW_ITEMS_IDS};
}

QMimeData* ModelTree::mimeData(QModelIndexList const& indexes) const
{
    QMimeData* data = QAbstractListModel::mimeData(indexes);
    // The row number is added for a single dragged row only, as MoveRow moves one at a time. The
    // base class returns null for an empty index list, hence the check.
    if (data && indexes.size() == 1)
        data->setData(ModelMimeDataConstant::MODEL_TREE_ITEM_INDEX, QByteArray::number(indexes.front().row()));
    return data;
}

int ModelTree::ParseRow(QByteArray const& text) const
{
    // Nine digits are at most 999999999, which fits an int, so toInt cannot overflow. Signs,
    // blanks and letters are refused, and so is a number past the end: "12" gives -1 in a list of
    // ten rows.
    if (text.isEmpty() || text.size() > 9 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    int const row = text.toInt();
    return row < rowCount() ? row : -1;
}

// Handles two kinds of drag: a row of this tree dropped at a position is moved, and preview items
// go to DropPhotos. Everything else is left to the base class.
bool ModelTree::dropMimeData(QMimeData const* data, Qt::DropAction action, int row, int column,
                             QModelIndex const& parent)
{
    if (!data)
        return false;
    // Qt passes row -1 when a drop has no position between rows; such a drop is not a move. A row
    // equal to rowCount() is the gap after the last one.
    if (data->hasFormat(ModelMimeDataConstant::MODEL_TREE_ITEM_INDEX) && row >= 0) {
        int const from = ParseRow(data->data(ModelMimeDataConstant::MODEL_TREE_ITEM_INDEX));
        if (from < 0 || row > rowCount())
            return false;
        MoveRow(from, row);
        return true;
    }
    if (!data->hasFormat(ModelMimeDataConstant::MODEL_PREVIEW_ITEMS_IDS))
        return QAbstractListModel::dropMimeData(data, action, row, column, parent);
    return DropPhotos(data, action, row, column, parent);
}

// Drag data comes from outside: only identifiers the catalogue knows reach the controller.
bool ModelTree::DropPhotos(QMimeData const* data, Qt::DropAction action, int row, int column, QModelIndex const& parent)
{
    // The receiving row is read from the drag data, not from row or parent, and must exist in this
    // list.
    int const target = ParseRow(data->data(ModelMimeDataConstant::MODEL_TREE_UNDER_MOUSE_ITEM_INDEX));
    if (target < 0)
        return false;
    QStringList const dropped =
        ModelMimeDataConstant::StrToList(QString::fromUtf8(data->data(ModelMimeDataConstant::MODEL_PREVIEW_ITEMS_IDS)));
    std::vector<QString> asked(dropped.begin(), dropped.end());
    asked.erase(std::remove(asked.begin(), asked.end(), QString()), asked.end());
    // Stays empty when the catalogue throws below, as the whole answer is fetched before the first
    // insert; the drop is then refused.
    std::set<QString> known;
    if (!asked.empty()) {
        try {
            for (auto const& item : m_dataSource->GetData(std::vector<QString>(asked)))
                known.insert(item.id);
        } catch (DataSourceNoDataException const&) {
            LOG(WARNING) << "Dropped identifiers unknown to the catalogue are ignored";
        }
    }
    // Keeps the order of the drag and drops repeats: A, X, B, A with A and B known becomes A, B.
    std::vector<QString> ids;
    for (auto const& id : asked) {
        if (known.count(id) != 0 && std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    }
    if (ids.empty())
        return false;
    emit addChildToParent(LaunchMode::DragAndDrop, m_items[static_cast<size_t>(target)]->GetData()->id, ids);
    return QAbstractListModel::dropMimeData(data, action, row, column, parent);
}

Qt::DropActions ModelTree::supportedDropActions() const
{
    // With TargetMoveAction the target takes care of the data and the source view does not delete
    // the dragged rows; MoveRow has already taken out the old one.
    return Qt::TargetMoveAction;
}

Qt::DropActions ModelTree::supportedDragActions() const
{
    return Qt::TargetMoveAction;
}

Qt::ItemFlags ModelTree::flags(QModelIndex const& index) const
{
    // Only the invalid index accepts drops, so Qt reports places between rows and not a row as
    // parent.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    Qt::ItemFlags result = QAbstractListModel::flags(index) | Qt::ItemIsDragEnabled;
    if (m_settings.isEditable)
        result |= Qt::ItemIsEditable;
    return result;
}

} // namespace Kelvor::Brisken
