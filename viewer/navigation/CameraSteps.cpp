/*
 * Turns navigation input into camera changes by fixed steps. Keys go through a table indexed by
 * TCameraStep. Hold buttons write step fields in the shared TNavigationState and name a timer
 * whose ticks add those fields, so a key turn also changes a running rotation timer. Wheel deltas
 * are split into whole notches, with the rest carried to the next call. The difference editor's
 * arrow steps are clamped to a range and skip an all-zero difference.
 */
#include "navigation/CameraSteps.h"

#include <algorithm>

namespace {

constexpr float kMove = 10;
constexpr float kTurn = 5;
constexpr int kNotch = 120;

// One row per step, in TCameraStep's order: a move adds Delta to one eye field; a rotation (Eye
// null) sets the shared steps.
struct TCameraStepRow {
    float TViewCamera::*Eye;
    float Delta;
    float PitchStep;
    float YawStep;
};

// Indexed by the enum value of TCameraStep, so the rows must stay in the enum's order and number;
// ZoomIn, for example, is row 4 and subtracts 10 from EyeZ.
constexpr TCameraStepRow kCameraSteps[] = {
    {&TViewCamera::EyeY, -kMove, 0, 0}, // Up
    {&TViewCamera::EyeY, kMove, 0, 0},  // Down
    {&TViewCamera::EyeX, kMove, 0, 0},  // Left
    {&TViewCamera::EyeX, -kMove, 0, 0}, // Right
    {&TViewCamera::EyeZ, -kMove, 0, 0}, // ZoomIn
    {&TViewCamera::EyeZ, kMove, 0, 0},  // ZoomOut
    {nullptr, 0, -kTurn, 0},            // PitchDown
    {nullptr, 0, kTurn, 0},             // PitchUp
    {nullptr, 0, 0, kTurn},             // YawLeft
    {nullptr, 0, 0, -kTurn},            // YawRight
};

} // namespace

void ApplyCameraStep(TCameraStep step, TViewCamera& camera, TNavigationState& steps) {
    const TCameraStepRow& row = kCameraSteps[static_cast<int>(step)];
    if (row.Eye != nullptr) {
        camera.*row.Eye += row.Delta;
        return;
    }
    // Both shared steps are written, the unused one as 0: after YawLeft, PitchStep is 0 and
    // YawStep 5, so a running Timer4 only yaws.
    steps.PitchStep = row.PitchStep;
    steps.YawStep = row.YawStep;
    camera.Pitch += steps.PitchStep;
    camera.Yaw += steps.YawStep;
}

THoldTimer HoldButtonDown(THoldButton button, TNavigationState& steps) {
    switch (button) {
    case THoldButton::SpeedButton5:
        steps.ZoomStep = -kMove;
        return THoldTimer::Timer3;
    case THoldButton::SpeedButton6:
        steps.ZoomStep = kMove;
        return THoldTimer::Timer3;
    case THoldButton::SpeedButton1:
        steps.PanStepY = -10;
        return THoldTimer::Timer2;
    case THoldButton::SpeedButton4:
        steps.PanStepY = 10;
        return THoldTimer::Timer2;
    case THoldButton::SpeedButton2:
        steps.PanStepX = 10;
        return THoldTimer::Timer1;
    case THoldButton::SpeedButton3:
        steps.PanStepX = -10;
        return THoldTimer::Timer1;
    // The pitch buttons turn the other way from the keys their hints name.
    case THoldButton::SpeedButton8:
        steps.PitchStep = kTurn;
        steps.YawStep = 0;
        return THoldTimer::Timer4;
    case THoldButton::SpeedButton9:
        steps.PitchStep = -kTurn;
        steps.YawStep = 0;
        return THoldTimer::Timer4;
    case THoldButton::SpeedButton12:
        steps.PitchStep = 0;
        steps.YawStep = kTurn;
        return THoldTimer::Timer4;
    case THoldButton::SpeedButton13:
        steps.PitchStep = 0;
        steps.YawStep = -kTurn;
        return THoldTimer::Timer4;
    }
    // Reached only for a value no case names: no step field is written, and the rotation timer is
    // returned.
    return THoldTimer::Timer4;
}

void HoldTick(THoldTimer timer, TViewCamera& camera, const TNavigationState& steps) {
    switch (timer) {
    case THoldTimer::Timer1:
        camera.EyeX += static_cast<float>(steps.PanStepX);
        break;
    case THoldTimer::Timer2:
        camera.EyeY += static_cast<float>(steps.PanStepY);
        break;
    case THoldTimer::Timer3:
        camera.EyeZ += steps.ZoomStep;
        break;
    case THoldTimer::Timer4:
        camera.Pitch += steps.PitchStep;
        camera.Yaw += steps.YawStep;
        break;
    }
}

int WheelNotches(int angleDelta, int& remainder) {
    // In 64 bits: a delta near the int limit plus the remainder must not overflow.
    const long long sum = static_cast<long long>(remainder) + angleDelta;
    // Division and remainder truncate toward zero, so the rest keeps the sum's sign: 200 gives 1
    // notch with 80 left, -200 gives -1 with -80 left, and a later 40 after 80 left makes one more
    // notch.
    remainder = static_cast<int>(sum % kNotch);
    return static_cast<int>(sum / kNotch);
}

void ApplyWheelNotches(int notches, TViewCamera& camera) {
    // One addition per notch, so a notch lands exactly where a K or L press would.
    for (int i = 0; i < notches; ++i)
        camera.EyeZ -= kMove;
    for (int i = 0; i > notches; --i)
        camera.EyeZ += kMove;
}

int UpDownStep(int position, bool up, const TUpDownRange& range) {
    // Computed in 64 bits so that position plus Increment cannot overflow; std::clamp needs
    // Minimum not above Maximum. With the default range, 295 stepped up becomes 300.
    const long long next = static_cast<long long>(position) + (up ? range.Increment : -range.Increment);
    return static_cast<int>(std::clamp<long long>(next, range.Minimum, range.Maximum));
}

int DifferenceStep(const TViewCamera& camera, int index, int position, bool up, const TUpDownRange& range) {
    const std::int32_t differences[] = {camera.TargetDiffX, camera.TargetDiffY, camera.TargetDiffZ};
    bool othersZero = true;
    // The chosen index's own current value is not checked; only the other two decide.
    for (int i = 0; i < 3; ++i)
        if (i != index && differences[i] != 0) othersZero = false;
    const int next = UpDownStep(position, up, range);
    if (next != 0 || !othersZero) return next;
    // With X and Y at 0 and Z stepped down from 10, next is 0 and beyond is -10. If the range
    // stops at 0, beyond equals next and the position stays where it was.
    const int beyond = UpDownStep(next, up, range);
    return beyond != next ? beyond : position;
}
