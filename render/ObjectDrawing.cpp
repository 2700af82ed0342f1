// The drawing methods of the scene classes. Corners go to GL through client vertex arrays and one
// glDrawElements per object over the face index array: the same corners, normals, colours and
// texture coordinates in the same order as one immediate-mode primitive per object (with GL_LINES
// the corner stream pairs up across faces exactly the same way), at a fraction of the calls. Work
// the 4D view tints is drawn once more for the tint (late work's stripes come in the same pass).
#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <vector>

#include "GlHeaders.h"
#include "T3DModel.h"
#include "T3DObject.h"
#include "TMaterial.h"
#include "Tint4D.h"

static_assert(sizeof(Vector3) == 3 * sizeof(GLfloat));
static_assert(sizeof(TexCoord) == 2 * sizeof(GLfloat));
static_assert(sizeof(Face) == 3 * sizeof(GLuint));

namespace {

constexpr GLfloat kRioColor[4] = {0.0f, 0.3f, 1.0f, 0.7f};
constexpr GLfloat kVegColor[4] = {0.7f, 0.0f, 0.0f, 0.6f};
constexpr GLfloat kGhostColor[4] = {kGhostLook.R, kGhostLook.G, kGhostLook.B, kGhostLook.Alpha};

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

// Readies late work's pass, once a frame: the texture goes into the default texture object (name
// 0), which no map uses, so nothing outlives the context; the texture coordinates are generated
// from the eye position through the projection and the viewport, so that s and t count window
// pixels in stripe periods and the stripes lie on the screen, as the legend shows them.
void prepareLateLook() {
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

// Lays the 4D tint over what the object's own draw just left: the same corners again, kept only
// where they meet the depth the own draw wrote (the frame's depth test is LEQUAL), without writing
// depth; blending mixes in the tint's alpha. Work in execution takes its tint from the material,
// late work from the stripe texture (prepareLateLook) over a lit grey, so one pass draws both its
// tint and its stripes. Colour material is left off: it would take the material colours from the
// current colour.
void drawTintPass(TObjectLook look, TGLenum primitive, GLsizei cornerCount, const GLuint* indices) {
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

bool nameContains(const std::string& name, std::string_view text) {
    return name.find(text) != std::string::npos;
}

// How many vertices every corner may refer to: the arrays GL reads must all cover the index.
std::size_t usableVertexCount(const T3DObject& object, bool withTexCoords) {
    std::size_t count = std::min(object.Vertices.size(), object.Normals.size());
    if (withTexCoords) count = std::min(count, object.TexCoords.size());
    return count;
}

bool allIndicesBelow(const std::vector<Face>& faces, std::size_t limit) {
    for (const Face& face : faces)
        if (face.A >= limit || face.B >= limit || face.C >= limit) return false;
    return true;
}

} // namespace

void TMaterialProperties::Apply() const {
    glMaterialfv(Face, Parameter, Color.data());
}

void TMaterial::Apply() const {
    Ambient.Apply();
    Diffuse.Apply();
    Specular.Apply();
    Emission.Apply();
    glMaterialf(GL_FRONT, GL_SHININESS, Shininess);
    glDisable(GL_TEXTURE_GEN_T);
    glDisable(GL_TEXTURE_GEN_S);
    if (HasTexture) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, TextureId);
    } else {
        glDisable(GL_TEXTURE_2D);
    }
}

void TTransformList::Apply() const {
    if (!Enabled || Items.empty()) return;
    glPushMatrix();
    for (const TTransformItem& item : Items) {
        if (!item.Enabled) continue;
        switch (item.Kind) {
        case TTransformItem::Rotate:
            glRotatef(item.Angle, item.X, item.Y, item.Z);
            break;
        case TTransformItem::Translate:
            glTranslatef(item.X, item.Y, item.Z);
            break;
        case TTransformItem::Scale:
            glScalef(item.X, item.Y, item.Z);
            break;
        default:
            break;
        }
    }
}

void TTransformList::Restore() const {
    if (!Enabled || Items.empty()) return;
    glPopMatrix();
}

void T3DObject::DrawBounds() const {
    const Vector3 M = BoundsMax;
    const float mY = BoundsMin.Y;
    const Vector3 S = BoundsSize;
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
    glColor3ub(0, 255, 0);
    const float strips[4][5][3] = {
        {{M.X, M.Y, M.Z},
         {M.X - S.X, M.Y, M.Z},
         {M.X - S.X, M.Y, M.Z - S.Z},
         {M.X, M.Y, M.Z - S.Z},
         {M.X, M.Y, M.Z}},
        {{M.X, M.Y, M.Z},
         {M.X, M.Y - S.Y, M.Z},
         {M.X, M.Y - S.Y, M.Z - S.Z},
         {M.X, M.Y, M.Z - S.Z},
         {M.X, M.Y, M.Z}},
        {{M.X, mY, M.Z},
         {M.X - S.X, mY, M.Z},
         {M.X - S.X, mY, M.Z - S.Z},
         {M.X, mY, M.Z - S.Z},
         {M.X, mY, M.Z}},
        {{M.X - S.X, M.Y, M.Z},
         {M.X - S.X, M.Y - S.Y, M.Z},
         {M.X - S.X, M.Y - S.Y, M.Z - S.Z},
         {M.X - S.X, M.Y, M.Z - S.Z},
         {M.X - S.X, M.Y, M.Z}},
    };
    for (const auto& strip : strips) {
        glBegin(GL_LINE_STRIP);
        for (const auto& point : strip)
            glVertex3fv(point);
        glEnd();
    }
    glEnable(GL_LIGHTING);
}

