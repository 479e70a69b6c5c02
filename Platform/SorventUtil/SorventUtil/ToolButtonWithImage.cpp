#include "SorventUtil/ToolButtonWithImage.h"

#include <QPainter>

#include <algorithm>

namespace Kelvor::Sorvent {

ToolButtonWithImage::ToolButtonWithImage(QWidget* parent, Qt::WindowFlags flags) : QToolButton(parent), m_previews(1)
{
    if (flags)
        setWindowFlags(flags);
    setCheckable(true);
}

void ToolButtonWithImage::SetupGrid(int rows, int columns, QMargins const& margins, int spacing)
{
    m_rows = std::max(rows, 1);
    m_columns = std::max(columns, 1);
    m_margins = margins;
    m_spacing = std::max(spacing, 0);
    m_previews.assign(static_cast<std::size_t>(m_rows * m_columns), QPixmap());
    update();
}

void ToolButtonWithImage::SetPreview(QPixmap const& pixmap, int row, int column)
{
    if (row < 0 || column < 0 || row >= m_rows || column >= m_columns)
        return;
    m_previews[static_cast<std::size_t>(row * m_columns + column)] = pixmap;
    update();
}

QPixmap ToolButtonWithImage::GetPreview(int row, int column) const
{
    if (row < 0 || column < 0 || row >= m_rows || column >= m_columns)
        return {};
    return m_previews[static_cast<std::size_t>(row * m_columns + column)];
}

QSize ToolButtonWithImage::GetPreviewSize() const
{
    auto const inner = rect().marginsRemoved(m_margins);
    int const width = (inner.width() - m_spacing * (m_columns - 1)) / m_columns;
    int const height = (inner.height() - m_spacing * (m_rows - 1)) / m_rows;
    return {std::max(width, 0), std::max(height, 0)};
}

QRect ToolButtonWithImage::CellRect(int row, int column) const
{
    auto const cell = GetPreviewSize();
    int const x = m_margins.left() + column * (cell.width() + m_spacing);
    int const y = m_margins.top() + row * (cell.height() + m_spacing);
    return {QPoint(x, y), cell};
}

void ToolButtonWithImage::SetPaintBeforeStyling(bool before)
{
    m_paintBeforeStyling = before;
    update();
}

void ToolButtonWithImage::SetAutoScalePreview(bool autoScale)
{
    m_autoScale = autoScale;
    update();
}

void ToolButtonWithImage::paintEvent(QPaintEvent* event)
{
    if (m_paintBeforeStyling)
        PaintPreviews();
    QToolButton::paintEvent(event);
    if (!m_paintBeforeStyling)
        PaintPreviews();
}

void ToolButtonWithImage::PaintPreviews()
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            auto const& pixmap = m_previews[static_cast<std::size_t>(row * m_columns + column)];
            if (pixmap.isNull())
                continue;
            auto const cell = CellRect(row, column);
            auto const size = m_autoScale ? pixmap.size().scaled(cell.size(), Qt::KeepAspectRatio) : pixmap.size();
            QRect target(QPoint(), size);
            target.moveCenter(cell.center());
            painter.save();
            painter.setClipRect(cell);
            painter.drawPixmap(target, pixmap);
            painter.restore();
        }
    }
}

void ToolButtonWithImage::enterEvent(QEvent* event)
{
    QToolButton::enterEvent(event);
    emit hoverEnter();
}

void ToolButtonWithImage::leaveEvent(QEvent* event)
{
    QToolButton::leaveEvent(event);
    emit hoverLeave();
}

void ToolButtonWithImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    QToolButton::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

} // namespace Kelvor::Sorvent
