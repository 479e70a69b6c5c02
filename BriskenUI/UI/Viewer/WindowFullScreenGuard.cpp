/*
 * Ties the main window's full screen to the guard's lifetime: the token marks that this guard made
 * the switch, and the destructor restores the recorded state only while it is held.
 */
#include "BriskenUI/UI/Viewer/WindowFullScreenGuard.h"

#include "Quolm/Application.h"

#include <QWidget>

namespace Kelvor::Brisken {

WindowFullScreenGuard::WindowFullScreenGuard()
{
    QWidget* window = App::Application::GetMainWindow();
    if (!window || window->isFullScreen())
        return;
    m_token = std::make_unique<Token>();
    // Read before the switch; the minimised bit is dropped, so the window does not come back
    // minimised.
    m_previous = window->windowState() & ~(Qt::WindowFullScreen | Qt::WindowMinimized);
    window->showFullScreen();
}

WindowFullScreenGuard::~WindowFullScreenGuard()
{
    QWidget* window = App::Application::GetMainWindow();
    if (m_token && window && window->isFullScreen()) {
        window->setWindowState(m_previous);
        window->show();
    }
    m_token.reset();
}

void WindowFullScreenGuard::ReleaseSize()
{
    m_token.reset();
}

} // namespace Kelvor::Brisken
