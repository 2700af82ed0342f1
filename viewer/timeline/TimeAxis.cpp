#include "TimeAxis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "ObjectState4D.h"
#include "T3DObject.h"
#include "TextFormats.h"

namespace {

constexpr std::array<const char*, 12> kMonthNames = {"jan", "fev", "mar", "abr", "mai", "jun",
                                                     "jul", "ago", "set", "out", "nov", "dez"};

TDateTime firstDay(const TDateRange& range) {
    return std::floor(range.First);
}

TDateTime lastDay(const TDateRange& range) {
    return std::max(firstDay(range), std::floor(range.Last));
}

std::int64_t pixelCount(const TTimeAxis& axis) {
    return std::max<std::int64_t>(1, std::int64_t{axis.Right} - axis.Left + 1);
}

// The day's index within the range; NaN and far-off values land on an end before any cast.
std::int64_t dayIndex(const TDateRange& range, TDateTime date) {
    const TDateTime first = firstDay(range);
    const TDateTime day = std::floor(date);
    if (!(day > first)) return 0;
    return static_cast<std::int64_t>(std::min(day, lastDay(range)) - first);
}

// Fewer pixels than days: the first and last pixels hold the first and last days, so the marker
// can reach both ends; days between share pixels evenly. One pixel can hold only one day.
bool endToEnd(std::int64_t days, std::int64_t pixels) {
    return pixels < days && pixels > 1;
}

struct TMonth {
    int Year = 0;
    int Month = 0;
    TDateTime Date = 0;
    int Pixel = 0;
};

bool keeps(const TMonth& month, int step) {
    if (step < 12) return (month.Month - 1) % step == 0;
    return month.Month == 1 && month.Year % (step / 12) == 0;
}

std::vector<TMonth> kept(const std::vector<TMonth>& months, int step) {
    std::vector<TMonth> result;
    std::copy_if(months.begin(), months.end(), std::back_inserter(result),
                 [step](const TMonth& month) { return keeps(month, step); });
    return result;
}

bool spacedApart(const std::vector<TMonth>& months, int minimumSpacingPx) {
    for (std::size_t i = 1; i < months.size(); ++i)
        if (months[i].Pixel - months[i - 1].Pixel < minimumSpacingPx) return false;
    return true;
}

// Months, quarters, half-years, years, then 2, 5, 10, 20, 50, ... years: each step keeps a subset
// of the one before, so ticks only ever disappear as the strip narrows.
std::vector<int> monthSteps() {
    std::vector<int> steps = {1, 2, 3, 6, 12};
    for (int years = 1; years <= 10000; years *= 10)
        for (int factor : {2, 5, 10})
            steps.push_back(12 * years * factor);
    return steps;
}

} // namespace

int DayCount(const TDateRange& range) {
    return static_cast<int>(std::min<TDateTime>(lastDay(range) - firstDay(range) + 1, 1 << 30));
}

int PixelOfDate(const TTimeAxis& axis, TDateTime date) {
    const std::int64_t days = DayCount(axis.Range);
    const std::int64_t pixels = pixelCount(axis);
    const std::int64_t k = dayIndex(axis.Range, date);
    if (endToEnd(days, pixels)) // k * (pixels - 1) / (days - 1), rounded
        return static_cast<int>(axis.Left + (2 * k * (pixels - 1) + days - 1) / (2 * (days - 1)));
    return static_cast<int>(axis.Left + (2 * k + 1) * pixels / (2 * days));
}

TDateTime DateAtPixel(const TTimeAxis& axis, int pixel) {
    const std::int64_t days = DayCount(axis.Range);
    const std::int64_t pixels = pixelCount(axis);
    const std::int64_t x = std::clamp<std::int64_t>(std::int64_t{pixel} - axis.Left, 0, pixels - 1);
    const std::int64_t k = endToEnd(days, pixels) ? (2 * x * (days - 1) + pixels - 1) / (2 * (pixels - 1))
                                                  : (2 * x + 1) * days / (2 * pixels);
    return firstDay(axis.Range) + static_cast<TDateTime>(k);
}

TDateRange TimeAxisRange(const std::vector<std::unique_ptr<T3DObject>>& objects, TDateTime referenceDate,
                         TDateTime statusDate) {
    bool found = false;
    TDateRange range;
    auto take = [&](TDateTime date) {
        if (date == 0) return; // an empty actual date
        const TDateTime day = std::floor(date);
        range.First = found ? std::min(range.First, day) : day;
        range.Last = found ? std::max(range.Last, day) : day;
        found = true;
    };
    for (const auto& object : objects) {
        if (!object) continue;
        const TWorkDates work = WorkDates4D(*object, referenceDate, statusDate);
        if (work.Start == 0 && work.End == 0) continue; // not dated by the 4D view
        for (TDateTime date : {object->PlannedStart, object->PlannedEnd, object->ActualStart,
                               object->ActualEnd, work.Start, work.End})
            take(date);
    }
    if (!found) return {std::floor(referenceDate), std::floor(referenceDate)};
    return range;
}

std::vector<TMonthTick> MonthTicks(const TTimeAxis& axis, int minimumSpacingPx) {
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(firstDay(axis.Range), year, month, day);
    if (day != 1) ++month;
    std::vector<TMonth> months;
    for (;; ++month) {
        if (month > 12) {
            month = 1;
            ++year;
        }
        TDateTime date = 0;
        if (!TryEncodeDate(year, month, 1, date) || date > lastDay(axis.Range)) break;
        months.push_back({year, month, date, PixelOfDate(axis, date)});
    }

    std::vector<TMonth> shown;
    for (int step : monthSteps()) {
        shown = kept(months, step);
        if (spacedApart(shown, minimumSpacingPx)) break;
    }

    std::vector<TMonthTick> ticks;
    for (const TMonth& each : shown) {
        const std::string name = kMonthNames[static_cast<std::size_t>(each.Month - 1)];
        const std::string yearText = std::to_string(each.Year);
        // The first tick names its year too, so the strip always says which year it starts in.
        std::string label = each.Month == 1 ? yearText : ticks.empty() ? name + " " + yearText : name;
        ticks.push_back({each.Date, each.Pixel, each.Month == 1, std::move(label)});
    }
    return ticks;
}
