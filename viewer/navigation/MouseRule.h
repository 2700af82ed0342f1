// The mouse on the render panel: a press stores the point, a move with a button held rotates by
// the distance, or zooms or pans by fixed steps, one per kDragStepPx travelled. Plain functions on
// the window's own fields; no widgets.
#pragma once

#include "navigation/NavigationState.h"

// The logical buttons held during a move.
struct TMouseButtons {
    bool Left = false;
    bool Middle = false;
    bool Right = false;
};

// The pixels a middle or right drag travels for one step of 10. The window gets a movement event
// every few pixels of a drag at a full frame rate (a steady hand moves 3 to 5 px per 16 ms frame),
// and each event used to be one step: 4 px per step keeps that feel while a fast drag, whose
// events come far apart, now moves as far as a slow one over the same path.
inline constexpr int kDragStepPx = 4;

// Any button pressed at (x, y), panel pixels: the stored point, and no travel yet.
void MouseDown(float x, float y, TNavigationState& state);
// A move to (x, y). The first held button in the order left, middle, right acts: left rotates by
// the distance / 10; middle zooms, a move to the right in, any other out, by the larger of its
// two distances; right pans along the move's dominant axis (vertical when the distances are
// equal) by its distance there, the model following the mouse. Middle and right add the move to
// the travel since the press and take one step of 10 for each kDragStepPx that the travel's whole
// steps (toward zero) changed by, so any split of a path into events ends at the same view. With no
// button held nothing changes, not even the stored point; otherwise the point becomes the stored
// one. True when a button acted, whether or not a whole step was reached.
bool MouseMove(TMouseButtons held, float x, float y, TViewCamera& camera, TNavigationState& state);

// A click on the view, told apart from a drag: the press and every point the pointer moved to while
// held stay within kClickSlackPx of the press (a hand's tremor, not a turn or a pan of the view).
// One gesture per button: the left click picks, the right click opens the context menu.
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
