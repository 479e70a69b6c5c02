#pragma once

#include <QMargins>
#include <QSize>

#include <optional>
#include <utility>

class QListView;
class QModelIndex;
class QStyleOptionViewItem;
class QWidget;

namespace Kelvor::Brisken {

// The geometry of the tile grid: tile size, line heights, row margins and tile hit-testing.
class PreviewSizeHelper {
public:
    static constexpr int MARGIN_SIDE = 18;
    static constexpr int MARGIN_BOTTOM = 10;
    static constexpr int SPACING = 10;
    static constexpr int SCROLL_BAR_ALLOWANCE = 12;
    static constexpr int HEADER_HEIGHT = 42;

    explicit PreviewSizeHelper(QListView& view);

    QSize SizeHint(QStyleOptionViewItem const& option, QModelIndex const& index) const;
    void UpdateGeometry(QWidget* editor, QStyleOptionViewItem const& option, QModelIndex const& index) const;
    // Tile indices of the row that the span of global x values covers, or (-1, -1).
    std::pair<int, int> GetTilesNumber(int xFrom, int xTo, int row) const;
    QSize GetSpacing() const;

private:
    int ScrollBarAllowance() const;
    // Empty when the model gives no usable tiles-per-row count.
    std::optional<int> TileWidth() const;
    bool IsPhotoRow(QModelIndex const& index) const;
    bool IsRowOfTiles(QModelIndex const& index) const;

    QListView& m_view;
};

} // namespace Kelvor::Brisken
