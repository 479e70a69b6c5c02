/*
 * Keeps the main window in full screen for the guard's lifetime and calls showNormal at the end if
 * the token is still held.
 */
#include "BriskenUI/UI/WindowFullScreenGuard.h"

#include "Quolm/Application.h"

#include <QWidget>

namespace Kelvor::Brisken {

WindowFullScreenGuard::WindowFullScreenGuard()
{
    QWidget* window = App::Application::GetMainWindow();
    // No token is taken here, so a guard created inside another's lifetime leaves full screen
    // alone.
    if (!window || window->isFullScreen())
        return;
    m_token = std::make_unique<Token>();
    window->showFullScreen();
}

WindowFullScreenGuard::~WindowFullScreenGuard()
{
    QWidget* window = App::Application::GetMainWindow();
    if (m_token && window && window->isFullScreen())
        window->showNormal();
    m_token.reset();
}

void WindowFullScreenGuard::ReleaseSize()
{
    m_token.reset();
}

} // namespace Kelvor::Brisken
