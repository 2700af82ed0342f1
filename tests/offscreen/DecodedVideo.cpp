/*
 * Opens the file with libavformat, picks its best video stream, records that stream's codec, size
 * and both durations, then decodes the stream to its end. Each frame is converted to RGB32, handed
 * to the visitor with its index, and counted. Read becomes true only when every packet was read
 * and decoded and the decoder's final flush succeeded; any earlier failure returns the fields
 * gathered so far with Read false, and the owners release each context on that return.
 */
#include "DecodedVideo.h"

#include "FfmpegOwners.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <memory>

namespace {

struct InputClose {
    // avformat_close_input wants the address of the pointer, so the deleter passes its own copy
    // rather than freeing directly.
    void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};

QImage toRgb(const AVFrame& frame) {
    QImage image(frame.width, frame.height, QImage::Format_RGB32);
    TScaleOwner scaler(sws_getContext(frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                                      frame.width, frame.height, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr,
                                      nullptr, nullptr));
    // When swscale cannot make a context, the visitor receives a null image.
    if (!scaler) return {};
    // An untagged stream gets swscale's default (BT.601), as most players give it.
    const int* matrix = sws_getCoefficients(frame.colorspace);
    // Source range is full only when tagged JPEG range; the output is full range, with brightness
    // 0 and contrast and saturation at 1 << 16, which is 1.0 in swscale's fixed point.
    sws_setColorspaceDetails(scaler.get(), matrix, frame.color_range == AVCOL_RANGE_JPEG, matrix, 1, 0,
                             1 << 16, 1 << 16);
    uint8_t* planes[1] = {image.bits()};
    const int strides[1] = {static_cast<int>(image.bytesPerLine())};
    sws_scale(scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
    return image;
}

} // namespace

TDecodedVideo DecodeVideo(const QString& path, const std::function<void(int, const QImage&)>& visit) {
    TDecodedVideo video;
    AVFormatContext* opened = nullptr;
    if (avformat_open_input(&opened, path.toUtf8().constData(), nullptr, nullptr) < 0) return video;
    std::unique_ptr<AVFormatContext, InputClose> input(opened);
    if (avformat_find_stream_info(input.get(), nullptr) < 0) return video;
    const AVCodec* decoder = nullptr;
    const int index = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (index < 0 || !decoder) return video;
    const AVStream& stream = *input->streams[index];
    video.CodecId = stream.codecpar->codec_id;
    video.Width = stream.codecpar->width;
    video.Height = stream.codecpar->height;
    // Stream duration is in time_base ticks: 300 ticks at 1/25 give 12 seconds; -1 when unknown.
    video.StreamSeconds = stream.duration == AV_NOPTS_VALUE ? -1 : stream.duration * av_q2d(stream.time_base);
    video.FileSeconds = input->duration == AV_NOPTS_VALUE ? -1 : double(input->duration) / AV_TIME_BASE;

    TCodecContextOwner codec(avcodec_alloc_context3(decoder));
    if (!codec || avcodec_parameters_to_context(codec.get(), stream.codecpar) < 0 ||
        avcodec_open2(codec.get(), decoder, nullptr) < 0)
        return video;
    TFrameOwner frame(av_frame_alloc());
    TPacketOwner packet(av_packet_alloc());

    const auto receive = [&]() {
        for (;;) {
            const int got = avcodec_receive_frame(codec.get(), frame.get());
            // EAGAIN means the decoder wants more input and EOF that it is drained; both end this
            // pass successfully.
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return true;
            if (got < 0) return false;
            if (visit) visit(video.Frames, toRgb(*frame));
            ++video.Frames;
            av_frame_unref(frame.get());
        }
    };
    int read = 0;
    while ((read = av_read_frame(input.get(), packet.get())) >= 0) {
        const bool ours = packet->stream_index == index;
        // Packets of other streams are skipped but count as sent.
        const bool sent = !ours || avcodec_send_packet(codec.get(), packet.get()) >= 0;
        av_packet_unref(packet.get());
        if (!sent || !receive()) return video;
    }
    // Sending a null packet starts draining, and the last receive collects frames the decoder
    // still held back.
    if (read != AVERROR_EOF || avcodec_send_packet(codec.get(), nullptr) < 0 || !receive()) return video;
    video.Read = true;
    return video;
}
