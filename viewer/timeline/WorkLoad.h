// How much work is in execution over time, for the histogram behind the time strip's marker.
// An object counts on a day when the 4D view shows it in execution on that day
// (ObjectState4D(...).State == InExecution), so the histogram and the view never disagree.
#pragma once

#include <memory>
#include <vector>

#include "TimeAxis.h"
#include "Values.h"

class T3DObject;

// Element k holds the number of objects in execution on day range.First + k (DayCount elements).
std::vector<int> WorkInExecutionByDay(const std::vector<std::unique_ptr<T3DObject>>& objects,
                                      TDateTime referenceDate, TDateTime statusDate, const TDateRange& range);

struct TWorkLoadColumns {
    std::vector<int> Counts; // one per pixel Left..Right: the most work on a day that pixel shows
    int Peak = 0;            // the largest count, for scaling the bars
};

// The per-day counts over the axis' range, one column per pixel. A pixel shows the day at it and
// every day whose pixel it is, so a narrow strip keeps each day's peak rather than skipping days.
TWorkLoadColumns WorkLoadColumns(const TTimeAxis& axis, const std::vector<int>& byDay);
