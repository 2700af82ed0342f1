/*
 * Provides shared GL test helpers. GlTest creates an offscreen render context before each test and
 * releases it afterwards. pixel and ReadFrame read colours, and ReadFrame also depth, from the
 * current buffer; MeanColour averages the kept pixels of a frame read, and ColourDistance and
 * LargestChannelDifference compare two averages. AddBox and SetDiffuse build coloured boxes
 * straight into a T3DModel without loading any file. main keeps one QGuiApplication alive for the
 * whole Google Test run.
 */
#include "GlTestSupport.h"

#include <QGuiApplication>

#include <GL/glu.h>

#include <algorithm>
#include <cmath>

#include "UglContext.h"

// A failed creation, or any message shown during creation, stops the test. The viewport is then
// set to kWidth × kHeight so pixel coordinates match the surface.
void GlTest::SetUp() {
    surface_ = std::make_unique<TOffscreenGlSurface>(QSize(kWidth, kHeight));
    ASSERT_TRUE(CreateRenderContext(*surface_, messages_));
    ASSERT_TRUE(messages_.Shown.empty());
    SetViewport(kWidth, kHeight);
}

// Releases the context before destroying the surface that holds it, so the release still has its
// surface.
void GlTest::TearDown() {
    ReleaseRenderContext();
    surface_.reset();
}

Rgba GlTest::pixel(int x, int y) const {
    // glFinish waits for all drawing to complete before the read. Pack alignment 1 lets one 4-byte
    // pixel be read tightly, and the GL default of 4 is restored afterwards. The y coordinate
    // counts from the bottom.
    glFinish();
    unsigned char bytes[4] = {0, 0, 0, 0};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, bytes);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

Rgba TFrameRead::At(int x, int y) const {
    // Colour holds RGBA rows from glReadPixels, bottom row first. For example, (x=2, y=1) at width
    // 10 starts at byte (10 + 2)·4 = 48.
    const std::uint8_t* p = &Colour[(static_cast<std::size_t>(y) * Width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

TFrameRead ReadFrame(int width, int height) {
    glFinish();
    TFrameRead frame;
    frame.Width = width;
    frame.Height = height;
    // Colour gets 4 bytes per pixel and depth one float per pixel. Width is widened to size_t
    // before multiplying, so the product is not computed in int.
    frame.Colour.resize(static_cast<std::size_t>(width) * height * 4);
    frame.Depth.resize(static_cast<std::size_t>(width) * height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, frame.Colour.data());
    glReadPixels(0, 0, width, height, GL_DEPTH_COMPONENT, GL_FLOAT, frame.Depth.data());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    return frame;
}

// Sums red, green and blue over the pixels keep accepts, ignoring alpha. If none are kept, Pixels
// stays 0 and no division happens.
TMeanColour MeanColour(const TFrameRead& frame, const std::function<bool(int, int)>& keep) {
    TMeanColour mean;
    std::array<double, 3> sum{};
    for (int y = 0; y < frame.Height; ++y)
        for (int x = 0; x < frame.Width; ++x) {
            if (!keep(x, y)) continue;
            const Rgba p = frame.At(x, y);
            for (int c = 0; c < 3; ++c)
                sum[c] += p[c];
            ++mean.Pixels;
        }
    for (int c = 0; c < 3 && mean.Pixels > 0; ++c)
        mean.Rgb[c] = sum[c] / mean.Pixels;
    return mean;
}

// Euclidean RGB distance between two means. For example, (100, 100, 100) and (130, 140, 100) give
// √(900 + 1600) = 50.
double ColourDistance(const TMeanColour& a, const TMeanColour& b) {
    double squares = 0;
    for (int c = 0; c < 3; ++c)
        squares += (a.Rgb[c] - b.Rgb[c]) * (a.Rgb[c] - b.Rgb[c]);
    return std::sqrt(squares);
}

// The largest single-channel gap; for the same example it is 40.
double LargestChannelDifference(const TMeanColour& a, const TMeanColour& b) {
    double largest = 0;
    for (int c = 0; c < 3; ++c)
        largest = std::max(largest, std::abs(a.Rgb[c] - b.Rgb[c]));
    return largest;
}

// Checks only red, green and blue within the tolerance; alpha is never compared.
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
    // Each side gets its own four vertices, so every corner carries that side's flat normal. The
    // triangles (base, +1, +2) and (base, +2, +3) split the quad, giving 24 vertices and 12
    // triangles in all.
    for (int side = 0; side < 6; ++side) {
        const std::uint32_t base = static_cast<std::uint32_t>(object->Vertices.size());
        for (int k = 0; k < 4; ++k) {
            object->Vertices.push_back(corners[side][k]);
            object->Normals.push_back(normals[side]);
            // Texture coordinates run (0,0), (1,0), (1,1), (0,1) around each face.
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

// A cube of side 2·half around the centre; half 4 at the origin spans −4 to 4 on each axis.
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

// Projects a world point through the current model-view, projection and viewport, the same
// transform a drawn vertex gets. Depth is dropped, and y counts from the bottom, matching
// glReadPixels.
std::array<GLdouble, 2> WindowPoint(GLdouble worldX, GLdouble worldY, GLdouble worldZ) {
    std::array<GLdouble, 16> modelView{}, projection{};
    std::array<GLint, 4> viewport{};
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView.data());
    glGetDoublev(GL_PROJECTION_MATRIX, projection.data());
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    GLdouble x = 0, y = 0, z = 0;
    gluProject(worldX, worldY, worldZ, modelView.data(), projection.data(), viewport.data(), &x, &y, &z);
    return {x, y};
}
