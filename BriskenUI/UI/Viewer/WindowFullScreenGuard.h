#pragma once

#include <Qt>

#include <memory>

namespace Kelvor::Brisken {

// Puts the main window into full screen and back; only a guard that switched the window itself
// switches it back.
class WindowFullScreenGuard {
public:
    WindowFullScreenGuard();
    ~WindowFullScreenGuard();
    WindowFullScreenGuard(WindowFullScreenGuard const&) = delete;
    WindowFullScreenGuard& operator=(WindowFullScreenGuard const&) = delete;

    // The window left full screen by other means: leave it alone from now on.
    void ReleaseSize();
    bool HoldsToken() const { return m_token != nullptr; }

private:
    struct Token {};

    std::unique_ptr<Token> m_token;
    // What the window was before full screen (maximised stays maximised afterwards).
    Qt::WindowStates m_previous;
};

} // namespace Kelvor::Brisken
