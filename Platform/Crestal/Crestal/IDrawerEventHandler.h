#pragma once

#include <string>

namespace Kelvor::Crestal {

// Observer of a drawer. Events arrive through the core's event executor (see ICrestal::Initializer),
// synchronously on the changing thread when none is given.
class IDrawerEventHandler {
public:
    virtual ~IDrawerEventHandler() = default;

    // The edit history changed (an apply, an undo or a redo).
    virtual void HandleUndo() = 0;
    // The current image changed.
    virtual void HandleFrame() = 0;
    // Whether the photo now has edits that are not saved.
    virtual void HandleChangeToSave(bool hasChanges) = 0;
    virtual void HandleTemporaryFrame() {}
    virtual void HandleForeground() {}
    virtual void HandleToolChange(std::string const& /*tool*/) {}
    virtual void HandleShape() {}
};

} // namespace Kelvor::Crestal
