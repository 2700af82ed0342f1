#include "WorkLoad.h"

#include <algorithm>
#include <cmath>

#include "ObjectState4D.h"
#include "T3DObject.h"

namespace {

// The days on which an object's 4D state can change: ObjectState4D compares the position with
// these values by <= or <, so the state flips on a value's day or on the day after it. Between
// two such days the state holds, and one call per stretch gives the same answer as one per day.
std::vector<TDateTime> changeDays(const T3DObject& object, TDateTime referenceDate, TDateTime statusDate) {
    const TWorkDates work = WorkDates4D(object, referenceDate, statusDate);
    std::vector<TDateTime> days;
    for (TDateTime value :
         {object.PlannedStart, object.PlannedEnd, std::max(object.PlannedStart, object.PlannedEnd),
          object.ActualStart, object.ActualEnd, statusDate, work.Start, work.End}) {
        days.push_back(std::floor(value));
        days.push_back(std::ceil(value));
        days.push_back(std::floor(value) + 1);
    }
    return days;
}

} // namespace

std::vector<int> WorkInExecutionByDay(const std::vector<std::unique_ptr<T3DObject>>& objects,
                                      TDateTime referenceDate, TDateTime statusDate,
                                      const TDateRange& range) {
    const int days = DayCount(range);
    const TDateTime first = std::floor(range.First);
    const TDateTime end = first + days; // the day after the last
    std::vector<int> steps(static_cast<std::size_t>(days) + 1, 0);
    for (const auto& object : objects) {
        if (!object) continue;
        std::vector<TDateTime> starts = {first};
        for (TDateTime day : changeDays(*object, referenceDate, statusDate))
            if (day > first && day < end) starts.push_back(day);
        std::sort(starts.begin(), starts.end());
        starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
        for (std::size_t i = 0; i < starts.size(); ++i) {
            if (ObjectState4D(*object, starts[i], referenceDate, statusDate).State != TState4D::InExecution)
                continue;
            const TDateTime stretchEnd = i + 1 < starts.size() ? starts[i + 1] : end;
            ++steps[static_cast<std::size_t>(starts[i] - first)];
            --steps[static_cast<std::size_t>(stretchEnd - first)];
        }
    }
    std::vector<int> counts(static_cast<std::size_t>(days));
    int running = 0;
    for (std::size_t k = 0; k < counts.size(); ++k)
        counts[k] = running += steps[k];
    return counts;
}

TWorkLoadColumns WorkLoadColumns(const TTimeAxis& axis, const std::vector<int>& byDay) {
    const int left = axis.Left;
    const int columns = std::max(1, axis.Right - axis.Left + 1);
    const TDateTime first = std::floor(axis.Range.First);
    const int days = DayCount(axis.Range);
    auto countOn = [&](int k) {
        return k < static_cast<int>(byDay.size()) ? byDay[static_cast<std::size_t>(k)] : 0;
    };

    TWorkLoadColumns load;
    load.Counts.resize(static_cast<std::size_t>(columns));
    for (int x = 0; x < columns; ++x)
        load.Counts[static_cast<std::size_t>(x)] =
            countOn(static_cast<int>(DateAtPixel(axis, left + x) - first));
    for (int k = 0; k < days; ++k) { // more days than pixels: a pixel keeps the busiest of its days
        int& column = load.Counts[static_cast<std::size_t>(PixelOfDate(axis, first + k) - left)];
        column = std::max(column, countOn(k));
    }
    if (!load.Counts.empty()) load.Peak = *std::max_element(load.Counts.begin(), load.Counts.end());
    return load;
}
