/*
 * Owns the four hold timers and the navigation state, routes each input to a CameraSteps or
 * MouseRule function, then asks for a frame. A hold button's press fills the shared steps and
 * starts its timer; each 10 ms tick applies one step until HoldUp or StopHolds stops it.
 */
#include "navigation/NavigationInput.h"

#include <QTimer>

namespace {

constexpr int kHoldInterval = 10; // ms
constexpr THoldTimer kTimers[] = {THoldTimer::Timer1, THoldTimer::Timer2, THoldTimer::Timer3,
                                  THoldTimer::Timer4};

} // namespace

TNavigationInput::TNavigationInput(TViewCamera& camera, std::function<void()> requestFrame, QObject* parent)
    : QObject(parent), camera_(camera), requestFrame_(std::move(requestFrame)) {
    for (const THoldTimer which : kTimers) {
        auto* timer = new QTimer(this);
        // Named Timer1 to Timer4, from the enum value plus one.
        timer->setObjectName(QStringLiteral("Timer%1").arg(static_cast<int>(which) + 1));
        timer->setInterval(kHoldInterval);
        timer->setTimerType(Qt::PreciseTimer);
        connect(timer, &QTimer::timeout, this, [this, which] { Tick(which); });
        // Stored at the enum value, the index timerOf reads.
        timers_[static_cast<int>(which)] = timer;
    }
}

QTimer* TNavigationInput::timerOf(THoldTimer timer) const {
    return timers_[static_cast<int>(timer)];
}

void TNavigationInput::HoldDown(THoldButton button) {
    // HoldButtonDown writes the step fields before the timer starts, so the first tick already
    // uses them.
    timerOf(HoldButtonDown(button, steps_))->start();
}

void TNavigationInput::HoldUp(THoldTimer timer) {
    timerOf(timer)->stop();
}

void TNavigationInput::StopHolds() {
    for (const THoldTimer which : kTimers)
        HoldUp(which);
}

bool TNavigationInput::Holding(THoldTimer timer) const {
    return timerOf(timer)->isActive();
}

// A tick runs from the event loop, never inside a frame, and asks for the next one.
void TNavigationInput::Tick(THoldTimer timer) {
    HoldTick(timer, camera_, steps_);
    emit Ticked(timer);
    requestFrame_();
}

void TNavigationInput::MouseDown(int x, int y) {
    ::MouseDown(static_cast<float>(x), static_cast<float>(y), steps_);
}

void TNavigationInput::MouseMove(TMouseButtons held, int x, int y) {
    if (::MouseMove(held, static_cast<float>(x), static_cast<float>(y), camera_, steps_)) requestFrame_();
}

void TNavigationInput::Wheel(int angleDelta) {
    ApplyWheelNotches(WheelNotches(angleDelta, wheelRemainder_), camera_);
    requestFrame_();
}

void TNavigationInput::CameraStep(TCameraStep step) {
    ApplyCameraStep(step, camera_, steps_);
    requestFrame_();
}
