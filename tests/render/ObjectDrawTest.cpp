// Object drawing: the corner stream read back through GL feedback mode, and the picture by pixels.
#include <cmath>

#include "Frame.h"
#include "GlTestSupport.h"
#include "UglContext.h"

namespace {

// One primitive as GL saw it: its kind and corners (window x, y; colour; texture s, t).
struct Corner {
    // Window x and y in pixels, with z as depth, then RGBA colour, then texture s and t; the r and
    // q of each feedback corner are read past and not kept.
    float x, y, z;
    float r, g, b, a;
    float s, t;
};
// A line reset token is stored as GL_LINE_TOKEN, so tests count line segments without caring where
// one strip ends and the next begins.
struct Primitive {
    GLenum kind; // GL_POLYGON_TOKEN, GL_LINE_TOKEN (resets included) or GL_POINT_TOKEN
    std::vector<Corner> corners;
};

class DrawTest : public GlTest {
  protected:
    // GlTest::SetUp runs first; after it, the projection is loaded as an orthographic box with an
    // identity model-view.
    void SetUp() override {
        GlTest::SetUp();
        // Scene units straight to the window: x, y in -10..10 fill the 200 x 150 viewport.
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-10, 10, -10, 10, -100, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }

    // What drawing the model sends to GL, from feedback mode.
    std::vector<Primitive> feedback(const T3DModel& model) {
        // 65,536 floats at 11 per corner hold almost 6,000 corners, far more than any scene here
        // sends.
        std::vector<GLfloat> buffer(1 << 16);
        glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR_TEXTURE, buffer.data());
        glRenderMode(GL_FEEDBACK);
        model.Draw();
        // Leaving feedback mode returns how many floats were written, or a negative count if the
        // buffer overflowed; on a negative count the loop below reads nothing.
        const GLint count = glRenderMode(GL_RENDER);
        EXPECT_GE(count, 0) << "feedback buffer overflow";
        std::vector<Primitive> primitives;
        // GL_3D_COLOR_TEXTURE in RGBA mode gives 3 + 4 + 4 = 11 floats per corner, so i always
        // steps by 11, though only the first 9 are copied.
        auto corner = [&](GLint& i) {
            Corner c{buffer[i],     buffer[i + 1], buffer[i + 2], buffer[i + 3], buffer[i + 4],
                     buffer[i + 5], buffer[i + 6], buffer[i + 7], buffer[i + 8]};
            i += 11; // x y z, r g b a, s t r q
            return c;
        };
        for (GLint i = 0; i < count;) {
            const GLenum token = static_cast<GLenum>(buffer[i++]);
            Primitive p{token, {}};
            if (token == GL_POLYGON_TOKEN) {
                // A polygon token is followed by its corner count, and then that many corners.
                const int n = static_cast<int>(buffer[i++]);
                for (int k = 0; k < n; ++k)
                    p.corners.push_back(corner(i));
            } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
                p.kind = GL_LINE_TOKEN;
                p.corners.push_back(corner(i));
                p.corners.push_back(corner(i));
            } else if (token == GL_POINT_TOKEN) {
                p.corners.push_back(corner(i));
            } else {
                // The size of an unknown token is not known, so the rest of the buffer cannot be
                // split and parsing stops.
                ADD_FAILURE() << "unexpected feedback token " << token;
                break;
            }
            primitives.push_back(p);
        }
        return primitives;
    }
};

// Window position of scene (x, y) under the test's orthographic view.
float windowX(float x) {
    // Maps -10..10 onto 0..200. For example, x = -8 gives 2 / 20 * 200 = 20.
    return (x + 10) / 20 * GlTest::kWidth;
}
float windowY(float y) {
    // Maps -10..10 onto 0..150. For example, y = -8 gives 2 / 20 * 150 = 15.
    return (y + 10) / 20 * GlTest::kHeight;
}

