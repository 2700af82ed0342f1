// The 4D view: the state of each object at the schedule position P, a plain function of the
// object's schedule values, the reference date, the status date S and P. The window, the legend
// and divare-inspect all call it.
//
// How the status character enters: 'C' (concluded), 'A' (under way) and 'P' (planned) say that the
// line reports progress, so an empty actual date there means "not yet" (not started, not
// finished). Any other status ('0' of the template and of lines without a quantity, or anything
// else) marks a line that reports no progress: its actual dates are used where they are filled,
// its planned dates where they are not. The status never overrides a filled date.
//
// The status date S is the day the schedule's progress was last reported. At or before S the
// dates decide as they are. After S, what was not finished by S is forecast: work not started by
// S keeps its planned dates and duration but starts no earlier than the day after S; work in
// execution at S keeps its planned duration from its start, and needs at least the day after S
// to finish. A line that reports no progress and holds no actual date keeps to its planned dates.
// "Late" past S means behind the planned dates by that forecast, never "no report"; planned dates
// that end before they start count as work of no length on the planned start.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "Values.h"

class T3DObject;

enum class TState4D : std::uint8_t {
    AsToday,     // no schedule line (planned start = reference date) or a 'g' object: drawn as always
    NoDate,      // a line whose planned dates are missing or unreadable: drawn as always, counted apart
    NotStarted,  // hidden or a faint ghost
    InExecution, // tinted over its own look
    Finished,    // own look
    Late,        // behind its planned dates: tinted with the warning look
};
inline constexpr int kState4DCount = 6;

struct TObjectState4D {
    TState4D State = TState4D::AsToday;
    bool Forecast = false; // the state comes from the forecast past the status date
};

// True for 'C', 'A' and 'P': the line's empty actual dates mean "not yet".
bool ReportsProgress(char status);

// True for objects the 4D view draws by their dates: a schedule line, not a 'g' object.
bool HasScheduleLine(const T3DObject& object, TDateTime referenceDate);

// The latest actual start or end of the objects with a dated schedule line; 0 when none holds one.
TDateTime LatestActualDate(const std::vector<std::unique_ptr<T3DObject>>& objects, TDateTime referenceDate);

// The status date a schedule stands at unless the planner sets another: its latest actual date;
// when it reports none, the day before its earliest planned start (nothing had begun); 0 when no
// object has a dated line.
TDateTime DefaultStatusDate(const std::vector<std::unique_ptr<T3DObject>>& objects, TDateTime referenceDate);

// The dates of an object's work as seen from the status date: for work finished by then, its
// actual (or, reporting no progress, planned) dates; for open work, the forecast. Start and End
// are 0 for objects the 4D view does not date (AsToday, NoDate).
struct TWorkDates {
    TDateTime Start = 0;
    TDateTime End = 0;
    bool Forecast = false;
};
TWorkDates WorkDates4D(const T3DObject& object, TDateTime referenceDate, TDateTime statusDate);

// The state at P. statusDate 0: no status date, the dates decide at every P.
TObjectState4D ObjectState4D(const T3DObject& object, TDateTime position, TDateTime referenceDate,
                             TDateTime statusDate);

// One state per object, in model order (null entries get AsToday).
void ObjectStates4D(const std::vector<std::unique_ptr<T3DObject>>& objects, TDateTime position,
                    TDateTime referenceDate, TDateTime statusDate, std::vector<TState4D>& states);

// How many objects are in each state, indexed by the state's value.
using TState4DCounts = std::array<int, kState4DCount>;
TState4DCounts CountStates4D(const std::vector<TState4D>& states);

// "finished", "in-execution", "late", "not-started", "no-date", "always".
const char* State4DName(TState4D state);

// The last end, actual, planned or forecast, of the dated objects: where playback stops. The
// reference date when no object is dated.
TDateTime EndOfWorks(const std::vector<std::unique_ptr<T3DObject>>& objects, TDateTime referenceDate,
                     TDateTime statusDate);
