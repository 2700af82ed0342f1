// The frame of a moving view: reduced meshes in place of the objects' own faces, objects wholly
// outside the view left out, and nothing of it left in the still frame that follows.
#include <array>
#include <string>
#include <vector>

#include "Frame.h"
#include "GlTestSupport.h"
#include "TextFormats.h"
#include "UglContext.h"

namespace {

const TDateTime kReference = EncodeDate(2015, 5, 1);

// Five boxes in a row across the view, one across its right edge and one far outside it.
class MotionFrameTest : public GlTest {
  protected:
    void SetUp() override {
        GlTest::SetUp();
        camera_.EyeZ = 60;
        camera_.TargetDiffZ = 60;
        InitSceneState(camera_, kWidth, kHeight);
        for (int i = 0; i < 5; ++i)
            SetDiffuse(*AddBox(model_, "1C" + std::to_string(i), -16.0f + 8.0f * i, 0, 0, 2.5f), 0.2f, 0.35f,
                       0.5f, 1.0f);
        SetDiffuse(*AddBox(model_, "1Cborda", 32, 0, 0, 3), 0.6f, 0.3f, 0.2f, 1.0f);
        SetDiffuse(*AddBox(model_, "1Clonge", -400, 0, 0, 3), 0.6f, 0.3f, 0.2f, 1.0f);
    }

    std::vector<std::uint8_t> frame(const TMotionDraw* motion = nullptr, const TView4D* view4D = nullptr) {
        RenderFrame(camera_, &model_, view4D, nullptr, motion);
        glFinish();
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(kWidth) * kHeight * 4);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
        return bytes;
    }

    // The window pixel under the middle of box i's front face after the last frame.
    Rgba boxPixel(int i) {
        LoadViewingTransform(camera_);
        const std::array<GLdouble, 2> window = WindowPoint(-16.0 + 8.0 * i, 0.0, 2.5);
        return pixel(static_cast<int>(window[0]), static_cast<int>(window[1]));
    }

    T3DModel model_{kReference};
    TViewCamera camera_;
};

} // namespace

TEST_F(MotionFrameTest, WithoutReducedMeshesAMovingFrameIsTheStillFrame) {
    const auto still = frame();
    const TMotionDraw motion;
    EXPECT_EQ(frame(&motion), still) << "the box across the edge is drawn, the one outside changes nothing";

    std::vector<TState4D> states(model_.Objects.size(), TState4D::Finished);
    TView4D view;
    view.States = &states;
    const auto still4D = frame(nullptr, &view);
    EXPECT_EQ(frame(&motion, &view), still4D);
}

TEST_F(MotionFrameTest, ReducedFacesStandInWhileMovingAndTheStillFrameIsTodays) {
    const auto still = frame();
    const Rgba boxColour = boxPixel(2);
    const Rgba background = pixel(kWidth / 2, kHeight - 2);
    ASSERT_NE(boxColour, background);

    // Box 2's reduced mesh keeps none of its front: while moving, the background shows there.
    std::vector<Face> reduced;
    for (const Face& face : model_.Objects[2]->Faces)
        if (model_.Objects[2]->Vertices[face.A].Z < 2.5f || model_.Objects[2]->Vertices[face.B].Z < 2.5f ||
            model_.Objects[2]->Vertices[face.C].Z < 2.5f)
            reduced.push_back(face);
    ASSERT_LT(reduced.size(), model_.Objects[2]->Faces.size());
    TMotionDraw motion;
    motion.ReducedFaces = [&](std::size_t i) { return i == 2 ? &reduced : nullptr; };
    frame(&motion);
    EXPECT_NE(boxPixel(2), boxColour);
    ExpectColourNear(boxPixel(1), boxColour[0], boxColour[1], boxColour[2]); // the neighbours keep theirs

    EXPECT_EQ(frame(), still) << "once still, the full meshes again";
}