// Two triangles side by side: corners 0..5 at distinct places.
T3DObject* addTwoTriangles(T3DModel& model, const std::string& name) {
    // The faces use vertices 0..5 in order, so the corner stream is just vertices 0, 1, 2, 3, 4,
    // 5. The counts are set to match the arrays.
    T3DObject* object = model.AddObject();
    object->Name = name;
    object->Vertices = {{-8, -8, 0}, {-2, -8, 0}, {-5, -2, 0}, {2, 2, 0}, {8, 2, 0}, {5, 8, 0}};
    object->Normals.assign(6, {0, 0, 1});
    object->TexCoords = {{0.0f, 0.1f}, {0.2f, 0.3f}, {0.4f, 0.5f}, {0.6f, 0.7f}, {0.8f, 0.9f}, {1.0f, 0.5f}};
    object->Faces = {{0, 1, 2}, {3, 4, 5}};
    object->VertexCount = 6;
    object->TexCoordCount = 6;
    object->FaceCount = 2;
    return object;
}

TEST_F(DrawTest, LinesPairTheCornerStreamAcrossFaces) {
    T3DModel model(0);
    T3DObject* object = addTwoTriangles(model, "1Xline");
    object->SetDrawMode(1);
    const auto primitives = feedback(model);
    // The corners are paired two at a time across face borders, not drawn as triangle outlines:
    // the middle segment runs from vertex 2 at (-5, -2) to vertex 3 at (2, 2).
    ASSERT_EQ(primitives.size(), 3u); // 6 corners, 3 segments
    // Corner stream A0 B0 C0 A1 B1 C1: segments (A0,B0), (C0,A1), (B1,C1).
    const int ends[3][2] = {{0, 1}, {2, 3}, {4, 5}};
    for (int s = 0; s < 3; ++s) {
        for (int e = 0; e < 2; ++e) {
            const Vector3 v = object->Vertices[static_cast<std::size_t>(ends[s][e])];
            // For vertex 0 at (-8, -8), the segment's first end should be at window (20, 15).
            EXPECT_NEAR(primitives[s].corners[e].x, windowX(v.X), 0.01) << s << "," << e;
            EXPECT_NEAR(primitives[s].corners[e].y, windowY(v.Y), 0.01) << s << "," << e;
        }
    }
}

TEST_F(DrawTest, PointsSendEveryCorner) {
    T3DModel model(0);
    addTwoTriangles(model, "p")->SetDrawMode(2);
    const auto primitives = feedback(model);
    ASSERT_EQ(primitives.size(), 6u);
    for (const auto& p : primitives)
        EXPECT_EQ(p.kind, static_cast<GLenum>(GL_POINT_TOKEN));
}

struct ColourCase {
    const char* name;
    bool textured;
    float r, g, b, a;
};

class NameColourTest : public DrawTest, public testing::WithParamInterface<ColourCase> {};

// Each corner's colour comes from the name, and after that from the material. The lowercase "1Brio
// veg" gets the diffuse colour, and "VegRio" gets the Rio colour.
TEST_P(NameColourTest, CornerColourFollowsTheName) {
    const ColourCase c = GetParam();
    T3DModel model(0);
    T3DObject* object = addTwoTriangles(model, c.name);
    SetDiffuse(*object, 0.25f, 0.5f, 0.75f, 1.0f);
    object->Material.HasTexture = c.textured;
    // A textured object that the name does not override sends no colour, so its corners show this
    // current colour. That is the "1Bplain" case.
    glColor4f(0.9f, 0.9f, 0.9f, 0.9f); // what a textured object keeps
    const auto primitives = feedback(model);
    ASSERT_EQ(primitives.size(), 2u);
    for (const auto& p : primitives)
        for (const Corner& corner : p.corners) {
            EXPECT_NEAR(corner.r, c.r, 1e-3);
            EXPECT_NEAR(corner.g, c.g, 1e-3);
            EXPECT_NEAR(corner.b, c.b, 1e-3);
            EXPECT_NEAR(corner.a, c.a, 1e-3);
        }
}

