/*
 * Runs the video job's state machine: Start moves it from Ready to Running by opening the sink,
 * and each Advance draws one date and hands it to the sink with framesPerStep_ repeats. The last
 * date finishes the file (Finished), and any failure ends in Failed. Cancel ends in Cancelled. The
 * sink is aborted only while Running, which is the only state in which it is open.
 */
#include "VideoJob.h"

#include <algorithm>
#include <cmath>

#include "TextFormats.h"
#include "VideoSink.h"

// Dates and frames per step are fixed here for the job's life; FramesPerStep's default rate is the
// same kVideoFramesPerSecond that Start passes to Open.
TVideoJob::TVideoJob(const TVideoRequest& request, QString path, IVideoSink& sink, TDrawFrame draw)
    : request_(request), path_(std::move(path)), sink_(sink), draw_(std::move(draw)),
      dates_(VideoDates(request.First, request.Last, request.StepDays)),
      framesPerStep_(FramesPerStep(request.SecondsPerStep)) {}

TVideoJob::~TVideoJob() {
    if (state_ == TState::Ready || state_ == TState::Running) Cancel();
}

bool TVideoJob::Start() {
    if (state_ != TState::Ready) return false;
    if (dates_.empty()) {
        fail(QStringLiteral("O vídeo não tem datas: a última data é anterior à primeira."));
        return false;
    }
    // A failed Open sets the state directly rather than through fail: the sink never opened, so
    // there is nothing to Abort.
    if (!sink_.Open(path_, request_.Size, kVideoFramesPerSecond)) {
        state_ = TState::Failed;
        problem_ = sink_.Problem();
        return false;
    }
    state_ = TState::Running;
    clock_.start();
    return true;
}

bool TVideoJob::Advance() {
    if (state_ != TState::Running) return false;
    // While Running, next_ is below DatesTotal, because reaching the total leaves Running below.
    const TDateTime date = dates_[static_cast<std::size_t>(next_)];
    const QImage frame = draw_(date);
    if (frame.isNull() || frame.size() != request_.Size) {
        fail(QStringLiteral("Não foi possível desenhar a vista de %1 fora da tela.")
                 .arg(QString::fromStdString(FormatDate(date))));
        return false;
    }
    if (!sink_.AddFrame(frame, framesPerStep_)) {
        fail(sink_.Problem());
        return false;
    }
    ++next_;
    if (next_ < DatesTotal()) return true;
    // Only the last date reaches this point; on success the job returns false, so a caller's loop
    // or timer stops.
    if (!sink_.Finish()) {
        state_ = TState::Failed; // the sink has already dropped its file
        problem_ = sink_.Problem();
        return false;
    }
    state_ = TState::Finished;
    return false;
}

void TVideoJob::Cancel() {
    if (state_ == TState::Finished || state_ == TState::Cancelled) return;
    if (state_ == TState::Running) sink_.Abort();
    state_ = TState::Cancelled;
}

void TVideoJob::fail(const QString& problem) {
    // A job still Ready (an empty date list) never opened the sink, so only a Running one aborts
    // it.
    if (state_ == TState::Running) sink_.Abort();
    state_ = TState::Failed;
    problem_ = problem;
}

TDateTime TVideoJob::NextDate() const {
    if (dates_.empty()) return 0;
    // The index is clamped once all dates are done: with 24 dates and next_ at 24, it reads index
    // 23.
    return dates_[static_cast<std::size_t>(std::min(next_, DatesTotal() - 1))];
}

double TVideoJob::SecondsLeft() const {
    if (next_ == 0 || !clock_.isValid()) return -1;
    // With 3 dates done in 6000 ms, each takes 2 s; with 24 in all, 21 × 2 = 42 s remain.
    const double perDate = static_cast<double>(clock_.elapsed()) / 1000.0 / next_;
    return perDate * (DatesTotal() - next_);
}

QString VideoProgressText(TDateTime date, int done, int total, double secondsLeft) {
    QString text = QStringLiteral("Desenhando %1 (%2 de %3)")
                       .arg(QString::fromStdString(FormatDate(date)))
                       .arg(std::min(done + 1, total))
                       .arg(total);
    if (secondsLeft >= 0) {
        // Rounds up: 119.2 becomes 120 s, which shows (120 + 59) / 60 = 2 min; 100 s stays in
        // seconds.
        const long seconds = std::lround(std::ceil(secondsLeft));
        if (seconds >= 120)
            text += QStringLiteral(" - faltam cerca de %1 min").arg((seconds + 59) / 60);
        else
            text += QStringLiteral(" - faltam cerca de %1 s").arg(seconds);
    }
    return text;
}
