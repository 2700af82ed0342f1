// The navigation input's own state: the steps the repeat timers add and the last mouse position.
#pragma once

#include <cstdint>

#include "ViewRecords.h"

// Steps the repeat timers add, the last mouse position over the render panel (panel pixels) and
// the pixels the current middle and right drags have travelled since the press.
struct TNavigationState {
    std::int32_t PanStepX = 0;
    std::int32_t PanStepY = 0;
    float ZoomStep = 0;
    float PitchStep = 0;
    float YawStep = 0;
    float LastMouseX = 0;
    float LastMouseY = 0;
    // Signed: zoom in (right) positive; pan along the panel's x and y. The steps taken so far are
    // always the whole kDragStepPx in these (MouseRule), so the view depends on the path alone.
    double ZoomTravel = 0;
    double PanTravelX = 0;
    double PanTravelY = 0;
};
