// The time strip's axis: the schedule's days laid over a span of pixels, the range a schedule
// covers, and the month ticks under it.
//
// With at least one pixel per day, the days First..Last share the pixels Left..Right evenly: day
// k (First + k) owns the stretch [k, k + 1) * pixels / days of the span, and a day's pixel is the
// pixel holding the middle of its stretch, so the marker sits on the day it names rather than on
// the border with the day before, and the day of a one-day schedule stands in the middle of the
// strip. A pixel reads as the day whose stretch holds the pixel's middle; the two are inverse for
// every day. With fewer pixels than days, the first and last pixels hold the first and last days
// and the days between are spread evenly, several to a pixel: every pixel reads as a day drawn at
// it, and the marker can still be dragged to either end. A span of one pixel shows the middle day.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Values.h"

class T3DObject;

// Whole days, both ends included. A range that ends before it starts is the single day First.
struct TDateRange {
    TDateTime First = 0;
    TDateTime Last = 0;
};

// Right < Left is taken as the single pixel Left.
struct TTimeAxis {
    TDateRange Range;
    int Left = 0;
    int Right = 0;
};

// The number of days in the range, at least 1.
int DayCount(const TDateRange& range);

// The pixel of a date's day; dates outside the range are moved to its nearer end, the time of
// day is dropped.
int PixelOfDate(const TTimeAxis& axis, TDateTime date);

// The day at a pixel, within the range; pixels outside the span read as its nearer end.
TDateTime DateAtPixel(const TTimeAxis& axis, int pixel);

// The days a schedule covers as the 4D view dates it: from the first start to the last end of the
// objects with a dated schedule line, over their planned and actual dates and the work dates seen
// from the status date (forecast included). Without a dated object, the reference date alone: the
// day the 4D view shows such a schedule at.
TDateRange TimeAxisRange(const std::vector<std::unique_ptr<T3DObject>>& objects, TDateTime referenceDate,
                         TDateTime statusDate);

struct TMonthTick {
    TDateTime Date = 0; // the first day of the month
    int Pixel = 0;
    bool StartsYear = false;
    std::string Label; // "jan".."dez"; the year ("2016") for January and for the first tick
};

// The first day of each month within the axis' range, thinned so that no two ticks stand closer
// than minimumSpacingPx: every month, then every 2nd, quarter, half-year, year, and then every 2,
// 5, 10, ... years. Kept months are those whose number within the year (or year within the
// century) is a multiple of the step, so the ticks stay on calendar boundaries as the strip shrinks.
std::vector<TMonthTick> MonthTicks(const TTimeAxis& axis, int minimumSpacingPx);
