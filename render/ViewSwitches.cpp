#include "ViewSwitches.h"

#include "GlHeaders.h"
#include "UglContext.h"

void SetSceneLight(int light, bool on) {
    if (!HasRenderContext() || light < 0 || light > 3) return;
    const GLenum name = static_cast<GLenum>(GL_LIGHT0 + light);
    if (on)
        glEnable(name);
    else
        glDisable(name);
}

void SetFlatShading(bool flat) {
    if (!HasRenderContext()) return;
    glShadeModel(flat ? GL_FLAT : GL_SMOOTH);
}

void SetClearColour(float red, float green, float blue) {
    if (!HasRenderContext()) return;
    glClearColor(red, green, blue, 0.0f);
}
