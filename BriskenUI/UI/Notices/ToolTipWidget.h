#pragma once

#include <QLabel>

namespace Kelvor::Brisken {

// A floating text tip shown at a screen point for a while; the first click, key press, wheel turn
// or window close anywhere in the application hides it.
class ToolTipWidget : public QLabel {
    Q_OBJECT
public:
    enum ClipPoint { ClipLeft = 0, ClipCenter = 1, ClipRight = 2 };

    explicit ToolTipWidget(QWidget* parent);
    ToolTipWidget(QString const& name, QWidget* parent);

    void Show(QPoint const& point, QString const& text, int msec, bool deleteAfterHide, ClipPoint clip);
    void ShowImpl(QPoint const& point, QString const& text, int msec, bool deleteAfterHide, ClipPoint clip);
    static void showText(QPoint const& point, QString const& text, int msec, bool deleteAfterHide, ClipPoint clip);

    // The left edge that puts the tip's `clip` point at x.
    static int LeftFor(int x, int width, ClipPoint clip);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace Kelvor::Brisken
