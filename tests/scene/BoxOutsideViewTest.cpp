// The test a moving frame uses to leave out objects wholly outside the view.
#include <gtest/gtest.h>

#include <array>

#include "ViewRecords.h"

namespace {

// With the identity as the clip matrix, the box corners are already in clip space with w of 1, so
// the view is the cube from -1 to 1 on each axis.
constexpr std::array<float, 16> kIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// A 90° perspective of the frame's kind (near 1, far 7000), column-major: the eye at the origin
// looking down -Z.
std::array<float, 16> perspective() {
    const float n = 1, f = 7000;
    // With n 1 and f 7000 the depth row gives z' = -1.000286z - 2.000286 and w = -z, so z = -1
    // maps to z'/w = -1 and z = -7000 maps to 7000/7000 = 1.
    return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, (f + n) / (n - f), -1, 0, 0, 2 * f * n / (n - f), 0};
}

} // namespace

// The rows expect a box to be left out only when all its corners lie beyond one plane. A box
// around the whole view stays although none of its corners is inside, and a box beyond two planes
// at once is left out.
TEST(BoxOutsideView, OnlyBoxesWhollyBeyondOnePlaneAreLeftOut) {
    struct Row {
        const char* name;
        std::array<float, 16> clip;
        Vector3 low, high;
        bool outside;
    };
    const Row rows[] = {
        {"inside", kIdentity, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, false},
        {"right of the view", kIdentity, {1.5f, -0.5f, -0.5f}, {3, 0.5f, 0.5f}, true},
        {"below the view", kIdentity, {-0.5f, -3, -0.5f}, {0.5f, -1.1f, 0.5f}, true},
        {"across the right edge", kIdentity, {0.5f, -0.5f, -0.5f}, {3, 0.5f, 0.5f}, false},
        {"around the whole view", kIdentity, {-5, -5, -5}, {5, 5, 5}, false},
        {"right of and above the view", kIdentity, {1.2f, 1.2f, -0.5f}, {3, 3, 0.5f}, true},
        {"in front of the eye", perspective(), {-10, -10, -200}, {10, 10, -100}, false},
        {"behind the eye", perspective(), {-10, -10, 5}, {10, 10, 50}, true},
        {"beyond the far plane", perspective(), {-10, -10, -9000}, {10, 10, -8000}, true},
        {"wide to the left", perspective(), {-900, -10, -200}, {-300, 10, -100}, true},
        {"through the eye", perspective(), {-10, -10, -50}, {10, 10, 50}, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(BoxOutsideView(row.clip, row.low, row.high), row.outside) << row.name;
}
