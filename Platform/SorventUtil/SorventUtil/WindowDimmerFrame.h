#pragma once

#include "SorventUtil/IRectItem.h"

#include <QColor>
#include <QFrame>

#include <memory>
#include <vector>

namespace Kelvor::Sorvent {

// Covers its parent with a dimming colour, leaving the lit rectangles clear and outlining the
// highlighted ones. The rectangle lists are read from the configuration on every repaint, so the
// owner changes them in place and calls update().
class WindowDimmerFrame : public QFrame {
    Q_OBJECT

public:
    struct ColorsConfig {
        QColor background;
        QColor highlight;
        QColor lit;
        int highlightWidth = 2;
    };
    struct WidgetsConfig {
        QWidget* balloon = nullptr; // kept above the dimmer when it shares the dimmer's parent
        std::vector<std::unique_ptr<IRectItem>> lit;
        std::vector<std::unique_ptr<IRectItem>> highlighted;
    };

    // `widgets` is kept by reference and must outlive the dimmer.
    WindowDimmerFrame(QWidget* parent, ColorsConfig const& colors, WidgetsConfig const& widgets);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FitParent();

    ColorsConfig const m_colors;
    WidgetsConfig const& m_widgets;
};

} // namespace Kelvor::Sorvent
