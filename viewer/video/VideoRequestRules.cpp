/*
 * Builds the video dialog's request and its texts: a default request clamped to schedule
 * positions, a summary of dates, frames and duration, the first problem that blocks recording, and
 * the message shown once the video is written. Numbers go through the Brazilian Portuguese locale
 * helpers, so thousands take a dot and decimals a comma. VideoRequestProblem checks in a fixed
 * order and returns at the first failure, so a request with several faults reports only one.
 */
#include "VideoRequestRules.h"

#include <QDir>
#include <QLocale>
#include <algorithm>
#include <cmath>

#include "SchedulePosition.h"
#include "TextFormats.h"
#include "TimeAxis.h"

namespace {

const QString kInforma = QStringLiteral("KALDRO INFORMA:\r\r");
const QString kH264 = QStringLiteral("H.264");

// The texts are Portuguese whatever the machine's locale: "1.250" and "0,5".
QLocale portuguese() {
    return QLocale(QLocale::Portuguese, QLocale::Brazil);
}

// The singular form is used only when n is exactly 1, so zero takes the plural ("0 datas").
QString count(long long n, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(portuguese().toString(n), QString::fromUtf8(n == 1 ? one : many));
}

QString dateText(TDateTime date) {
    return QString::fromStdString(FormatDate(date));
}

// Under a minute to the hundredth (a frame is 0,04 s); past it in whole minutes and seconds, past
// an hour in hours and minutes.
QString durationText(long long frames) {
    if (frames < 60LL * kVideoFramesPerSecond) {
        // Formatting to two decimals and then trimming turns 12,50 into "12,5 s" and 12,00 into
        // "12 s", because the comma is chopped once the zeros are gone.
        QString seconds = portuguese().toString(static_cast<double>(frames) / kVideoFramesPerSecond, 'f', 2);
        while (seconds.endsWith(QLatin1Char('0')))
            seconds.chop(1);
        if (seconds.endsWith(QLatin1Char(','))) seconds.chop(1);
        return seconds + QStringLiteral(" s");
    }
    // Adding half a second's worth of frames before the integer division rounds to the nearest
    // second instead of truncating.
    const long long seconds = (frames + kVideoFramesPerSecond / 2) / kVideoFramesPerSecond;
    const long long hours = seconds / 3600, minutes = seconds % 3600 / 60, rest = seconds % 60;
    if (hours > 0) return QStringLiteral("%1 h %2 min").arg(hours).arg(minutes);
    if (rest == 0) return QStringLiteral("%1 min").arg(minutes);
    return QStringLiteral("%1 min %2 s").arg(minutes).arg(rest);
}

bool offered(int stepDays) {
    return std::find(kVideoSteps.begin(), kVideoSteps.end(), stepDays) != kVideoSteps.end();
}

bool accepted(TDateTime date) {
    return date >= FirstSchedulePosition() && date <= LastSchedulePosition();
}

} // namespace

TVideoRequest DefaultVideoRequest(const std::vector<std::unique_ptr<T3DObject>>& objects,
                                  TDateTime referenceDate, TDateTime statusDate, int stepDays) {
    const TDateRange range = TimeAxisRange(objects, referenceDate, statusDate);
    TVideoRequest request;
    request.First = ClampedSchedulePosition(range.First);
    // The max keeps Last from falling before First when the range comes back reversed.
    request.Last = ClampedSchedulePosition(std::max(range.First, range.Last));
    request.StepDays = offered(stepDays) ? stepDays : kStepMonthly;
    request.SecondsPerStep = 1.0;
    request.Size = kVideoSizeHd;
    request.View = TVideoView::Current;
    return request;
}

QString VideoSummaryText(const TVideoRequest& request) {
    // A reversed range is reported in words here instead of being counted.
    if (request.Last < request.First) return QStringLiteral("A última data é anterior à primeira.");
    const auto dates =
        static_cast<long long>(VideoDates(request.First, request.Last, request.StepDays).size());
    // Each date is held for FramesPerStep frames, so the total is their product.
    const long long frames = dates * FramesPerStep(request.SecondsPerStep);
    return QStringLiteral("%1, %2, %3")
        .arg(count(dates, "data", "datas"), count(frames, "quadro", "quadros"), durationText(frames));
}

QString VideoRequestProblem(const TVideoRequest& request) {
    // A zero date means a field was left empty or unreadable. It is checked first so that an empty
    // field is not reported as out of range.
    if (request.First == 0 || request.Last == 0)
        return kInforma + QStringLiteral("Digite a primeira e a última data como dd/mm/aaaa.");
    // First is checked before Last, so only the earlier bad date is named.
    for (TDateTime date : {request.First, request.Last})
        if (!accepted(date)) return TypedDateProblem(TTypedDate::OutOfRange, dateText(date));
    if (request.Last < request.First)
        return kInforma + QStringLiteral("A última data (%1) é anterior à primeira (%2).")
                              .arg(dateText(request.Last), dateText(request.First));
    if (!offered(request.StepDays))
        return kInforma + QStringLiteral("O passo de %1 dias não é um dos oferecidos: diário, decenal, "
                                         "quinzenal ou mensal.")
                              .arg(request.StepDays);
    // The negated form also rejects NaN, since both comparisons are false for it.
    if (!(request.SecondsPerStep >= kMinSecondsPerStep && request.SecondsPerStep <= kMaxSecondsPerStep))
        return kInforma +
               QStringLiteral("Cada passo fica na tela de %1 a %2 segundos.")
                   .arg(portuguese().toString(kMinSecondsPerStep), portuguese().toString(kMaxSecondsPerStep));
    // A size passes only if EvenVideoSize would leave it unchanged.
    if (!request.Size.isValid() || EvenVideoSize(request.Size) != request.Size)
        return kInforma + QStringLiteral("O vídeo não pode ter %1: largura e altura pares, de 2 a %2.")
                              .arg(VideoSizeText(request.Size))
                              .arg(kMaxVideoSide);
    return {};
}

QString ViewSizeText(QSize viewSize) {
    return QStringLiteral("Da vista (%1)").arg(VideoSizeText(EvenVideoSize(viewSize)));
}

QString VideoSizeText(QSize size) {
    return QStringLiteral("%1 × %2").arg(size.width()).arg(size.height());
}

QString VideoWrittenText(const QString& path, const QString& codecName) {
    QString text = kInforma + QStringLiteral("Vídeo gravado em:\r%1").arg(QDir::toNativeSeparators(path));
    // With no codec name, the message gives only the path.
    if (codecName.isEmpty()) return text;
    text += QStringLiteral("\r\rCodec: %1.").arg(codecName);
    // Only a codec other than H.264 adds the note about players.
    if (codecName != kH264)
        text += QStringLiteral(" O H.264 não está disponível nesta instalação, e alguns reprodutores não "
                               "abrem vídeos em %1.")
                    .arg(codecName);
    return text;
}
