// The context operations, the frame with the camera and the fixed scene state, read back from GL.
#include <cmath>

#include "Frame.h"
#include "GlTestSupport.h"
#include "UglContext.h"

namespace {

// Returns a fresh camera in the start view from SetInitialView. Each test gets its own copy, so
// changing one camera, such as Yaw or TargetDiffZ, never alters another test's start view.
TViewCamera startCamera() {
    TViewCamera camera;
    SetInitialView(camera);
    return camera;
}

// Reads a GL matrix into 16 floats in OpenGL's column-major order. Elements 0, 5, 10 and 15 are
// the diagonal, and 12, 13 and 14 are the translation.
std::array<float, 16> matrix(GLenum which) {
    std::array<float, 16> m{};
    glGetFloatv(which, m.data());
    return m;
}

using ContextTest = GlTest;

TEST_F(ContextTest, CreationSetsTheInitialStateAndClearsBlack) {
    // The clear colour is seeded with white, so the all-zero result below can only come from the
    // query and not from the array's starting value.
    GLfloat clear[4] = {1, 1, 1, 1};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_EQ(clear[0], 0.0f);
    EXPECT_EQ(clear[1], 0.0f);
    EXPECT_EQ(clear[2], 0.0f);
    EXPECT_EQ(clear[3], 0.0f);
    GLint value = 0;
    glGetIntegerv(GL_SHADE_MODEL, &value);
    EXPECT_EQ(value, GL_SMOOTH);
    glGetIntegerv(GL_DEPTH_FUNC, &value);
    EXPECT_EQ(value, GL_LEQUAL);
    glGetIntegerv(GL_PERSPECTIVE_CORRECTION_HINT, &value);
    EXPECT_EQ(value, GL_NICEST);
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &value);
    EXPECT_EQ(value, 4);
    GLfloat depth = 0;
    glGetFloatv(GL_DEPTH_CLEAR_VALUE, &depth);
    EXPECT_EQ(depth, 1.0f);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));

    // A frame before loading shows only the clear colour, and presents once.
    glClearColor(0.5f, 0.5f, 0.5f, 0.0f); // something else first, so the clear is seen to happen
    glClear(GL_COLOR_BUFFER_BIT);
    // Restores a black clear colour before the frame, so the black expected at both pixels below
    // matches the colour the creation state set.
    glClearColor(0, 0, 0, 0);
    RenderFrame(startCamera(), nullptr);
    EXPECT_EQ(surface_->SwapCount(), 1);
    // Both a corner and the centre are checked, so a partial clear or anything drawn in the middle
    // would show up.
    ExpectColourNear(pixel(0, 0), 0, 0, 0, 0);
    ExpectColourNear(pixel(kWidth / 2, kHeight / 2), 0, 0, 0, 0);
}

// A surface whose context creation always fails and which never reports a context. It counts every
// other call, so a test can prove that nothing reaches the surface after the failure.
class FailingSurface : public IGlSurface {
  public:
    bool CreateContext() override {
        ++createCalls;
        return false;
    }
    bool HasContext() const override { return false; }
    void MakeCurrent() override { ++otherCalls; }
    void SwapBuffers() override { ++otherCalls; }
    void ReleaseContext() override { ++otherCalls; }
    int createCalls = 0;
    int otherCalls = 0;
};

// Runs the whole context API after a failed creation. Creation must return false and show exactly
// one message, and every later call must leave both GL and the surface untouched.
TEST(ContextFailure, ShowsOneMessageAndEveryOperationIsHarmless) {
    ReleaseRenderContext(); // none yet: nothing happens
    FailingSurface surface;
    TRecordingMessages messages;
    EXPECT_FALSE(CreateRenderContext(surface, messages));
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].first, "Error setting pixel format.");
    EXPECT_EQ(messages.Shown[0].second, "SetPixelFormat");
    // The surface is asked to create a context once only, with no retry.
    EXPECT_EQ(surface.createCalls, 1);
    EXPECT_FALSE(HasRenderContext());

    // No context: none of these may reach GL or the surface.
    MakeCurrent();
    ClearRenderBuffers();
    ResetModelView();
    SetViewport(800, 450);
    InitRenderState();
    InitSceneState(TViewCamera{}, 800, 450);
    // A model with a real box is passed to RenderFrame, so the no-context path is exercised even
    // when there is geometry to draw.
    T3DModel model(0);
    AddBox(model, "x", 0, 0, 0, 1);
    TViewCamera camera;
    RenderFrame(camera, &model);
    SwapRenderBuffers();
    ReleaseRenderContext();
    // Zero other calls shows that MakeCurrent, SwapRenderBuffers and ReleaseRenderContext never
    // reached the surface. The unchanged message count shows that no second message was shown.
    EXPECT_EQ(surface.otherCalls, 0);
    EXPECT_EQ(messages.Shown.size(), 1u);
}

