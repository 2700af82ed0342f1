#include "Frame.h"

#include <algorithm>

#include "GlHeaders.h"
#include "T3DModel.h"
#include "UglContext.h"
#include "ViewSwitches.h"

namespace {

constexpr GLfloat kAmbient[4] = {0.6f, 0.6f, 0.6f, 1.0f};
constexpr GLfloat kLightDiffuse[4] = {0.8f, 0.8f, 0.8f, 1.0f};
constexpr GLfloat kLightSpecular[4] = {0.2f, 0.2f, 0.2f, 1.0f};
constexpr GLfloat kMaterialSpecular[4] = {0.3f, 0.3f, 0.3f, 1.0f};

struct LightSetting {
    GLenum light;
    GLfloat position[4];
};

constexpr LightSetting kLights[4] = {
    {GL_LIGHT0, {-800, -800, 400, 1}},
    {GL_LIGHT1, {800, -800, 400, 1}},
    {GL_LIGHT2, {800, 800, 400, 1}},
    {GL_LIGHT3, {-800, 800, 400, 1}},
};

// The legend's pixels at the top-right corner, in window coordinates, over whatever is drawn.
// Texturing would tint the pixels and the depth test could hide them: both are off meanwhile.
void drawLegend(const TView4D& view4D) {
    if (view4D.LegendPixels == nullptr || view4D.LegendWidth <= 0 || view4D.LegendHeight <= 0) return;
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const int x = std::max(0, viewport[2] - view4D.LegendWidth - 8);
    const int y = std::max(0, viewport[3] - view4D.LegendHeight - 8);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, viewport[2], 0, viewport[3], -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    const GLboolean depthTest = glIsEnabled(GL_DEPTH_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glRasterPos2i(x, y);
    glDrawPixels(view4D.LegendWidth, view4D.LegendHeight, GL_RGBA, GL_UNSIGNED_BYTE, view4D.LegendPixels);
    if (depthTest) glEnable(GL_DEPTH_TEST);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

} // namespace

void LoadViewingTransform(const TViewCamera& camera) {
    ResetModelView();
    gluLookAt(camera.EyeX, camera.EyeY, camera.EyeZ, static_cast<double>(camera.EyeX) - camera.TargetDiffX,
              static_cast<double>(camera.EyeY) - camera.TargetDiffY,
              static_cast<double>(camera.EyeZ) - camera.TargetDiffZ, 0.0, 1.0, 0.0);
    glRotatef(camera.Pitch, 1.0f, 0.0f, 0.0f);
    glRotatef(-camera.Yaw, 0.0f, 1.0f, 0.0f);
}

void RenderFrame(const TViewCamera& camera, const T3DModel* model, const TView4D* view4D,
                 const TViewSwitches* switches, const TMotionDraw* motion) {
    if (!HasRenderContext()) return;
    DrawFrame(camera, model, view4D, switches, motion);
    SwapRenderBuffers();
}

void DrawFrame(const TViewCamera& camera, const T3DModel* model, const TView4D* view4D,
               const TViewSwitches* switches, const TMotionDraw* motion) {
    if (!HasRenderContext()) return;
    if (switches != nullptr) ApplyViewSwitches(*switches);
    ClearRenderBuffers();
    LoadViewingTransform(camera);
    if (view4D == nullptr || view4D->States == nullptr) {
        if (model != nullptr) model->Draw(motion);
    } else {
        if (model != nullptr) model->Draw4D(*view4D->States, view4D->Ghosts, motion);
        drawLegend(*view4D);
    }
}

void InitSceneState(const TViewCamera& camera, std::int32_t viewportWidth, std::int32_t viewportHeight) {
    if (!HasRenderContext()) return;
    glEnable(GL_LIGHTING);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, kAmbient);
    // The positions go through the viewing transform of this moment's camera and are never given
    // again: from now on the lights keep their place relative to the eye. The transform is set
    // here rather than inherited from an earlier frame, which the window may not have drawn.
    LoadViewingTransform(camera);
    const TViewSwitches start; // which lights are on until the user switches them
    for (std::size_t i = 0; i < 4; ++i) {
        const LightSetting& setting = kLights[i];
        glLightfv(setting.light, GL_AMBIENT, kAmbient);
        glLightfv(setting.light, GL_DIFFUSE, kLightDiffuse);
        glLightfv(setting.light, GL_SPECULAR, kLightSpecular);
        glLightfv(setting.light, GL_POSITION, setting.position);
        if (start.LightOn[i])
            glEnable(setting.light);
        else
            glDisable(setting.light);
    }
    glMaterialfv(GL_FRONT, GL_SPECULAR, kMaterialSpecular);
    glMateriali(GL_FRONT, GL_SHININESS, 20);
    SetViewport(viewportWidth, viewportHeight);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
}
