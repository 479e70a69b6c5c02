#pragma once

class QSurface;

namespace Kelvor::Ogl {

// Probes the OpenGL that the display offers. Without OpenGL (offscreen, a plain X server) the
// version reads 0 and nothing else changes.
class OglManager {
public:
    static OglManager* GetInstance();

    // A null surface probes with an offscreen surface of its own.
    void Initialize(QSurface* surface);
    // Major version times 10 plus minor version (33 for OpenGL 3.3); 0 when there is none.
    int GetOglVersion() const;
    void Deinitialize();

private:
    OglManager() = default;
    int m_version = 0;
};

} // namespace Kelvor::Ogl
