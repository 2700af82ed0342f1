// A video file read back with libavformat and libavcodec, as a player would: its first video
// stream's codec, size and duration, and every frame in presentation order handed to a visitor.
#pragma once

#include <QImage>
#include <QString>
#include <functional>

struct TDecodedVideo {
    bool Read = false; // the file opened, had a video stream and decoded to its end without error
    int CodecId = 0;   // an AVCodecID
    int Width = 0;
    int Height = 0;
    double StreamSeconds = 0; // the video stream's duration
    double FileSeconds = 0;   // the container's duration
    int Frames = 0;
};

// Decodes path whole; each frame is converted to RGB32 with the colour matrix and range the
// stream says it was made with, then given to visit (when set) with its index.
TDecodedVideo DecodeVideo(const QString& path, const std::function<void(int, const QImage&)>& visit = {});
