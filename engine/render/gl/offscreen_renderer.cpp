/*
 * Draws the game into a picture without a window, through an EGL context that has no surface.
 * `Open` makes the context, and the renderer it returns owns it and makes it current before each
 * piece of work, so other contexts may be used on the thread in between. `Draw` fills the picture
 * that `Read` then copies out.
 */
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include "engine/input/screen.h"
#include "engine/render/gl/renderer.h"

namespace recess {
namespace {

class SurfacelessRenderer final : public OffscreenRenderer {
public:
    SurfacelessRenderer(EGLDisplay display, EGLContext context) : m_Display(display), m_Context(context) {
        MakeCurrent();
        // Built only now, since its members make OpenGL objects as they are constructed and need a
        // current context for it.
        m_Renderer.emplace();
    }

    ~SurfacelessRenderer() override {
        MakeCurrent();
        // The OpenGL objects are deleted while their context is still current, so the renderer
        // goes first.
        m_Renderer.reset();
        eglMakeCurrent(m_Display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(m_Display, m_Context);
    }

    void Prepare(int width, int height) override {
        MakeCurrent();
        m_Renderer->Prepare(glm::round(Screen::AreaInWindow({width, height}).Size()));
        // The flag stays false, so a software driver builds all its ways here.
        m_Renderer->WarmUp(std::atomic<bool>(false));
        glFinish();
    }

    DrawStats Draw(int width, int height) override {
        const auto start = std::chrono::steady_clock::now();
        MakeCurrent();
        DrawStats stats = m_Renderer->Draw(glm::round(Screen::AreaInWindow({width, height}).Size()));
        // Waits for the card, so that the time taken covers the drawing and not just the issuing
        // of calls.
        glFinish();
        stats.Milliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        return stats;
    }

    Screenshot Read() override {
        MakeCurrent();
        return m_Renderer->Read();
    }

private:
    void MakeCurrent() { eglMakeCurrent(m_Display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_Context); }

    EGLDisplay m_Display;
    EGLContext m_Context;
    std::optional<gl::Renderer> m_Renderer;
};

}

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Open(std::string& error) {
    // The display is one for the whole process, so it is never terminated.
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    constexpr std::array<EGLint, 3> kVersion{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    const bool ready = eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API);
    EGLContext context =
        ready ? eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion.data()) : nullptr;
    if (!context) {
        error = "OpenGL ES 3.0 is not available without a window on this machine";
        return nullptr;
    }
    return std::make_unique<SurfacelessRenderer>(display, context);
}

}
