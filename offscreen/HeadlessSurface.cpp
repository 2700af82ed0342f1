/*
 * Creates and owns an OpenGL context that has no surface, through EGL's Mesa surfaceless platform.
 * CreateContext checks that the platform extension is listed and gets the display through
 * eglGetPlatformDisplayEXT. It then initialises the display, binds desktop OpenGL, creates a
 * compatibility-profile context without a config and makes it current. When a step fails, it
 * undoes the steps already taken and records why in problem_. display_ and context_ are set only
 * after every step has succeeded, so a non-null context_ is what MakeCurrent, Renderer,
 * ReleaseContext and the destructor test for a live context.
 */
#include "HeadlessSurface.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "GlHeaders.h"

namespace {

// The failed step, then eglGetError's code as four zero-padded hex digits; it must be called
// straight after the failing EGL call, since the error is the thread's last one.
QString eglProblem(const char* step) {
    return QStringLiteral("%1 failed (EGL error 0x%2)")
        .arg(QLatin1String(step))
        .arg(eglGetError(), 4, 16, QLatin1Char('0'));
}

} // namespace

THeadlessGlSurface::~THeadlessGlSurface() {
    ReleaseContext();
}

bool THeadlessGlSurface::CreateContext() {
    // A second call keeps the context already made and succeeds.
    if (context_ != nullptr) return true;
    // Platform extensions are listed on EGL_NO_DISPLAY; a null string means EGL lists none.
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (extensions == nullptr || QByteArray(extensions).indexOf("EGL_MESA_platform_surfaceless") < 0) {
        problem_ = QStringLiteral("EGL has no surfaceless platform (EGL_MESA_platform_surfaceless)");
        return false;
    }
    const auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay == nullptr) {
        problem_ = QStringLiteral("EGL has no eglGetPlatformDisplayEXT");
        return false;
    }
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
        problem_ = eglProblem("eglInitialize");
        return false;
    }
    // The fixed-function pipeline the frame is drawn with: a compatibility profile, no config (the
    // context never draws to a surface).
    const EGLint attributes[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                 EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT, EGL_NONE};
    EGLContext context = EGL_NO_CONTEXT;
    // EGL's default API is OpenGL ES; without this bind the context would not be desktop OpenGL.
    if (eglBindAPI(EGL_OPENGL_API))
        context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT) {
        problem_ = eglProblem("eglCreateContext");
        eglTerminate(display);
        return false;
    }
    // On failure the context and display are torn down, so context_ stays null and nothing is left
    // initialised.
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        problem_ = eglProblem("eglMakeCurrent");
        eglDestroyContext(display, context);
        eglTerminate(display);
        return false;
    }
    display_ = display;
    context_ = context;
    return true;
}

void THeadlessGlSurface::MakeCurrent() {
    if (context_ != nullptr) eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
}

void THeadlessGlSurface::ReleaseContext() {
    if (context_ == nullptr) return;
    // Unbinding first lets the context be destroyed at once rather than when it stops being
    // current.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
    eglTerminate(display_);
    // Cleared so that a second call, and the destructor after an explicit release, do nothing.
    context_ = nullptr;
    display_ = nullptr;
}

QString THeadlessGlSurface::Renderer() const {
    if (context_ == nullptr) return {};
    // Reads whichever context is current on this thread, which is this one after CreateContext or
    // MakeCurrent.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer != nullptr ? QString::fromLatin1(renderer) : QString();
}

TGlResolver THeadlessGlSurface::Resolver() {
    // eglGetProcAddress needs no display, so the lambda captures nothing and Resolver can be
    // static.
    return [](const char* name) { return reinterpret_cast<void*>(eglGetProcAddress(name)); };
}
