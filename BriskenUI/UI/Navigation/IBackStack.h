#pragma once

#include "BriskenUI/Engine/Application/BriskenState.h"

#include <QString>

#include <memory>

namespace Kelvor::Brisken {

class BackStackItem;

// The workspace's back navigation.
class IBackStack {
public:
    virtual ~IBackStack() = default;
    virtual void Add(std::unique_ptr<BackStackItem>&& item) = 0;
    // Schedules one back step on the event loop; further calls before it runs add nothing.
    virtual void Back() = 0;
    virtual bool IsEmpty() const = 0;
    virtual void ResetStack() = 0;
    virtual void AddSelected(QString const& id) = 0;
    // Only meaningful when the stack is not empty.
    virtual BriskenState GetLastState() const = 0;
    // Runs the back step at once.
    virtual void ExecuteTop() = 0;
};

} // namespace Kelvor::Brisken
