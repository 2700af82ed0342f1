// The program's video sink: FFmpeg's libraries encode the frames as H.264 in an MP4 file (MPEG-4
// Part 2 when no H.264 encoder can be opened). A repeated frame is converted to the codec's colour
// planes once and handed to the encoder repeat times. The file is written under a hidden temporary
// name in the destination folder and renamed over the path only once the whole file is on disk;
// every failure, Abort and the destructor of an unfinished video remove the temporary file.
// FFmpeg's headers stay in VideoEncoder.cpp.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "VideoSink.h"

class TVideoEncoder : public IVideoSink {
  public:
    // The FFmpeg encoders tried in order at Open; the first that opens is used.
    static QStringList DefaultEncoders() { return {"libx264", "mpeg4"}; }

    explicit TVideoEncoder(QStringList encoders = DefaultEncoders());
    ~TVideoEncoder() override; // an unfinished video is aborted
    TVideoEncoder(const TVideoEncoder&) = delete;
    TVideoEncoder& operator=(const TVideoEncoder&) = delete;

    // A video still open is aborted first. Sizes must be even and positive.
    bool Open(const QString& path, QSize size, int framesPerSecond) override;
    bool AddFrame(const QImage& frame, int repeat) override;
    bool Finish() override;
    void Abort() override;
    QString Problem() const override { return problem_; }
    QString CodecName() const override { return codecName_; }

    // For tests only: the temporary file may not grow past this many bytes; a write past it fails
    // as it does on a full medium. Read at Open.
    std::optional<qint64> ByteLimit;

  private:
    struct TOpenVideo;
    void fail(const QString& problem);

    QStringList encoders_;
    std::unique_ptr<TOpenVideo> video_; // set from a successful Open until Finish, Abort or a failure
    QString problem_;
    QString codecName_;
};
