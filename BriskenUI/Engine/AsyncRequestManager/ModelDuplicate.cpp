/*
 * Serves a group of photos as list rows and lets its user mark, remove, copy and explore them
 * through item roles. Calls with a valid index concern one row; calls with an invalid index
 * address the whole model, such as reading the count, setting the marks or removing the marked
 * rows. Marks have to be set before the removal is requested, and the context row before either
 * action is triggered, because the slots take no row of their own.
 */
#include "BriskenUI/Engine/AsyncRequestManager/ModelDuplicate.h"

#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Engine/AsyncRequestManager/ItemModelDuplicate.h"

#include "Oskelt/ObjectsConnector.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>

#include <algorithm>

namespace Kelvor::Brisken {

struct ModelDuplicate::Data {
    std::vector<std::unique_ptr<IItemModelDuplicate>> items;
    std::vector<int> marked;
    // The row that both actions work on; -1 for none.
    int contextRow = -1;
    QAction* copyAction = nullptr;
    QAction* exploreAction = nullptr;
};

ModelDuplicate::ModelDuplicate(std::vector<DataModel> const& group, QObject* parent)
    : QAbstractListModel(parent), m_data(std::make_unique<Data>())
{
    qRegisterMetaType<ioPath>("Kelvor::ioPath");
    for (auto const& photo : group)
        m_data->items.push_back(std::make_unique<ItemModelDuplicate>(photo.id, photo.path));
    m_data->copyAction = new QAction(this);
    m_data->exploreAction = new QAction(this);
    Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::EXPLORE_DATA, this,
                                            SIGNAL(explore(LaunchMode, const DataModels&)), false);
    connect(m_data->copyAction, &QAction::triggered, this, &ModelDuplicate::OnCopyToClipboard);
    connect(m_data->exploreAction, &QAction::triggered, this, &ModelDuplicate::OnExplore);
}

ModelDuplicate::~ModelDuplicate()
{
    // Deleting a child takes it off its parent's list, so the QObject destructor does not delete
    // the actions a second time.
    delete m_data->exploreAction;
    delete m_data->copyAction;
}

int ModelDuplicate::rowCount(QModelIndex const& parent) const
{
    // A row has no children; views and the model tester rely on that.
    if (parent.isValid())
        return 0;
    return static_cast<int>(m_data->items.size());
}

QVariant ModelDuplicate::data(QModelIndex const& index, int role) const
{
    if (!index.isValid())
        return ModelData(role);
    if (index.row() < 0 || index.row() >= rowCount())
        return {};
    return RowData(index.row(), role);
}

QVariant ModelDuplicate::ModelData(int role) const
{
    if (role == DuplicateRoleCount)
        return rowCount();
    return {};
}

QVariant ModelDuplicate::RowData(int row, int role) const
{
    // No range check here: data() has already turned away rows outside the list.
    auto const& item = *m_data->items[static_cast<size_t>(row)];
    switch (role) {
    case Qt::ToolTipRole:
        return item.GetPath().toQString();
    case DuplicateRoleActions:
        // Translated at each request rather than once in the constructor, so the texts follow a
        // change of language.
        m_data->copyAction->setText(tr("Copy to clipboard"));
        m_data->exploreAction->setText(tr("Explore"));
        return QVariant::fromValue(QList<QAction*>{m_data->copyAction, m_data->exploreAction});
    case DuplicateRoleId:
        return item.GetId();
    case DuplicateRoleMarked:
        return std::find(m_data->marked.begin(), m_data->marked.end(), row) != m_data->marked.end();
    case DuplicateRolePath:
        return QVariant::fromValue(item.GetPath());
    default:
        return {};
    }
}

bool ModelDuplicate::setData(QModelIndex const& index, QVariant const& value, int role)
{
    // Handled before the validity test below, since this role is the one that takes its value from
    // a valid index.
    if (role == DuplicateRoleContextRow) {
        m_data->contextRow = index.isValid() ? index.row() : -1;
        return true;
    }
    if (index.isValid())
        return true;
    if (role == DuplicateRoleRemoveMarked)
        RemoveMarked();
    if (role == DuplicateRoleSetMarked) {
        m_data->marked.clear();
        for (auto const& marked : value.value<QList<QModelIndex>>())
            m_data->marked.push_back(marked.row());
    }
    return true;
}

Qt::ItemFlags ModelDuplicate::flags(QModelIndex const& index) const
{
    return QAbstractListModel::flags(index);
}

// Splits the rows in one pass under a model reset: with rows A, B, C, D and marks 1 and 3, A and C
// are kept in their order. The removed items are destroyed on return, after views have been told
// of the reset.
void ModelDuplicate::RemoveMarked()
{
    beginResetModel();
    std::vector<std::unique_ptr<IItemModelDuplicate>> kept;
    std::vector<std::unique_ptr<IItemModelDuplicate>> removed;
    for (size_t row = 0; row < m_data->items.size(); ++row) {
        auto const isMarked =
            std::find(m_data->marked.begin(), m_data->marked.end(), static_cast<int>(row)) != m_data->marked.end();
        (isMarked ? removed : kept).push_back(std::move(m_data->items[row]));
    }
    m_data->items = std::move(kept);
    // Marks are row numbers, and C has moved from row 2 to row 1, so old marks would point at
    // other photos.
    m_data->marked.clear();
    endResetModel();
}

void ModelDuplicate::OnCopyToClipboard(bool)
{
    // For context row -1 the index is invalid, data() answers for the whole model with an empty
    // value, and the path is a default one.
    auto const path = data(index(m_data->contextRow), DuplicateRolePath).value<ioPath>();
    QApplication::clipboard()->setText(path.toQString(), QClipboard::Clipboard);
}

void ModelDuplicate::OnExplore(bool)
{
    auto const row = index(m_data->contextRow);
    auto records = DataModel::FromId({data(row, DuplicateRoleId).toString()});
    // The row's own path replaces whatever path the record made from the identifier carries.
    records.front().path = data(row, DuplicateRolePath).value<ioPath>();
    emit explore(LaunchMode::ContextMenu, records);
}

} // namespace Kelvor::Brisken
