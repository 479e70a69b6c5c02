#pragma once

#include "SorventUtil/IRectItem.h"

#include <QPointer>
#include <QWidget>

namespace Kelvor::Sorvent {

// A widget's own rectangle; empty once the widget is gone or hidden.
class RectItemWidget : public IRectItem {
public:
    explicit RectItemWidget(QWidget* widget);

    QRect GetRectInParentCoords(QWidget* parent) const override;
    QRegion GetVisibleRegionInParentCoords(QWidget* parent) const override;

private:
    QPoint OriginIn(QWidget* parent) const;

    QPointer<QWidget> m_widget;
};

} // namespace Kelvor::Sorvent
