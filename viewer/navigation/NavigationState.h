// Plain state of the main window that the navigation handlers read and write. The window
// inherits these records (and TViewCamera) so that the fields are its own.
#pragma once

#include <cstdint>

#include "Frame.h"

// Steps the repeat timers add, and the last mouse position over the render panel (panel pixels).
struct TNavigationState {
    std::int32_t PanStepX = 0;
    std::int32_t PanStepY = 0;
    float ZoomStep = 0;
    float PitchStep = 0;
    float YawStep = 0;
    float LastMouseX = 0;
    float LastMouseY = 0;
};

// The clear colour chosen from the background menu, each in 0..1.
struct TBackgroundState {
    float BackgroundR = 0;
    float BackgroundG = 0;
    float BackgroundB = 0;
};
