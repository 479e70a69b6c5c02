#pragma once

#include "BriskenUI/Engine/Application/BriskenState.h"
#include "BriskenUI/UI/Navigation/BackFunctionType.h"
#include "BriskenUI/UI/Navigation/Initializer.h"

#include <functional>

namespace Kelvor::Brisken {

// A screen to come back to, and the function that rebuilds it.
class BackStackItem {
public:
    using ReturnFunction = std::function<bool(Initializer const&)>;

    BackStackItem(Initializer&& initializer, ReturnFunction&& function, BriskenState state, BackFunctionType type);

    // Rebuilds the screen; false when it was not rebuilt.
    bool operator()() const;
    void AddSelected(QString const& id);
    BackFunctionType GetBackFunctionType() const { return m_type; }
    BriskenState GetBackFunctionState() const { return m_state; }

private:
    Initializer m_initializer;
    ReturnFunction m_function;
    BackFunctionType m_type;
    BriskenState m_state;
};

} // namespace Kelvor::Brisken
