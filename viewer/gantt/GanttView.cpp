/*
 * Converts between the chart's pixels and dates, and keeps the view inside the extent. Zoom, pan
 * and follow each build a candidate view and pass it through GanttClamped. That function first
 * bounds the days per pixel between the zoom's limits, then bounds the left date so the right edge
 * stays within the extent's end. GanttVisibleAxis rounds the view out to whole days for the month
 * ticks.
 */
#include "GanttView.h"

#include <algorithm>
#include <cmath>

#include "TextFormats.h"

namespace {

TDateTime extentStart(const TDateRange& extent) {
    return std::floor(extent.First);
}

// The end of the extent's last day: the first date after it.
TDateTime extentEnd(const TDateRange& extent) {
    return extentStart(extent) + DayCount(extent);
}

double widthOf(int width) {
    // A zero or negative width counts as one pixel, so the divisions below never divide by zero.
    return std::max(1, width);
}

TDateTime monthStart(TDateTime date) {
    int year = 0, month = 0, day = 0;
    DecodeDate(date, year, month, day);
    return EncodeDate(year, month, 1);
}

TDateTime monthEnd(TDateTime date) {
    int year = 0, month = 0, day = 0;
    DecodeDate(date, year, month, day);
    return EncodeDate(year, month, DaysInMonth(year, month));
}

} // namespace

TDateRange GanttExtent(const TDateRange& range, TDateTime statusDate) {
    TDateTime first = std::floor(range.First);
    TDateTime last = std::max(first, std::floor(range.Last));
    if (statusDate != 0) {
        first = std::min(first, std::floor(statusDate));
        last = std::max(last, std::floor(statusDate));
    }
    // A date outside the calendar (before 01/01/0001) keeps its own day rather than 30/12/1899.
    const TDateTime start = monthStart(first);
    const TDateTime end = monthEnd(last);
    return {start != 0 ? start : first, end != 0 ? end : last};
}

double GanttPixelOfDate(const TGanttView& view, TDateTime date) {
    return (date - view.First) / view.DaysPerPixel;
}

TDateTime GanttDateAtPixel(const TGanttView& view, double pixel) {
    return view.First + pixel * view.DaysPerPixel;
}

TDateTime GanttDayAtPixel(const TGanttView& view, int pixel) {
    // Sampling at the pixel's middle (x + 0.5) picks the day covering most of the pixel. With
    // First on a day start and 0.25 days per pixel, pixel 3 samples 0.875 and gives that day;
    // pixel 4 samples 1.125 and gives the next day.
    return std::floor(GanttDateAtPixel(view, pixel + 0.5));
}

double GanttMostDaysPerPixel(const TDateRange& extent, int width) {
    return DayCount(extent) / widthOf(width);
}

double GanttFewestDaysPerPixel(const TDateRange& extent, int width) {
    // Taking the min with the extent's length keeps the fewest no larger than the most for extents
    // under a week. For example, 31 days over 700 pixels allows 0.01 to about 0.044 days per
    // pixel.
    return std::min(kGanttFewestDays, static_cast<double>(DayCount(extent))) / widthOf(width);
}

TGanttView GanttFit(const TDateRange& extent, int width) {
    return {extentStart(extent), GanttMostDaysPerPixel(extent, width)};
}

TGanttView GanttClamped(const TGanttView& view, const TDateRange& extent, int width) {
    TGanttView clamped = view;
    clamped.DaysPerPixel = std::clamp(view.DaysPerPixel, GanttFewestDaysPerPixel(extent, width),
                                      GanttMostDaysPerPixel(extent, width));
    // The dates in view stay within the extent; at the widest zoom they are the extent.
    const TDateTime lastFirst = extentEnd(extent) - widthOf(width) * clamped.DaysPerPixel;
    // std::max keeps the clamp's lower bound from exceeding its upper bound when lastFirst falls
    // before the extent's start.
    clamped.First = std::clamp(view.First, extentStart(extent), std::max(extentStart(extent), lastFirst));
    return clamped;
}

TGanttView GanttZoom(const TGanttView& view, const TDateRange& extent, int width, double factor,
                     double pixel) {
    // The negated test catches zero, negative and NaN factors alike, which leave the zoom as it
    // was, only clamped.
    if (!(factor > 0)) return GanttClamped(view, extent, width);
    // The date under the pointer is read before the zoom, so the new First (held minus pixel times
    // the new days per pixel) puts it back under the same pixel.
    const TDateTime held = GanttDateAtPixel(view, pixel);
    const double daysPerPixel = std::clamp(view.DaysPerPixel / factor, GanttFewestDaysPerPixel(extent, width),
                                           GanttMostDaysPerPixel(extent, width));
    return GanttClamped({held - pixel * daysPerPixel, daysPerPixel}, extent, width);
}

TGanttView GanttPan(const TGanttView& view, const TDateRange& extent, int width, double pixels) {
    return GanttClamped({view.First - pixels * view.DaysPerPixel, view.DaysPerPixel}, extent, width);
}

TGanttView GanttFollow(const TGanttView& view, const TDateRange& extent, int width, TDateTime date) {
    const double pixel = GanttPixelOfDate(view, date);
    if (pixel >= 0 && pixel < widthOf(width)) return view;
    // The date is placed a quarter of the width from the left: at 700 pixels and 0.5 days per
    // pixel, First is 87.5 days before it. Clamping may then shift it nearer an edge.
    return GanttClamped({date - widthOf(width) / 4 * view.DaysPerPixel, view.DaysPerPixel}, extent, width);
}

TTimeAxis GanttVisibleAxis(const TGanttView& view, int width) {
    TTimeAxis axis;
    axis.Range.First = std::floor(view.First);
    // The date just before the right edge: the last pixel's own dates, not the next pixel's.
    axis.Range.Last = std::max(axis.Range.First, std::ceil(GanttDateAtPixel(view, widthOf(width))) - 1);
    axis.Left = static_cast<int>(std::lround(GanttPixelOfDate(view, axis.Range.First)));
    // Right is one pixel before the day after Last begins, so Left to Right spans the pixels of
    // the whole days in view.
    axis.Right = static_cast<int>(std::lround(GanttPixelOfDate(view, axis.Range.Last + 1))) - 1;
    return axis;
}