TEST(ContextRelease, EndsTheContextAndLaterCallsDoNothing) {
    // A 16x16 offscreen surface is enough here, because no pixel is read back.
    TOffscreenGlSurface surface(QSize(16, 16));
    TRecordingMessages messages;
    ASSERT_TRUE(CreateRenderContext(surface, messages));
    EXPECT_TRUE(HasRenderContext());
    ReleaseRenderContext();
    EXPECT_FALSE(HasRenderContext());
    EXPECT_FALSE(surface.HasContext());
    // A frame and a swap after the release. A swap count of 0 shows that neither presented
    // anything.
    RenderFrame(TViewCamera{}, nullptr);
    SwapRenderBuffers();
    EXPECT_EQ(surface.SwapCount(), 0);
}

// One viewport size and the aspect the projection is expected to use. A zero width or zero height
// is expected to give an aspect of 1.
struct ViewportCase {
    int width, height;
    float aspect;
};

class SetViewportTest : public GlTest, public testing::WithParamInterface<ViewportCase> {};

TEST_P(SetViewportTest, SetsViewportProjectionAndLeavesIdentityModelView) {
    const ViewportCase c = GetParam();
    // Leaves a translated model-view and GL_TEXTURE as the current mode before the call. This
    // shows that SetViewport resets the model-view to identity and selects GL_MODELVIEW whatever
    // state it finds.
    glMatrixMode(GL_MODELVIEW);
    glTranslatef(1, 2, 3);
    glMatrixMode(GL_TEXTURE);
    SetViewport(c.width, c.height);

    GLint viewport[4] = {-1, -1, -1, -1};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[0], 0);
    EXPECT_EQ(viewport[1], 0);
    EXPECT_EQ(viewport[2], c.width);
    EXPECT_EQ(viewport[3], c.height);

    // f is the cotangent of half a 45-degree field of view, and the perspective matrix has p[0] =
    // f/aspect and p[5] = f. For 800x450, f ≈ 2.4142 and aspect ≈ 1.7778, giving p[0] ≈ 1.3580.
    const double f = 1.0 / std::tan(22.5 * M_PI / 180.0);
    const auto p = matrix(GL_PROJECTION_MATRIX);
    EXPECT_NEAR(p[0], f / c.aspect, 1e-4);
    EXPECT_NEAR(p[5], f, 1e-4);
    // In a perspective matrix, p[10] = -(far+near)/(far-near) and p[14] = -2·far·near/(far-near).
    // The values -7001/6999 and -14000/6999 fit near = 1 and far = 7000.
    EXPECT_NEAR(p[10], -7001.0 / 6999.0, 1e-5);
    EXPECT_NEAR(p[11], -1.0, 1e-6);
    EXPECT_NEAR(p[14], -14000.0 / 6999.0, 1e-5);

    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
    const auto m = matrix(GL_MODELVIEW_MATRIX);
    // In a column-major 4x4 matrix the diagonal is at indices 0, 5, 10 and 15, which are exactly
    // those with i % 5 == 0.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(m[i], (i % 5 == 0) ? 1.0f : 0.0f) << i;
}

// Covers a wide size, a 4:3 size, a zero height and a zero width. The naming lambda labels each
// case as WIDTHxHEIGHT, such as 800x0, instead of by index.
INSTANTIATE_TEST_SUITE_P(Sizes, SetViewportTest,
                         testing::Values(ViewportCase{800, 450, 800.0f / 450.0f}, ViewportCase{800, 0, 1.0f},
                                         ViewportCase{0, 450, 1.0f}, ViewportCase{200, 150, 200.0f / 150.0f}),
                         [](const auto& testCase) {
                             return std::to_string(testCase.param.width) + "x" +
                                    std::to_string(testCase.param.height);
                         });

// Rotations of the frame, written out here to find where a scene point lands.
struct Vec {
    double x, y, z;
};
// Right-handed rotation about X: y' = c·y − s·z and z' = s·y + c·z. At 90 degrees, (0, 1, 0) goes
// to (0, 0, 1).
Vec rotateX(Vec v, double degrees) {
    const double a = degrees * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
    return {v.x, c * v.y - s * v.z, s * v.y + c * v.z};
}
// Right-handed rotation about Y. At 90 degrees, (1, 0, 0) goes to (0, 0, −1).
Vec rotateY(Vec v, double degrees) {
    const double a = degrees * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
    return {c * v.x + s * v.z, v.y, -s * v.x + c * v.z};
}

