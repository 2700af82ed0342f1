// The scene model's own operations: objects, selection, draw modes, material copies, normals.
#include <gtest/gtest.h>

#include <cmath>

#include "SceneFixture.h"

namespace {

// Compares each component within 1e-6, which absorbs the rounding left by normalising with a
// square root.
void expectVector(const Vector3& v, float x, float y, float z) {
    EXPECT_NEAR(v.X, x, 1e-6f);
    EXPECT_NEAR(v.Y, y, 1e-6f);
    EXPECT_NEAR(v.Z, z, 1e-6f);
}

// Builds an object dated 0 from raw geometry and sets VertexCount and FaceCount from the vector
// sizes, so the counts always match the vectors handed in.
T3DObject meshObject(std::vector<Vector3> vertices, std::vector<Face> faces) {
    T3DObject o(0);
    o.Vertices = std::move(vertices);
    o.VertexCount = static_cast<std::int32_t>(o.Vertices.size());
    o.Faces = std::move(faces);
    o.FaceCount = static_cast<std::int32_t>(o.Faces.size());
    return o;
}

} // namespace

// The names run n5 down to n1, so the numbers checked here follow the order in which objects were
// added, not their names.
TEST(Model, NewObjectsTakeTheDefaultDateAndTheirPosition) {
    T3DModel model(kReferenceDate);
    EXPECT_EQ(model.ObjectCount(), 0);
    // Called before any object exists; the test only requires that it returns without failing.
    model.SelectObject(0); // nothing to do on an empty model
    for (int i = 0; i < 5; ++i)
        model.AddObject()->Name = std::string(1, 'n').append(std::to_string(5 - i));
    EXPECT_EQ(model.Objects[0]->Number, 1);
    EXPECT_EQ(model.Objects[4]->Number, 5);
    const T3DObject& o = *model.Objects[2];
    // Both planned dates take the date given to the model's constructor, while ActualStart stays
    // 0.
    EXPECT_EQ(o.PlannedStart, kReferenceDate);
    EXPECT_EQ(o.PlannedEnd, kReferenceDate);
    EXPECT_EQ(o.ActualStart, 0);
    EXPECT_EQ(o.Status, 'A');
    EXPECT_TRUE(o.Visible);
    EXPECT_FALSE(o.Selected);
    EXPECT_EQ(o.Primitive, kGlTriangles);
    EXPECT_EQ(o.DrawMode, 0);
    EXPECT_TRUE(o.Transforms.Enabled);
    EXPECT_TRUE(o.Transforms.Items.empty());
    EXPECT_EQ(o.Material.Ambient.Parameter, kGlAmbient);
    EXPECT_EQ(o.Material.Emission.Parameter, kGlEmission);
    EXPECT_EQ(o.Material.Diffuse.Face, kGlFront);
}

TEST(Model, SelectObjectSelectsExactlyOneByNumber) {
    T3DModel model(0);
    for (int i = 0; i < 5; ++i)
        model.AddObject();
    model.Objects[0]->Selected = true;
    // Numbers start at 1, so 3 is Objects[2]; the selection set earlier on Objects[0] must be
    // cleared.
    model.SelectObject(3);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(model.Objects[i]->Selected, i == 2) << i;
    // No object has number 0, so every object ends up unselected.
    model.SelectObject(0);
    for (const auto& o : model.Objects)
        EXPECT_FALSE(o->Selected);
    model.SelectObject(6); // beyond the model: nothing selected
    for (const auto& o : model.Objects)
        EXPECT_FALSE(o->Selected);
}

TEST(Model, SetDrawModeTable) {
    struct Row {
        std::uint8_t mode;
        TGLenum primitive;
    };
    T3DObject o(0);
    // Mode 1 gives lines, 2 gives points and any other value (0, 7, 255) gives triangles; DrawMode
    // keeps the raw byte. The final row returns to 1 after 255 to show the primitive switches back
    // from triangles.
    for (const Row& row : {Row{1, kGlLines}, Row{2, kGlPoints}, Row{7, kGlPoints}, Row{0, kGlTriangles},
                           Row{255, kGlTriangles}, Row{1, kGlLines}}) {
        o.SetDrawMode(row.mode);
        EXPECT_EQ(o.DrawMode, row.mode);
        EXPECT_EQ(o.Primitive, row.primitive) << int(row.mode);
    }
}

TEST(Model, CopyFromTakesAllButEmission) {
    TMaterial source;
    source.Name = "S";
    source.TextureFile = "S.BMP";
    source.HasTexture = true;
    source.TextureId = 9;
    source.Ambient.Color = {0.1f, 0.2f, 0.3f, 1};
    source.Diffuse.Color = {0.4f, 0.5f, 0.6f, 1};
    source.Specular.Color = {0.7f, 0.8f, 0.9f, 1};
    source.Emission.Color = {1, 1, 1, 1};
    source.Shininess = 12;
    TMaterial copy;
    // The copy starts as a default material, so its own GL parameter and face enums can be checked
    // afterwards.
    copy.CopyFrom(source);
    EXPECT_EQ(copy.Name, "S");
    EXPECT_EQ(copy.TextureFile, "S.BMP");
    EXPECT_TRUE(copy.HasTexture);
    EXPECT_EQ(copy.TextureId, 9u);
    EXPECT_EQ(copy.Ambient.Color, source.Ambient.Color);
    EXPECT_EQ(copy.Diffuse.Color, source.Diffuse.Color);
    EXPECT_EQ(copy.Specular.Color, source.Specular.Color);
    // The source's emission is white, yet the copy's emission is all zero, alpha included.
    EXPECT_EQ(copy.Emission.Color, (std::array<float, 4>{0, 0, 0, 0}));
    EXPECT_EQ(copy.Ambient.Parameter, kGlAmbient); // the GL enums stay the copy's own
    EXPECT_EQ(copy.Shininess, 12);
}

