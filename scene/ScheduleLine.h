// The one reading of a schedule line, shared by the binding (what an object gets) and the schedule
// check (what the planner is told about it):
//   name;planned start;planned end;actual start;actual end;status;quantity;second quantity
//
// The name is the text before the first ';'. Only the first 255 characters after it are read: a
// field that the limit cuts reads as empty (the second quantity as its part within the limit),
// and the fields wholly beyond it read as empty too. Within the limit, each field runs to its ';';
// the line's last field runs to the end of the line; fields after the line's end are absent. The
// second quantity runs to the end of what is read, so a ';' after it (a ninth field) makes it no
// number. Safe on any bytes: the reading only points into the line.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "Values.h"

inline constexpr std::size_t kScheduleReadLimit = 255; // characters read after the name's ';'
inline constexpr int kScheduleFieldCount = 8;          // the template's fields, the name included

enum class TFieldFate {
    Read,    // read whole
    Missing, // the line ends before it
    Cut,     // the read limit falls inside it or on its ';'
    Lost,    // wholly beyond the read limit
    Joined,  // the second quantity only: a ';' and more text follow it within the limit
};

struct TScheduleField {
    std::string_view Text;  // what the binding reads
    std::string_view Whole; // the field as the line holds it, up to its ';' (empty when missing)
    TFieldFate Fate = TFieldFate::Missing;
};

struct TScheduleLine {
    std::string_view Key; // the text before the first ';'; empty when the line has none
    bool HasKey = false;  // the line holds a ';'
    int FieldCount = 1;   // the fields of the whole line, the name included
    std::size_t LengthAfterName = 0;
    std::array<TScheduleField, kScheduleFieldCount - 1> Fields; // fields 2 to 8

    const TScheduleField& Field(int number) const { return Fields[static_cast<std::size_t>(number - 2)]; }
};

// What the binding stores from a line's fields.
struct TScheduleValues {
    TDateTime Dates[4] = {0, 0, 0, 0}; // planned start and end, actual start and end; 0 when not a date
    bool HasStatus = false;            // false when the status field is empty
    char Status = 0;                   // its first character
    float Volume = 0;
    float SecondQuantity = 0;
};

// The file's lines: each ends at a LF, and a CR right before the LF is no part of it; the last one
// may end without a LF (a CR there stays in it). A final LF starts no further line.
std::vector<std::string_view> SplitScheduleLines(std::string_view text);
// line: one line of the file without its line end.
TScheduleLine ReadScheduleLine(std::string_view line);
TScheduleValues ScheduleValues(const TScheduleLine& line, int currentYear);
