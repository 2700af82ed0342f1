// The 4D view: the state of each object at the schedule position P, a plain function of the
// object's schedule values, the reference date and P.
//
// How the status character enters: 'C' (concluded), 'A' (under way) and 'P' (planned) say that the
// line reports progress at a status date, so an empty actual date there means "not yet" (not
// started, not finished). Any other status ('0' of the template and of lines without a quantity,
// or anything else) marks a line that reports no progress: its actual dates are used where they
// are filled, its planned dates where they are not. The status never overrides a filled date.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Values.h"

class T3DObject;

enum class TState4D : std::uint8_t {
    AsToday,     // no schedule line (planned start = reference date) or a 'g' object: drawn as always
    NotStarted,  // hidden or a faint ghost
    InExecution, // own material with the highlight colour
    Finished,    // own material
    Late,        // planned end before P and not finished at P: the warning colour
};

// True for 'C', 'A' and 'P': the line's empty actual dates mean "not yet".
bool ReportsProgress(char status);

// In order: as today; finished (actual end at or before P, or without an actual end and without
// progress reported, planned end before P); late (planned end before P); in execution (actual
// start at or before P, or without an actual start and without progress reported, planned start
// at or before P); not started. A date value of 0 is an empty field.
TState4D ObjectState4D(const T3DObject& object, TDateTime position, TDateTime referenceDate);

// One state per object, in model order (null entries get AsToday).
void ObjectStates4D(const std::vector<std::unique_ptr<T3DObject>>& objects, TDateTime position,
                    TDateTime referenceDate, std::vector<TState4D>& states);

// The last planned or actual end of the objects that have a schedule line: where playback stops.
// The reference date when no object has one.
TDateTime EndOfWorks(const std::vector<std::unique_ptr<T3DObject>>& objects, TDateTime referenceDate);
