#pragma once

#include <QPoint>

namespace Kelvor::Sorvent {

// A view whose zoom the scale widget drives.
class IScalableView {
public:
    virtual ~IScalableView() = default;
    // 0 fits the whole photo into the view; any other value is a zoom in percent.
    virtual void SetZoom(int percent) = 0;
    virtual int GetZoom() const = 0;
    // The zoom in percent the photo is shown at now, fitted or not.
    virtual int GetShownZoom() const = 0;
    // Where a photo larger than the view is scrolled to, in the view's scroll units.
    virtual QPoint GetScrollPosition() const = 0;
    virtual void SetScrollPosition(QPoint const& position) = 0;
};

} // namespace Kelvor::Sorvent
