#pragma once

namespace Kelvor::Brisken {

// The workspace's undo area as the screen state machine drives it.
class IUndoSwitcher {
public:
    // 1 shows the catalogue's batch undo; every other value the open photo's edit history.
    enum UndoSwitchMode : int {
        BatchUndo = 1,
        SingleUndo = 2,
    };

    virtual ~IUndoSwitcher() = default;
    virtual void SwitchUndo(UndoSwitchMode mode) = 0;
    virtual void DisableUndoWidget(bool disable) = 0;
};

} // namespace Kelvor::Brisken
