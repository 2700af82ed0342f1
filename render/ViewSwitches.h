// The user's view switches applied to the current context: the four scene lights, flat or smooth
// shading, the clear colour. Runs at the start of every frame; does nothing without a context.
#pragma once

#include "ViewRecords.h"

// The clear colour gets alpha 0; the panel's framebuffer has no alpha, so the view stays opaque.
void ApplyViewSwitches(const TViewSwitches& switches);
