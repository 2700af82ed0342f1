/*
 * Plain date arithmetic for the schedule position, on date values that count days from 30/12/1899.
 * Every position is cut to a whole day and clamped to 01/01/1900 through 31/12/9999.
 * StartSchedulePosition picks the first of the month of the earliest usable planned start, and
 * StepSchedulePosition moves by days or by calendar months. ReadTypedDate and TypedDateProblem
 * turn a typed date into a verdict and the message for it, and the last two functions convert to
 * and from QDate for the date fields.
 */
#include "SchedulePosition.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "T3DObject.h"
#include "TextFormats.h"

namespace {

// Whole days: a time of day never reaches the position.
TDateTime wholeDay(TDateTime date) {
    // Floor, not truncation: 45000.75 becomes 45000, the same day without its time.
    return std::floor(date);
}

} // namespace

TDateTime FirstSchedulePosition() {
    return EncodeDate(1900, 1, 1);
}

TDateTime LastSchedulePosition() {
    return EncodeDate(9999, 12, 31);
}

TDateTime ClampedSchedulePosition(TDateTime date) {
    return std::clamp(wholeDay(date), FirstSchedulePosition(), LastSchedulePosition());
}

TDateTime StartSchedulePosition(const std::vector<std::unique_ptr<T3DObject>>& objects,
                                TDateTime referenceDate) {
    bool found = false;
    TDateTime earliest = 0;
    for (const auto& object : objects) {
        const TDateTime start = object->PlannedStart;
        if (start == referenceDate || start == 0) continue;
        if (!found || start < earliest) earliest = start;
        found = true;
    }
    if (!found) return ClampedSchedulePosition(referenceDate);
    int year = 0, month = 0, day = 0;
    DecodeDate(ClampedSchedulePosition(earliest), year, month, day);
    // For an earliest start of 17/03/2024 the position is 01/03/2024.
    return EncodeDate(year, month, 1);
}

TDateTime StepSchedulePosition(TDateTime position, int stepDays, int direction, int anchorDay) {
    const int sign = direction < 0 ? -1 : 1;
    const TDateTime from = ClampedSchedulePosition(position);
    // Day steps are plain arithmetic: ten days forward from 25/12/9999 clamps to 31/12/9999.
    if (stepDays != kStepMonthly) return ClampedSchedulePosition(from + sign * stepDays);

    int year = 0, month = 0, day = 0;
    DecodeDate(from, year, month, day);
    // A positive anchor overrides the position's own day, so a month that cut the day to the 29th
    // does not shorten the next one.
    if (anchorDay > 0) day = std::min(anchorDay, 31);
    // Counting in months lets the year change fall out of the division: one step back from January
    // 2024 gives 2024*12 + 0 - 1 = 24287, which is year 2023, month 12.
    const int monthIndex = year * 12 + (month - 1) + sign; // months since January of year 0
    const int toYear = monthIndex / 12;
    const int toMonth = monthIndex % 12 + 1;
    // A step that leaves the accepted years yields the nearer bound, not a date inside them.
    if (toYear < 1900) return FirstSchedulePosition();
    if (toYear > 9999) return LastSchedulePosition();
    return EncodeDate(toYear, toMonth, std::min(day, DaysInMonth(toYear, toMonth)));
}

TTypedDate ReadTypedDate(const QString& text, TDateTime& date) {
    static const QRegularExpression whole(QStringLiteral("^\\s*(\\d{2})/(\\d{2})/(\\d{4})\\s*$"));
    const QRegularExpressionMatch match = whole.match(text);
    if (!match.hasMatch()) return TTypedDate::Incomplete;
    TDateTime typed = 0;
    if (!TryEncodeDate(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt(),
                       typed))
        return TTypedDate::DoesNotExist;
    if (typed < FirstSchedulePosition() || typed > LastSchedulePosition()) return TTypedDate::OutOfRange;
    date = typed;
    return TTypedDate::Valid;
}

QString TypedDateProblem(TTypedDate reading, const QString& text, TDateTime first, TDateTime last) {
    const QString typed = text.trimmed();
    switch (reading) {
    case TTypedDate::Valid:
        return {};
    case TTypedDate::Incomplete:
        // A masked field left empty reads "//": nothing worth quoting.
        if (QString(typed).remove(QLatin1Char('/')).trimmed().isEmpty())
            return QStringLiteral("KALDRO INFORMA:\r\rDigite a data como dd/mm/aaaa.");
        return QStringLiteral("KALDRO INFORMA:\r\rA data \"%1\" está incompleta: digite dia, mês e ano "
                              "como dd/mm/aaaa.")
            .arg(typed);
    case TTypedDate::DoesNotExist:
        return QStringLiteral("KALDRO INFORMA:\r\rA data %1 não existe no calendário.").arg(typed);
    case TTypedDate::OutOfRange:
        return QStringLiteral("KALDRO INFORMA:\r\rA data %1 está fora do intervalo aceito (%2 a %3).")
            .arg(typed, QString::fromStdString(FormatDate(first)), QString::fromStdString(FormatDate(last)));
    }
    return {};
}

QString SchedulePositionText(TDateTime position) {
    return QStringLiteral("Cronograma: Posição da Obra em ") + QString::fromStdString(FormatDate(position));
}

namespace {
// Date value 0 is this day, so 01/01/1900 is 2. Any fraction of a day is dropped by the floor
// before converting back.
const QDate kDateZero(1899, 12, 30); // the day a date value counts from
} // namespace

TDateTime DateTimeFromQDate(QDate date) {
    return static_cast<TDateTime>(kDateZero.daysTo(date));
}

QDate QDateFromDateTime(TDateTime date) {
    return kDateZero.addDays(static_cast<qint64>(std::floor(date)));
}
