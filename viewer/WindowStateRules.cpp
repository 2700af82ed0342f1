#include "WindowStateRules.h"

// True only when none of the maximised, full-screen or minimised flags is set.
bool InNormalState(Qt::WindowStates states) {
    return !states.testAnyFlags(Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized);
}