INSTANTIATE_TEST_SUITE_P(Names, NameColourTest,
                         testing::Values(ColourCase{"RioGrande", false, 0.0f, 0.3f, 1.0f, 0.7f},
                                         ColourCase{"1BxRioy", false, 0.0f, 0.3f, 1.0f, 0.7f},
                                         ColourCase{"2E_Rio", true, 0.0f, 0.3f, 1.0f, 0.7f},
                                         ColourCase{"gXVeg", false, 0.7f, 0.0f, 0.0f, 0.6f},
                                         ColourCase{"VegRio", false, 0.0f, 0.3f, 1.0f, 0.7f},
                                         ColourCase{"1Brio veg", false, 0.25f, 0.5f, 0.75f, 1.0f},
                                         ColourCase{"1Bplain", true, 0.9f, 0.9f, 0.9f, 0.9f}),
                         [](const auto& param) {
                             // Test names may hold only letters, digits and underscores, so "1Brio
                             // veg" becomes "1Brio_veg", and textured rows get a suffix.
                             std::string name;
                             for (char ch : std::string(param.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name + (param.param.textured ? "_textured" : "");
                         });

TEST_F(DrawTest, TexturedObjectSendsItsTextureCoordinatesAndMaterial) {
    T3DModel model(0);
    T3DObject* object = addTwoTriangles(model, "1Etex");
    GLuint texture = 0;
    // The texture only needs a name; no image is loaded into it.
    glGenTextures(1, &texture);
    object->Material.HasTexture = true;
    object->Material.TextureId = texture;
    object->Material.Specular.Color = {0.1f, 0.2f, 0.3f, 1.0f};
    object->Material.Emission.Color = {0.05f, 0.0f, 0.0f, 1.0f};
    object->Material.Shininess = 64;
    // These three are switched on first, so the checks after drawing show that drawing turned them
    // off.
    glEnable(GL_TEXTURE_GEN_S);
    glEnable(GL_TEXTURE_GEN_T);
    glEnable(GL_COLOR_MATERIAL);
    const auto primitives = feedback(model);
    ASSERT_EQ(primitives.size(), 2u);
    for (std::size_t f = 0; f < 2; ++f)
        for (std::size_t k = 0; k < 3; ++k) {
            // Faces index the vertices in order, so face f, corner k uses texture coordinate f * 3
            // + k.
            const TexCoord expected = object->TexCoords[f * 3 + k];
            EXPECT_NEAR(primitives[f].corners[k].s, expected.U, 1e-4);
            EXPECT_NEAR(primitives[f].corners[k].t, expected.V, 1e-4);
        }
    EXPECT_FALSE(glIsEnabled(GL_COLOR_MATERIAL));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_GEN_S));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_GEN_T));
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), texture);
    GLfloat value[4] = {};
    glGetMaterialfv(GL_FRONT, GL_SPECULAR, value);
    EXPECT_FLOAT_EQ(value[2], 0.3f);
    glGetMaterialfv(GL_FRONT, GL_EMISSION, value);
    EXPECT_FLOAT_EQ(value[0], 0.05f);
    glGetMaterialfv(GL_FRONT, GL_SHININESS, value);
    EXPECT_FLOAT_EQ(value[0], 64.0f);
    // Whatever names drawing pushed, the name stack is back to empty afterwards.
    GLint depth = -1;
    glGetIntegerv(GL_NAME_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 0);
    glDeleteTextures(1, &texture);
}

TEST_F(DrawTest, OverriddenTexturedObjectKeepsTheLastTextureCoordinateSent) {
    T3DModel model(0);
    T3DObject* textured = addTwoTriangles(model, "1Etex");
    textured->Material.HasTexture = true;
    T3DObject* river = addTwoTriangles(model, "gXRio");
    river->Material.HasTexture = true;
    // The first object overwrites this value, so it never reaches the river.
    glTexCoord2f(0.33f, 0.44f);
    const auto primitives = feedback(model);
    ASSERT_EQ(primitives.size(), 4u);
    // The river's corners all carry the texture coordinate of the first object's last corner.
    const TexCoord last = textured->TexCoords[textured->Faces.back().C];
    // Primitives 0 and 1 belong to the first object; 2 and 3 belong to the river.
    for (std::size_t p = 2; p < 4; ++p)
        for (const Corner& corner : primitives[p].corners) {
            EXPECT_NEAR(corner.s, last.U, 1e-4);
            EXPECT_NEAR(corner.t, last.V, 1e-4);
            EXPECT_NEAR(corner.b, 1.0f, 1e-4); // and the override colour
        }
}

