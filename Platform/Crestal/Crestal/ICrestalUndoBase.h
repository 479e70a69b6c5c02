#pragma once

#include <cstddef>

namespace Kelvor::Crestal {

// The edit history of an open photo: each applied package is one step.
class ICrestalUndoBase {
public:
    virtual ~ICrestalUndoBase() = default;

    virtual bool CanUndo() const = 0;
    virtual bool CanRedo() const = 0;
    // Both do nothing when there is no step to take.
    virtual void Undo() = 0;
    virtual void Redo() = 0;
    virtual std::size_t GetUndoCount() const = 0;
    virtual std::size_t GetRedoCount() const = 0;
};

} // namespace Kelvor::Crestal
