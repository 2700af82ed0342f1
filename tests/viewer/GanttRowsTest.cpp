// The Gantt's rows without a display: which objects get a row, the three orders, the shown-only
// filter, the search by name, the states and bars as the 4D rule gives them, and the detail line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Cp1252.h"
#include "GanttRows.h"
#include "ObjectState4D.h"
#include "ScheduledObjects.h"
#include "T3DObject.h"
#include "TextFormats.h"

namespace {

using TObjects = std::vector<std::unique_ptr<T3DObject>>;

// Every date the tests build lies in 2016, given as day then month.
TDateTime day(int dd, int mm) {
    return EncodeDate(2016, mm, dd);
}

const TDateTime kStatusDate = day(31, 3);
const TDateTime kPosition = day(15, 5); // past the status date: open work is forecast

// A small site: mixed statuses and actual dates, a 'g' object, an object without a line, a line
// without dates, accented and lower-case names, two hidden objects, names equal but for case.
TObjects fixtureSite() {
    // Each entry reads as name, planned start, planned end, actual start, actual end, status,
    // quantity, visible flag and second quantity, as the detail lines below confirm; zero stands
    // for no date.
    const std::vector<TScheduledObject> table = {
        {"1CBloco A", day(1, 3), day(30, 6), day(5, 3), 0, 'A', 1234.5f, true, 0},
        {"1SCasa de Força", day(1, 2), day(31, 3), day(1, 2), day(25, 3), 'C', 800, true, 12.25f},
        {"gTerreno", day(1, 1), day(31, 12), 0, 0, 'A', 0, true, 0},
        {"1Sárea de montagem", day(1, 6), day(31, 7), 0, 0, 'P', 40, false, 0},
        {"2TSem linha", kReferenceDate, day(1, 4), 0, 0, 'A', 0, true, 0},
        {"1Caterro sem datas", 0, 0, 0, 0, '0', 0, true, 0},
        {"1Cbloco a", day(1, 3), day(15, 4), day(2, 3), 0, 'A', 0, true, 0},
        {"1STomada d'Água", day(15, 1), day(15, 4), day(15, 2), 0, 'A', 56.75f, false, 3},
    };
    // The objects are built relative to kReferenceDate, the same date rowsOf passes to GanttRows.
    return ScheduledObjects(table, kReferenceDate);
}

// Holds the reference date, status date and position fixed, so the order cases differ only by
// their options.
std::vector<TGanttRow> rowsOf(const TObjects& objects, const TGanttOptions& options) {
    return GanttRows(objects, kReferenceDate, kStatusDate, kPosition, options);
}

// Names come back as UTF-8, so accented expectations compare directly with the literals.
std::vector<std::string> names(const std::vector<TGanttRow>& rows) {
    std::vector<std::string> result;
    for (const TGanttRow& row : rows)
        result.push_back(row.Name.toStdString());
    return result;
}

// ---- Which rows, in which order ----

struct TOrderCase {
    const char* Label;
    TGanttOptions Options;
    std::vector<std::string> Names;
};

// Prints only the label, so gtest names a failing case by it instead of dumping the struct.
void PrintTo(const TOrderCase& entry, std::ostream* out) {
    *out << entry.Label;
}

class GanttRowsOrder : public ::testing::TestWithParam<TOrderCase> {};

// Each case builds its own fixture site, so no case sees another's objects.
TEST_P(GanttRowsOrder, ListsTheScheduledObjectsInOrder) {
    const TObjects objects = fixtureSite();
    EXPECT_EQ(names(rowsOf(objects, GetParam().Options)), GetParam().Names);
}

// Start order traced: Tomada 15/01, Casa 01/02, then Bloco A and bloco a both on 01/03 in their
// model order, área 01/06, and last aterro with no dates. BlankSearchKeepsAll reuses this list,
// since a search of spaces filters nothing.
const std::vector<std::string> kByStart = {"1STomada d'Água", "1SCasa de Força",    "1CBloco A",
                                           "1Cbloco a",       "1Sárea de montagem", "1Caterro sem datas"};

// The generator names each instance by its label, so labels must stay distinct, valid identifiers.
INSTANTIATE_TEST_SUITE_P(
    Cases, GanttRowsOrder,
    ::testing::Values(
        // Ties on 01/03 keep model order; the line without dates goes last.
        TOrderCase{"ByStart", {TGanttSort::Start, false, {}}, kByStart},
        TOrderCase{"ByEnd",
                   {TGanttSort::End, false, {}},
                   {"1SCasa de Força", "1Cbloco a", "1STomada d'Água", "1CBloco A", "1Sárea de montagem",
                    "1Caterro sem datas"}},
        // "área" before "Casa", "aterro" before "Bloco": neither accents nor case decide.
        TOrderCase{"ByName",
                   {TGanttSort::Name, false, {}},
                   {"1Caterro sem datas", "1CBloco A", "1Cbloco a", "1Sárea de montagem", "1SCasa de Força",
                    "1STomada d'Água"}},
        TOrderCase{"OnlyShown",
                   {TGanttSort::Start, true, {}},
                   {"1SCasa de Força", "1CBloco A", "1Cbloco a", "1Caterro sem datas"}},
        TOrderCase{"SearchWithoutAccent", {TGanttSort::Start, false, "forca"}, {"1SCasa de Força"}},
        TOrderCase{"SearchInCapitals", {TGanttSort::Start, false, "ÁGUA"}, {"1STomada d'Água"}},
        TOrderCase{"SearchSortedByName", {TGanttSort::Name, false, "BLOCO"}, {"1CBloco A", "1Cbloco a"}},
        TOrderCase{"SearchAmongShown", {TGanttSort::Start, true, "de"}, {"1SCasa de Força"}},
        TOrderCase{"BlankSearchKeepsAll", {TGanttSort::Start, false, "  "}, kByStart},
        TOrderCase{"SearchMatchingNothing", {TGanttSort::Start, false, "vertedouro"}, {}},
        // The 'g' object and the one without a line are never listed, whatever their name.
        TOrderCase{"NoRowForUnscheduled", {TGanttSort::Start, false, "terreno"}, {}}),
    [](const ::testing::TestParamInfo<TOrderCase>& each) { return std::string(each.param.Label); });

// ---- Values of each row ----

TEST(GanttRows, CarryTheObjectValuesAndTheirModelIndex) {
    const TObjects objects = fixtureSite();
    // With default options, only six of the eight table entries get a row: the 'g' object and the
    // one without a line are dropped.
    const auto rows = rowsOf(objects, {});
    ASSERT_EQ(rows.size(), 6u);
    for (const TGanttRow& row : rows) {
        SCOPED_TRACE(row.Name.toStdString());
        // Checked before the dereference below, so a bad index fails the test instead of reading
        // past the vector.
        ASSERT_LT(row.Index, objects.size());
        const T3DObject& object = *objects[row.Index];
        // The object keeps its name as Windows-1252 bytes; the row holds it converted to UTF-8
        // text.
        EXPECT_EQ(row.Name, QString::fromStdString(Cp1252ToUtf8(object.Name)));
        EXPECT_EQ(row.PlannedStart, object.PlannedStart);
        EXPECT_EQ(row.PlannedEnd, object.PlannedEnd);
        EXPECT_EQ(row.ActualStart, object.ActualStart);
        EXPECT_EQ(row.ActualEnd, object.ActualEnd);
        EXPECT_EQ(row.Status, object.Status);
        // The row's Quantity mirrors the object's Volume.
        EXPECT_EQ(row.Quantity, object.Volume);
        EXPECT_EQ(row.SecondQuantity, object.SecondQuantity);
        EXPECT_EQ(row.Visible, object.Visible);
    }
}

// The rows take the state and the bar from the 4D rule itself, so the Gantt and the 3D view cannot
// disagree; the fixture covers each dated state and both sides of the status date.
TEST(GanttRows, StateAndBarFollowTheFourDRulePastTheStatusDate) {
    const TObjects objects = fixtureSite();
    struct TExpected {
        const char* Name;
        TState4D State;
        bool Forecast;
    };
    // Expected values at kPosition, 15/05, which is past the status date, so every open state is a
    // forecast.
    const TExpected expected[] = {
        {"1CBloco A", TState4D::InExecution, true},
        {"1SCasa de Força", TState4D::Finished, false},
        {"1Sárea de montagem", TState4D::NotStarted, true},
        {"1Caterro sem datas", TState4D::NoDate, false},
        {"1Cbloco a", TState4D::Finished, true},
        {"1STomada d'Água", TState4D::Late, true},
    };
    // The rows are sorted by name, but each expected row is found by its name, so the order of the
    // expected table does not matter.
    const auto rows = rowsOf(objects, {TGanttSort::Name, false, {}});
    ASSERT_EQ(rows.size(), std::size(expected));
    for (const TExpected& entry : expected) {
        SCOPED_TRACE(entry.Name);
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const TGanttRow& r) {
            return r.Name == QString::fromUtf8(entry.Name);
        });
        ASSERT_NE(row, rows.end());
        const T3DObject& object = *objects[row->Index];
        // Each row is compared both with the rule computed at the same position and with a fixed
        // state. A change in the rule alone therefore also fails here.
        const TObjectState4D rule = ObjectState4D(object, kPosition, kReferenceDate, kStatusDate);
        EXPECT_EQ(row->State.State, rule.State);
        EXPECT_EQ(row->State.Forecast, rule.Forecast);
        EXPECT_EQ(row->State.State, entry.State);
        EXPECT_EQ(row->State.Forecast, entry.Forecast);
        // The bar must match the rule's work dates, with start, end and forecast flag alike.
        const TWorkDates work = WorkDates4D(object, kReferenceDate, kStatusDate);
        EXPECT_EQ(row->Bar.Start, work.Start);
        EXPECT_EQ(row->Bar.End, work.End);
        EXPECT_EQ(row->Bar.Forecast, work.Forecast);
    }
}