TEST_F(DrawTest, InvisibleObjectsAreUntouchedAndEmptyOnesApplyTheirMaterial) {
    T3DModel model(0);
    T3DObject* hidden = addTwoTriangles(model, "hidden");
    // Being selected does not make a hidden object send its box either: the feedback is empty.
    hidden->Visible = false;
    hidden->Selected = true;
    hidden->Material.HasTexture = true; // would switch colour material off if it were drawn
    T3DObject* empty = model.AddObject();
    empty->Name = "empty";
    SetDiffuse(*empty, 0.0f, 0.0f, 0.0f, 1.0f);
    empty->Material.Specular.Color = {0.4f, 0.4f, 0.4f, 1.0f};
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_COLOR_MATERIAL);
    const auto primitives = feedback(model);
    EXPECT_TRUE(primitives.empty());
    // Colour material stays on because the hidden object set no GL state. Texturing is off because
    // the empty object applied its material.
    EXPECT_TRUE(glIsEnabled(GL_COLOR_MATERIAL));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D)); // the empty object's material ran
    GLfloat value[4] = {};
    glGetMaterialfv(GL_FRONT, GL_SPECULAR, value);
    EXPECT_FLOAT_EQ(value[0], 0.4f);
    GLint depth = -1;
    glGetIntegerv(GL_NAME_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 0);
}

TEST_F(DrawTest, FacesReachingPastTheArraysAreLeftOut) {
    T3DModel model(0);
    T3DObject* badIndex = addTwoTriangles(model, "bad");
    // Only this face is dropped, so the object still sends 2 primitives.
    badIndex->Faces.push_back({0, 1, 6}); // vertex 6 does not exist
    T3DObject* shortTexCoords = addTwoTriangles(model, "short");
    shortTexCoords->Material.HasTexture = true;
    // Face {3, 4, 5} needs coordinates 4 and 5, past the 4 that remain, so only face {0, 1, 2} is
    // drawn.
    shortTexCoords->TexCoords.resize(4); // the second face uses vertices 4 and 5
    T3DObject* noNormals = addTwoTriangles(model, "nonormals");
    noNormals->Normals.clear();
    const auto primitives = feedback(model);
    EXPECT_EQ(primitives.size(), 3u); // 2 from the first, 1 from the second, none from the third
}

TEST_F(DrawTest, TransformListWrapsTheObject) {
    T3DModel model(0);
    T3DObject* object = addTwoTriangles(model, "moved");
    // A translation by (1, 1, 0) with its last field true; the next item's false leaves it out.
    object->Transforms.Items.push_back({1, 1, 0, 0, TTransformItem::Translate, true});
    object->Transforms.Items.push_back({5, 5, 0, 0, TTransformItem::Translate, false}); // disabled item
    GLint before = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &before);
    const auto primitives = feedback(model);
    ASSERT_EQ(primitives.size(), 2u);
    // Corner 0 at (-8, -8) moves to (-7, -7): window (30, 22.5).
    EXPECT_NEAR(primitives[0].corners[0].x, windowX(-8 + 1), 0.01);
    EXPECT_NEAR(primitives[0].corners[0].y, windowY(-8 + 1), 0.01);
    GLint after = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &after);
    // Drawing pops every matrix it pushes for the transforms.
    EXPECT_EQ(after, before);
    // Once the whole list is switched off, even its enabled item is skipped.
    object->Transforms.Enabled = false;
    const auto untouched = feedback(model);
    ASSERT_EQ(untouched.size(), 2u);
    EXPECT_NEAR(untouched[0].corners[0].x, windowX(-8), 0.01);
}

