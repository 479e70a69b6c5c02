/*
 * Finds the OpenGL version by making a temporary context current once, and keeps just the number
 * in one process-wide object. Initialize needs a running QGuiApplication; until it succeeds, and
 * after Deinitialize, the version reads 0.
 */
#include "Ulmast/OglManager.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>

namespace Kelvor::Ogl {
namespace {

bool PlatformHasNoGl()
{
    QString const platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

} // namespace

OglManager* OglManager::GetInstance()
{
    static OglManager manager;
    return &manager;
}

void OglManager::Initialize(QSurface* surface)
{
    // Cleared first, so each early return below leaves 0 and not the result of an earlier probe.
    m_version = 0;
    if (PlatformHasNoGl())
        return;
    QOpenGLContext context;
    if (!context.create())
        return;
    QOffscreenSurface own;
    if (!surface) {
        // The surface takes the context's format so that the two are compatible.
        own.setFormat(context.format());
        own.create();
        surface = &own;
    }
    if (!surface->surfaceHandle() && surface == &own && !own.isValid())
        return;
    if (!context.makeCurrent(surface))
        return;
    QSurfaceFormat const format = context.format();
    m_version = format.majorVersion() * 10 + format.minorVersion();
    context.doneCurrent();
}

int OglManager::GetOglVersion() const
{
    return m_version;
}

void OglManager::Deinitialize()
{
    m_version = 0;
}

} // namespace Kelvor::Ogl
