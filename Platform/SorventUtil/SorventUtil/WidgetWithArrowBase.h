#pragma once

#include "SorventUtil/Position.h"

#include <QFrame>
#include <QPainterPath>
#include <QPoint>
#include <QPointer>

namespace Kelvor::Sorvent {

// A frame with an arrow on one edge that points at an anchor widget and follows it as the anchor
// moves, resizes or shows. Without a parent it is a window of its own, placed in screen terms.
class WidgetWithArrowBase : public QFrame {
    Q_OBJECT

public:
    static constexpr int ARROW_SIZE = 10;

    explicit WidgetWithArrowBase(QWidget* parent = nullptr);

    void SetAnchorWidget(QWidget* anchor);
    QWidget* GetAnchorWidget() const { return m_anchor; }
    // Shifts the balloon from the anchor point: along the arrow's edge and away from the anchor.
    void SetOffset(QPoint const& offset);
    void UpdatePositionSettings(PositionSettings settings);
    PositionSettings GetPositionSettings() const { return m_settings; }
    // Moves the balloon next to its anchor, kept inside its bounds; does nothing without an anchor.
    void UpdatePosition();
    // Where the balloon may stand: its parent's rectangle; for a window of its own, the main window
    // on the screen that shows the anchor (in global coordinates).
    QRect Bounds() const;
    // Where the arrow's point is, in the balloon's own coordinates.
    QPoint ArrowTip() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPoint AnchorPoint() const;
    QPainterPath ArrowPath() const;
    QPoint TopLeftFor(QPoint anchorPoint) const;
    QPoint KeptInside(QPoint topLeft) const;
    void UpdateArrowMargins();

    QPointer<QWidget> m_anchor;
    QPoint m_offset;
    PositionSettings m_settings;
};

} // namespace Kelvor::Sorvent
