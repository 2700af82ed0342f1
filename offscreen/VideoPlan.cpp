/*
 * Holds the date, frame count and size arithmetic of a video plan; nothing here touches a sink or
 * GL.
 */
#include "VideoPlan.h"

#include <algorithm>
#include <cmath>

#include "TextFormats.h"

std::vector<TDateTime> VideoDates(TDateTime first, TDateTime last, int stepDays) {
    std::vector<TDateTime> dates;
    if (last < first) return dates;
    int year = 0, month = 0, anchorDay = 0;
    DecodeDate(first, year, month, anchorDay);
    TDateTime date = first;
    // A step landing exactly on last exits the loop, so last is pushed once, after it.
    while (date < last) {
        dates.push_back(date);
        const TDateTime next = StepSchedulePosition(date, stepDays, 1, anchorDay);
        if (next <= date) break; // at the last date the position may take
        date = next;
    }
    dates.push_back(last);
    return dates;
}

int FramesPerStep(double secondsPerStep, int framesPerSecond) {
    // For example, 0.5 s × 25 = 12.5, which rounds to 13 frames; the result is capped at a
    // million.
    const double frames = std::round(secondsPerStep * framesPerSecond);
    if (!(frames >= 1)) return 1; // NaN too
    return static_cast<int>(std::min(frames, 1e6));
}

QSize EvenVideoSize(QSize asked) {
    // 1281 becomes 1280; 1 drops to 0 and is raised to 2; 5000 is cut to 4096.
    const auto side = [](int value) { return std::clamp(value - value % 2, 2, kMaxVideoSide); };
    return {side(asked.width()), side(asked.height())};
}
