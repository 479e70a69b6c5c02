/*
 * Turns the view's width and the model's tiles-per-row count into the pixel geometry of the grid.
 * Nothing is cached: the row height, the layout of a row's editor and the hit test each work out
 * the tile width afresh, so they agree as long as the view, its scroll bar and the model's count
 * stay the same between the calls.
 */
#include "BriskenUI/UI/Tiles/PreviewSizeHelper.h"

#include "BriskenUI/UI/Tiles/IItem.h"

#include "BriskenUI/Model/IItemModelRow.h"
#include "BriskenUI/Model/ModelPreviewRoles.h"

#include <QListView>
#include <QScrollBar>
#include <QStyleOptionViewItem>

#include <algorithm>

namespace Kelvor::Brisken {
namespace {

int PhotoTileHeight(int width)
{
    return static_cast<int>(width * 164 / 240.0);
}

} // namespace

PreviewSizeHelper::PreviewSizeHelper(QListView& view) : m_view(view)
{}

int PreviewSizeHelper::ScrollBarAllowance() const
{
    return m_view.verticalScrollBar()->isVisible() ? SCROLL_BAR_ALLOWANCE : 0;
}

std::optional<int> PreviewSizeHelper::TileWidth() const
{
    if (!m_view.model())
        return std::nullopt;
    bool ok = false;
    int const tiles = m_view.model()->data(QModelIndex(), RoleTileCount).toInt(&ok);
    if (!ok || tiles < 1)
        return std::nullopt;
    // Both side margins and one gap fewer than there are tiles come off the width. At width 1000
    // with 4 tiles and no scroll bar, 1000 - 26 - 40 leaves 934, so a tile is 233 wide and the
    // rounding remainder stays unused.
    int const free = m_view.width() - (2 * MARGIN_SIDE - SPACING) - ScrollBarAllowance() - SPACING * tiles;
    return free / tiles;
}

bool PreviewSizeHelper::IsRowOfTiles(QModelIndex const& index) const
{
    QVariant const kind = index.data(RoleItemType);
    return kind.canConvert<IItemModelPreview::Type>() &&
           kind.value<IItemModelPreview::Type>() == IItemModelPreview::Row;
}

bool PreviewSizeHelper::IsPhotoRow(QModelIndex const& index) const
{
    auto const* row = index.data(RoleItemRow).value<IItemModelRow::Ptr>();
    return row && row->GetCount() != 0 && row->GetItemType(0) == ItemType::Photo;
}

QSize PreviewSizeHelper::SizeHint(QStyleOptionViewItem const&, QModelIndex const& index) const
{
    if (!index.data(RoleItemType).isValid())
        return {-1, -1};
    int const width = m_view.width();
    auto const tileWidth = TileWidth();
    if (!IsRowOfTiles(index) || !tileWidth)
        return {width, HEADER_HEIGHT};
    // The extra 10 is the gap below the tiles: a photo tile 233 wide is 159 high and its row 169.
    if (IsPhotoRow(index))
        return {width, static_cast<int>(*tileWidth * 164 / 240.0 + 10.0)};
    return {width, static_cast<int>(*tileWidth + 10.0)};
}

void PreviewSizeHelper::UpdateGeometry(QWidget* editor, QStyleOptionViewItem const& option,
                                       QModelIndex const& index) const
{
    auto* item = dynamic_cast<IItem*>(editor);
    auto const tileWidth = TileWidth();
    if (item && tileWidth && IsRowOfTiles(index)) {
        int const height = IsPhotoRow(index) ? PhotoTileHeight(*tileWidth) : *tileWidth;
        item->updateContentGeometry(*tileWidth, height, QMargins(MARGIN_SIDE, 0, MARGIN_SIDE, MARGIN_BOTTOM), SPACING);
    }
    editor->setGeometry(option.rect);
}

std::pair<int, int> PreviewSizeHelper::GetTilesNumber(int xFrom, int xTo, int row) const
{
    auto const tileWidth = TileWidth();
    if (!tileWidth)
        return {-1, -1};
    int const count = m_view.model()->index(row, 0).data(RoleCount).toInt();
    int const left = m_view.mapToGlobal(QPoint(0, 0)).x() + MARGIN_SIDE;
    int const right = m_view.mapToGlobal(QPoint(m_view.width(), 0)).x() - ScrollBarAllowance() - MARGIN_SIDE;
    if (left >= xTo || right <= xFrom)
        return {-1, -1};
    int const pitch = *tileWidth + SPACING;
    if (pitch <= 0)
        return {-1, -1};
    // A gap counts with the tile after it here, but with the tile before it in the end value. With
    // a pitch of 243, a span inside offsets 233 to 242 gives first 1 and last 0, an empty range.
    int const first = (std::max(xFrom, left) - left + SPACING) / pitch;
    int const end = (std::min(xTo, right) - left + *tileWidth + SPACING) / pitch;
    if (first >= count)
        return {-1, -1};
    return {first, end > count ? count - 1 : end - 1};
}

QSize PreviewSizeHelper::GetSpacing() const
{
    return {SPACING, SPACING};
}

} // namespace Kelvor::Brisken
