#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace Kelvor::Sorvent {

// Two pictures side by side, each fitted into its half of the pane: the photo as opened on the left,
// as edited on the right. It covers the view it lies on and keeps the mouse from reaching it.
class SideBySidePane : public QWidget {
public:
    explicit SideBySidePane(QColor background, QWidget* parent);

    void SetPictures(QImage const& before, QImage const& after);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QColor m_background;
    QImage m_before;
    QImage m_after;
};

} // namespace Kelvor::Sorvent
