// What a 4D video shows: the dates of its steps, how long each stays on screen, its size and the
// view it is seen from. Plain values, shared by the window's video dialog and divare-render.
#pragma once

#include <QSize>
#include <vector>

#include "SchedulePosition.h"
#include "Values.h"

// Where the video looks from: the view on screen when it was asked for, or a preset.
enum class TVideoView { Current, Inicial, Geral1, Geral2, Geral3 };

struct TVideoRequest {
    TDateTime First = 0;
    TDateTime Last = 0;
    int StepDays = kStepMonthly; // kStepDaily, kStepTenDays, kStepFortnight or kStepMonthly
    double SecondsPerStep = 1.0;
    QSize Size{1280, 720};
    TVideoView View = TVideoView::Current;
};

inline constexpr int kVideoFramesPerSecond = 25;
inline constexpr double kMinSecondsPerStep = 0.04; // one frame at 25 per second
inline constexpr double kMaxSecondsPerStep = 60.0;
inline constexpr int kMaxVideoSide = 4096;

// The dates the video shows, in order: first, then each step after it (monthly steps keep first's
// day of the month), and last itself when the steps pass it by. Empty when last is before first.
std::vector<TDateTime> VideoDates(TDateTime first, TDateTime last, int stepDays);
// How many frames each date stays: secondsPerStep at framesPerSecond, rounded, at least one.
int FramesPerStep(double secondsPerStep, int framesPerSecond = kVideoFramesPerSecond);
// The size a video of the asked size is made at: both sides even (H.264's colour planes are
// half size), at least 2 and at most kMaxVideoSide.
QSize EvenVideoSize(QSize asked);