void T3DObject::Draw(TObjectLook look) const {
    Transforms.Apply();
    if (Selected) DrawBounds();
    Material.Apply();
    glPushName(static_cast<GLuint>(Number));

    // The name overrides win over the texture; without either, the diffuse colour is the vertex
    // colour (colour material is on for untextured objects). The ghost colour of the 4D view wins
    // over both (the model draw turns colour material on for it).
    const GLfloat* colour = nullptr;
    if (look == TObjectLook::Ghost) {
        colour = kGhostColor;
        glDisable(GL_TEXTURE_2D);
    } else if (nameContains(Name, "Rio"))
        colour = kRioColor;
    else if (nameContains(Name, "Veg"))
        colour = kVegColor;
    else if (!Material.HasTexture)
        colour = Material.Diffuse.Color.data();
    const bool textured = colour == nullptr;
    if (colour != nullptr) glColor4fv(colour);

    // A face index the scene file got wrong must not make GL read past the arrays: such faces
    // are left out (checked every draw; the scan costs little next to the draw itself).
    const std::size_t limit = usableVertexCount(*this, textured);
    const GLuint* indices = reinterpret_cast<const GLuint*>(Faces.data());
    std::size_t cornerCount = Faces.size() * 3;
    std::vector<Face> checkedFaces;
    if (!allIndicesBelow(Faces, limit)) {
        for (const Face& face : Faces)
            if (face.A < limit && face.B < limit && face.C < limit) checkedFaces.push_back(face);
        indices = reinterpret_cast<const GLuint*>(checkedFaces.data());
        cornerCount = checkedFaces.size() * 3;
    }

    if (limit > 0) {
        glVertexPointer(3, GL_FLOAT, 0, Vertices.data());
        glNormalPointer(GL_FLOAT, 0, Normals.data());
    }
    if (textured && limit > 0) {
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(2, GL_FLOAT, 0, TexCoords.data());
    }
    if (cornerCount > 0) {
        glDrawElements(Primitive, static_cast<GLsizei>(cornerCount), GL_UNSIGNED_INT, indices);
        if (look == TObjectLook::InExecutionTint || look == TObjectLook::LateTint)
            drawTintPass(look, Primitive, static_cast<GLsizei>(cornerCount), indices);
    }
    if (textured && limit > 0) {
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        // After an array draw the current texture coordinate is undefined; one corner at a time
        // would leave the last corner's, which a textured object under a name override samples.
        if (cornerCount > 0) glTexCoord2fv(&TexCoords[indices[cornerCount - 1]].U);
    }

    glPopName();
    Transforms.Restore();
}

void T3DModel::Draw() const {
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    for (const auto& object : Objects) {
        if (!object || !object->Visible) continue;
        if (object->Material.HasTexture)
            glDisable(GL_COLOR_MATERIAL);
        else
            glEnable(GL_COLOR_MATERIAL);
        object->Draw();
    }
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}

namespace {

TObjectLook lookOf(TState4D state) {
    switch (state) {
    case TState4D::InExecution:
        return TObjectLook::InExecutionTint;
    case TState4D::Late:
        return TObjectLook::LateTint;
    case TState4D::NotStarted:
        return TObjectLook::Ghost;
    case TState4D::AsToday:
    case TState4D::NoDate:
    case TState4D::Finished:
        break;
    }
    return TObjectLook::Own;
}

} // namespace

void T3DModel::Draw4D(const std::vector<TState4D>& states, bool ghosts) const {
    if (std::find(states.begin(), states.end(), TState4D::Late) != states.end()) prepareLateLook();
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    // Ghosts last and without depth writes: they never hide what stands behind them.
    for (int pass = 0; pass < (ghosts ? 2 : 1); ++pass) {
        if (pass == 1) glDepthMask(GL_FALSE);
        for (std::size_t i = 0; i < Objects.size(); ++i) {
            const auto& object = Objects[i];
            if (!object || !object->Visible) continue;
            const TObjectLook look = lookOf(i < states.size() ? states[i] : TState4D::AsToday);
            if ((look == TObjectLook::Ghost) != (pass == 1)) continue;
            if (object->Material.HasTexture && look != TObjectLook::Ghost)
                glDisable(GL_COLOR_MATERIAL);
            else
                glEnable(GL_COLOR_MATERIAL);
            object->Draw(look);
        }
    }
    glDepthMask(GL_TRUE);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}
