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
#include "TintPass.h"
#include "ViewRecords.h"

static_assert(sizeof(Vector3) == 3 * sizeof(GLfloat));
static_assert(sizeof(TexCoord) == 2 * sizeof(GLfloat));
static_assert(sizeof(Face) == 3 * sizeof(GLuint));

namespace {

constexpr GLfloat kRioColor[4] = {0.0f, 0.3f, 1.0f, 0.7f};
constexpr GLfloat kVegColor[4] = {0.7f, 0.0f, 0.0f, 0.6f};
constexpr GLfloat kGhostColor[4] = {kGhostLook.R, kGhostLook.G, kGhostLook.B, kGhostLook.Alpha};

bool nameContains(const std::string& name, std::string_view text) {
    return name.find(text) != std::string::npos;
}

// How many vertices every corner may refer to: the arrays GL reads must all cover the index.
std::size_t usableVertexCount(const T3DObject& object, bool withTexCoords) {
    std::size_t count = std::min(object.Vertices.size(), object.Normals.size());
    if (withTexCoords) count = std::min(count, object.TexCoords.size());
    return count;
}

// Under the object's transforms, already applied.
bool outsideView(const T3DObject& object) {
    std::array<float, 16> modelView{}, projection{}, clip{};
    glGetFloatv(GL_MODELVIEW_MATRIX, modelView.data());
    glGetFloatv(GL_PROJECTION_MATRIX, projection.data());
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += projection[k * 4 + row] * modelView[column * 4 + k];
            clip[column * 4 + row] = sum;
        }
    return BoxOutsideView(clip, object.BoundsMin, object.BoundsMax);
}

// The faces a frame draws an object with: its reduced ones while moving, where there are some.
const std::vector<Face>* motionFaces(const TMotionDraw* motion, std::size_t index) {
    return motion != nullptr && motion->ReducedFaces ? motion->ReducedFaces(index) : nullptr;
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

void T3DObject::Draw(TObjectLook look, const std::vector<Face>* faces, bool skipIfOutside) const {
    Transforms.Apply();
    if (skipIfOutside && outsideView(*this)) {
        Transforms.Restore();
        return;
    }
    if (Selected) DrawBounds();
    const std::vector<Face>& drawnFaces = faces != nullptr ? *faces : Faces;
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
    const GLuint* indices = reinterpret_cast<const GLuint*>(drawnFaces.data());
    std::size_t cornerCount = drawnFaces.size() * 3;
    std::vector<Face> checkedFaces;
    if (!allIndicesBelow(drawnFaces, limit)) {
        for (const Face& face : drawnFaces)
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
            DrawTintPass(look, Primitive, static_cast<GLsizei>(cornerCount), indices);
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

void T3DModel::Draw(const TMotionDraw* motion) const {
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    for (std::size_t i = 0; i < Objects.size(); ++i) {
        const auto& object = Objects[i];
        if (!object || !object->Visible) continue;
        if (object->Material.HasTexture)
            glDisable(GL_COLOR_MATERIAL);
        else
            glEnable(GL_COLOR_MATERIAL);
        object->Draw(TObjectLook::Own, motionFaces(motion, i), motion != nullptr);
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

void T3DModel::Draw4D(const std::vector<TState4D>& states, bool ghosts, const TMotionDraw* motion) const {
    if (std::find(states.begin(), states.end(), TState4D::Late) != states.end()) PrepareLateLook();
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
            object->Draw(look, motionFaces(motion, i), motion != nullptr);
        }
    }
    glDepthMask(GL_TRUE);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}
