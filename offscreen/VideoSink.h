// Where a video's frames go. The program's sink is the FFmpeg encoder (VideoEncoder.h); tests give
// recorders. A sink writes its file whole or not at all.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class IVideoSink {
  public:
    virtual ~IVideoSink() = default;
    // Starts a video of frames of size at framesPerSecond, to be written to path (under a
    // temporary name until Finish). False, with Problem(), when it cannot start.
    virtual bool Open(const QString& path, QSize size, int framesPerSecond) = 0;
    // frame (of the opened size, any RGB format QImage converts from) shown for repeat frames.
    // False, with Problem(), when it cannot be written (the medium is full, say).
    virtual bool AddFrame(const QImage& frame, int repeat) = 0;
    // Ends the video and puts it in place of path. False, with Problem(), when it could not: the
    // temporary file is gone and an old file at path is left as it was.
    virtual bool Finish() = 0;
    // Drops the video: the temporary file is removed, path is left as it was.
    virtual void Abort() = 0;
    // What went wrong, in Portuguese, for the planner; empty when nothing did.
    virtual QString Problem() const = 0;
    // The codec chosen at Open, as the planner reads it ("H.264" or the fallback's name).
    virtual QString CodecName() const = 0;
};
