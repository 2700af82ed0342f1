/*
 * Decides which 4D state an object is in at a schedule position, from its planned and actual
 * dates, its status character and its name. It also derives the default status date and the
 * playback end for a whole model. HasScheduleLine and dated filter first. stateByDates reads the
 * dates as they stand, and WorkDates4D gives the forecast dates that ObjectState4D uses past the
 * status date for work still open there. A date of 0 means unset throughout, and the model-wide
 * functions pass over null entries.
 */
#include "ObjectState4D.h"

#include <algorithm>

#include "T3DObject.h"

namespace {

// A line reports progress by its status, or by an actual start it holds: the demo's and the
// planners' '0' marks a line without a quantity, and such a line still reports its progress.
bool reportsProgress(const T3DObject& object) {
    return ReportsProgress(object.Status) || object.ActualStart != 0;
}

bool dated(const T3DObject& object) {
    return object.PlannedStart != 0 && object.PlannedEnd != 0;
}

// Planned dates that end before they start read as work of no length on the planned start.
TDateTime plannedDuration(const T3DObject& object) {
    return std::max<TDateTime>(0, object.PlannedEnd - object.PlannedStart);
}

TDateTime plannedFinish(const T3DObject& object) {
    return object.PlannedStart + plannedDuration(object);
}

bool finishedAt(const T3DObject& object, TDateTime day) {
    // A filled actual end decides alone. Without one, only a line that reports no progress
    // finishes on its plan, and only once the planned finish lies strictly before the day. For
    // example, with a planned end of 10, the line is finished at 11 but not at 10.
    return object.ActualEnd != 0 ? object.ActualEnd <= day
                                 : !reportsProgress(object) && plannedFinish(object) < day;
}

bool startedAt(const T3DObject& object, TDateTime day) {
    // Unlike finishedAt, this test includes the start day itself. With a planned start of 10, the
    // line counts as started on day 10.
    return object.ActualStart != 0 ? object.ActualStart <= day
                                   : !reportsProgress(object) && object.PlannedStart <= day;
}

// The dates decide as they stand (at or before the status date, or without one).
TState4D stateByDates(const T3DObject& object, TDateTime position) {
    if (finishedAt(object, position)) return TState4D::Finished;
    // This is tested after finishedAt, so finished work is never late. For example, with a planned
    // finish of 10, no actual end and status 'A', the line is Late at 11.
    if (plannedFinish(object) < position) return TState4D::Late;
    return startedAt(object, position) ? TState4D::InExecution : TState4D::NotStarted;
}

// Nothing on the line says it is behind its plan, so past the status date it keeps to it.
bool followsPlan(const T3DObject& object) {
    return !reportsProgress(object) && object.ActualEnd == 0;
}

} // namespace

bool ReportsProgress(char status) {
    return status == 'C' || status == 'A' || status == 'P';
}

bool HasScheduleLine(const T3DObject& object, TDateTime referenceDate) {
    // A planned start equal to the reference date marks an object with no schedule line, and so
    // does a name starting with 'g'.
    return object.PlannedStart != referenceDate && !(!object.Name.empty() && object.Name[0] == 'g');
}

TDateTime LatestActualDate(const std::vector<std::unique_ptr<T3DObject>>& objects, TDateTime referenceDate) {
    TDateTime latest = 0;
    for (const auto& object : objects)
        if (object && HasScheduleLine(*object, referenceDate) && dated(*object))
            latest = std::max({latest, object->ActualStart, object->ActualEnd});
    return latest;
}

TDateTime DefaultStatusDate(const std::vector<std::unique_ptr<T3DObject>>& objects, TDateTime referenceDate) {
    const TDateTime latest = LatestActualDate(objects, referenceDate);
    if (latest != 0) return latest;
    TDateTime earliest = 0;
    for (const auto& object : objects)
        if (object && HasScheduleLine(*object, referenceDate) && dated(*object))
            earliest = earliest == 0 ? object->PlannedStart : std::min(earliest, object->PlannedStart);
    // The result is the day before the earliest planned start, so nothing counts as started at it.
    // For example, an earliest start of 100 gives 99.
    return earliest == 0 ? 0 : earliest - 1;
}

