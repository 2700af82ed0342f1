/*
 * Splits a schedule text into lines, reads each line into a name and fields 2 to 8 under the read
 * limit, and turns those fields into the values the binding stores. Lines and fields are views
 * into the caller's text, so the text must outlive the vectors and TScheduleLine values made from
 * it. ScheduleValues uses only each field's Text, never Whole.
 */
#include "ScheduleLine.h"

#include <algorithm>

#include "TextFormats.h"

std::vector<std::string_view> SplitScheduleLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            lines.push_back(text);
            break;
        }
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        text.remove_prefix(end + 1);
    }
    return lines;
}

TScheduleLine ReadScheduleLine(std::string_view line) {
    TScheduleLine read;
    // Every ';' counts, so fields past the eighth still count: "a;b;c;d;e;f;g;h;i" gives 9.
    read.FieldCount = 1 + static_cast<int>(std::count(line.begin(), line.end(), ';'));
    const std::size_t nameEnd = line.find(';');
    if (nameEnd == std::string_view::npos) return read; // no name, no fields
    read.HasKey = true;
    read.Key = line.substr(0, nameEnd);
    std::size_t start = nameEnd + 1;
    read.LengthAfterName = line.size() - start;
    const bool limited = read.LengthAfterName > kScheduleReadLimit;
    // Unlimited, limit is the line's end. With 300 characters after the name, limit lies 255
    // characters past the name's ';'.
    const std::size_t limit = limited ? start + kScheduleReadLimit : line.size();

    // Example "A;x;y": field 2 reads "x" because its ';' lies before limit, and field 3 is last
    // and reads "y". Start then becomes 6, past the size of 5, so fields 4 to 8 stay Missing.
    for (int number = 2; number <= kScheduleFieldCount && start <= line.size(); ++number) {
        TScheduleField& field = read.Fields[static_cast<std::size_t>(number - 2)];
        const std::size_t semicolon = line.find(';', start);
        const bool last = semicolon == std::string_view::npos;
        const std::size_t end = last ? line.size() : semicolon;
        field.Whole = line.substr(start, end - start);
        if (number < kScheduleFieldCount) {
            // The line's last field counts as read only when the limit leaves the line whole.
            if (end < limit || (last && !limited)) {
                field.Fate = TFieldFate::Read;
                field.Text = field.Whole;
            } else {
                // A field whose ';' sits exactly at limit is Cut, not Read.
                field.Fate = start < limit ? TFieldFate::Cut : TFieldFate::Lost;
            }
        } else if (limited && start >= limit) {
            field.Fate = TFieldFate::Lost;
        } else {
            // Unlimited, this takes the rest of the line, including any further ';', which makes
            // the field Joined.
            field.Text = line.substr(start, limit - start);
            field.Fate = field.Text.find(';') != std::string_view::npos ? TFieldFate::Joined
                         : field.Text.size() < field.Whole.size()       ? TFieldFate::Cut
                                                                        : TFieldFate::Read;
        }
        // After the last field, start goes one past the size, which ends the loop.
        start = last ? line.size() + 1 : semicolon + 1;
    }
    return read;
}

TScheduleValues ScheduleValues(const TScheduleLine& line, int currentYear) {
    TScheduleValues values;
    for (int i = 0; i < 4; ++i)
        values.Dates[i] = ParseDate(line.Field(2 + i).Text, currentYear);
    const std::string_view status = line.Field(6).Text;
    values.HasStatus = !status.empty();
    if (values.HasStatus) values.Status = status.front();
    values.Volume = ParseNumber(line.Field(7).Text);
    values.SecondQuantity = ParseNumber(line.Field(8).Text);
    return values;
}