TEST(GanttRows, LineWithoutDatesHasAnEmptyBar) {
    const TObjects objects = fixtureSite();
    // The search "sem datas" matches only the line whose dates are all zero.
    const auto rows = rowsOf(objects, {TGanttSort::Start, false, "sem datas"});
    ASSERT_EQ(rows.size(), 1u);
    // With no dates, the bar collapses to 0..0 and the state is NoDate.
    EXPECT_EQ(rows[0].Bar.Start, 0);
    EXPECT_EQ(rows[0].Bar.End, 0);
    EXPECT_EQ(rows[0].State.State, TState4D::NoDate);
}

TEST(GanttRows, StatesChangeWithThePosition) {
    const TObjects objects = fixtureSite();
    // Before the status date nothing is forecast, and the 1 June start has not come.
    const auto rows =
        GanttRows(objects, kReferenceDate, kStatusDate, day(10, 3), {TGanttSort::Name, false, {}});
    for (const TGanttRow& row : rows) {
        SCOPED_TRACE(row.Name.toStdString());
        EXPECT_FALSE(row.State.Forecast);
        EXPECT_EQ(row.State.State,
                  ObjectState4D(*objects[row.Index], day(10, 3), kReferenceDate, kStatusDate).State);
    }
    // By name the order is aterro, Bloco A, bloco a, área, Casa, Tomada, so indexes 1 and 3 pick
    // the two objects named in the comments.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[1].State.State, TState4D::InExecution); // 1CBloco A, started 05/03
    EXPECT_EQ(rows[3].State.State, TState4D::NotStarted);  // 1Sárea, planned for June
}

