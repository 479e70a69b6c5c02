#pragma once

#include <QObject>

namespace Kelvor::App {

// Shows a widget's own tool tip below the widget instead of under the pointer over the widget's lower
// half, where the widget's rest above the tip reads as a tab of it. Installed on the application by
// ApplyTheme; item views and menus keep showing their entries' tips themselves.
class ToolTipPlacement : public QObject {
    Q_OBJECT

public:
    explicit ToolTipPlacement(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace Kelvor::App
