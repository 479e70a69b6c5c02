#pragma once

#include <string>

namespace Kelvor::App {

// Told by the look-and-feel manager, on the GUI thread, after the interface language or theme changed.
class ILookAndFeelObserver {
public:
    virtual ~ILookAndFeelObserver() = default;
    virtual void OnLocaleChanged(std::string const& locale) = 0;
    virtual void OnThemeChanged(std::string const& theme) = 0;
};

} // namespace Kelvor::App
