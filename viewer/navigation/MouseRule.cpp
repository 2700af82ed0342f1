#include "navigation/MouseRule.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The steps of kDragStepPx between two travels: the change of the travel's whole steps, rounded
// toward zero so that a short move either way from the press takes no step.
int stepsBetween(double before, double after) {
    return static_cast<int>(std::trunc(after / kDragStepPx) - std::trunc(before / kDragStepPx));
}

// Adds distance to a travel and says how many steps that crossed.
int travel(double& total, double distance) {
    const double before = total;
    total += distance;
    return stepsBetween(before, total);
}

} // namespace

void MouseDown(float x, float y, TNavigationState& state) {
    state.LastMouseX = x;
    state.LastMouseY = y;
    state.ZoomTravel = 0;
    state.PanTravelX = 0;
    state.PanTravelY = 0;
}

bool MouseMove(TMouseButtons held, float x, float y, TViewCamera& camera, TNavigationState& state) {
    const float dx = x - state.LastMouseX;
    const float dy = y - state.LastMouseY;
    if (held.Left) {
        camera.Pitch += dy / 10;
        camera.Yaw += dx / 10;
    } else if (held.Middle) {
        const bool in = dx > 0;
        state.ZoomStep = in ? -10.0f : 10.0f;
        const double distance = std::max(std::fabs(dx), std::fabs(dy));
        camera.EyeZ -= 10.0f * static_cast<float>(travel(state.ZoomTravel, in ? distance : -distance));
    } else if (held.Right) {
        if (std::fabs(dx) > std::fabs(dy))
            camera.EyeX -= 10.0f * static_cast<float>(travel(state.PanTravelX, dx));
        else
            camera.EyeY += 10.0f * static_cast<float>(travel(state.PanTravelY, dy));
    } else {
        return false;
    }
    state.LastMouseX = x;
    state.LastMouseY = y;
    return true;
}

namespace {

bool beyondSlack(int dx, int dy) {
    return std::abs(dx) > kClickSlackPx || std::abs(dy) > kClickSlackPx;
}

} // namespace

void TClickGesture::Press(int x, int y) {
    pressed_ = true;
    moved_ = false;
    pressX_ = x;
    pressY_ = y;
}

void TClickGesture::Move(int x, int y) {
    if (pressed_ && beyondSlack(x - pressX_, y - pressY_)) moved_ = true;
}

bool TClickGesture::Release(int x, int y) {
    Move(x, y);
    const bool click = pressed_ && !moved_;
    pressed_ = false;
    return click;
}