TWorkDates WorkDates4D(const T3DObject& object, TDateTime referenceDate, TDateTime statusDate) {
    if (!HasScheduleLine(object, referenceDate) || !dated(object)) return {};
    const TDateTime start = object.ActualStart != 0 ? object.ActualStart : object.PlannedStart;
    const TDateTime end = object.ActualEnd != 0 ? object.ActualEnd : plannedFinish(object);
    // With no status date, or with the work finished by it, the dates are the actual ones where
    // filled and the planned ones otherwise, and they are not a forecast.
    if (statusDate == 0 || finishedAt(object, statusDate)) return {start, end, false};
    // Only lines with no actual date at all get here, because a filled actual start makes
    // reportsProgress true.
    if (followsPlan(object)) return {object.PlannedStart, plannedFinish(object), true};
    if (startedAt(object, statusDate)) // open at the status date: at least one more day
        return {start, std::max(start + plannedDuration(object), statusDate + 1), true};
    const TDateTime forecastStart = std::max(object.PlannedStart, statusDate + 1);
    // For example, with a planned start of 10, a duration of 4 and status date 15, the work is
    // forecast from 16 to 20.
    return {forecastStart, forecastStart + plannedDuration(object), true};
}

TObjectState4D ObjectState4D(const T3DObject& object, TDateTime position, TDateTime referenceDate,
                             TDateTime statusDate) {
    if (!HasScheduleLine(object, referenceDate)) return {TState4D::AsToday, false};
    if (!dated(object)) return {TState4D::NoDate, false};
    // At or before the status date, or for work finished by then, the state comes from the dates
    // and is not marked as forecast.
    if (statusDate == 0 || position <= statusDate || finishedAt(object, statusDate))
        return {stateByDates(object, position), false};
    const TWorkDates work = WorkDates4D(object, referenceDate, statusDate);
    // The order matters. For example, take planned 10 to 14, actual start 11, status 'A' and
    // status date 12, which give a forecast end of 15. At 15 the line is Late, because the planned
    // finish 14 lies before it. At 16 it is Finished.
    if (work.End < position) return {TState4D::Finished, true};
    if (plannedFinish(object) < position) return {TState4D::Late, true};
    return {work.Start <= position ? TState4D::InExecution : TState4D::NotStarted, true};
}

void ObjectStates4D(const std::vector<std::unique_ptr<T3DObject>>& objects, TDateTime position,
                    TDateTime referenceDate, TDateTime statusDate, std::vector<TState4D>& states) {
    states.resize(objects.size());
    for (std::size_t i = 0; i < objects.size(); ++i)
        states[i] = objects[i] ? ObjectState4D(*objects[i], position, referenceDate, statusDate).State
                               : TState4D::AsToday;
}

TState4DCounts CountStates4D(const std::vector<TState4D>& states) {
    TState4DCounts counts{};
    for (TState4D state : states)
        ++counts[static_cast<std::size_t>(state)];
    return counts;
}

const char* State4DName(TState4D state) {
    switch (state) {
    case TState4D::AsToday:
        return "always";
    case TState4D::NoDate:
        return "no-date";
    case TState4D::NotStarted:
        return "not-started";
    case TState4D::InExecution:
        return "in-execution";
    case TState4D::Finished:
        return "finished";
    case TState4D::Late:
        return "late";
    }
    // This is reached only by a value outside the enumerators.
    return "always";
}

TDateTime EndOfWorks(const std::vector<std::unique_ptr<T3DObject>>& objects, TDateTime referenceDate,
                     TDateTime statusDate) {
    TDateTime end = 0;
    for (const auto& object : objects) {
        if (!object || !HasScheduleLine(*object, referenceDate) || !dated(*object)) continue;
        end = std::max({end, object->PlannedEnd, object->ActualEnd,
                        WorkDates4D(*object, referenceDate, statusDate).End});
    }
    // With no dated object, playback ends at the reference date.
    return end == 0 ? referenceDate : end;
}