TEST(Normals, SingleTriangleFacesUp) {
    // The face runs counterclockwise in the XY plane, so every vertex should point along +Z.
    T3DObject o = meshObject({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}});
    o.PrepareNormals();
    ASSERT_EQ(o.Normals.size(), 3u);
    for (const Vector3& n : o.Normals)
        expectVector(n, 0, 0, 1);
}

TEST(Normals, SharedVerticesLeanTowardTheLargerTriangle) {
    // Two triangles on the edge (0,0,0)-(1,0,0): a small one in the XY plane (area 0.5) and a
    // larger one in the XZ plane (area 2).
    T3DObject o = meshObject({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -4}}, {{0, 1, 2}, {0, 1, 3}});
    o.PrepareNormals();
    // Sum of (PB - PA) x (PC - PA): (0, 0, 1) + (0, 4, 0), normalised.
    const float s = 1 / std::sqrt(17.0f);
    expectVector(o.Normals[0], 0, 4 * s, s);
    expectVector(o.Normals[1], 0, 4 * s, s);
    // Vertices 2 and 3 each belong to one face only, so each keeps that face's normal unchanged.
    expectVector(o.Normals[2], 0, 0, 1);
    expectVector(o.Normals[3], 0, 1, 0);
    EXPECT_GT(o.Normals[0].Y, o.Normals[0].Z);
}

TEST(Normals, RepeatedVertexInAFaceCountsOnce) {
    // Face 1 names vertex 0 twice (a degenerate face, zero normal): vertex 0 keeps face 0's
    // unit normal, and vertex 1 too.
    T3DObject o = meshObject({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}, {{0, 1, 2}, {0, 0, 1}, {1, 1, 1}});
    // Faces 1 and 2 are degenerate and give zero normals. They only shorten the summed vector
    // before it is normalised, so the direction still comes from face 0.
    o.PrepareNormals();
    expectVector(o.Normals[0], 0, 0, 1);
    expectVector(o.Normals[1], 0, 0, 1);
}

TEST(Normals, SumOverFacesIsDividedByTheNegativeCountThenNormalised) {
    // Vertex 0 is in three faces of different orientation; compare with the per-vertex rule.
    const std::vector<Vector3> v = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-1, 2, 0.5f}};
    const std::vector<Face> f = {{0, 1, 2}, {0, 3, 1}, {4, 0, 2}, {1, 2, 3}};
    T3DObject o = meshObject(v, f);
    o.PrepareNormals();
    for (std::uint32_t k = 0; k < v.size(); ++k) {
        Vector3 sum{};
        int count = 0;
        for (const Face& face : f) {
            if (face.A != k && face.B != k && face.C != k) continue;
            // (A - C) x (C - B) points opposite to (B - A) x (C - A), which is why the sum is
            // divided by a negative count. For the triangle (0,0,0), (1,0,0), (0,1,0) this gives
            // (0,0,-1), then +Z.
            sum = sum + Cross(v[face.A] - v[face.C], v[face.C] - v[face.B]);
            ++count;
        }
        const Vector3 expected = Normalize(sum / -static_cast<float>(count));
        // Exact float equality is required, because the expected value repeats the same cross
        // product, face order and division as the rule under test.
        EXPECT_EQ(o.Normals[k].X, expected.X) << k;
        EXPECT_EQ(o.Normals[k].Y, expected.Y) << k;
        EXPECT_EQ(o.Normals[k].Z, expected.Z) << k;
    }
}

TEST(Normals, UnusedVertexGetsZero) {
    // Vertex 3 is in no face. It must come out as zero, not NaN from dividing by a zero count or
    // normalising a zero vector.
    T3DObject o = meshObject({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 5, 5}}, {{0, 1, 2}});
    o.PrepareNormals();
    expectVector(o.Normals[3], 0, 0, 0);
    EXPECT_FALSE(std::isnan(o.Normals[3].X));
}

TEST(Normals, LargestObjectIsPrepared) {
    // 65,535 vertices on a strip and 65,535 faces: each vertex's normal is (0, 0, 1).
    std::vector<Vector3> v;
    for (int i = 0; i < 65535; ++i)
        v.push_back({static_cast<float>(i / 2), static_cast<float>(i % 2), 0});
    std::vector<Face> f;
    for (std::uint32_t i = 0; i < 65535; ++i) {
        // Taking i % 65533 keeps a + 2 at or below 65534. The last two faces therefore repeat
        // faces 0 and 1, and the winding alternates so every triangle faces +Z.
        const std::uint32_t a = i % 65533;
        f.push_back(a % 2 == 0 ? Face{a, a + 2, a + 1} : Face{a, a + 1, a + 2});
    }
    T3DObject o = meshObject(std::move(v), std::move(f));
    o.PrepareNormals();
    ASSERT_EQ(o.Normals.size(), 65535u);
    expectVector(o.Normals[0], 0, 0, 1);
    expectVector(o.Normals[40000], 0, 0, 1);
    expectVector(o.Normals[65534], 0, 0, 1);
}

TEST(Normals, FacesOutsideTheVertexListAreIgnoredWhenCalledDirectly) {
    // Face 1 refers to vertex 9, beyond the three vertices. Vertex 0's normal still comes from
    // face 0 alone.
    T3DObject o = meshObject({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}, {0, 1, 9}});
    o.PrepareNormals();
    expectVector(o.Normals[0], 0, 0, 1);
}
