// The navigation input the main window owns: the four 10 ms hold timers and the steps they add,
// the mouse on the render panel, the wheel and the keys' camera steps. It moves the camera it is given
// and asks for a frame after every change; the rules themselves are CameraSteps and MouseRule.
#pragma once

#include <QObject>
#include <functional>

#include "navigation/CameraSteps.h"
#include "navigation/MouseRule.h"

class QTimer;

class TNavigationInput : public QObject {
    Q_OBJECT

  public:
    TNavigationInput(TViewCamera& camera, std::function<void()> requestFrame, QObject* parent = nullptr);

    // A hold button pressed: its step fields are written and its timer runs every 10 ms.
    void HoldDown(THoldButton button);
    void HoldUp(THoldTimer timer);
    void StopHolds();
    bool Holding(THoldTimer timer) const;
    // One tick of a timer, as its timeout runs it.
    void Tick(THoldTimer timer);

    // The render panel's mouse, panel pixels.
    void MouseDown(int x, int y);
    void MouseMove(TMouseButtons held, int x, int y);
    // Eighths of a degree, forward positive; partial notches add up.
    void Wheel(int angleDelta);
    // One camera step of a navigation key (the key table gives the step).
    void CameraStep(TCameraStep step);

    const TNavigationState& Steps() const { return steps_; }

  signals:
    // A hold timer stepped the camera.
    void Ticked(THoldTimer timer);

  private:
    QTimer* timerOf(THoldTimer timer) const;

    TViewCamera& camera_;
    std::function<void()> requestFrame_;
    TNavigationState steps_;
    QTimer* timers_[4] = {}; // Timer1 .. Timer4
    int wheelRemainder_ = 0;
};