TEST(GanttRows, SkipsNullEntries) {
    TObjects objects = fixtureSite();
    // The null at index 1 shifts every later object up by one. Each row's Index must therefore
    // follow the shifted vector and never land on the null.
    objects.insert(objects.begin() + 1, nullptr);
    const auto rows = rowsOf(objects, {});
    EXPECT_EQ(rows.size(), 6u);
    for (const TGanttRow& row : rows)
        EXPECT_NE(objects[row.Index], nullptr);
}

// ---- The detail line ----

struct TDetailCase {
    // Name selects the row; Line is the exact expected detail text in UTF-8.
    const char* Label;
    const char* Name;
    const char* Line;
};

void PrintTo(const TDetailCase& entry, std::ostream* out) {
    *out << entry.Label;
}

class GanttDetail : public ::testing::TestWithParam<TDetailCase> {};

// The row is found by the parameter's name among the rows in default order before its line is
// built.
TEST_P(GanttDetail, DescribesTheSelectedRow) {
    const TObjects objects = fixtureSite();
    const auto rows = rowsOf(objects, {});
    const auto row = std::find_if(rows.begin(), rows.end(), [](const TGanttRow& r) {
        return r.Name == QString::fromUtf8(GetParam().Name);
    });
    ASSERT_NE(row, rows.end());
    EXPECT_EQ(GanttDetailLine(*row).toStdString(), GetParam().Line);
}