// The scene point that the frame's rotations (Pitch about X, then minus Yaw about Y) carry onto v.
Vec scenePointFor(Vec v, const TViewCamera& camera) {
    // An inverse undoes the last rotation first. So v is turned about X by −Pitch, then about Y by
    // +Yaw.
    return rotateY(rotateX(v, -camera.Pitch), camera.Yaw);
}

using FrameTest = GlTest;

TEST_F(FrameTest, StartCameraPutsTheLookAtCentreInTheMiddle) {
    const TViewCamera camera = startCamera();
    // The look-at centre is (20, 80, 570); a box the rotations carry there shows in the middle,
    // and one carried 60 units to the eye's right shows right of the middle.
    const Vec centre{20, 80, 570};
    // Both target points are written relative to the eye's axes and carried back into the scene.
    // The boxes therefore land where the frame's rotations bring them in front of the eye.
    const Vec atCentre = scenePointFor(centre, camera);
    const Vec toTheRight = scenePointFor({centre.x + 60, centre.y, centre.z}, camera);
    // Two boxes of half-size 4: red at the look-at centre and green 60 units to its right.
    T3DModel model(0);
    SetDiffuse(*AddBox(model, "centre", float(atCentre.x), float(atCentre.y), float(atCentre.z), 4), 1, 0, 0,
               1);
    SetDiffuse(*AddBox(model, "right", float(toTheRight.x), float(toTheRight.y), float(toTheRight.z), 4), 0,
               1, 0, 1);
    RenderFrame(camera, &model);

    // Eye distance to the centre is |(0, 70, 200)|; 60 units across at that depth.
    const double f = 1.0 / std::tan(22.5 * M_PI / 180.0);
    const double aspect = double(kWidth) / kHeight;
    // The green box's horizontal offset in normalised device coordinates is (f/aspect)·60/depth,
    // and (1 + ndc)·width/2 converts it to pixels. Here depth = √(70² + 200²) ≈ 211.9.
    const int rightX = int(std::lround((1 + f / aspect * 60 / std::hypot(70.0, 200.0)) * kWidth / 2));
    ExpectColourNear(pixel(kWidth / 2, kHeight / 2), 255, 0, 0);
    ExpectColourNear(pixel(rightX, kHeight / 2), 0, 255, 0);
    // The pixel mirrored across the middle must stay background, which shows the offset went to
    // the right and not the left.
    ExpectColourNear(pixel(kWidth - rightX, kHeight / 2), 0, 0, 0, 0); // nothing on the left
    ExpectColourNear(pixel(kWidth / 2, kHeight / 2 + 20), 0, 0, 0, 0);
}

TEST_F(FrameTest, ChangingTheTargetDifferenceTurnsTheViewNotTheEye) {
    TViewCamera camera = startCamera();
    camera.TargetDiffZ = 250;
    RenderFrame(camera, nullptr);
    // The model-view after the frame takes the eye (carried back through the rotations) to the
    // origin of eye space: the eye has not moved.
    const auto m = matrix(GL_MODELVIEW_MATRIX);
    // The eye sits at (20, 150, 770) in the eye-aligned frame and the centre at z = 770 −
    // TargetDiffZ. With 250 the centre z is 520; with the start camera it is 570, a difference of
    // 200.
    const Vec eye = scenePointFor({20, 150, 770}, camera);
    // Applies the column-major model-view by hand. Output row r uses elements r, r+4, r+8 and
    // r+12.
    const double ex = m[0] * eye.x + m[4] * eye.y + m[8] * eye.z + m[12];
    const double ey = m[1] * eye.x + m[5] * eye.y + m[9] * eye.z + m[13];
    const double ez = m[2] * eye.x + m[6] * eye.y + m[10] * eye.z + m[14];
    EXPECT_NEAR(ex, 0, 1e-2);
    EXPECT_NEAR(ey, 0, 1e-2);
    EXPECT_NEAR(ez, 0, 1e-2);
    // The new centre lies straight ahead, at the distance |(0, 70, 250)|.
    const Vec centre = scenePointFor({20, 80, 520}, camera);
    const double cx = m[0] * centre.x + m[4] * centre.y + m[8] * centre.z + m[12];
    const double cy = m[1] * centre.x + m[5] * centre.y + m[9] * centre.z + m[13];
    const double cz = m[2] * centre.x + m[6] * centre.y + m[10] * centre.z + m[14];
    EXPECT_NEAR(cx, 0, 1e-2);
    EXPECT_NEAR(cy, 0, 1e-2);
    // Straight ahead is −z in eye space, so the centre sits at z = −√(70² + 250²) ≈ −259.6.
    EXPECT_NEAR(cz, -std::hypot(70.0, 250.0), 1e-2);
}

