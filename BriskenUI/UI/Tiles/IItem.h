#pragma once

#include <QMargins>

class QAbstractItemModel;
class QModelIndex;

namespace Kelvor::Brisken {

// A line widget of the tile grid, as the delegate and the size helper see it.
class IItem {
public:
    virtual void setData(QModelIndex const& index) = 0;
    virtual void getData(QAbstractItemModel*, QModelIndex const&) const {}
    virtual void updateContentGeometry(int, int, QMargins const&, int) {}
    virtual ~IItem() = default;
};

} // namespace Kelvor::Brisken
