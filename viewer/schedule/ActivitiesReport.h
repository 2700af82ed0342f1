// The activities report: the scene's activities against one date in four sections, as the report
// dialog shows it and saves it. Plain functions; the dialog TFAtividades only shows the text.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

#include "Values.h"

class T3DObject;

struct TReportSections {
    QString Running;   // 1) started by the date and not yet ended
    QString Within10;  // 2) starting within 10 days from the date
    QString Within30;  // 3) starting within 30 days (every entry of 2 is here too)
    QString Concluded; // 4) ended before the date
};

// "  - Início: dd/mm/yyyy Término: dd/mm/yyyy Código: NAME\r\n".
QString ReportEntry(const T3DObject& object);

// Sorts every object, the first of the scene included, into the sections for reportDate.
// Objects whose planned start is referenceDate (no schedule line) are left out.
TReportSections SortActivities(const std::vector<std::unique_ptr<T3DObject>>& objects, TDateTime reportDate,
                               TDateTime referenceDate);

// The whole report: heading, the four sections with their titles or "Nenhuma" lines, and the
// line with today's date. Every line ends with CR LF, the last one too.
QString BuildActivitiesReport(const std::vector<std::unique_ptr<T3DObject>>& objects, TDateTime reportDate,
                              TDateTime referenceDate, const QString& heading, TDateTime today);

// The report as a text box shows it: lines separated by '\n', without the last line break.
QString ReportMemoText(const QString& report);

// What a report file holds for the text box's text: every line ended by CR LF, in Windows-1252
// (characters it cannot hold become '?'). An empty text gives an empty file.
QByteArray ReportFileBytes(const QString& memoText);
