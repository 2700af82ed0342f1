// Owners of FFmpeg's objects, each freed by its own call. Included only by code that links FFmpeg
// itself (the encoder, the tests' decoder): no public header of the project includes it.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <memory>

struct TCodecContextFree {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct TFrameFree {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct TPacketFree {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct TScaleFree {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};

using TCodecContextOwner = std::unique_ptr<AVCodecContext, TCodecContextFree>;
using TFrameOwner = std::unique_ptr<AVFrame, TFrameFree>;
using TPacketOwner = std::unique_ptr<AVPacket, TPacketFree>;
using TScaleOwner = std::unique_ptr<SwsContext, TScaleFree>;
