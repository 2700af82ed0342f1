/*
 * Builds one progress line: a bar, dates done of total, the date and, when known, the seconds
 * left.
 */
#include "TerminalProgress.h"

#include <algorithm>
#include <cmath>

#include "TextFormats.h"

QString ProgressLine(int done, int total, TDateTime date, double secondsLeft, int barWidth) {
    // Floors: 7 of 24 at width 30 fills 8 characters; a zero total leaves the bar empty.
    const int filled = total > 0 ? std::clamp(done * barWidth / total, 0, barWidth) : 0;
    QString line =
        QLatin1Char('[') + QString(filled, QLatin1Char('#')) + QString(barWidth - filled, QLatin1Char('.')) +
        QStringLiteral("]  %1/%2  %3").arg(done).arg(total).arg(QString::fromStdString(FormatDate(date)));
    if (secondsLeft >= 0)
        line += QStringLiteral("  faltam cerca de %1 s").arg(std::lround(std::ceil(secondsLeft)));
    return line;
}
