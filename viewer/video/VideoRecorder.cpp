#include "VideoRecorder.h"

#include <QProgressBar>
#include <QProgressDialog>
#include <QTimer>

#include "Dialogs.h"
#include "DisplayTexts.h"
#include "VideoRequestRules.h"
#include "VideoSink.h"

namespace {
const QString kTitle = QStringLiteral("Gravar Vídeo 4D");
} // namespace

TVideoRecorder::TVideoRecorder(QObject* parent) : QObject(parent), timer_(new QTimer(this)) {
    timer_->setInterval(0);
    connect(timer_, &QTimer::timeout, this, &TVideoRecorder::advance);
}

TVideoRecorder::~TVideoRecorder() {
    timer_->stop();
    if (job_) job_->Cancel();
    release();
}

bool TVideoRecorder::Record(const TVideoRequest& request, const QString& path,
                            std::unique_ptr<IVideoSink> sink, TVideoJob::TDrawFrame draw,
                            QWidget* dialogParent) {
    if (job_ || !sink) return false;
    sink_ = std::move(sink);
    job_ = std::make_unique<TVideoJob>(request, path, *sink_, std::move(draw));
    if (!job_->Start()) {
        const QString problem = job_->Problem();
        release();
        Dialogs().ShowMessage(problem, kApplicationTitle);
        return false;
    }
    cancelAsked_ = false;
    auto* progress = new QProgressDialog(dialogParent);
    // The dialog's own setValue runs events when it is modal; the timer already lets them run
    // between dates, and a nested loop inside a date could end the recording under its feet.
    bar_ = new QProgressBar(progress);
    progress->setBar(bar_);
    progress->setWindowTitle(kTitle);
    progress->setWindowModality(Qt::WindowModal);
    progress->setCancelButtonText(QStringLiteral("Cancelar"));
    progress->setRange(0, job_->DatesTotal());
    progress->setAutoReset(false); // the recorder closes it, after the last date is written
    progress->setAutoClose(false);
    progress->setMinimumDuration(0);
    progress->setMinimumWidth(420); // the line does not make it jump as the seconds left change
    connect(progress, &QProgressDialog::canceled, this, &TVideoRecorder::Cancel);
    // Its parent closing takes it away: nobody could stop the video then, so it stops here.
    connect(progress, &QObject::destroyed, this, [this] {
        progress_ = nullptr; // its widget part is gone already: not to be hidden
        bar_ = nullptr;
        Cancel();
    });
    progress_ = progress;
    showProgress();
    progress->show();
    timer_->start();
    return true;
}

void TVideoRecorder::Cancel() {
    if (!job_) return;
    if (advancing_) {
        cancelAsked_ = true;
        return;
    }
    timer_->stop();
    job_->Cancel();
    release();
    emit Finished(false);
}

void TVideoRecorder::advance() {
    if (!job_ || advancing_) return;
    advancing_ = true;
    const bool more = job_->Advance();
    if (more) showProgress();
    advancing_ = false;
    if (cancelAsked_) {
        Cancel();
        return;
    }
    if (!more) end();
}

void TVideoRecorder::showProgress() {
    if (!progress_) return;
    progress_->setLabelText(
        VideoProgressText(job_->NextDate(), job_->DatesDone(), job_->DatesTotal(), job_->SecondsLeft()));
    bar_->setValue(job_->DatesDone());
}

void TVideoRecorder::end() {
    timer_->stop();
    const bool written = job_->Finished();
    const QString text = written ? VideoWrittenText(job_->Path(), sink_->CodecName()) : job_->Problem();
    release();
    Dialogs().ShowMessage(text, kApplicationTitle);
    emit Finished(written);
}

void TVideoRecorder::release() {
    job_.reset();
    sink_.reset();
    if (progress_) {
        QProgressDialog* progress = progress_;
        progress_ = nullptr;
        bar_ = nullptr;
        progress->disconnect(this);
        progress->hide();
        progress->deleteLater(); // it may be the one whose "Cancelar" brought us here
    }
}
