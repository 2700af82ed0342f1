/*
 * Builds the activities report text, sorts each scene object into four date sections, and converts
 * the text for the text box and for a saved file. BuildActivitiesReport calls SortActivities and
 * lays out the sections with CR LF breaks. ReportMemoText turns those breaks into '\n', and
 * ReportFileBytes turns the box's text back into CR LF lines encoded as Windows-1252.
 */
#include "ActivitiesReport.h"

#include <QStringList>

#include "Cp1252.h"
#include "T3DObject.h"
#include "TextFormats.h"

namespace {

// Every report line ends with CR LF, and each section entry also ends with it.
const QString kLineBreak = QStringLiteral("\r\n");

QString dateText(TDateTime date) {
    return QString::fromStdString(FormatDate(date));
}

} // namespace

QString ReportEntry(const T3DObject& object) {
    return QStringLiteral("  - Início: ") + dateText(object.PlannedStart) + QStringLiteral(" Término: ") +
           dateText(object.PlannedEnd) + QStringLiteral(" Código: ") +
           QString::fromStdString(Cp1252ToUtf8(object.Name)) + kLineBreak;
}

TReportSections SortActivities(const std::vector<std::unique_ptr<T3DObject>>& objects, TDateTime reportDate,
                               TDateTime referenceDate) {
    TReportSections sections;
    const TDateTime d = reportDate;
    for (const auto& object : objects) {
        const TDateTime s = object->PlannedStart;
        const TDateTime e = object->PlannedEnd;
        // Objects whose start equals referenceDate are skipped entirely and appear in no section.
        if (s == referenceDate) continue;
        const QString entry = ReportEntry(*object);
        // Both bounds are inclusive, and a running object goes into no other section.
        if (s <= d && e >= d) {
            sections.Running += entry;
            continue;
        }
        // Later starts may land in both lists. With d = 100, a start at 105 goes into Within10 and
        // Within30, a start at 120 only into Within30, and a start at 140 into no section.
        if (s >= d && s <= d + 10) sections.Within10 += entry;
        if (s >= d && s <= d + 30) sections.Within30 += entry;
        if (e < d) sections.Concluded += entry;
    }
    return sections;
}

QString BuildActivitiesReport(const std::vector<std::unique_ptr<T3DObject>>& objects, TDateTime reportDate,
                              TDateTime referenceDate, const QString& heading, TDateTime today) {
    const TReportSections sections = SortActivities(objects, reportDate, referenceDate);
    auto orNone = [](const QString& section, const char* none) {
        // An empty section becomes its single "Nenhuma" line with a line break.
        return section.isEmpty() ? QString::fromUtf8(none) + kLineBreak : section;
    };
    const QString blank = QStringLiteral(" ");
    const QStringList additions = {
        heading,
        blank,
        blank,
        QStringLiteral("1) Atividades em executação nesta data:"),
        blank,
        orNone(sections.Running, "  - Nenhuma atividade em execução nesta data."),
        blank,
        QStringLiteral("2) Atividades com inicio previsto nos próximos 10 dias:"),
        blank,
        orNone(sections.Within10, "  - Nenhuma atividade prevista para os próximos 10 dias."),
        blank,
        QStringLiteral("3) Atividades com inicio previsto nos próximos 30 dias:"),
        blank,
        orNone(sections.Within30, "  - Nenhuma atividade prevista para os próximos 30 dias."),
        blank,
        QStringLiteral("4) Atividades concluídas até :") + dateText(reportDate),
        blank,
        orNone(sections.Concluded, "  - Nenhuma atividade concluída até esta data."),
        blank,
        blank,
        QStringLiteral("Arquivo gerado pelo sistema KALDRO em: ") + dateText(today),
    };
    QString report;
    for (const QString& addition : additions)
        report += addition + kLineBreak; // a section already ends with a break: an empty line follows
    return report;
}

QString ReportMemoText(const QString& report) {
    QString text = report;
    // Drops the final break first, so the text box shows no trailing empty line.
    if (text.endsWith(kLineBreak)) text.chop(kLineBreak.size());
    text.replace(kLineBreak, QStringLiteral("\n"));
    return text;
}

QByteArray ReportFileBytes(const QString& memoText) {
    // An empty text gives an empty file and not a single CR LF.
    if (memoText.isEmpty()) return {};
    QString text = memoText;
    // Normalises any CR LF to '\n' before splitting, so every line ends with exactly one CR LF;
    // for example, "a\nb" becomes "a\r\nb\r\n".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QString file;
    for (const QString& line : text.split(QLatin1Char('\n')))
        file += line + kLineBreak;
    const std::string bytes = Utf8ToCp1252(file.toStdString());
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
