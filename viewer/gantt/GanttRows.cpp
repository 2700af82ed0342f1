/*
 * Builds the Gantt's rows from the model, and the texts that describe them. GanttRows walks the
 * objects in model order and skips three kinds: objects without a schedule line, hidden objects
 * when OnlyShown is set, and objects whose folded name lacks the folded search. Each kept object's
 * dates, bar, status, quantities and state are copied into a TGanttRow. A list of indices is then
 * sorted and the rows are moved out in that order. GanttStateText and GanttDetailLine turn a row
 * into the detail line's text, built only from the constants below.
 */
#include "GanttRows.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "Cp1252.h"
#include "T3DObject.h"
#include "TextFormats.h"

namespace {

// Every text the Gantt's rules write, in one place.
constexpr const char* kEmptyDate = "—";
constexpr const char* kNameSeparator = " — ";
constexpr const char* kPartSeparator = "; ";
constexpr const char* kPlanned = "previsto %1 a %2";
constexpr const char* kActual = "real %1 a %2";
constexpr const char* kStartDifference = "início %1";
constexpr const char* kEndDifference = "fim %1";
constexpr const char* kOnTime = "no prazo";
constexpr const char* kOneDayEarly = "1 dia antes do previsto";
constexpr const char* kDaysEarly = "%1 dias antes do previsto";
constexpr const char* kOneDayLate = "1 dia depois do previsto";
constexpr const char* kDaysLate = "%1 dias depois do previsto";
constexpr const char* kStatus = "situação %1";
constexpr const char* kQuantity = "quantidade %1";
constexpr const char* kSecondQuantity = "segunda quantidade %1";
constexpr const char* kForecast = " (previsão)";
constexpr const char* kFinished = "concluído";
constexpr const char* kInExecution = "em execução";
constexpr const char* kLate = "atrasado";
constexpr const char* kNotStarted = "não iniciado";
constexpr const char* kNoDates = "sem datas";
constexpr const char* kNoLine = "sem linha no cronograma";

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Names are compared and searched as a planner reads them: "Forca" is "Força", "AREA" is "área".
QString foldedText(const QString& value) {
    // Decomposition splits an accented letter into its base letter and combining marks, so
    // dropping the marks and case folding gives "forca" for both "Forca" and "Força".
    const QString decomposed = value.normalized(QString::NormalizationForm_D);
    QString bare;
    bare.reserve(decomposed.size());
    for (QChar c : decomposed)
        if (!c.isMark()) bare.append(c);
    return bare.toCaseFolded();
}

QString dateText(TDateTime date) {
    return date == 0 ? text(kEmptyDate) : QString::fromStdString(FormatDate(date));
}

QString numberText(float value) {
    return QString::fromStdString(FormatGeneral(value));
}

// Whole calendar days, as the dates are shown: a time of day on either date does not count.
long long daysBetween(TDateTime from, TDateTime to) {
    // trunc drops each date's time of day before subtracting, so 10.9 to 12.1 counts 2 days, not
    // 1.2; llround absorbs floating error in the whole-day difference.
    return std::llround(std::trunc(to) - std::trunc(from));
}

QString differenceText(long long days) {
    if (days == 0) return text(kOnTime);
    if (days == -1) return text(kOneDayEarly);
    if (days == 1) return text(kOneDayLate);
    // Only the magnitude goes into the text, because the wording already says early or late: -3
    // gives "3 dias antes do previsto".
    return text(days < 0 ? kDaysEarly : kDaysLate).arg(days < 0 ? -days : days);
}

// Undated rows go after the dated ones rather than before the earliest date.
TDateTime sortDate(TDateTime date) {
    // Infinity sorts after every finite date. The comparator tests the raw dates for equality
    // first, so two undated rows tie and fall back to model order.
    return date == 0 ? std::numeric_limits<TDateTime>::infinity() : date;
}

} // namespace

