// The columns beside the Gantt chart: their titles and the texts of a row, as the planner reads
// them in the schedule (dd/mm/yyyy dates, the status character, "," decimals).
#pragma once

#include <QString>

#include <array>

#include "GanttRows.h"

enum class TGanttColumn : std::uint8_t {
    Name,
    PlannedStart,
    PlannedEnd,
    ActualStart,
    ActualEnd,
    Status,
    Quantity
};
inline constexpr std::size_t kGanttColumnCount = 7;

struct TGanttColumnLook {
    const char* Title;  // UTF-8
    const char* Widest; // the longest text the column expects; the name column is given a width
    bool AlignRight;    // numbers
};

// In display order, indexed by TGanttColumn.
extern const std::array<TGanttColumnLook, kGanttColumnCount> kGanttColumns;

// The row's texts in column order: empty dates and an empty status stay empty; the quantity is the
// object's first quantity.
std::array<QString, kGanttColumnCount> GanttColumnTexts(const TGanttRow& row);
