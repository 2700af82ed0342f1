// The 4D state of an object at the schedule position: a table of cases on both sides of the status
// date, the forecast's dates, the schedule-wide helpers, and the rule's invariants over a grid of
// generated lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "CaseName.h"
#include "ObjectState4D.h"
#include "T3DObject.h"
#include "TextFormats.h"

// Failures name the state. Found by argument-dependent lookup, so beside TState4D, not in a namespace.
static void PrintTo(TState4D state, std::ostream* out) {
    *out << State4DName(state);
}

namespace {

const TDateTime kReference = EncodeDate(2015, 5, 1);

TDateTime d(int y, int m, int day) {
    return EncodeDate(y, m, day);
}

// The status date of most rows; the rows' other dates are written as days from it.
const TDateTime kS = d(2016, 6, 15);

struct TLine {
    const char* name;
    TDateTime plannedStart, plannedEnd, actualStart, actualEnd;
    char status;
};

T3DObject objectOf(const TLine& line) {
    T3DObject object(kReference);
    object.Name = line.name;
    object.PlannedStart = line.plannedStart;
    object.PlannedEnd = line.plannedEnd;
    object.ActualStart = line.actualStart;
    object.ActualEnd = line.actualEnd;
    object.Status = line.status;
    return object;
}

using enum TState4D;

struct StateCase {
    const char* label;
    TLine line;
    TDateTime statusDate; // 0: none
    TDateTime position;
    TState4D state;
    bool forecast;
};

// Planned 01/03/2016 to 30/06/2016, for the rows without a status date.
const TDateTime kPs = d(2016, 3, 1), kPe = d(2016, 6, 30);

// In the labels "Zero" is a line with the status '0', "Later" an actual date after S.
const StateCase kStateCases[] = {
    // Without a status date the dates decide at every position. Lines reporting no progress ('0'):
    // planned dates where actual ones are empty.
    {"PlannedOnlyBeforeStart", {"1C", kPs, kPe, 0, 0, '0'}, 0, d(2016, 2, 29), NotStarted, false},
    {"PlannedOnlyOnStartDay", {"1C", kPs, kPe, 0, 0, '0'}, 0, kPs, InExecution, false},
    {"PlannedOnlyOnEndDay", {"1C", kPs, kPe, 0, 0, '0'}, 0, kPe, InExecution, false},
    {"PlannedOnlyDayAfterEnd", {"1C", kPs, kPe, 0, 0, '0'}, 0, d(2016, 7, 1), Finished, false},
    {"LateActualStart", {"1C", kPs, kPe, d(2016, 4, 1), 0, '0'}, 0, d(2016, 3, 15), NotStarted, false},
    {"ActualEndOnTheDay", {"1C", kPs, kPe, kPs, d(2016, 6, 1), '0'}, 0, d(2016, 6, 1), Finished, false},
    {"ActualEndDayAfter", {"1C", kPs, kPe, kPs, d(2016, 6, 2), '0'}, 0, d(2016, 6, 1), InExecution, false},
    {"ActualEndAfterPlannedEnd", {"1C", kPs, kPe, kPs, d(2016, 8, 1), '0'}, 0, d(2016, 7, 1), Late, false},
    {"FinishedEarly", {"1C", kPs, kPe, kPs, d(2016, 5, 1), '0'}, 0, d(2016, 5, 2), Finished, false},
    {"StartedEarly", {"1C", kPs, kPe, d(2016, 2, 1), 0, '0'}, 0, d(2016, 2, 10), InExecution, false},
    // Lines that report progress: an empty actual date is "not yet".
    {"PlannedStartPassedNotStarted", {"1C", kPs, kPe, 0, 0, 'P'}, 0, d(2016, 4, 1), NotStarted, false},
    {"PlannedEndPassedNotStarted", {"1C", kPs, kPe, 0, 0, 'P'}, 0, d(2016, 7, 1), Late, false},
    // Planned to end before it starts: work of no length on its start, never late before it.
    {"BackwardsPlanBeforeItsStart", {"1C", kPe, kPs, 0, 0, 'P'}, 0, d(2016, 4, 1), NotStarted, false},
    {"BackwardsPlanOnItsStart", {"1C", kPe, kPs, 0, 0, 'P'}, 0, kPe, NotStarted, false},
    {"BackwardsPlanAfterItsStart", {"1C", kPe, kPs, 0, 0, 'P'}, 0, d(2016, 7, 1), Late, false},
    {"BackwardsPlanNoProgress", {"1C", kPe, kPs, 0, 0, '0'}, 0, d(2016, 4, 1), NotStarted, false},
    {"UnderWayWithoutEnd", {"1C", kPs, kPe, d(2016, 3, 5), 0, 'A'}, 0, d(2016, 6, 30), InExecution, false},
    {"UnderWayPastPlannedEnd", {"1C", kPs, kPe, d(2016, 3, 5), 0, 'A'}, 0, d(2016, 7, 1), Late, false},
    {"ConcludedOnTime", {"1C", kPs, kPe, kPs, kPe, 'C'}, 0, kPe, Finished, false},
    {"ConcludedLookedAtBeforeItsStart", {"1C", kPs, kPe, kPs, kPe, 'C'}, 0, d(2016, 2, 1), NotStarted, false},
    {"LowerCaseStatusReportsNoProgress", {"1C", kPs, kPe, 0, 0, 'c'}, 0, d(2016, 7, 1), Finished, false},
    {"ZeroWithActualStartReports", {"1C", kPs, kPe, d(2016, 3, 5), 0, '0'}, 0, d(2016, 7, 1), Late, false},

    // Each state before, at and after the status date.
    {"FinishedBeforeS", {"1S", kS - 60, kS - 20, kS - 60, kS - 25, 'C'}, kS, kS - 10, Finished, false},
    {"FinishedOnSItself", {"1S", kS - 60, kS - 20, kS - 60, kS, 'C'}, kS, kS, Finished, false},
    {"FinishedStaysAfterS", {"1S", kS - 60, kS - 20, kS - 60, kS - 25, 'C'}, kS, kS + 400, Finished, false},
    {"FinishedInTheForecast", {"1S", kS - 30, kS + 30, kS - 30, 0, 'A'}, kS, kS + 31, Finished, true},
    {"InExecutionBeforeS", {"1S", kS - 30, kS + 30, kS - 30, 0, 'A'}, kS, kS - 1, InExecution, false},
    {"InExecutionAtS", {"1S", kS - 30, kS + 30, kS - 30, 0, 'A'}, kS, kS, InExecution, false},
    {"InExecutionAfterS", {"1S", kS - 30, kS + 30, kS - 30, 0, 'A'}, kS, kS + 30, InExecution, true},
    {"NotStartedBeforeS", {"1S", kS + 20, kS + 50, 0, 0, 'P'}, kS, kS - 1, NotStarted, false},
    {"NotStartedAtS", {"1S", kS + 20, kS + 50, 0, 0, 'P'}, kS, kS, NotStarted, false},
    {"NotStartedAfterS", {"1S", kS + 20, kS + 50, 0, 0, 'P'}, kS, kS + 19, NotStarted, true},
    {"StartsOnItsPlannedStartAfterS", {"1S", kS + 20, kS + 50, 0, 0, 'P'}, kS, kS + 20, InExecution, true},
    {"PlannedAfterSNeverLate", {"1S", kS + 20, kS + 50, 0, 0, 'P'}, kS, kS + 50, InExecution, true},
    {"PlannedAfterSFinishedOnPlan", {"1S", kS + 20, kS + 50, 0, 0, 'P'}, kS, kS + 51, Finished, true},
    {"LateBeforeS", {"1S", kS - 60, kS - 20, kS - 55, 0, 'A'}, kS, kS - 19, Late, false},
    {"LateAtS", {"1S", kS - 60, kS - 20, kS - 55, 0, 'A'}, kS, kS, Late, false},
    {"LateAfterS", {"1S", kS - 60, kS - 20, kS - 55, 0, 'A'}, kS, kS + 1, Late, true},
    {"NotStartedOverdueLateAtS", {"1S", kS - 60, kS - 20, 0, 0, 'P'}, kS, kS, Late, false},

    // The forecast. Not started by S, planned to start before it: starts the day after S and keeps
    // its planned 60 days, so it ends at S + 61 and is late past its planned end S + 30.
    {"NotStartedByS", {"1S", kS - 30, kS + 30, 0, 0, 'P'}, kS, kS, NotStarted, false},
    {"ShiftedStartsTheDayAfterS", {"1S", kS - 30, kS + 30, 0, 0, 'P'}, kS, kS + 1, InExecution, true},
    {"ShiftedToPlannedEnd", {"1S", kS - 30, kS + 30, 0, 0, 'P'}, kS, kS + 30, InExecution, true},
    {"ShiftedPastPlannedEnd", {"1S", kS - 30, kS + 30, 0, 0, 'P'}, kS, kS + 31, Late, true},
    {"ShiftedKeepsItsDuration", {"1S", kS - 30, kS + 30, 0, 0, 'P'}, kS, kS + 61, Late, true},
    {"ShiftedFinished", {"1S", kS - 30, kS + 30, 0, 0, 'P'}, kS, kS + 62, Finished, true},
    // Planned wholly before S and not started: late at S, started the day after, 40 days long.
    {"OverdueLateFromTheDayAfterS", {"1S", kS - 60, kS - 20, 0, 0, 'P'}, kS, kS + 1, Late, true},
    {"OverdueLateToForecastEnd", {"1S", kS - 60, kS - 20, 0, 0, 'P'}, kS, kS + 41, Late, true},
    {"OverdueFinished", {"1S", kS - 60, kS - 20, 0, 0, 'P'}, kS, kS + 42, Finished, true},
    // In execution at S, started 20 days late: its 60 planned days run to S + 50.
    {"StartedLateToPlannedEnd", {"1S", kS - 30, kS + 30, kS - 10, 0, 'A'}, kS, kS + 30, InExecution, true},
    {"StartedLatePastPlannedEnd", {"1S", kS - 30, kS + 30, kS - 10, 0, 'A'}, kS, kS + 31, Late, true},
    {"StartedLateToForecastEnd", {"1S", kS - 30, kS + 30, kS - 10, 0, 'A'}, kS, kS + 50, Late, true},
    {"StartedLateFinished", {"1S", kS - 30, kS + 30, kS - 10, 0, 'A'}, kS, kS + 51, Finished, true},
    // Started 10 days early: the forecast finishes before the planned end.
    {"StartedEarlyFinishesEarly", {"1S", kS - 30, kS + 30, kS - 40, 0, 'A'}, kS, kS + 21, Finished, true},
    // Overrun: planned to end on S or before, open at S: it needs the day after S.
    {"EndOnSInExecutionAtS", {"1S", kS - 40, kS, kS - 40, 0, 'A'}, kS, kS, InExecution, false},
    {"EndOnSNeedsTheDayAfter", {"1S", kS - 40, kS, kS - 40, 0, 'A'}, kS, kS + 1, Late, true},
    {"EndOnSFinishedTwoDaysAfter", {"1S", kS - 40, kS, kS - 40, 0, 'A'}, kS, kS + 2, Finished, true},
    {"OverrunFinishedTwoDaysAfterS", {"1S", kS - 60, kS - 20, kS - 55, 0, 'A'}, kS, kS + 2, Finished, true},
    // Planned end before planned start, both after S: no length, on its planned start, never late.
    {"EndBeforeStartNotStarted", {"1S", kS + 20, kS + 10, 0, 0, 'P'}, kS, kS + 15, NotStarted, true},
    {"EndBeforeStartOnItsStart", {"1S", kS + 20, kS + 10, 0, 0, 'P'}, kS, kS + 20, InExecution, true},
    {"EndBeforeStartFinished", {"1S", kS + 20, kS + 10, 0, 0, 'P'}, kS, kS + 21, Finished, true},

    // Missing planned dates: a state of their own on both sides of S, whatever else the line holds.
    {"NoPlannedStartBeforeS", {"1S", 0, kS + 10, 0, 0, 'A'}, kS, kS - 5, NoDate, false},
    {"NoPlannedStartAtS", {"1S", 0, kS + 10, kS - 5, 0, 'A'}, kS, kS, NoDate, false},
    {"NoPlannedEndAfterS", {"1S", kS - 10, 0, kS - 5, 0, 'A'}, kS, kS + 5, NoDate, false},
    {"NoPlannedDatesWithoutStatusDate", {"1S", 0, 0, kS - 5, kS - 2, 'C'}, 0, kS, NoDate, false},

    // 'g' objects and objects without a line: drawn as always.
    {"AlwaysShownBeforeS", {"gVeg", kS - 30, kS + 30, 0, 0, 'P'}, kS, kS - 40, AsToday, false},
    {"AlwaysShownAtS", {"gVeg", kS - 60, kS - 20, 0, 0, 'P'}, kS, kS, AsToday, false},
    {"AlwaysShownAfterS", {"gVeg", kS - 30, kS + 30, 0, 0, 'P'}, kS, kS + 45, AsToday, false},
    {"AlwaysShownWithoutStatusDate", {"gRio", kPs, kPe, 0, 0, 'P'}, 0, d(2016, 7, 1), AsToday, false},
    {"AlwaysShownWithoutPlannedDates", {"gRio", 0, 0, 0, 0, 'P'}, kS, kS, AsToday, false},
    {"NoLineBeforeS", {"1C", kReference, kReference, 0, 0, 'A'}, kS, kS - 400, AsToday, false},
    {"NoLineAfterS", {"1C", kReference, kReference, 0, 0, 'A'}, kS, kS + 1, AsToday, false},
    {"TemplateLine", {"1C", kReference, kReference, kReference, kReference, '0'}, kS, kS + 1, AsToday, false},

    // A line reporting no progress, with no actual date, follows its plan on both sides of S.
    {"NoProgressAcrossSAtS", {"1B", kS - 30, kS + 30, 0, 0, '0'}, kS, kS, InExecution, false},
    {"NoProgressAcrossSToPlannedEnd", {"1B", kS - 30, kS + 30, 0, 0, '0'}, kS, kS + 30, InExecution, true},
    {"NoProgressAcrossSFinishedOnPlan", {"1B", kS - 30, kS + 30, 0, 0, '0'}, kS, kS + 31, Finished, true},
    {"NoProgressEndingOnSAtS", {"1B", kS - 40, kS, 0, 0, '0'}, kS, kS, InExecution, false},
    {"NoProgressEndOnSFinishedDayAfter", {"1B", kS - 40, kS, 0, 0, '0'}, kS, kS + 1, Finished, true},
    {"NoProgressAfterSNotStarted", {"1B", kS + 20, kS + 50, 0, 0, '0'}, kS, kS + 19, NotStarted, true},
    {"NoProgressAfterSStartsOnPlan", {"1B", kS + 20, kS + 50, 0, 0, '0'}, kS, kS + 20, InExecution, true},
    {"NoProgressBeforeSFinished", {"1B", kS - 60, kS - 20, 0, 0, '0'}, kS, kS, Finished, false},
    {"NoProgressBeforeSStaysFinished", {"1B", kS - 60, kS - 20, 0, 0, '0'}, kS, kS + 10, Finished, false},
    {"LowerCaseStatusFollowsPlanAfterS", {"1B", kS - 40, kS, 0, 0, 'c'}, kS, kS + 1, Finished, true},
    // ...but an actual start makes it report progress: no actual end means not finished.
    {"ZeroStartedLateAtS", {"1B", kS - 60, kS - 20, kS - 50, 0, '0'}, kS, kS, Late, false},
    {"ZeroStartedNeedsTheDayAfter", {"1B", kS - 60, kS - 20, kS - 50, 0, '0'}, kS, kS + 1, Late, true},
    {"ZeroStartedFinished", {"1B", kS - 60, kS - 20, kS - 50, 0, '0'}, kS, kS + 2, Finished, true},
    {"ZeroFinishedByS", {"1B", kS - 60, kS - 20, kS - 50, kS - 10, '0'}, kS, kS + 2, Finished, false},

    // Actual dates after S (the planner set S before the last report): unknown as seen from S.
    {"LaterStartNotStartedAtS", {"1S", kS - 30, kS + 30, kS + 5, 0, 'A'}, kS, kS, NotStarted, false},
    {"LaterStartFromTheDayAfter", {"1S", kS - 30, kS + 30, kS + 5, 0, 'A'}, kS, kS + 1, InExecution, true},
    {"LaterStartKeepsDuration", {"1S", kS - 30, kS + 30, kS + 5, 0, 'A'}, kS, kS + 61, Late, true},
    {"LaterEndInExecutionAtS", {"1S", kS - 30, kS + 30, kS - 30, kS + 10, 'C'}, kS, kS, InExecution, false},
    {"LaterEndNotUsed", {"1S", kS - 30, kS + 30, kS - 30, kS + 10, 'C'}, kS, kS + 11, InExecution, true},
    {"LaterEndPlannedDuration", {"1S", kS - 30, kS + 30, kS - 30, kS + 10, 'C'}, kS, kS + 31, Finished, true},
    {"LaterEndOverdueLateAtS", {"1S", kS - 60, kS - 20, kS - 60, kS + 10, 'C'}, kS, kS, Late, false},
    {"LaterEndOverdueDayAfter", {"1S", kS - 60, kS - 20, kS - 60, kS + 10, 'C'}, kS, kS + 1, Late, true},
    // A '0' line whose actual end lies after S was open at S: it too needs the day after.
    {"ZeroLaterEndDayAfter", {"1B", kS - 40, kS, 0, kS + 10, '0'}, kS, kS + 1, Late, true},
};

void PrintTo(const StateCase& c, std::ostream* out) {
    *out << c.label;
}

class ObjectState4DTable : public testing::TestWithParam<StateCase> {};

TEST_P(ObjectState4DTable, StateAndForecastAtThePosition) {
    const StateCase& c = GetParam();
    const TObjectState4D got = ObjectState4D(objectOf(c.line), c.position, kReference, c.statusDate);
    EXPECT_EQ(got.State, c.state);
    EXPECT_EQ(got.Forecast, c.forecast);
}

INSTANTIATE_TEST_SUITE_P(Cases, ObjectState4DTable, testing::ValuesIn(kStateCases),
                         [](const testing::TestParamInfo<StateCase>& row) {
                             return CaseName(row.param.label, row.index);
                         });

struct WorkDatesCase {
    const char* label;
    TLine line;
    TDateTime statusDate;
    TWorkDates expected;
};

const WorkDatesCase kWorkDatesCases[] = {
    {"NoLine", {"1C", kReference, kReference, 0, 0, 'A'}, kS, {0, 0, false}},
    {"AlwaysShown", {"gVeg", kS - 30, kS + 30, 0, 0, 'P'}, kS, {0, 0, false}},
    {"NoPlannedStart", {"1S", 0, kS + 30, kS - 30, 0, 'A'}, kS, {0, 0, false}},
    {"NoPlannedEnd", {"1S", kS - 30, 0, kS - 30, 0, 'A'}, kS, {0, 0, false}},
    {"NoStatusDateActualStart", {"1S", kS - 30, kS + 30, kS - 10, 0, 'A'}, 0, {kS - 10, kS + 30, false}},
    {"NoStatusDateActualEnd", {"1S", kS - 30, kS + 30, 0, kS + 45, 'C'}, 0, {kS - 30, kS + 45, false}},
    {"FinishedByS", {"1S", kS - 60, kS - 20, kS - 58, kS - 25, 'C'}, kS, {kS - 58, kS - 25, false}},
    {"FinishedByPlanWithoutProgress", {"1B", kS - 60, kS - 20, 0, 0, '0'}, kS, {kS - 60, kS - 20, false}},
    {"PlannedAfterSKeepsItsDates", {"1S", kS + 20, kS + 50, 0, 0, 'P'}, kS, {kS + 20, kS + 50, true}},
    {"PlannedOnTheDayAfterS", {"1S", kS + 1, kS + 9, 0, 0, 'P'}, kS, {kS + 1, kS + 9, true}},
    {"NotStartedShiftedToTheDayAfterS", {"1S", kS - 30, kS + 30, 0, 0, 'P'}, kS, {kS + 1, kS + 61, true}},
    {"NotStartedOverdueShifted", {"1S", kS - 60, kS - 20, 0, 0, 'P'}, kS, {kS + 1, kS + 41, true}},
    {"InExecutionFromActualStart", {"1S", kS - 30, kS + 30, kS - 10, 0, 'A'}, kS, {kS - 10, kS + 50, true}},
    {"InExecutionStartedEarly", {"1S", kS - 30, kS + 30, kS - 40, 0, 'A'}, kS, {kS - 40, kS + 20, true}},
    {"InExecutionPastItsDuration", {"1S", kS - 60, kS - 20, kS - 60, 0, 'A'}, kS, {kS - 60, kS + 1, true}},
    {"InExecutionOnItsLastPlannedDay", {"1S", kS - 40, kS, kS - 40, 0, 'A'}, kS, {kS - 40, kS + 1, true}},
    {"NoProgressFollowsPlanAcrossS", {"1B", kS - 30, kS + 30, 0, 0, '0'}, kS, {kS - 30, kS + 30, true}},
    {"NoProgressFollowsPlanEndingOnS", {"1B", kS - 40, kS, 0, 0, '0'}, kS, {kS - 40, kS, true}},
    {"ZeroWithActualStartReports", {"1B", kS - 60, kS - 20, kS - 50, 0, '0'}, kS, {kS - 50, kS + 1, true}},
    {"ActualEndAfterSIgnored", {"1S", kS - 30, kS + 30, kS - 30, kS + 10, 'C'}, kS, {kS - 30, kS + 30, true}},
    {"ActualStartAfterSIgnored", {"1S", kS - 30, kS + 30, kS + 5, 0, 'A'}, kS, {kS + 1, kS + 61, true}},
    {"EndBeforeStartHasNoLength", {"1S", kS + 20, kS + 10, 0, 0, 'P'}, kS, {kS + 20, kS + 20, true}},
};

void PrintTo(const WorkDatesCase& c, std::ostream* out) {
    *out << c.label;
}

class State4DWorkDates : public testing::TestWithParam<WorkDatesCase> {};

TEST_P(State4DWorkDates, StartEndAndForecast) {
    const WorkDatesCase& c = GetParam();
    const TWorkDates got = WorkDates4D(objectOf(c.line), kReference, c.statusDate);
    EXPECT_EQ(FormatDate(got.Start), FormatDate(c.expected.Start));
    EXPECT_EQ(FormatDate(got.End), FormatDate(c.expected.End));
    EXPECT_EQ(got.Forecast, c.expected.Forecast);
}

INSTANTIATE_TEST_SUITE_P(Cases, State4DWorkDates, testing::ValuesIn(kWorkDatesCases),
                         [](const testing::TestParamInfo<WorkDatesCase>& row) {
                             return CaseName(row.param.label, row.index);
                         });

using TObjects = std::vector<std::unique_ptr<T3DObject>>;

TObjects objectsOf(std::initializer_list<TLine> lines) {
    TObjects objects;
    for (const TLine& line : lines)
        objects.push_back(std::make_unique<T3DObject>(objectOf(line)));
    return objects;
}

TEST(State4DStatusDate, LatestActualDateOfTheDatedLines) {
    TObjects objects = objectsOf({
        {"1A", kS - 90, kS - 50, kS - 88, kS - 52, 'C'},
        {"1B", kS - 60, kS + 10, kS - 30, 0, 'A'},                   // the latest: an actual start
        {"1C", kS + 20, kS + 30, 0, 0, 'P'},                         //
        {"gVeg", kS - 60, kS, kS + 50, kS + 60, '0'},                // always shown: its dates do not count
        {"1D", kReference, kReference, kReference, kReference, '0'}, // no line
        {"1E", 0, kS + 20, kS + 70, 0, 'A'},                         // no planned start
    });
    objects.push_back(nullptr);
    EXPECT_EQ(FormatDate(LatestActualDate(objects, kReference)), FormatDate(kS - 30));
    EXPECT_EQ(FormatDate(DefaultStatusDate(objects, kReference)), FormatDate(kS - 30));

    objects[2]->ActualEnd = kS - 3; // an actual end later than every actual start
    EXPECT_EQ(FormatDate(LatestActualDate(objects, kReference)), FormatDate(kS - 3));
    EXPECT_EQ(FormatDate(DefaultStatusDate(objects, kReference)), FormatDate(kS - 3));
}

TEST(State4DStatusDate, WithoutActualDatesTheDayBeforeTheEarliestPlannedStart) {
    const TObjects objects = objectsOf({
        {"1A", kS + 40, kS + 50, 0, 0, 'P'},
        {"1B", kS + 10, kS + 90, 0, 0, 'P'},
        {"gVeg", kS - 60, kS, 0, 0, 'P'}, // always shown: its start does not count
        {"1C", 0, kS + 5, 0, 0, 'P'},     // no planned start
        {"1D", kS + 3, 0, 0, 0, 'P'},     // no planned end
        {"1E", kReference, kReference, 0, 0, '0'},
    });
    EXPECT_EQ(LatestActualDate(objects, kReference), 0);
    EXPECT_EQ(FormatDate(DefaultStatusDate(objects, kReference)), FormatDate(kS + 9));
}

TEST(State4DStatusDate, NoneWithoutADatedLine) {
    const TObjects objects = objectsOf({
        {"gVeg", kS - 60, kS, kS - 50, kS - 1, 'C'},
        {"1C", 0, 0, kS - 10, 0, 'A'},
        {"1E", kReference, kReference, kReference, kReference, '0'},
    });
    EXPECT_EQ(LatestActualDate(objects, kReference), 0);
    EXPECT_EQ(DefaultStatusDate(objects, kReference), 0);
    EXPECT_EQ(DefaultStatusDate(TObjects{}, kReference), 0);
}

TEST(State4DObjects, OneStatePerObjectInModelOrder) {
    TObjects objects = objectsOf({
        {"1A", kS - 60, kS - 20, 0, 0, 'P'},       // late at S; started the day after
        {"1B", kS - 30, kS + 30, kS - 30, 0, 'A'}, // in execution
        {"gVeg", kS - 30, kS + 30, 0, 0, 'P'},
        {"1C", 0, kS, 0, 0, 'P'},
        {"1D", kS + 20, kS + 50, 0, 0, 'P'},
        {"1E", kS - 60, kS - 20, kS - 60, kS - 20, 'C'},
    });
    objects.push_back(nullptr);
    std::vector<TState4D> states{Finished}; // whatever it held is replaced
    ObjectStates4D(objects, kS, kReference, kS, states);
    EXPECT_EQ(states,
              (std::vector<TState4D>{Late, InExecution, AsToday, NoDate, NotStarted, Finished, AsToday}));
    // Past S the forecast: both open lines are done by S + 45 and the planned one has begun; without
    // a status date the open lines are late and the planned one, never reported, not started.
    ObjectStates4D(objects, kS + 45, kReference, kS, states);
    EXPECT_EQ(states,
              (std::vector<TState4D>{Finished, Finished, AsToday, NoDate, InExecution, Finished, AsToday}));
    ObjectStates4D(objects, kS + 45, kReference, 0, states);
    EXPECT_EQ(states, (std::vector<TState4D>{Late, Late, AsToday, NoDate, NotStarted, Finished, AsToday}));
    ObjectStates4D(TObjects{}, kS, kReference, kS, states);
    EXPECT_TRUE(states.empty());
}

TEST(State4DCounts, CountsEachStateAtItsIndex) {
    const std::vector<TState4D> states{Late, Finished, Late, AsToday, NoDate, Late, InExecution, Finished};
    TState4DCounts expected{};
    expected[static_cast<std::size_t>(AsToday)] = 1;
    expected[static_cast<std::size_t>(NoDate)] = 1;
    expected[static_cast<std::size_t>(NotStarted)] = 0;
    expected[static_cast<std::size_t>(InExecution)] = 1;
    expected[static_cast<std::size_t>(Finished)] = 2;
    expected[static_cast<std::size_t>(Late)] = 3;
    EXPECT_EQ(CountStates4D(states), expected);
    EXPECT_EQ(CountStates4D({}), TState4DCounts{});
}

struct NameCase {
    TState4D state;
    const char* name;
};

TEST(State4DNames, OneNamePerState) {
    const NameCase cases[] = {{AsToday, "always"},         {NoDate, "no-date"},
                              {NotStarted, "not-started"}, {InExecution, "in-execution"},
                              {Finished, "finished"},      {Late, "late"}};
    static_assert(std::size(cases) == static_cast<std::size_t>(kState4DCount));
    for (const NameCase& c : cases)
        EXPECT_STREQ(State4DName(c.state), c.name);
}

TEST(State4DEndOfWorks, TheLastEndActualPlannedOrForecast) {
    TObjects objects = objectsOf({
        {"1A", kS - 60, kS - 20, 0, 0, '0'},
        {"1B", kS - 60, kS + 10, kS - 60, kS + 40, 'C'}, // an actual end after every planned one
        {"gRio", kS - 60, kS + 900, 0, 0, 'P'},          // always shown: does not make the works longer
        {"1C", 0, kS + 800, 0, 0, 'P'},                  // no planned start: neither
    });
    EXPECT_EQ(FormatDate(EndOfWorks(objects, kReference, 0)), FormatDate(kS + 40));
    EXPECT_EQ(FormatDate(EndOfWorks(objects, kReference, kS)), FormatDate(kS + 40));
    // Not started by S, planned 60 days from S - 30: its forecast ends at S + 61.
    objects.push_back(std::make_unique<T3DObject>(objectOf({"1D", kS - 30, kS + 30, 0, 0, 'P'})));
    EXPECT_EQ(FormatDate(EndOfWorks(objects, kReference, 0)), FormatDate(kS + 40));
    EXPECT_EQ(FormatDate(EndOfWorks(objects, kReference, kS)), FormatDate(kS + 61));
    // A later status date shifts it further.
    EXPECT_EQ(FormatDate(EndOfWorks(objects, kReference, kS + 10)), FormatDate(kS + 71));
    objects.push_back(nullptr);
    EXPECT_EQ(FormatDate(EndOfWorks(objects, kReference, kS)), FormatDate(kS + 61));
}

TEST(State4DEndOfWorks, TheReferenceDateWhenNothingIsDated) {
    EXPECT_EQ(EndOfWorks(TObjects{}, kReference, kS), kReference);
    const TObjects objects = objectsOf({
        {"gRio", kS - 60, kS + 900, 0, 0, 'P'},
        {"1C", 0, kS + 800, 0, 0, 'P'},
        {"1E", kReference, kReference, kReference, kReference, '0'},
    });
    EXPECT_EQ(EndOfWorks(objects, kReference, kS), kReference);
    EXPECT_EQ(EndOfWorks(objects, kReference, 0), kReference);
}

// The rule's invariants over every line of a grid of dates around S (planned, actual, empty, in
// and out of order) and each kind of status, at every position around S.
std::string offset(TDateTime date) {
    if (date == 0) return "-";
    const int days = static_cast<int>(date - kS);
    return days == 0 ? "S" : (days > 0 ? "S+" : "S") + std::to_string(days);
}

struct Violations {
    std::vector<std::string> found;
    void check(bool holds, const char* invariant, const T3DObject& o, TDateTime position, TState4D got) {
        if (holds) return;
        if (found.size() < 8)
            found.push_back(std::string(invariant) + ": planned " + offset(o.PlannedStart) + ".." +
                            offset(o.PlannedEnd) + " actual " + offset(o.ActualStart) + ".." +
                            offset(o.ActualEnd) + " status " + o.Status + " at " + offset(position) + " is " +
                            State4DName(got));
        else
            found.emplace_back();
    }
    std::string text() const {
        std::string all = std::to_string(found.size()) + " violations, first ones:";
        for (const std::string& one : found)
            if (!one.empty()) all += "\n  " + one;
        return all;
    }
};

int rank(TState4D state) {
    return state == NotStarted ? 0 : state == Finished ? 2 : 1;
}

TEST(State4DInvariants, HoldOverAGridOfLines) {
    Violations v;
    for (int ps = -4; ps <= 4; ++ps)
        for (int pe = ps - 2; pe <= ps + 4; ++pe)
            for (int as = -5; as <= 5; ++as)     // -5: no actual start
                for (int ae = -5; ae <= 6; ++ae) // -5: no actual end
                    for (char status : {'C', 'A', 'P', '0'}) {
                        const TLine line{
                            "1S", kS + ps, kS + pe, as == -5 ? 0 : kS + as, ae == -5 ? 0 : kS + ae, status};
                        const T3DObject o = objectOf(line);
                        const bool reports = ReportsProgress(status) || o.ActualStart != 0;
                        const bool finishedByS = o.ActualEnd != 0 && o.ActualEnd <= kS;
                        // A plan that ends before it starts is work of no length on its start.
                        const int plannedFinish = std::max(ps, pe);
                        int lastRank = -1;
                        for (int p = -8; p <= 14; ++p) {
                            const TDateTime at = kS + p;
                            const TObjectState4D got = ObjectState4D(o, at, kReference, kS);
                            const TObjectState4D today = ObjectState4D(o, at, kReference, 0);
                            // (a) planned wholly after S and no actual date: never late.
                            v.check(!(ps > 0 && pe > 0 && o.ActualStart == 0 && o.ActualEnd == 0) ||
                                        got.State != Late,
                                    "planned after S", o, at, got.State);
                            // (b) planned to end before S, reporting progress and not finished by S: late at
                            // S.
                            v.check(!(p == 0 && plannedFinish < 0 && reports && !finishedByS) ||
                                        got.State == Late,
                                    "overdue at S", o, at, got.State);
                            // (c) actual dates at or before S win.
                            v.check(!(finishedByS && at >= o.ActualEnd) || got.State == Finished,
                                    "actual end", o, at, got.State);
                            v.check(!(o.ActualStart != 0 && o.ActualStart <= kS && at >= o.ActualStart) ||
                                        got.State != NotStarted,
                                    "actual start", o, at, got.State);
                            // (d) at or before S: the rule without a status date, and no forecast.
                            v.check(p > 0 || (got.State == today.State && !got.Forecast && !today.Forecast),
                                    "as today up to S", o, at, got.State);
                            // A line reporting nothing, with no actual date, follows its plan everywhere.
                            v.check(!(status == '0' && o.ActualStart == 0 && o.ActualEnd == 0) ||
                                        got.State == today.State,
                                    "plan without progress", o, at, got.State);
                            // Past S the state comes from the forecast unless the work was over by S.
                            const bool overByS =
                                finishedByS || (!reports && o.ActualEnd == 0 && plannedFinish < 0);
                            v.check(got.Forecast == (p > 0 && !overByS), "forecast flag", o, at, got.State);
                            // A state never goes back (for plans that end after they start).
                            if (pe >= ps) {
                                v.check(rank(got.State) >= lastRank, "goes back", o, at, got.State);
                                lastRank = rank(got.State);
                            }
                        }
                    }
    EXPECT_TRUE(v.found.empty()) << v.text();
}

} // namespace
