#include "navigation/MouseRule.h"

#include <cmath>
#include <cstdlib>

void MouseDown(float x, float y, TNavigationState& state) {
    state.LastMouseX = x;
    state.LastMouseY = y;
}

bool MouseMove(TMouseButtons held, float x, float y, TViewCamera& camera, TNavigationState& state) {
    if (held.Left) {
        camera.Pitch += (y - state.LastMouseY) / 10;
        camera.Yaw += (x - state.LastMouseX) / 10;
    } else if (held.Middle) {
        state.ZoomStep = x > state.LastMouseX ? -10.0f : 10.0f;
        camera.EyeZ += state.ZoomStep;
    } else if (held.Right) {
        const float dx = x - state.LastMouseX;
        const float dy = y - state.LastMouseY;
        if (std::fabs(dx) > std::fabs(dy))
            camera.EyeX += dx > 0 ? -10.0f : 10.0f;
        else
            camera.EyeY += dy > 0 ? 10.0f : -10.0f;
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
