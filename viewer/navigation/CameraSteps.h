// The fixed steps that keys, hold buttons, the wheel and the difference editor apply to the camera.
// Plain functions on the window's own fields (TViewCamera, TNavigationState); no widgets.
#pragma once

#include "navigation/NavigationState.h"

// The ten fixed steps of the navigation keys; the key table (KeyTable.cpp) says which key gives
// which (W X A D K L Q E Z C in this order).
enum class TCameraStep { Up, Down, Left, Right, ZoomIn, ZoomOut, PitchDown, PitchUp, YawLeft, YawRight };
// A move adds 10 to one eye field; a turn writes the shared steps first, so a running rotation
// timer continues with them, then adds them to the angles.
void ApplyCameraStep(TCameraStep step, TViewCamera& camera, TNavigationState& steps);

// The four 10 ms repeat timers and the ten press-and-hold buttons that start them.
enum class THoldTimer { Timer1, Timer2, Timer3, Timer4 }; // horizontal, vertical, zoom, rotation
enum class THoldButton {
    SpeedButton1,
    SpeedButton2,
    SpeedButton3,
    SpeedButton4,
    SpeedButton5,
    SpeedButton6,
    SpeedButton8,
    SpeedButton9,
    SpeedButton12,
    SpeedButton13
};

// A mouse-down on a hold button: writes its step field(s) and says which timer to start.
THoldTimer HoldButtonDown(THoldButton button, TNavigationState& steps);
// One tick of a running timer: exactly one step from the shared step fields.
void HoldTick(THoldTimer timer, TViewCamera& camera, const TNavigationState& steps);

// Wheel: whole notches (120 eighths of a degree) in the delta plus what was left over from
// earlier partial deltas; the rest stays in remainder. Forward is positive.
int WheelNotches(int angleDelta, int& remainder);
// Each forward notch zooms in by one step of EyeZ (as the K key), each backward notch out.
void ApplyWheelNotches(int notches, TViewCamera& camera);

// The difference editor's up/down control: the position after one arrow click, within the range.
struct TUpDownRange {
    int Minimum = -100;
    int Maximum = 300;
    int Increment = 10;
};
int UpDownStep(int position, bool up, const TUpDownRange& range);
// One arrow click of the difference editor on the difference index (0, 1, 2: TargetDiffX, Y, Z)
// that now holds position: one UpDownStep, except that a step making all three differences zero
// (the eye on its target: no viewing direction, a black view) goes on to the next value in the
// same direction, or is not taken when the range has none.
int DifferenceStep(const TViewCamera& camera, int index, int position, bool up, const TUpDownRange& range);
