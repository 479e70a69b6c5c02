#pragma once

#include <QRect>
#include <QRegion>

class QWidget;

namespace Kelvor::Sorvent {

// A rectangle of the interface that a window dimmer leaves lit or highlights.
class IRectItem {
public:
    virtual QRect GetRectInParentCoords(QWidget* parent) const = 0;
    virtual QRegion GetVisibleRegionInParentCoords(QWidget* parent) const = 0;
    virtual ~IRectItem() = default;
};

} // namespace Kelvor::Sorvent
