#include "SorventUtil/TranslucentWindow.h"

#include <QGuiApplication>
#include <QWidget>
#include <QX11Info>

namespace Kelvor::Sorvent {
namespace {

// -1: ask the platform; 0: no compositing; 1: compositing.
int g_answer = -1;

} // namespace

void TranslucentWindow::SetCompositingAnswer(int answer)
{
    g_answer = answer;
}

bool TranslucentWindow::IsCompositing()
{
    if (g_answer >= 0)
        return g_answer == 1;
    QString const platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb"))
        // The compositing manager of screen N owns the selection _NET_WM_CM_SN.
        return QX11Info::isPlatformX11() && QX11Info::isCompositingManagerRunning();
    // Offscreen and minimal platforms blend nothing; Wayland, Windows and macOS always compose.
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal") &&
           platform != QLatin1String("vnc") && platform != QLatin1String("linuxfb");
}

void TranslucentWindow::Apply(QWidget* window)
{
    bool const compositing = IsCompositing();
    window->setAttribute(Qt::WA_TranslucentBackground, compositing);
    window->setAttribute(Qt::WA_NoSystemBackground, compositing);
    window->setAttribute(Qt::WA_StyledBackground, !compositing);
    window->setAutoFillBackground(!compositing);
    window->setProperty(OPAQUE_PROPERTY, !compositing);
}

} // namespace Kelvor::Sorvent
