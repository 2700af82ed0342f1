// The Gantt's rows: one per object with a schedule line, with its dates, the bar of its work as
// seen from the status date, its quantities and its 4D state at the schedule position; sorted,
// filtered and searched as the planner asks. Plain functions of the model, no widget.
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "ObjectState4D.h"
#include "Values.h"

class T3DObject;

struct TGanttRow {
    std::size_t Index = 0; // the object's place in the model's list
    QString Name;
    TDateTime PlannedStart = 0; // 0: empty, as on the object
    TDateTime PlannedEnd = 0;
    TDateTime ActualStart = 0;
    TDateTime ActualEnd = 0;
    TWorkDates Bar; // actual, planned or forecast work, drawn over the planned bar; 0s when undated
    char Status = 0;
    float Quantity = 0;
    float SecondQuantity = 0;
    TObjectState4D State; // at the position
    bool Visible = true;
};

enum class TGanttSort : std::uint8_t {
    Start, // planned start, then model order
    End,   // planned end, then model order
    Name,  // name ignoring case and accents, then model order
};

struct TGanttOptions {
    TGanttSort Sort = TGanttSort::Start;
    bool OnlyShown = false; // the objects the 3D view shows (Visible) only
    QString Search;         // part of the name, ignoring case and accents; blank: every row
};

// The rows of the objects with a schedule line (HasScheduleLine); a line without planned dates is
// kept with the state NoDate and an empty bar. Undated rows come last under Start and End.
std::vector<TGanttRow> GanttRows(const std::vector<std::unique_ptr<T3DObject>>& objects,
                                 TDateTime referenceDate, TDateTime statusDate, TDateTime position,
                                 const TGanttOptions& options);

// "concluído", "em execução", "atrasado", "não iniciado", "sem datas", with " (previsão)" when the
// state comes from the forecast past the status date.
QString GanttStateText(TObjectState4D state);

// One line on the selected row: name, planned and actual dates, how many days the actual start and
// end lie from the planned ones, status, quantities and the state at the position.
QString GanttDetailLine(const TGanttRow& row);