using SceneStateTest = GlTest;

TEST_F(SceneStateTest, LightsMaterialBlendingAndLinesAfterLoading) {
    // Whatever an earlier frame left in the model-view matrix, the lights are placed for the
    // camera given.
    TViewCamera elsewhere = startCamera();
    // A different yaw and eye z leave a different model-view behind. Lights placed under that
    // leftover matrix, rather than under the camera passed in, would land elsewhere.
    elsewhere.Yaw = 40;
    elsewhere.EyeZ = -300;
    RenderFrame(elsewhere, nullptr);
    InitSceneState(startCamera(), kWidth, kHeight);

    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    // Among the eight lights only 2 and 3 are expected to be on. Lights 0 and 1 still get the
    // positions and colours checked below.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(glIsEnabled(GL_LIGHT0 + i), i == 2 || i == 3) << "light " << i;

    // Given under the last frame's viewing transform: eye coordinates of the start camera.
    const float expected[4][3] = {{743.2f, -812.0f, -825.5f},
                                  {-104.7f, -67.2f, -1959.7f},
                                  {-104.7f, 1270.2f, -1081.5f},
                                  {743.2f, 525.5f, 52.7f}};
    // GL_POSITION reads back in eye coordinates, transformed by the model-view that was current
    // when the light was set. A w of 1 marks a positional light rather than a directional one.
    for (int i = 0; i < 4; ++i) {
        GLfloat position[4] = {};
        glGetLightfv(GL_LIGHT0 + i, GL_POSITION, position);
        EXPECT_NEAR(position[0], expected[i][0], 0.1) << "light " << i;
        EXPECT_NEAR(position[1], expected[i][1], 0.1) << "light " << i;
        EXPECT_NEAR(position[2], expected[i][2], 0.1) << "light " << i;
        EXPECT_EQ(position[3], 1.0f);
        GLfloat colour[4] = {};
        // Only one channel of each colour is checked: red of ambient, green of diffuse, and blue
        // and alpha of specular.
        glGetLightfv(GL_LIGHT0 + i, GL_AMBIENT, colour);
        EXPECT_FLOAT_EQ(colour[0], 0.6f);
        glGetLightfv(GL_LIGHT0 + i, GL_DIFFUSE, colour);
        EXPECT_FLOAT_EQ(colour[1], 0.8f);
        glGetLightfv(GL_LIGHT0 + i, GL_SPECULAR, colour);
        EXPECT_FLOAT_EQ(colour[2], 0.2f);
        EXPECT_FLOAT_EQ(colour[3], 1.0f);
    }
    GLfloat value[4] = {};
    glGetFloatv(GL_LIGHT_MODEL_AMBIENT, value);
    EXPECT_FLOAT_EQ(value[0], 0.6f);
    EXPECT_FLOAT_EQ(value[3], 1.0f);
    glGetMaterialfv(GL_FRONT, GL_SPECULAR, value);
    EXPECT_FLOAT_EQ(value[0], 0.3f);
    glGetMaterialfv(GL_FRONT, GL_SHININESS, value);
    EXPECT_FLOAT_EQ(value[0], 20.0f);

    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    GLint blend = 0;
    glGetIntegerv(GL_BLEND_SRC, &blend);
    EXPECT_EQ(blend, GL_SRC_ALPHA);
    glGetIntegerv(GL_BLEND_DST, &blend);
    EXPECT_EQ(blend, GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_TRUE(glIsEnabled(GL_LINE_SMOOTH));
    GLint hint = 0;
    glGetIntegerv(GL_LINE_SMOOTH_HINT, &hint);
    EXPECT_EQ(hint, GL_NICEST);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], kWidth);
    EXPECT_EQ(viewport[3], kHeight);
}

// After a yaw of 90 degrees and a 300-unit eye drop, light 2 reads back at the same eye
// coordinates it had under the start camera. This shows the lights follow the eye rather than
// staying fixed in the scene.
TEST_F(SceneStateTest, LightsStayWithTheEyeWhenTheCameraMoves) {
    InitSceneState(startCamera(), kWidth, kHeight);
    TViewCamera moved = startCamera();
    moved.Yaw += 90;
    moved.EyeY -= 300;
    RenderFrame(moved, nullptr);
    GLfloat position[4] = {};
    glGetLightfv(GL_LIGHT2, GL_POSITION, position);
    EXPECT_NEAR(position[0], -104.7f, 0.1);
    EXPECT_NEAR(position[1], 1270.2f, 0.1);
    EXPECT_NEAR(position[2], -1081.5f, 0.1);
}

} // namespace
