/*
 * Copies the view switches into GL state (each of the four lights on or off, the shade model, the
 * clear colour) and skips all of it when no context exists.
 */
#include "ViewSwitches.h"

#include "GlHeaders.h"
#include "UglContext.h"

void ApplyViewSwitches(const TViewSwitches& switches) {
    if (!HasRenderContext()) return;
    for (int light = 0; light < 4; ++light) {
        const GLenum name = static_cast<GLenum>(GL_LIGHT0 + light);
        if (switches.LightOn[light])
            glEnable(name);
        else
            glDisable(name);
    }
    glShadeModel(switches.FlatShading ? GL_FLAT : GL_SMOOTH);
    glClearColor(switches.BackgroundR, switches.BackgroundG, switches.BackgroundB, 0.0f);
}
