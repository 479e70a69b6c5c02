#pragma once

#include <string>
#include <vector>

namespace Kelvor::App {

class ILookAndFeelObserver;

// The observers of one look-and-feel manager. An observer removed while others are told is not told.
class LookAndFeelObservers {
public:
    void Add(ILookAndFeelObserver* observer);
    void Remove(ILookAndFeelObserver* observer);
    void NotifyLocale(std::string const& locale);
    void NotifyTheme(std::string const& theme);

private:
    template <class Call>
    void NotifyEach(Call const& call);

    std::vector<ILookAndFeelObserver*> m_observers;
};

} // namespace Kelvor::App