std::vector<TGanttRow> GanttRows(const std::vector<std::unique_ptr<T3DObject>>& objects,
                                 TDateTime referenceDate, TDateTime statusDate, TDateTime position,
                                 const TGanttOptions& options) {
    // The search is trimmed and folded the same way as the names, so a search of only spaces
    // becomes empty and keeps every row.
    const QString searched = foldedText(options.Search.trimmed());
    std::vector<TGanttRow> rows;
    std::vector<QString> keys; // folded names, beside the rows while sorting
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const T3DObject* object = objects[i].get();
        if (!object || !HasScheduleLine(*object, referenceDate)) continue;
        if (options.OnlyShown && !object->Visible) continue;
        TGanttRow row;
        // Index is the object's place in the full list, not its place among the kept rows; the
        // window matches the selection to rows by this value.
        row.Index = i;
        row.Name = QString::fromStdString(Cp1252ToUtf8(object->Name));
        QString key = foldedText(row.Name);
        // The search can only be tested once the folded name exists; the same key is then kept for
        // the Name sort.
        if (!searched.isEmpty() && !key.contains(searched)) continue;
        row.PlannedStart = object->PlannedStart;
        row.PlannedEnd = object->PlannedEnd;
        row.ActualStart = object->ActualStart;
        row.ActualEnd = object->ActualEnd;
        row.Bar = WorkDates4D(*object, referenceDate, statusDate);
        row.Status = object->Status;
        row.Quantity = object->Volume;
        row.SecondQuantity = object->SecondQuantity;
        row.State = ObjectState4D(*object, position, referenceDate, statusDate);
        row.Visible = object->Visible;
        rows.push_back(std::move(row));
        keys.push_back(std::move(key));
    }

    // Sorting indices rather than rows lets the comparator read keys[a] beside rows[a]. Each row
    // is then moved exactly once, into its sorted place.
    std::vector<std::size_t> order(rows.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    const auto before = [&](std::size_t a, std::size_t b) {
        const TGanttRow& left = rows[a];
        const TGanttRow& right = rows[b];
        switch (options.Sort) {
        case TGanttSort::Start:
            if (left.PlannedStart != right.PlannedStart)
                return sortDate(left.PlannedStart) < sortDate(right.PlannedStart);
            break;
        case TGanttSort::End:
            if (left.PlannedEnd != right.PlannedEnd)
                return sortDate(left.PlannedEnd) < sortDate(right.PlannedEnd);
            break;
        case TGanttSort::Name:
            if (const int c = keys[a].compare(keys[b]); c != 0) return c < 0;
            break;
        }
        // Every sort falls back to the model index, which is unique per row. This makes the order
        // total and the same on every call, even though std::sort is not stable.
        return left.Index < right.Index;
    };
    std::sort(order.begin(), order.end(), before);

    std::vector<TGanttRow> sorted;
    sorted.reserve(rows.size());
    for (std::size_t i : order)
        sorted.push_back(std::move(rows[i]));
    return sorted;
}

QString GanttStateText(TObjectState4D state) {
    // Indexed by the state's value: AsToday, NoDate, NotStarted, InExecution, Finished, Late.
    static constexpr const char* kNames[kState4DCount] = {kNoLine,      kNoDates,  kNotStarted,
                                                          kInExecution, kFinished, kLate};
    // The enum value indexes kNames directly, so the array's order must follow the enumerators.
    const QString name = text(kNames[static_cast<std::size_t>(state.State)]);
    // The suffix goes after whichever state name applies, for example "atrasado (previsão)".
    return state.Forecast ? name + text(kForecast) : name;
}

QString GanttDetailLine(const TGanttRow& row) {
    QStringList parts;
    parts << text(kPlanned).arg(dateText(row.PlannedStart), dateText(row.PlannedEnd));
    parts << text(kActual).arg(dateText(row.ActualStart), dateText(row.ActualEnd));
    // A difference needs both dates; an empty one says nothing yet.
    if (row.ActualStart != 0 && row.PlannedStart != 0)
        parts << text(kStartDifference).arg(differenceText(daysBetween(row.PlannedStart, row.ActualStart)));
    if (row.ActualEnd != 0 && row.PlannedEnd != 0)
        parts << text(kEndDifference).arg(differenceText(daysBetween(row.PlannedEnd, row.ActualEnd)));
    // An empty status shows as the dash here, while the status column leaves it blank.
    const QString status =
        row.Status == 0 ? text(kEmptyDate) : QString::fromStdString(Cp1252ToUtf8(std::string(1, row.Status)));
    parts << text(kStatus).arg(status);
    parts << text(kQuantity).arg(numberText(row.Quantity));
    parts << text(kSecondQuantity).arg(numberText(row.SecondQuantity));
    parts << GanttStateText(row.State);
    return row.Name + text(kNameSeparator) + parts.join(text(kPartSeparator));
}
