// Picking on the CPU: the object under a point of the view, nearest first, the background as -1,
// and only what the frame draws solid.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "GlConstants.h"
#include "T3DObject.h"
#include "TextFormats.h"
#include "ViewPick.h"

namespace {

// A square of side 2 * half in the plane z, centred on (x, y).
std::unique_ptr<T3DObject> square(float x, float y, float z, float half) {
    auto object = std::make_unique<T3DObject>(kReferenceDate);
    object->Vertices = {
        {x - half, y - half, z}, {x + half, y - half, z}, {x + half, y + half, z}, {x - half, y + half, z}};
    object->Faces = {{0, 1, 2}, {0, 2, 3}};
    object->BoundsMin = {x - half, y - half, z};
    object->BoundsMax = {x + half, y + half, z};
    return object;
}

class ViewPick : public ::testing::Test {
  protected:
    void SetUp() override {
        // The eye 100 units in front of the origin, looking at it.
        camera.EyeZ = 100;
        camera.TargetDiffZ = 100;
        objects.push_back(square(0, 0, 0, 30)); // 0: the far wall
        objects.push_back(square(0, 0, 50, 5)); // 1: a small square nearer the eye
        objects.push_back(square(5, 0, 80, 1)); // 2: off to the right, near the eye
    }
    int pickAt(double x, double y) const { return PickObject(objects, camera, {x, y, kWidth, kHeight}); }

    static constexpr double kWidth = 400, kHeight = 300;
    TViewCamera camera;
    std::vector<std::unique_ptr<T3DObject>> objects;
};

TEST_F(ViewPick, TheNearestObjectUnderThePointWins) {
    EXPECT_EQ(pickAt(200, 150), 1); // the small square hides the wall
    EXPECT_EQ(pickAt(250, 150), 0); // beside it, the wall
    EXPECT_EQ(pickAt(5, 5), -1);    // the corner sees past the wall: background
    objects[1]->Visible = false;
    EXPECT_EQ(pickAt(200, 150), 0); // hidden objects are not hit
}

TEST_F(ViewPick, APointIsReadFromTheTopLeftWithTheFramesProjection) {
    // The right square's centre, 5 units right at 20 units from the eye, lies at
    // x = 200 + 5 / 20 / tan(22.5°) * 150 (150 pixels are the vertical half-field).
    const double x = 200 + 0.25 / std::tan(22.5 * 3.14159265358979 / 180.0) * 150;
    EXPECT_EQ(pickAt(x, 150), 2);
    EXPECT_EQ(pickAt(400 - x, 150), 0) << "mirrored to the left, only the wall";
    // Up in the view is up in the world: a square above the centre is hit above it.
    objects.push_back(square(0, 5, 80, 1));
    EXPECT_EQ(pickAt(200, 150 - (x - 200)), 3);
}

TEST_F(ViewPick, OnlyWhatTheFrameDrawsSolidCounts) {
    objects[1]->Primitive = kGlLines; // drawn as lines: nothing to hit
    EXPECT_EQ(pickAt(200, 150), 0);
    objects[1]->Primitive = kGlTriangles;
    // A ghost is drawn, but through it the planner points at what stands behind.
    EXPECT_EQ(PickObject(objects, camera, {200, 150, kWidth, kHeight}, [](std::size_t i) { return i != 1; }),
              0);
    // Behind the eye or beyond the far plane: not drawn, not hit.
    objects.push_back(square(0, 0, 150, 50));
    EXPECT_EQ(pickAt(200, 150), 1);
    objects[0]->Vertices = {{-30, -30, -7000}, {30, -30, -7000}, {30, 30, -7000}, {-30, 30, -7000}};
    objects[0]->BoundsMin = {-30, -30, -7000};
    objects[0]->BoundsMax = {30, 30, -7000};
    EXPECT_EQ(pickAt(250, 150), -1);
}

TEST_F(ViewPick, TheCameraAndTheObjectsTransformsMoveWhatIsHit) {
    objects[1]->Visible = false;
    objects[0]->Visible = false;
    EXPECT_EQ(pickAt(200, 150), -1);
    // The square moved by its own transform onto the line of sight.
    TTransformItem shift;
    shift.Kind = TTransformItem::Translate;
    shift.X = -5;
    objects[2]->Transforms.Items.push_back(shift);
    EXPECT_EQ(pickAt(200, 150), 2);
    objects[2]->Transforms.Enabled = false;
    EXPECT_EQ(pickAt(200, 150), -1);
    // Pitch turns the scene about the world's x axis, as the frame does: a square 30 below the
    // line of sight at z 80 comes onto it when the scene turns up by atan(30 / 80).
    objects[2]->Transforms.Enabled = true;
    objects[2]->Transforms.Items[0].Y = -30;
    EXPECT_EQ(pickAt(200, 150), -1);
    const float up = static_cast<float>(std::atan2(30.0, 80.0) * 180.0 / 3.14159265358979);
    camera.Pitch = -up;
    EXPECT_EQ(pickAt(200, 150), 2);
    camera.Pitch = up;
    EXPECT_EQ(pickAt(200, 150), -1);
    // Yaw turns it about the world's y axis: the same square set 30 to the side comes round.
    camera.Pitch = 0;
    objects[2]->Transforms.Items[0].Y = 0;
    objects[2]->Transforms.Items[0].X = -5 + 30; // at (30, 0, 80)
    EXPECT_EQ(pickAt(200, 150), -1);
    camera.Yaw = up; // the frame turns by -Yaw about y
    EXPECT_EQ(pickAt(200, 150), 2);
    camera.Yaw = -up;
    EXPECT_EQ(pickAt(200, 150), -1);
}

TEST_F(ViewPick, AnEmptyViewOrFaceIndicesPastTheVerticesPickNothing) {
    EXPECT_EQ(PickObject(objects, camera, {200, 150, 0, 0}), -1);
    objects[1]->Faces = {{0, 1, 9}};
    EXPECT_EQ(pickAt(200, 150), 0);
}

} // namespace
