/*
 * Keeps a list of observers it does not own and tells them one by one, allowing for callbacks that
 * change the list.
 */
#include "Quolm/LookAndFeelObservers.h"

#include "Quolm/ILookAndFeelObserver.h"

#include <algorithm>

namespace Kelvor::App {

void LookAndFeelObservers::Add(ILookAndFeelObserver* observer)
{
    // Null and repeated pointers are ignored, so an observer is told once per change.
    if (observer && std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void LookAndFeelObservers::Remove(ILookAndFeelObserver* observer)
{
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

template <class Call>
void LookAndFeelObservers::NotifyEach(Call const& call)
{
    // Callbacks may add or remove observers, which would invalidate iterators of m_observers. An
    // observer added meanwhile waits for the next change; one removed may be destroyed already, so
    // its address is looked up before it is used.
    auto const snapshot = m_observers;
    for (auto* observer : snapshot)
        if (std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end())
            call(*observer);
}

void LookAndFeelObservers::NotifyLocale(std::string const& locale)
{
    NotifyEach([&](ILookAndFeelObserver& observer) { observer.OnLocaleChanged(locale); });
}

void LookAndFeelObservers::NotifyTheme(std::string const& theme)
{
    NotifyEach([&](ILookAndFeelObserver& observer) { observer.OnThemeChanged(theme); });
}

} // namespace Kelvor::App
