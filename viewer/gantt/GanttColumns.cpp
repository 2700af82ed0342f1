/*
 * Gives the columns beside the chart their look and a row its texts: kGanttColumns holds each
 * column's title, widest sample and alignment, and GanttColumnTexts returns a row's texts in that
 * same order.
 */
#include "GanttColumns.h"

#include <string>

#include "Cp1252.h"
#include "TextFormats.h"

namespace {

// A 0 date is empty and shows as blank here, not as the dash that the detail line uses.
QString dateText(TDateTime date) {
    return date == 0 ? QString() : QString::fromStdString(FormatDate(date));
}

} // namespace

const std::array<TGanttColumnLook, kGanttColumnCount> kGanttColumns = {{
    {"Objeto", "", false},
    {"Início Prev.", "00/00/0000", false},
    {"Término Prev.", "00/00/0000", false},
    {"Início Real", "00/00/0000", false},
    {"Término Real", "00/00/0000", false},
    {"Status", "W", false},
    {"Qtd.", "0000000,00", true},
}};

std::array<QString, kGanttColumnCount> GanttColumnTexts(const TGanttRow& row) {
    return {row.Name,
            dateText(row.PlannedStart),
            dateText(row.PlannedEnd),
            dateText(row.ActualStart),
            dateText(row.ActualEnd),
            row.Status == 0 ? QString() : QString::fromStdString(Cp1252ToUtf8(std::string(1, row.Status))),
            QString::fromStdString(FormatGeneral(row.Quantity))};
}
