/*
 * Offers the children of one item as a short row of labelled choices and works out which one
 * starts selected. Setup reads the children and settles the selection, data() serves labels, ids
 * and the selected row, and Refresh repeats the reading inside a model reset.
 */
#include "BriskenUI/Model/ModelPhotosOrAlbumsSelector.h"

#include <QCoreApplication>

namespace Kelvor::Brisken {

namespace {
// Must equal the context written out in the macros below, or the translations would not be found.
char const* const CONTEXT = "Kelvor::Brisken::ModelPhotosOrAlbumsSelector";
} // namespace

// The macro only marks the text for the translation tools; data() translates it on each request.
char const* const ModelPhotosOrAlbumsSelector::ALL_PHOTO =
    QT_TRANSLATE_NOOP("Kelvor::Brisken::ModelPhotosOrAlbumsSelector", "Photo");
char const* const ModelPhotosOrAlbumsSelector::ALL_ALBUMS =
    QT_TRANSLATE_NOOP("Kelvor::Brisken::ModelPhotosOrAlbumsSelector", "Albums");

ModelPhotosOrAlbumsSelector::ModelPhotosOrAlbumsSelector(std::shared_ptr<IDataSource> const& source,
                                                         QString const& parentId, QString const& selectedId,
                                                         QObject* parent)
    : QAbstractListModel(parent), m_source(source), m_parentId(parentId), m_selectedId(selectedId)
{
    Setup();
}

// An item without children gives an empty list with nothing selected.
void ModelPhotosOrAlbumsSelector::Setup()
{
    m_children = m_source->GetChildDataSimple(m_parentId, false);
    if (m_children.empty())
        return;
    // Moves a leading tag to the end: tag, album becomes album, tag. With more than two children
    // only the two ends change places.
    if (m_children.front().type == ItemType::Tag)
        std::swap(m_children.front(), m_children.back());
    // A selection that was passed in or chosen earlier is kept, so a later Refresh does not choose
    // again.
    if (!m_selectedId.isEmpty())
        return;
    // Prefers an end of the list that has content: the first child, then the last, and the first
    // again when both are empty.
    if (m_source->HasChildren(m_children.front().id))
        m_selectedId = m_children.front().id;
    else if (m_source->HasChildren(m_children.back().id))
        m_selectedId = m_children.back().id;
    else
        m_selectedId = m_children.front().id;
}

int ModelPhotosOrAlbumsSelector::rowCount(QModelIndex const& parent) const
{
    if (parent.isValid())
        return 0;
    return static_cast<int>(m_children.size());
}

int ModelPhotosOrAlbumsSelector::RowOf(QString const& id) const
{
    for (size_t row = 0; row < m_children.size(); ++row) {
        if (m_children[row].id == id)
            return static_cast<int>(row);
    }
    return -1;
}

QVariant ModelPhotosOrAlbumsSelector::data(QModelIndex const& index, int role) const
{
    // Needs no valid index; -1 means that the selected id is not among the children.
    if (role == RoleSelectedRow)
        return RowOf(m_selectedId);
    if (!index.isValid() || index.row() >= rowCount() || index.column() != 0)
        return {};
    auto const& child = m_children[static_cast<size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return QCoreApplication::translate(CONTEXT, child.type == ItemType::Album ? ALL_PHOTO : ALL_ALBUMS);
    case Qt::TextAlignmentRole:
        return static_cast<int>(Qt::AlignCenter);
    case RoleId:
        return child.id;
    default:
        return {};
    }
}

void ModelPhotosOrAlbumsSelector::Refresh(QString const& id)
{
    beginResetModel();
    Setup();
    endResetModel();
    // Looked up after the reset, as the rows may have moved. The given id is only announced and
    // does not become the selection.
    int const row = RowOf(id.isEmpty() ? m_selectedId : id);
    if (row < 0)
        return;
    QModelIndex const changed = index(row);
    emit dataChanged(changed, changed, {Qt::UserRole});
}

} // namespace Kelvor::Brisken
