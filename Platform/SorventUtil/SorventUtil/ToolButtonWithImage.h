#pragma once

#include <QMargins>
#include <QPixmap>
#include <QToolButton>

#include <vector>

namespace Kelvor::Sorvent {

// A checkable tool button that shows previews in a grid of cells (one cell by default).
class ToolButtonWithImage : public QToolButton {
    Q_OBJECT

public:
    explicit ToolButtonWithImage(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // Empties the previews. Rows and columns below one count as one.
    void SetupGrid(int rows, int columns, QMargins const& margins, int spacing);
    // A cell outside the grid is ignored.
    void SetPreview(QPixmap const& pixmap, int row, int column);
    QPixmap GetPreview(int row, int column) const;
    // The size of one cell at the button's present size.
    QSize GetPreviewSize() const;
    // Previews painted under the button's styled look instead of over it.
    void SetPaintBeforeStyling(bool before);
    // Previews scaled to fit their cells, keeping proportions, instead of shown at their own size.
    void SetAutoScalePreview(bool autoScale);
    QRect CellRect(int row, int column) const;

signals:
    void hoverEnter();
    void hoverLeave();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void PaintPreviews();

    int m_rows = 1;
    int m_columns = 1;
    QMargins m_margins;
    int m_spacing = 0;
    std::vector<QPixmap> m_previews;
    bool m_paintBeforeStyling = false;
    bool m_autoScale = true;
};

} // namespace Kelvor::Sorvent
