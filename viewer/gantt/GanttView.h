// The Gantt chart's time axis: which dates its pixels show, zoomed and panned by the planner.
//
// The chart zooms from the whole schedule down to a few days across its width, so a day can take
// many pixels or a pixel many days, and the axis moves by single pixels while dragged: the view is
// a fractional date at the chart's left edge and a number of days per pixel, not a whole-day range.
// Pixels count from the chart's left edge; pixel x covers the dates [First + x * DaysPerPixel,
// First + (x + 1) * DaysPerPixel). Day d (a whole date) covers [d, d + 1).
#pragma once

#include "TimeAxis.h"
#include "Values.h"

// The fewest days the chart shows across its width when zoomed in all the way.
inline constexpr double kGanttFewestDays = 7;

struct TGanttView {
    TDateTime First = 0;     // the date at the left edge of the chart's first pixel
    double DaysPerPixel = 1; // > 0
};

// The dates the chart can show: the schedule's range and the status date (0: none), widened to
// whole months, so the edges fall on month boundaries and the position, which starts on the first
// of a month, is in view.
TDateRange GanttExtent(const TDateRange& range, TDateTime statusDate);

// Fractional pixel of a date: the left edge of the pixel holding it.
double GanttPixelOfDate(const TGanttView& view, TDateTime date);
// The date at a fractional pixel.
TDateTime GanttDateAtPixel(const TGanttView& view, double pixel);
// The whole day under a pixel: the day holding the pixel's middle.
TDateTime GanttDayAtPixel(const TGanttView& view, int pixel);

// The zoom's limits for a chart of width pixels (at least 1) over extent: from the whole extent
// (the most days per pixel) to kGanttFewestDays across the width; for an extent shorter than
// that, both are the whole extent.
double GanttMostDaysPerPixel(const TDateRange& extent, int width);
double GanttFewestDaysPerPixel(const TDateRange& extent, int width);

// The whole extent across the width.
TGanttView GanttFit(const TDateRange& extent, int width);
// The view kept within the limits: days per pixel within the zoom's limits, and the shown dates
// within the extent (at the most days per pixel, exactly the extent).
TGanttView GanttClamped(const TGanttView& view, const TDateRange& extent, int width);
// Zoomed by factor around a pixel (factor > 1: more pixels per day), the date under that pixel
// kept where the limits allow.
TGanttView GanttZoom(const TGanttView& view, const TDateRange& extent, int width, double factor,
                     double pixel);
// Panned as if the dates were dragged by pixels (positive: to the right, showing earlier dates),
// within the extent.
TGanttView GanttPan(const TGanttView& view, const TDateRange& extent, int width, double pixels);

// The view that shows date: unchanged when the date is in view, else panned (within the extent) so
// that the date stands a quarter of the width from the left, with the days after it in view.
// Playback and the strip move the position this way past the edge of a zoomed chart.
TGanttView GanttFollow(const TGanttView& view, const TDateRange& extent, int width, TDateTime date);

// The whole days in view laid over the pixels they cover (the first and last may stand partly
// outside the chart): the axis MonthTicks reads to choose and space the months in view. The ticks'
// own pixels stand in the middle of their day; the chart draws a month's rule at the start of it.
TTimeAxis GanttVisibleAxis(const TGanttView& view, int width);
