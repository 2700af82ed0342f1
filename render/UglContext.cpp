/*
 * Keeps the program's single GL context behind a file-level surface pointer and makes every GL
 * call wait on a liveness check. CreateRenderContext stores the surface only after its context
 * exists, makes it current and sets the fixed render state. ReleaseRenderContext and
 * ForgetRenderSurface clear the pointer. Every other operation runs only while the pointer is set
 * and the surface still reports a context, so callers may invoke them in any order, before
 * creation or after release.
 */
#include "UglContext.h"

#include "GlHeaders.h"
#include "GlSurface.h"
#include "LoadServices.h"

namespace {

// The program's one context. Null before creation, after a failed creation and after release:
// every operation then does nothing, so no GL call ever runs without a context.
IGlSurface* currentSurface = nullptr;

bool live() {
    // Checking HasContext as well means a surface whose context has gone stops all GL calls, even
    // while the pointer is still set.
    return currentSurface != nullptr && currentSurface->HasContext();
}

} // namespace

bool CreateRenderContext(IGlSurface& surface, IMessageSink& messages) {
    if (!surface.CreateContext()) {
        // Clearing the pointer here means a failed creation on a new surface leaves no earlier
        // surface in use.
        currentSurface = nullptr;
        messages.ShowMessage("Error setting pixel format.", "SetPixelFormat");
        return false;
    }
    currentSurface = &surface;
    surface.MakeCurrent();
    InitRenderState();
    return true;
}

bool HasRenderContext() {
    return live();
}

void MakeCurrent() {
    if (live()) currentSurface->MakeCurrent();
}

void ClearRenderBuffers() {
    if (live()) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void ResetModelView() {
    if (!live()) return;
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void SetViewport(std::int32_t width, std::int32_t height) {
    if (!live()) return;
    glViewport(0, 0, width, height);
    // A zero or negative size falls back to aspect 1 so there is no division by zero. For example,
    // 800 by 600 gives 1.333.
    const float aspect =
        (width > 0 && height > 0) ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, aspect, 1.0, 7000.0);
    ResetModelView();
}

void SwapRenderBuffers() {
    if (live()) currentSurface->SwapBuffers();
}

void ReleaseRenderContext() {
    if (currentSurface == nullptr) return;
    IGlSurface* surface = currentSurface;
    // The pointer is cleared before ReleaseContext runs, so any operation reached during the
    // release finds no live context.
    currentSurface = nullptr;
    surface->ReleaseContext();
}

void ForgetRenderSurface(const IGlSurface& surface) {
    if (currentSurface == &surface) ReleaseRenderContext();
}

void InitRenderState() {
    if (!live()) return;
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glShadeModel(GL_SMOOTH);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
}
