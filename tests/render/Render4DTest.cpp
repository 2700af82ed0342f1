// The 4D view: each state's look read back from the frame, the legend, and the proof that a
// frame with every object in its own look is the frame without the mode.
#include <GL/glu.h>

#include <array>
#include <vector>

#include "Frame.h"
#include "GlTestSupport.h"
#include "TextFormats.h"
#include "UglContext.h"

namespace {

const TDateTime kReference = EncodeDate(2015, 5, 1);
const TDateTime kPosition = EncodeDate(2016, 6, 15);

// Five boxes in a row, all the same blue-grey, lit by the scene state.
class Render4DTest : public GlTest {
  protected:
    void SetUp() override {
        GlTest::SetUp();
        camera_.EyeZ = 60;
        camera_.TargetDiffZ = 60;
        InitSceneState(camera_, kWidth, kHeight);
        for (int i = 0; i < 5; ++i) {
            T3DObject* box = AddBox(model_, "1C" + std::to_string(i), -16.0f + 8.0f * i, 0, 0, 2.5f);
            SetDiffuse(*box, 0.2f, 0.35f, 0.5f, 1.0f);
            box->PlannedStart = EncodeDate(2016, 1, 1);
            box->PlannedEnd = EncodeDate(2016, 12, 31);
            box->Status = '0';
        }
    }

    // The window pixel under the front face of box i after the last frame.
    Rgba boxPixel(int i) {
        std::array<GLdouble, 16> modelView{}, projection{};
        std::array<GLint, 4> viewport{};
        glGetDoublev(GL_MODELVIEW_MATRIX, modelView.data());
        glGetDoublev(GL_PROJECTION_MATRIX, projection.data());
        glGetIntegerv(GL_VIEWPORT, viewport.data());
        GLdouble x = 0, y = 0, z = 0;
        gluProject(-16.0 + 8.0 * i, 0.0, 2.5, modelView.data(), projection.data(), viewport.data(), &x, &y,
                   &z);
        return pixel(static_cast<int>(x), static_cast<int>(y));
    }

    std::vector<std::uint8_t> readBack() {
        glFinish();
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(kWidth) * kHeight * 4);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
        return bytes;
    }

    T3DModel model_{kReference};
    TViewCamera camera_;
};

TEST_F(Render4DTest, EachStateHasItsLook) {
    // Box 0 finished, 1 in execution, 2 late, 3 not started, 4 without a schedule line.
    model_.Objects[0]->ActualEnd = EncodeDate(2016, 5, 1);
    model_.Objects[1]->ActualStart = EncodeDate(2016, 3, 1);
    model_.Objects[2]->PlannedEnd = EncodeDate(2016, 6, 1);
    model_.Objects[2]->ActualStart = EncodeDate(2016, 2, 1);
    model_.Objects[2]->Status = 'A'; // under way by its line: no actual end means not finished
    model_.Objects[3]->PlannedStart = EncodeDate(2016, 9, 1);
    model_.Objects[4]->PlannedStart = kReference;
    std::vector<TState4D> states;
    ObjectStates4D(model_.Objects, kPosition, kReference, 0, states);
    ASSERT_EQ(states, (std::vector<TState4D>{TState4D::Finished, TState4D::InExecution, TState4D::Late,
                                             TState4D::NotStarted, TState4D::AsToday}));

    RenderFrame(camera_, &model_);
    const Rgba own = boxPixel(0);
    ASSERT_GT(own[2], 60) << "the boxes are lit";

    TView4D view;
    view.States = &states;
    view.Ghosts = true;
    RenderFrame(camera_, &model_, &view);
    EXPECT_EQ(boxPixel(0), own) << "finished: its own material";
    EXPECT_EQ(boxPixel(4), own) << "no schedule line: as today";
    const Rgba highlight = boxPixel(1);
    EXPECT_GT(highlight[0], own[0] + 80) << "in execution: the highlight adds warm light";
    EXPECT_GE(highlight[2], own[2]) << "the material still shows";
    const Rgba late = boxPixel(2);
    // Late: magenta, whatever the material (the vegetation's override is red).
    EXPECT_GT(late[0], 150);
    EXPECT_LT(late[1], 60);
    EXPECT_GT(late[2], 120);
    const Rgba ghost = boxPixel(3);
    EXPECT_GT(ghost[0] + ghost[1] + ghost[2], 0) << "a faint ghost";
    EXPECT_LT(ghost[0] + ghost[1] + ghost[2], own[0] + own[1] + own[2]);

    view.Ghosts = false;
    RenderFrame(camera_, &model_, &view);
    ExpectColourNear(boxPixel(3), 0, 0, 0, 0); // not drawn: the clear colour
    EXPECT_EQ(boxPixel(1), highlight);
}

