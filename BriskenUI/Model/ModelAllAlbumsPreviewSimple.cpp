/*
 * Lists the tiles of the album chooser, with the creation tile in row 0 and the albums after it,
 * all built once in the constructor. The view pulls names, pictures and ids through data(), and a
 * tile whose picture changes calls back with its row, which becomes a dataChanged for the
 * decoration. In the other direction, setData is how the view tells a tile that it was hidden.
 */
#include "BriskenUI/Model/ModelAllAlbumsPreviewSimple.h"

#include "BriskenUI/Model/ItemNewAlbum.h"
#include "BriskenUI/Model/ItemPreview.h"

#include "BriskenInt/SystemID.h"

namespace Kelvor::Brisken {

QSize const ModelAllAlbumsPreviewSimple::ICON_SIZE(240, 240);

ModelAllAlbumsPreviewSimple::ModelAllAlbumsPreviewSimple(std::shared_ptr<IDataSource> const& source, QObject* parent)
    : QAbstractListModel(parent), m_source(source),
      m_albums(std::make_unique<std::vector<DataModel>>(source->GetChildDataSimple(SystemID::AllAlbums, false)))
{
    m_items.reserve(m_albums->size() + 1);
    m_items.push_back(std::make_unique<ItemNewAlbum>(ICON_SIZE));
    for (auto const& album : *m_albums) {
        // The row is the list's size before the insertion, so the first album gets 1. Tiles keep
        // this number and a reference into m_albums, so neither list may be reordered or resized
        // later.
        int const row = static_cast<int>(m_items.size());
        m_items.push_back(std::make_unique<ItemPreview>(
            row, album, ICON_SIZE,
            [this](int changed) { emit dataChanged(index(changed, 0), index(changed, 0), {Qt::DecorationRole}); },
            nullptr));
    }
}

// Members are destroyed in reverse order of declaration, so the tiles go before the records they
// refer to.
ModelAllAlbumsPreviewSimple::~ModelAllAlbumsPreviewSimple() = default;

int ModelAllAlbumsPreviewSimple::rowCount(QModelIndex const& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_items.size());
}

QVariant ModelAllAlbumsPreviewSimple::data(QModelIndex const& index, int role) const
{
    // Answered before the index check, so the tile size can be asked with an invalid index.
    if (role == Qt::UserRole)
        return ICON_SIZE;
    if (!index.isValid() || index.row() >= rowCount() || index.column() != 0)
        return {};
    auto& item = *m_items[static_cast<size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return item.GetName();
    case Qt::DecorationRole:
        return item.GetPreview();
    case Qt::ToolTipRole:
        return item.isToolTipNeeded() ? item.GetName() : QString();
    case Qt::UserRole + 1:
        return item.GetId();
    default:
        return {};
    }
}

bool ModelAllAlbumsPreviewSimple::setData(QModelIndex const& index, QVariant const& value, int role)
{
    if (role != Qt::UserRole)
        return false;
    // Only a false value does anything; true, or a row outside the list, is accepted without
    // effect.
    if (!value.toBool() && index.isValid() && index.row() < rowCount())
        m_items[static_cast<size_t>(index.row())]->WasHidden();
    return true;
}

} // namespace Kelvor::Brisken
