#pragma once

#include "SorventUtil/IDrawingTool.h"

#include "Crestal/ICrestalDrawer.h"

#include <QCursor>
#include <QObject>
#include <QPointer>
#include <QRect>

class QGraphicsRectItem;
class QGraphicsView;

namespace Kelvor::Sorvent {

// The crop frame over the open photo: the user drags its edges and corners; it announces its area
// on the bus while it changes, takes an area announced by others and crops through DoCropImpl when
// the crop is applied.
class DrawingToolCropBase : public QObject, public RefCounted<IDrawingTool> {
    Q_OBJECT

public:
    DrawingToolCropBase(QGraphicsView& view, SP<Crestal::ICrestalDrawer> drawer);
    ~DrawingToolCropBase() override;

    void Activate() override;
    void Deactivate() override;
    // In pixels of the current image.
    QRect GetFrameArea() const { return m_area; }
    void SetFrameCursor(QCursor const& cursor) { m_cursor = cursor; }

signals:
    void cropAreaChanged(const QRect& area);

public slots:
    void OnCropAreaChanged(const QRect& area);
    void OnApplyCrop();

protected:
    virtual void DoCropImpl() = 0;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QGraphicsView& GetView() const { return m_view; }
    SP<Crestal::ICrestalDrawer> const& GetDrawer() const { return m_drawer; }

private:
    enum Edge { None = 0, Left = 1, Top = 2, Right = 4, Bottom = 8, Move = 16 };

    QRect ImageRect() const;
    void ShowArea();
    int EdgesAt(QPointF const& point) const;
    void DragTo(QPointF const& point);

    QGraphicsView& m_view;
    SP<Crestal::ICrestalDrawer> m_drawer;
    QRect m_area;
    QCursor m_cursor;
    QGraphicsRectItem* m_frame = nullptr;
    int m_dragEdges = None;
    QPointF m_dragStart;
    QRect m_areaAtDragStart;
    bool m_active = false;
};

} // namespace Kelvor::Sorvent