// Day differences come from the dates: 01/03 to 05/03 is 4 days late, 15/01 to 15/02 is 31, and
// 25/03 against 31/03 is 6 days early. Quantities print with a decimal comma, missing dates as a
// dash, and a forecast state adds "(previsão)".
INSTANTIATE_TEST_SUITE_P(
    Cases, GanttDetail,
    ::testing::Values(
        TDetailCase{
            "StartedLateForecastInExecution", "1CBloco A",
            "1CBloco A — previsto 01/03/2016 a 30/06/2016; real 05/03/2016 a —; início 4 dias depois do "
            "previsto; situação A; quantidade 1234,5; segunda quantidade 0; em execução (previsão)"},
        TDetailCase{
            "FinishedEarly", "1SCasa de Força",
            "1SCasa de Força — previsto 01/02/2016 a 31/03/2016; real 01/02/2016 a 25/03/2016; início no "
            "prazo; fim 6 dias antes do previsto; situação C; quantidade 800; segunda quantidade 12,25; "
            "concluído"},
        TDetailCase{
            "OneDayLate", "1Cbloco a",
            "1Cbloco a — previsto 01/03/2016 a 15/04/2016; real 02/03/2016 a —; início 1 dia depois do "
            "previsto; situação A; quantidade 0; segunda quantidade 0; concluído (previsão)"},
        TDetailCase{
            "Late", "1STomada d'Água",
            "1STomada d'Água — previsto 15/01/2016 a 15/04/2016; real 15/02/2016 a —; início 31 dias "
            "depois do previsto; situação A; quantidade 56,75; segunda quantidade 3; atrasado (previsão)"},
        TDetailCase{"WithoutDates", "1Caterro sem datas",
                    "1Caterro sem datas — previsto — a —; real — a —; situação 0; quantidade 0; segunda "
                    "quantidade 0; sem datas"}),
    [](const ::testing::TestParamInfo<TDetailCase>& each) { return std::string(each.param.Label); });

// 09/03 at 18:00 against 10/03 reads as 1 day early, in the singular, and 08/03 against 20/03
// reads as 12 days early.
TEST(GanttDetail, EarlyByOneDayAndByManyDays) {
    TGanttRow row;
    row.Name = QStringLiteral("1X");
    row.PlannedStart = day(10, 3);
    row.ActualStart = day(9, 3) + 0.75; // a time of day does not count
    row.PlannedEnd = day(20, 3);
    row.ActualEnd = day(8, 3);
    row.Status = 'C';
    row.State = {TState4D::Finished, false};
    EXPECT_EQ(GanttDetailLine(row).toStdString(),
              "1X — previsto 10/03/2016 a 20/03/2016; real 09/03/2016 a 08/03/2016; início 1 dia antes do "
              "previsto; "
              "fim 12 dias antes do previsto; situação C; quantidade 0; segunda quantidade 0; concluído");
}

} // namespace
