#include "BriskenUI/UI/Navigation/BackStackItem.h"

#include <utility>

namespace Kelvor::Brisken {

BackStackItem::BackStackItem(Initializer&& initializer, ReturnFunction&& function, BriskenState state,
                             BackFunctionType type)
    : m_initializer(std::move(initializer)), m_function(std::move(function)), m_type(type), m_state(state)
{}

bool BackStackItem::operator()() const
{
    return m_function && m_function(m_initializer);
}

void BackStackItem::AddSelected(QString const& id)
{
    m_initializer.selected.push_back(id);
}

} // namespace Kelvor::Brisken
