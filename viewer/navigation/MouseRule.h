// The mouse on the render panel: a press stores the point, a move with a button held rotates,
// zooms or pans by fixed steps. Plain functions on the window's own fields; no widgets.
#pragma once

#include "navigation/NavigationState.h"

// The logical buttons held during a move.
struct TMouseButtons {
    bool Left = false;
    bool Middle = false;
    bool Right = false;
};

// Any button pressed at (x, y), panel pixels.
void MouseDown(float x, float y, TNavigationState& state);
// A move to (x, y). The first held button in the order left, middle, right acts: left rotates by
// the distance / 10, middle zooms one step (right = in), right pans one step of 10 along the
// dominant axis (vertical when the distances are equal). With no button held nothing changes,
// not even the stored point; otherwise the point becomes the stored one. True when it acted.
bool MouseMove(TMouseButtons held, float x, float y, TViewCamera& camera, TNavigationState& state);

// A left click on the view, told apart from a drag: the press and every point the pointer moved
// to while held stay within kClickSlackPx of the press (a hand's tremor, not a turn of the view).
inline constexpr int kClickSlackPx = 3;

class TClickGesture {
  public:
    void Press(int x, int y);
    void Move(int x, int y);
    // True when this release ends a press that never moved beyond the slack; the gesture is over.
    bool Release(int x, int y);

  private:
    bool pressed_ = false;
    bool moved_ = false;
    int pressX_ = 0;
    int pressY_ = 0;
};
