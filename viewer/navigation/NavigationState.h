// The navigation input's own state: the steps the repeat timers add and the last mouse position.
#pragma once

#include <cstdint>

#include "ViewRecords.h"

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
