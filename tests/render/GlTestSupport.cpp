#include "GlTestSupport.h"

#include <QGuiApplication>

#include "UglContext.h"

void GlTest::SetUp() {
    surface_ = std::make_unique<TOffscreenGlSurface>(QSize(kWidth, kHeight));
    ASSERT_TRUE(CreateRenderContext(*surface_, messages_));
    ASSERT_TRUE(messages_.Shown.empty());
    SetViewport(kWidth, kHeight);
}

void GlTest::TearDown() {
    ReleaseRenderContext();
    surface_.reset();
}

Rgba GlTest::pixel(int x, int y) const {
    glFinish();
    unsigned char bytes[4] = {0, 0, 0, 0};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, bytes);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

void ExpectColourNear(const Rgba& actual, int r, int g, int b, int tolerance) {
    EXPECT_NEAR(actual[0], r, tolerance) << "red";
    EXPECT_NEAR(actual[1], g, tolerance) << "green";
    EXPECT_NEAR(actual[2], b, tolerance) << "blue";
}

T3DObject* AddBox(T3DModel& model, const std::string& name, float lo[3], float hi[3]) {
    T3DObject* object = model.AddObject();
    object->Name = name;
    // Six faces, four corners each: corner order gives counter-clockwise triangles from outside.
    const float x0 = lo[0], y0 = lo[1], z0 = lo[2], x1 = hi[0], y1 = hi[1], z1 = hi[2];
    const Vector3 corners[6][4] = {
        {{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}}, // +z
        {{x1, y0, z0}, {x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}}, // -z
        {{x1, y0, z1}, {x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}}, // +x
        {{x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}}, // -x
        {{x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}, {x0, y1, z0}}, // +y
        {{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}}, // -y
    };
    const Vector3 normals[6] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    for (int side = 0; side < 6; ++side) {
        const std::uint32_t base = static_cast<std::uint32_t>(object->Vertices.size());
        for (int k = 0; k < 4; ++k) {
            object->Vertices.push_back(corners[side][k]);
            object->Normals.push_back(normals[side]);
            object->TexCoords.push_back({k == 1 || k == 2 ? 1.0f : 0.0f, k >= 2 ? 1.0f : 0.0f});
        }
        object->Faces.push_back({base, base + 1, base + 2});
        object->Faces.push_back({base, base + 2, base + 3});
    }
    object->VertexCount = static_cast<std::int32_t>(object->Vertices.size());
    object->TexCoordCount = object->VertexCount;
    object->FaceCount = static_cast<std::int32_t>(object->Faces.size());
    object->BoundsMin = {x0, y0, z0};
    object->BoundsMax = {x1, y1, z1};
    object->BoundsSize = {x1 - x0, y1 - y0, z1 - z0};
    return object;
}

T3DObject* AddBox(T3DModel& model, const std::string& name, float cx, float cy, float cz, float half) {
    float lo[3] = {cx - half, cy - half, cz - half};
    float hi[3] = {cx + half, cy + half, cz + half};
    return AddBox(model, name, lo, hi);
}

void SetDiffuse(T3DObject& object, float r, float g, float b, float a) {
    object.Material.Diffuse.Color = {r, g, b, a};
    object.Material.Ambient.Color = {r, g, b, a};
}

int main(int argc, char** argv) {
    // Qt's GL needs a display (Xvfb in the test run); the application lives for the whole run.
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
