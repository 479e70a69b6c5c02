#pragma once

class QStackedWidget;
class QWidget;

namespace Kelvor::Brisken {

// The stacked widgets and pages of the workspace that a tear-down empties or keeps.
struct WorkspaceStacks {
    QStackedWidget* mainStack = nullptr;
    QWidget* briskenPage = nullptr;
    QStackedWidget* topStack = nullptr;
    QStackedWidget* centralStack = nullptr;
    QWidget* previewPage = nullptr;
    QStackedWidget* bottomStack = nullptr;
    QStackedWidget* subTopStack = nullptr;
    QStackedWidget* underSubTopStack = nullptr;
    QWidget* titleWidget = nullptr;
};

} // namespace Kelvor::Brisken
