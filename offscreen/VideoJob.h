// A 4D video made one piece at a time, so the window stays responsive (a timer calls Advance) and
// divare-render shows a progress bar (a loop calls it). Each date is drawn once and its frame is
// handed to the sink with the number of frames it stays on screen.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QString>
#include <functional>
#include <vector>

#include "VideoPlan.h"

class IVideoSink;

class TVideoJob {
  public:
    // The frame of the 4D view at a date, at the request's size, captioned as a picture is; a
    // null image when it could not be drawn.
    using TDrawFrame = std::function<QImage(TDateTime date)>;

    TVideoJob(const TVideoRequest& request, QString path, IVideoSink& sink, TDrawFrame draw);
    ~TVideoJob(); // an unfinished job is cancelled: no file is left behind

    // Opens the sink. False, with Problem(), when the video cannot be started.
    bool Start();
    // Draws and writes the next date. False when there is nothing left to do: the video is then
    // Finished(), or Failed() with Problem(). The last date also finishes the file.
    bool Advance();
    // Stops for good and leaves no file; an old file at the path stays as it was.
    void Cancel();

    bool Finished() const { return state_ == TState::Finished; }
    bool Failed() const { return state_ == TState::Failed; }
    bool Cancelled() const { return state_ == TState::Cancelled; }
    QString Problem() const { return problem_; }
    QString Path() const { return path_; }

    int DatesDone() const { return next_; }
    int DatesTotal() const { return static_cast<int>(dates_.size()); }
    // The date the next Advance draws (the last one once done).
    TDateTime NextDate() const;
    // Seconds still to go, from the time the dates done so far took; negative before the first.
    double SecondsLeft() const;

  private:
    enum class TState { Ready, Running, Finished, Failed, Cancelled };
    void fail(const QString& problem);

    TVideoRequest request_;
    QString path_;
    IVideoSink& sink_;
    TDrawFrame draw_;
    std::vector<TDateTime> dates_;
    int framesPerStep_ = 1;
    int next_ = 0;
    TState state_ = TState::Ready;
    QString problem_;
    QElapsedTimer clock_;
};

// "Desenhando 01/05/2016 (3 de 24) - faltam cerca de 40 s", the progress dialog's line.
QString VideoProgressText(TDateTime date, int done, int total, double secondsLeft);
