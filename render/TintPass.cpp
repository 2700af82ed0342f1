#include "TintPass.h"

#include <algorithm>
#include <array>

#include "Tint4D.h"

namespace {

// A tint is lit as a material whose ambient and diffuse are these shares of its colour. Under the
// frame's ambient light and the two lights on from the start, a face turned away from the lights
// shows about three quarters of the colour and one turned to them the colour itself or a little
// more: its hue holds in the shade (a dim yellow reads olive), and no channel clips in full light
// (a violet clipped in blue drifts to pink).
constexpr float kTintAmbientShare = 0.4f;
constexpr float kTintDiffuseShare = 0.4f;

// Late work's look as a texture of one stripe period square: the violet tint, and on the stripes
// the tint with the dark stripe laid over it, each texel with the alpha of what it stands for. The
// texture modulates a lit grey as bright as the tint's brightest channel and holds the colours
// divided by it: a lit white would clip in full light and flatten the shading; that grey does not.
constexpr float kLateGrey = std::max({kLateTint.R, kLateTint.G, kLateTint.B});
struct TLateTexels {
    GLubyte Rgba[kLateStripePeriod * kLateStripePeriod * 4] = {};
    constexpr TLateTexels() {
        constexpr TTint4D kStriped = Over(kLateTint, kLateStripe);
        for (int y = 0; y < kLateStripePeriod; ++y)
            for (int x = 0; x < kLateStripePeriod; ++x) {
                const TTint4D& texel = OnLateStripe(x, y) ? kStriped : kLateTint;
                const float channels[4] = {texel.R / kLateGrey, texel.G / kLateGrey, texel.B / kLateGrey,
                                           texel.Alpha};
                for (int c = 0; c < 4; ++c)
                    Rgba[(y * kLateStripePeriod + x) * 4 + c] =
                        static_cast<GLubyte>(std::min(channels[c], 1.0f) * 255.0f + 0.5f);
            }
    }
};
constexpr TLateTexels kLateTexels;

void applyTintMaterial(const TTint4D& tint) {
    const GLfloat ambient[4] = {kTintAmbientShare * tint.R, kTintAmbientShare * tint.G,
                                kTintAmbientShare * tint.B, tint.Alpha};
    const GLfloat diffuse[4] = {kTintDiffuseShare * tint.R, kTintDiffuseShare * tint.G,
                                kTintDiffuseShare * tint.B, tint.Alpha};
    constexpr GLfloat none[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    glMaterialfv(GL_FRONT, GL_AMBIENT, ambient);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse);
    glMaterialfv(GL_FRONT, GL_EMISSION, none);
}

} // namespace

// Readies late work's pass, once a frame: the texture goes into the default texture object (name
// 0), which no map uses, so nothing outlives the context; the texture coordinates are generated
// from the eye position through the projection and the viewport, so that s and t count window
// pixels in stripe periods and the stripes lie on the screen, as the legend shows them.
void PrepareLateLook() {
    std::array<GLfloat, 16> projection{};
    std::array<GLint, 4> viewport{};
    glGetFloatv(GL_PROJECTION_MATRIX, projection.data());
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    // Window x = (clip x / clip w + 1) * width / 2 + viewport x; the clip coordinates are the rows
    // of the projection applied to the eye position, and texgen divides by the q plane's value.
    const float period = static_cast<float>(kLateStripePeriod);
    const float halfWidth = 0.5f * static_cast<float>(viewport[2]);
    const float halfHeight = 0.5f * static_cast<float>(viewport[3]);
    GLfloat planeS[4], planeT[4], planeQ[4];
    for (int k = 0; k < 4; ++k) {
        const GLfloat rowX = projection[4 * k], rowY = projection[4 * k + 1], rowW = projection[4 * k + 3];
        planeS[k] = (halfWidth * rowX + (halfWidth + static_cast<float>(viewport[0])) * rowW) / period;
        planeT[k] = (halfHeight * rowY + (halfHeight + static_cast<float>(viewport[1])) * rowW) / period;
        planeQ[k] = rowW;
    }
    // Eye planes are taken through the model-view matrix of the moment: identity puts them in eye
    // space, whatever the camera and the objects' own transforms.
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glTexGenfv(GL_S, GL_EYE_PLANE, planeS);
    glTexGenfv(GL_T, GL_EYE_PLANE, planeT);
    glTexGenfv(GL_Q, GL_EYE_PLANE, planeQ);
    glPopMatrix();
    for (GLenum coordinate : {GL_S, GL_T, GL_Q})
        glTexGeni(coordinate, GL_TEXTURE_GEN_MODE, GL_EYE_LINEAR);
    glBindTexture(GL_TEXTURE_2D, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kLateStripePeriod, kLateStripePeriod, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, kLateTexels.Rgba);
}

// Lays the 4D tint over what the object's own draw just left: the same corners again, kept only
// where they meet the depth the own draw wrote (the frame's depth test is LEQUAL), without writing
// depth; blending mixes in the tint's alpha. Work in execution takes its tint from the material,
// late work from the stripe texture (prepareLateLook) over a lit grey, so one pass draws both its
// tint and its stripes. Colour material is left off: it would take the material colours from the
// current colour.
void DrawTintPass(TObjectLook look, TGLenum primitive, GLsizei cornerCount, const GLuint* indices) {
    glDepthMask(GL_FALSE);
    glDisable(GL_COLOR_MATERIAL);
    const bool late = look == TObjectLook::LateTint;
    if (late) {
        applyTintMaterial({kLateGrey, kLateGrey, kLateGrey, 1.0f});
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, 0);
        for (GLenum coordinate : {GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_Q})
            glEnable(coordinate);
    } else {
        applyTintMaterial(kInExecutionTint);
        glDisable(GL_TEXTURE_2D);
    }
    glDrawElements(primitive, cornerCount, GL_UNSIGNED_INT, indices);
    if (late) {
        for (GLenum coordinate : {GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_Q})
            glDisable(coordinate);
        glDisable(GL_TEXTURE_2D); // the stripes must not reach a later draw that binds no texture
    }
    glDepthMask(GL_TRUE);
}