TEST_F(Render4DTest, AGhostHidesNothingBehindIt) {
    // Box 1 (not started) stands in front of a finished box drawn after it.
    model_.Objects[1]->PlannedStart = EncodeDate(2017, 1, 1);
    T3DObject* behind = AddBox(model_, "1Cbehind", -8.0f, 0, -10.0f, 2.5f);
    SetDiffuse(*behind, 0.2f, 0.35f, 0.5f, 1.0f);
    behind->PlannedStart = EncodeDate(2016, 1, 1);
    behind->PlannedEnd = EncodeDate(2016, 2, 1);
    behind->Status = '0';
    std::vector<TState4D> states;
    ObjectStates4D(model_.Objects, kPosition, kReference, 0, states);
    ASSERT_EQ(states[1], TState4D::NotStarted);
    ASSERT_EQ(states[5], TState4D::Finished);
    TView4D view;
    view.States = &states;
    RenderFrame(camera_, &model_, &view);
    const Rgba throughGhost = boxPixel(1);
    EXPECT_GT(throughGhost[2], 40) << "the box behind shows through the ghost";
}

TEST_F(Render4DTest, OwnLooksGiveExactlyTheFrameWithoutTheMode) {
    // Textured-free but with the name overrides and a selection box: every path of the plain draw.
    model_.Objects[1]->Name = "1CRio";
    model_.Objects[2]->Name = "gVeg";
    model_.Objects[3]->Selected = true;
    RenderFrame(camera_, &model_);
    const auto without = readBack();
    std::vector<TState4D> states(model_.Objects.size(), TState4D::Finished);
    states[4] = TState4D::AsToday;
    TView4D view;
    view.States = &states;
    RenderFrame(camera_, &model_, &view);
    EXPECT_EQ(readBack(), without);

    // And a 4D frame leaves nothing behind: the next plain frame is today's again.
    std::vector<TState4D> mixed = {TState4D::InExecution, TState4D::Late, TState4D::NotStarted,
                                   TState4D::Finished, TState4D::AsToday};
    const std::vector<std::uint8_t> legend(40 * 20 * 4, 200);
    TView4D busy{&mixed, true, legend.data(), 40, 20};
    RenderFrame(camera_, &model_, &busy);
    EXPECT_NE(readBack(), without);
    RenderFrame(camera_, &model_);
    EXPECT_EQ(readBack(), without);
}

TEST_F(Render4DTest, TheLegendSitsInTheTopRightCorner) {
    std::vector<TState4D> states(model_.Objects.size(), TState4D::AsToday);
    std::vector<std::uint8_t> legend(30 * 12 * 4);
    for (std::size_t i = 0; i < legend.size(); i += 4) {
        legend[i] = 255;
        legend[i + 1] = 255;
        legend[i + 2] = 0;
        legend[i + 3] = 255;
    }
    TView4D view{&states, true, legend.data(), 30, 12};
    RenderFrame(camera_, &model_, &view);
    ExpectColourNear(pixel(kWidth - 8 - 15, kHeight - 8 - 6), 255, 255, 0, 0);
    ExpectColourNear(pixel(kWidth - 8 - 31, kHeight - 8 - 6), 0, 0, 0, 0);
    ExpectColourNear(pixel(kWidth - 4, kHeight - 4), 0, 0, 0, 0);
}

} // namespace
