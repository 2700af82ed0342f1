// What the window's state decides. Only a window in its normal state (not maximised, full screen
// or minimised) is centred on activation, since moving a maximised window would take it out of
// that state; and only such a window is held at its design size, which gives it a fixed border
// while the caption bar can still maximise it.
#pragma once

#include <Qt>

bool InNormalState(Qt::WindowStates states);
