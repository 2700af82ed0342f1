// The window's part that records a 4D video: it runs a TVideoJob one date per tick of a zero
// timer, so the event loop runs between dates (the window repaints, "Cancelar" is heard), and shows
// its progress in a window-modal progress dialog. At the end the planner is told, through Dialogs,
// where the video was written and with which codec, or what went wrong; a cancelled video says
// nothing and leaves no file.
#pragma once

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <memory>

#include "VideoJob.h"

class IVideoSink;
class QProgressBar;
class QTimer;
class QWidget;

class TVideoRecorder : public QObject {
    Q_OBJECT

  public:
    explicit TVideoRecorder(QObject* parent = nullptr);
    // A recording under way is cancelled: no file is left behind.
    ~TVideoRecorder() override;

    // Starts recording request to path through sink, drawing each date with draw, and returns at
    // once. False when a recording is already under way (nothing is shown: the window offers no
    // second one) or when the sink cannot start (its problem is shown); true when started, and then
    // Finished follows once.
    bool Record(const TVideoRequest& request, const QString& path, std::unique_ptr<IVideoSink> sink,
                TVideoJob::TDrawFrame draw, QWidget* dialogParent);
    bool Recording() const { return job_ != nullptr; }
    // Stops the recording under way as "Cancelar" does: no file, no message, Finished(false).
    void Cancel();

    // The progress dialog while recording, null otherwise.
    QProgressDialog* Progress() const { return progress_; }

  signals:
    // The recording ended: written when the video is in place at its path.
    void Finished(bool written);

  private:
    void advance();
    void showProgress();
    void end(); // after the last date or a failure: says how it went
    void release();

    std::unique_ptr<IVideoSink> sink_; // before job_, which refers to it and must go first
    std::unique_ptr<TVideoJob> job_;
    QTimer* timer_ = nullptr;
    QPointer<QProgressDialog> progress_;
    QProgressBar* bar_ = nullptr; // progress_'s, set directly: see Record
    // A draw that runs events could hear "Cancelar" within a date: it waits until the date is done.
    bool advancing_ = false;
    bool cancelAsked_ = false;
};