// The picture: blending over what was drawn before, and the selection box.
class PictureTest : public DrawTest {
  protected:
    void SetUp() override {
        DrawTest::SetUp();
        // The orthographic matrices are loaded after InitSceneState, so they hold whatever it set
        // up.
        InitSceneState(TViewCamera{0, 0, 10, 0, 0, 1, 0, 0}, kWidth, kHeight);
        // Unlit, so that a corner colour is exactly what reaches the blend.
        glDisable(GL_LIGHTING);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-10, 10, -10, 10, -100, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // Orange is the background, which reads back as (255, 128, 0).
        glClearColor(1.0f, 0.5f, 0.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
};

TEST_F(PictureTest, RioBlendsOverWhatLiesBehind) {
    T3DModel model(0);
    AddBox(model, "1BRio", 0, 0, 0, 5);
    model.Draw();
    // 0.7 * (0.0, 0.3, 1.0) + 0.3 * (1.0, 0.5, 0.0)
    ExpectColourNear(pixel(kWidth / 2, kHeight / 2), 77, 92, 179);
    // (5, 5) lies outside the box, so it keeps the cleared colour.
    ExpectColourNear(pixel(5, 5), 255, 128, 0);
}

TEST_F(PictureTest, ZeroDiffuseAlphaLeavesThePictureButWritesDepth) {
    T3DModel model(0);
    // With identity model-view and this ortho box, a larger z is nearer. The clear box at z = 20
    // wins the depth test over the blue one but adds no colour.
    SetDiffuse(*AddBox(model, "1Bclear", 0, 0, 20, 5), 0, 0, 0, 0);   // in front, alpha 0
    SetDiffuse(*AddBox(model, "1Bbehind", 0, 0, 0, 5), 0, 0, 1, 1);   // behind it, opaque blue
    SetDiffuse(*AddBox(model, "1Bbeside", -8, -8, 0, 1), 0, 1, 0, 1); // not covered
    model.Draw();
    ExpectColourNear(pixel(kWidth / 2, kHeight / 2), 255, 128, 0);
    // Window (20, 15), the middle of the box beside them.
    ExpectColourNear(pixel(static_cast<int>(windowX(-8)), static_cast<int>(windowY(-8))), 0, 255, 0);
}

TEST_F(PictureTest, SelectedObjectShowsAGreenBoxAndLightingIsOnAfterIt) {
    // A black clear lets the green box stand out, and lets the inside be checked as exactly 0.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLineWidth(1);
    glDisable(GL_LINE_SMOOTH); // whole pixels on the software rasteriser
    T3DModel model(0);
    float lo[3] = {-6, -4, -3};
    float hi[3] = {4, 5, 3};
    T3DObject* object = AddBox(model, "1Bsel", lo, hi);
    // With no faces, only the selection box's lines reach the picture.
    object->Faces.clear(); // only the box shows
    object->Selected = true;
    glEnable(GL_TEXTURE_2D);
    model.Draw();
    // SetUp turned lighting off, so it is back on because drawing the selection switched it on.
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));

    // Seen along -z the box is its outline: edges at x = -6 and 4, y = -4 and 5.
    auto greenNear = [&](float x, float y, bool vertical) {
        // A one-pixel line may fall on either side of the exact edge, so three pixels across it
        // are tried.
        for (int d = -1; d <= 1; ++d) {
            const int px = static_cast<int>(windowX(x)) + (vertical ? d : 0);
            const int py = static_cast<int>(windowY(y)) + (vertical ? 0 : d);
            const Rgba p = pixel(px, py);
            if (p[0] < 10 && p[1] > 240 && p[2] < 10) return true;
        }
        return false;
    };
    // The edge x = -6 sits at window x 40; the others follow at x 140, y 45 and y 112.
    EXPECT_TRUE(greenNear(-6, 0, true));
    EXPECT_TRUE(greenNear(4, 0, true));
    EXPECT_TRUE(greenNear(0, -4, false));
    EXPECT_TRUE(greenNear(0, 5, false));
    // Window (90, 78), inside the outline, keeps the black clear colour with no tolerance.
    ExpectColourNear(pixel(static_cast<int>(windowX(-1)), static_cast<int>(windowY(0.5f))), 0, 0, 0, 0);

    // All twelve edges: the feedback shows 4 strips of 4 segments, covering each edge.
    glEnable(GL_LINE_SMOOTH);
    const auto primitives = feedback(model);
    // There are 16 segments for 12 edges, so some edges are sent twice.
    EXPECT_EQ(primitives.size(), 16u);
}

} // namespace
