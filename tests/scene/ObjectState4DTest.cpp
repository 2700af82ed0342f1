// The 4D state of an object at the schedule position: a table of cases.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CaseName.h"
#include "ObjectState4D.h"
#include "T3DObject.h"
#include "TextFormats.h"

namespace {

const TDateTime kReference = EncodeDate(2015, 5, 1);

TDateTime d(int y, int m, int day) {
    return EncodeDate(y, m, day);
}

struct StateCase {
    const char* name;
    const char* objectName;
    TDateTime plannedStart, plannedEnd, actualStart, actualEnd;
    char status;
    TDateTime position;
    TState4D expected;
};

// Planned 01/03/2016 to 30/06/2016 unless a row says otherwise.
const TDateTime kPs = d(2016, 3, 1), kPe = d(2016, 6, 30);

const StateCase kCases[] = {
    // Lines that report no progress ('0'): the planned dates decide where actual ones are empty.
    {"PlannedOnlyBeforeStart", "1C", kPs, kPe, 0, 0, '0', d(2016, 2, 29), TState4D::NotStarted},
    {"PlannedOnlyOnStartDay", "1C", kPs, kPe, 0, 0, '0', kPs, TState4D::InExecution},
    {"PlannedOnlyOnEndDay", "1C", kPs, kPe, 0, 0, '0', kPe, TState4D::InExecution},
    {"PlannedOnlyDayAfterEnd", "1C", kPs, kPe, 0, 0, '0', d(2016, 7, 1), TState4D::Finished},
    {"ActualStartLaterThanPlanned", "1C", kPs, kPe, d(2016, 4, 1), 0, '0', d(2016, 3, 15),
     TState4D::NotStarted},
    {"ActualEndOnTheDay", "1C", kPs, kPe, kPs, d(2016, 6, 1), '0', d(2016, 6, 1), TState4D::Finished},
    {"ActualEndDayAfter", "1C", kPs, kPe, kPs, d(2016, 6, 2), '0', d(2016, 6, 1), TState4D::InExecution},
    {"ActualEndAfterPlannedEnd", "1C", kPs, kPe, kPs, d(2016, 8, 1), '0', d(2016, 7, 1), TState4D::Late},
    {"FinishedEarly", "1C", kPs, kPe, kPs, d(2016, 5, 1), '0', d(2016, 5, 2), TState4D::Finished},
    {"StartedEarly", "1C", kPs, kPe, d(2016, 2, 1), 0, '0', d(2016, 2, 10), TState4D::InExecution},
    // Lines that report progress: an empty actual date is "not yet".
    {"PlannedStartPassedNotStarted", "1C", kPs, kPe, 0, 0, 'P', d(2016, 4, 1), TState4D::NotStarted},
    {"PlannedEndPassedNotStarted", "1C", kPs, kPe, 0, 0, 'P', d(2016, 7, 1), TState4D::Late},
    {"UnderWayWithoutEnd", "1C", kPs, kPe, d(2016, 3, 5), 0, 'A', d(2016, 6, 30), TState4D::InExecution},
    {"UnderWayPastPlannedEnd", "1C", kPs, kPe, d(2016, 3, 5), 0, 'A', d(2016, 7, 1), TState4D::Late},
    {"ConcludedOnTime", "1C", kPs, kPe, kPs, kPe, 'C', kPe, TState4D::Finished},
    {"ConcludedLookedAtBeforeItsStart", "1C", kPs, kPe, kPs, kPe, 'C', d(2016, 2, 1), TState4D::NotStarted},
    {"LowerCaseStatusReportsNoProgress", "1C", kPs, kPe, 0, 0, 'c', d(2016, 7, 1), TState4D::Finished},
    // Objects drawn as today whatever the position.
    {"NoScheduleLine", "1C", kReference, kReference, 0, 0, 'A', d(2016, 7, 1), TState4D::AsToday},
    {"TemplateLine", "1C", kReference, kReference, kReference, kReference, '0', d(2014, 1, 1),
     TState4D::AsToday},
    {"AlwaysShownObject", "gVeg", kPs, kPe, 0, 0, 'P', d(2016, 7, 1), TState4D::AsToday},
};

class ObjectState4DTest : public testing::TestWithParam<StateCase> {};

TEST_P(ObjectState4DTest, StateAtThePosition) {
    const StateCase& c = GetParam();
    T3DObject object(kReference);
    object.Name = c.objectName;
    object.PlannedStart = c.plannedStart;
    object.PlannedEnd = c.plannedEnd;
    object.ActualStart = c.actualStart;
    object.ActualEnd = c.actualEnd;
    object.Status = c.status;
    EXPECT_EQ(ObjectState4D(object, c.position, kReference, 0).State, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ObjectState4DTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<StateCase>& row) {
                             return CaseName(row.param.name, row.index);
                         });

TEST(ObjectStates4D, OneStatePerObjectAndTheEndOfTheWorks) {
    std::vector<std::unique_ptr<T3DObject>> objects;
    for (int i = 0; i < 3; ++i) {
        objects.push_back(std::make_unique<T3DObject>(kReference));
        objects.back()->Name = "1C";
        objects.back()->Status = '0'; // no progress reported: planned dates where actual ones are empty
    }
    objects[0]->PlannedStart = d(2016, 1, 1);
    objects[0]->PlannedEnd = d(2016, 2, 1);
    objects[1]->PlannedStart = d(2016, 1, 1);
    objects[1]->PlannedEnd = d(2016, 3, 1);
    objects[1]->ActualEnd = d(2016, 9, 9); // the actual end is later than any planned one
    objects[2]->Name = "gRio";
    objects[2]->PlannedStart = d(2016, 1, 1);
    objects[2]->PlannedEnd = d(2019, 1, 1); // an always-shown object does not make the works longer
    objects.push_back(nullptr);
    std::vector<TState4D> states;
    ObjectStates4D(objects, d(2016, 2, 15), kReference, 0, states);
    EXPECT_EQ(states, (std::vector<TState4D>{TState4D::Finished, TState4D::InExecution, TState4D::AsToday,
                                             TState4D::AsToday}));
    EXPECT_EQ(EndOfWorks(objects, kReference, 0), d(2016, 9, 9));
    objects.resize(0);
    EXPECT_EQ(EndOfWorks(objects, kReference, 0), kReference);
}

} // namespace
