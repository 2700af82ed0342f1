// The demo site's plan: calendar days, the work windows of the objects and the schedule rows made
// from them.
#pragma once

#include "DemoSite.h"
#include "SiteNoise.h"

namespace demosite {

// Days since 1970-01-01 of a calendar date.
long Day(int y, int m, int d);

// A work item's planned window; the executive design's plan is a later revision of the basic one.
struct TWindow {
    long start, end;
};

// The schedule line of an object of design prefix ('1', '2' or 'g'): planned and actual dates,
// status by the data date, and its quantities (none: status '0').
TScheduleRow ScheduleRow(TWindow w, char prefix, TRng& rng, double volume, double second, bool hasQuantity);

} // namespace demosite
