#include "SitePlan.h"

#include <algorithm>

#include "CivilDate.h"

namespace demosite {

namespace {

TDate civilFromDays(long z) {
    TDate date;
    CivilFromDays(z, date.year, date.month, date.day);
    return date;
}

// The status date: the day the schedule was last updated. Only work started by then has an actual
// start, only work finished by then an actual end; the rest of the actual fields are empty.
const long kStatusDate = Day(2016, 10, 31);

} // namespace

long Day(int y, int m, int d) {
    return static_cast<long>(DaysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d)));
}

TScheduleRow ScheduleRow(TWindow w, char prefix, TRng& rng, double volume, double second, bool hasQuantity) {
    if (prefix == '2') {
        const long shift = rng.Between(20, 75);
        w.start += shift;
        w.end += shift + rng.Between(0, 45);
    }
    // the works close by the end of 2018
    const long last = Day(2018, 12, 28);
    w.end = std::min(w.end, last);
    w.start = std::min(w.start, w.end - 7);
    TScheduleRow r;
    r.plannedStart = civilFromDays(w.start);
    r.plannedEnd = civilFromDays(w.end);
    // The same draws in the same order whatever the status date, so the planned dates and the rest
    // of the site stay as they are: work starts up to 10 days early or 35 late and ends up to 15
    // days early or 60 late.
    const long a0 = std::min(w.start + rng.Between(-10, 35), last - 7);
    const long a1 = std::min(std::max(a0 + 7, w.end + rng.Between(-15, 60)), last);
    if (a0 <= kStatusDate) r.actualStart = civilFromDays(a0);
    if (a1 <= kStatusDate) r.actualEnd = civilFromDays(a1);
    r.volume = volume;
    r.second = second;
    if (!hasQuantity)
        r.status = '0'; // no quantity to report (the viewer then shows no volume)
    else if (a1 <= kStatusDate)
        r.status = 'C'; // concluded
    else if (a0 <= kStatusDate)
        r.status = 'A'; // under way
    else
        r.status = 'P'; // planned
    return r;
}

} // namespace demosite
