#pragma once

#include <QString>

#include <vector>

namespace Kelvor::Brisken {

// What a transition asks of the workspace beyond its stacked widgets: the grid, the controller,
// the undo switcher and the shortcut actions.
class ITransitionHost {
public:
    virtual ~ITransitionHost() = default;
    virtual void SelectItems(std::vector<QString> const& ids) = 0;
    virtual void ResetPreviewView() = 0;
    virtual void UpdateCurrentCount() = 0;
    // Shows the batch undo buttons and enables the switcher.
    virtual void ResetUndoSwitcher() = 0;
    virtual void EnableTreeItemDeleteActions() = 0;
    virtual bool HasShortcutProvider() const = 0;
    virtual void CreateShortcutProvider() = 0;
    virtual void DestroyShortcutProvider() = 0;
};

} // namespace Kelvor::Brisken
