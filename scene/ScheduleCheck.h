// The schedule check: what keeps objects and schedule lines from meeting, and what the binding
// drops from a line, said in Portuguese for the planner. It reads each line with the binding's own
// reading (ScheduleLine.h) and only reports.
//
// Reported, each under its own heading, a line by its number and name: a file that is UTF-8,
// UTF-16 or no text at all (one line at the top); objects without a line; lines whose name matches
// no object; names with more than one line (the first one is the one used); lines that would
// match an object if letter case (accented letters too) or trailing blanks were ignored; lines of
// fewer than 8 fields; fields the 255-character limit takes a value from; date fields that hold no
// date (an empty actual date is no fault, an empty planned one is); quantities that are no
// number; a second quantity that a ninth field makes 0; end dates before their start dates.
// Invisible bytes are shown as "\xNN", long texts shortened, and each section lists at most 100
// rows, so any file gives a short text.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class T3DObject;

struct TScheduleCheck {
    std::string Text;          // UTF-8, lines ended by "\n"
    std::string TemplateLines; // Windows-1252, CR LF: one template line per object without a line
    int ProblemCount = 0;
};

// schedule: the schedule file's bytes (Windows-1252). Objects are compared by Name, exactly.
TScheduleCheck CheckSchedule(const std::vector<std::unique_ptr<T3DObject>>& objects,
                             std::string_view schedule, int currentYear);
