#include "VideoEncoder.h"

#include "FfmpegOwners.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace {

constexpr int kIoBufferSize = 1 << 16;
constexpr const char* kH264Preset = "veryfast"; // 600 frames of 1280 x 720 in a few seconds on 2 cores
constexpr const char* kH264Crf = "21";          // no visible loss on drawn edges and captions
constexpr int kMpeg4Quantiser = 4;              // 2 is near lossless, 31 the coarsest
constexpr int kSecondsPerKeyFrame = 4;          // how far a player's seek may have to decode
constexpr int kTempNameTries = 16;
constexpr int kMaxTempBaseBytes = 200; // the temporary name adds 13 bytes; names may have 255

// The muxer's write callback takes a const buffer from FFmpeg 7 on.
#if LIBAVFORMAT_VERSION_MAJOR >= 61
using TWriteBuffer = const uint8_t*;
#else
using TWriteBuffer = uint8_t*;
#endif

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString writeProblem(const QString& path) {
    return QStringLiteral("Não foi possível gravar o vídeo em %1: disco cheio ou sem permissão.")
        .arg(shown(path));
}

QString encodeProblem(const QString& path, const QString& codec) {
    return QStringLiteral("Falha ao codificar o vídeo %1 (%2).").arg(shown(path), codec);
}

QString readableCodecName(const AVCodec* codec) {
    switch (codec->id) {
    case AV_CODEC_ID_H264:
        return QStringLiteral("H.264");
    case AV_CODEC_ID_MPEG4:
        return QStringLiteral("MPEG-4");
    default:
        return QString::fromUtf8(codec->long_name ? codec->long_name : codec->name);
    }
}

bool takes(const AVCodec* codec, AVPixelFormat format) {
    if (!codec->pix_fmts) return true; // the encoder does not say: avcodec_open2 will
    for (const AVPixelFormat* f = codec->pix_fmts; *f != AV_PIX_FMT_NONE; ++f)
        if (*f == format) return true;
    return false;
}

struct FormatFree {
    void operator()(AVFormatContext* f) const { avformat_free_context(f); }
};
struct IoFree {
    void operator()(AVIOContext* io) const {
        av_freep(&io->buffer); // FFmpeg may have replaced the buffer it was given
        avio_context_free(&io);
    }
};

using TCodecContext = TCodecContextOwner;

// The encoder of name opened for size and framesPerSecond, or null when there is none or it cannot
// be opened with these settings.
TCodecContext openEncoder(const QString& name, QSize size, int framesPerSecond, bool globalHeader) {
    const AVCodec* codec = avcodec_find_encoder_by_name(name.toUtf8().constData());
    if (!codec || codec->type != AVMEDIA_TYPE_VIDEO || !takes(codec, AV_PIX_FMT_YUV420P)) return nullptr;
    TCodecContext context(avcodec_alloc_context3(codec));
    if (!context) return nullptr;
    AVCodecContext& c = *context;
    c.width = size.width();
    c.height = size.height();
    c.time_base = AVRational{1, framesPerSecond};
    c.framerate = AVRational{framesPerSecond, 1};
    c.pix_fmt = AV_PIX_FMT_YUV420P;
    c.gop_size = kSecondsPerKeyFrame * framesPerSecond;
    // The frames are converted with BT.709's matrix to video range (see the scaler below); saying so
    // keeps a player from guessing BT.601, which shifts the colours.
    c.color_range = AVCOL_RANGE_MPEG;
    c.colorspace = AVCOL_SPC_BT709;
    c.color_primaries = AVCOL_PRI_BT709;
    c.color_trc = AVCOL_TRC_BT709;
    if (globalHeader) c.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;

    AVDictionary* options = nullptr;
    if (codec->id == AV_CODEC_ID_H264) {
        av_dict_set(&options, "preset", kH264Preset, 0);
        av_dict_set(&options, "crf", kH264Crf, 0);
    } else if (codec->id == AV_CODEC_ID_MPEG4) {
        c.flags |= AV_CODEC_FLAG_QSCALE;
        c.global_quality = FF_QP2LAMBDA * kMpeg4Quantiser;
    }
    const int opened = avcodec_open2(&c, codec, &options);
    av_dict_free(&options);
    if (opened < 0) return nullptr;
    return context;
}

// ".Simulacao4D.mp4.k3x9qa.part": hidden, beside the destination, and plainly not a finished video.
QString temporaryName(const QString& fileName) {
    QString base = fileName;
    while (base.toUtf8().size() > kMaxTempBaseBytes)
        base.chop(1);
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString tag;
    for (int i = 0; i < 6; ++i)
        tag += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)]);
    return QStringLiteral(".%1.%2.part").arg(base, tag);
}

std::filesystem::path fsPath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

// Sends frame (null: the end) and writes every packet the encoder has ready.
bool encodeAndWrite(AVCodecContext& codec, AVFormatContext& format, AVStream& stream, AVPacket& packet,
                    const AVFrame* frame) {
    if (avcodec_send_frame(&codec, frame) < 0) return false;
    for (;;) {
        const int received = avcodec_receive_packet(&codec, &packet);
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return true;
        if (received < 0) return false;
        // Each frame stays one tick: said here, not left to the muxer's guess from the frame rate.
        packet.duration = 1;
        av_packet_rescale_ts(&packet, codec.time_base, stream.time_base);
        packet.stream_index = stream.index;
        if (av_interleaved_write_frame(&format, &packet) < 0) return false; // takes the packet
    }
}

} // namespace

// Everything of one video between Open and its end. Destroying it removes the temporary file
// unless Finish has put it in place.
struct TVideoEncoder::TOpenVideo {
    QString path;
    QString tempPath;
    QFile file;
    bool placed = false;
    std::optional<qint64> byteLimit;
    bool writeFailed = false;

    QSize size;
    TCodecContext codec;
    std::unique_ptr<AVFormatContext, FormatFree> format;
    std::unique_ptr<AVIOContext, IoFree> io;
    AVStream* stream = nullptr;
    TScaleOwner scaler;
    TFrameOwner frame;
    TPacketOwner packet;
    int64_t nextPts = 0;

    ~TOpenVideo() {
        // The muxer's context refers to io, so it goes first.
        format.reset();
        io.reset();
        file.close();
        if (!placed && !tempPath.isEmpty()) QFile::remove(tempPath);
    }

    // The muxer's writes. A write that would grow the file past byteLimit writes what fits and
    // fails, as a full medium does.
    static int Write(void* opaque, TWriteBuffer data, int count) {
        auto& self = *static_cast<TOpenVideo*>(opaque);
        qint64 wanted = count;
        if (self.byteLimit) wanted = std::clamp<qint64>(*self.byteLimit - self.file.pos(), 0, count);
        const qint64 written = wanted > 0 ? self.file.write(reinterpret_cast<const char*>(data), wanted) : 0;
        if (written != count) {
            self.writeFailed = true;
            return self.byteLimit && written == wanted ? AVERROR(ENOSPC) : AVERROR(EIO);
        }
        return count;
    }

    static int64_t Seek(void* opaque, int64_t offset, int whence) {
        auto& self = *static_cast<TOpenVideo*>(opaque);
        if (whence & AVSEEK_SIZE) return self.file.size();
        qint64 to = offset;
        switch (whence & ~AVSEEK_FORCE) {
        case SEEK_SET:
            break;
        case SEEK_CUR:
            to += self.file.pos();
            break;
        case SEEK_END:
            to += self.file.size();
            break;
        default:
            return AVERROR(EINVAL);
        }
        if (to < 0 || !self.file.seek(to)) return AVERROR(EIO);
        return to;
    }

    bool WriteFailed() const { return writeFailed || (io && io->error < 0); }
};

TVideoEncoder::TVideoEncoder(QStringList encoders) : encoders_(std::move(encoders)) {
    // The program's own messages say what failed; libx264's settings and statistics on standard
    // error would bury them.
    av_log_set_level(AV_LOG_ERROR);
}

TVideoEncoder::~TVideoEncoder() = default; // video_'s destructor removes an unfinished file

void TVideoEncoder::fail(const QString& problem) {
    problem_ = problem;
    video_.reset();
}

void TVideoEncoder::Abort() {
    video_.reset();
}

bool TVideoEncoder::Open(const QString& path, QSize size, int framesPerSecond) {
    Abort();
    problem_.clear();
    codecName_.clear();
    if (size.width() <= 0 || size.height() <= 0 || size.width() % 2 != 0 || size.height() % 2 != 0) {
        problem_ = QStringLiteral(
                       "Tamanho de vídeo inválido (%1 x %2): largura e altura devem ser pares e positivas.")
                       .arg(size.width())
                       .arg(size.height());
        return false;
    }
    if (framesPerSecond <= 0) {
        problem_ = QStringLiteral("Taxa de quadros inválida (%1 por segundo).").arg(framesPerSecond);
        return false;
    }
    const QFileInfo target(path);
    const QDir folder = target.absoluteDir();
    if (!folder.exists()) {
        problem_ = QStringLiteral("Não foi possível gravar o vídeo em %1: a pasta %2 não existe.")
                       .arg(shown(path), shown(folder.path()));
        return false;
    }
    if (target.isDir()) {
        problem_ = QStringLiteral("Não foi possível gravar o vídeo em %1: já existe uma pasta com esse nome.")
                       .arg(shown(path));
        return false;
    }

    const AVOutputFormat* mp4 = av_guess_format("mp4", nullptr, nullptr);
    if (!mp4) {
        problem_ = QStringLiteral("O formato MP4 não está disponível nesta instalação.");
        return false;
    }
    auto video = std::make_unique<TOpenVideo>();
    video->path = path;
    video->size = size;
    video->byteLimit = ByteLimit;
    for (const QString& name : encoders_) {
        video->codec = openEncoder(name, size, framesPerSecond, mp4->flags & AVFMT_GLOBALHEADER);
        if (video->codec) break;
    }
    if (!video->codec) {
        problem_ = QStringLiteral("Nenhum codificador de vídeo disponível (H.264 ou MPEG-4).");
        return false;
    }
    codecName_ = readableCodecName(video->codec->codec);

    // The temporary file, created new so that nobody else's file is ever written or removed.
    for (int i = 0; i < kTempNameTries && !video->file.isOpen(); ++i) {
        video->file.setFileName(folder.filePath(temporaryName(target.fileName())));
        if (video->file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            video->tempPath = video->file.fileName();
        else if (!video->file.exists())
            break; // not a name taken by chance: the folder refuses new files
    }
    if (!video->file.isOpen()) {
        problem_ = writeProblem(path);
        return false;
    }
    // A replaced video keeps the old one's permissions, as the pictures saved through QSaveFile do.
    if (target.exists()) video->file.setPermissions(QFile::permissions(path));

    // The muxer writes through our own I/O (for the byte limit and to see every write fail); its
    // URL is still the temporary file, which it reopens to read when it moves the index to the
    // front.
    const QByteArray url = "file:" + video->tempPath.toUtf8();
    AVFormatContext* format = nullptr;
    if (avformat_alloc_output_context2(&format, mp4, nullptr, url.constData()) < 0 || !format) {
        fail(encodeProblem(path, codecName_));
        return false;
    }
    video->format.reset(format);
    auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBufferSize));
    if (!buffer) {
        fail(encodeProblem(path, codecName_));
        return false;
    }
    video->io.reset(avio_alloc_context(buffer, kIoBufferSize, 1, video.get(), nullptr, &TOpenVideo::Write,
                                       &TOpenVideo::Seek));
    if (!video->io) {
        av_free(buffer);
        fail(encodeProblem(path, codecName_));
        return false;
    }
    format->pb = video->io.get();
    format->flags |= AVFMT_FLAG_CUSTOM_IO;

    video->stream = avformat_new_stream(format, nullptr);
    if (!video->stream || avcodec_parameters_from_context(video->stream->codecpar, video->codec.get()) < 0) {
        fail(encodeProblem(path, codecName_));
        return false;
    }
    video->stream->time_base = video->codec->time_base;
    video->stream->avg_frame_rate = video->codec->framerate;

    AVDictionary* muxOptions = nullptr;
    av_dict_set(&muxOptions, "movflags", "+faststart", 0); // the index first: playable while it loads
    const int header = avformat_write_header(format, &muxOptions);
    av_dict_free(&muxOptions);
    if (header < 0 || video->WriteFailed()) {
        fail(video->WriteFailed() ? writeProblem(path) : encodeProblem(path, codecName_));
        return false;
    }

    video->frame.reset(av_frame_alloc());
    video->packet.reset(av_packet_alloc());
    if (!video->frame || !video->packet) {
        fail(encodeProblem(path, codecName_));
        return false;
    }
    AVFrame& frame = *video->frame;
    frame.format = video->codec->pix_fmt;
    frame.width = size.width();
    frame.height = size.height();
    if (av_frame_get_buffer(&frame, 0) < 0) {
        fail(encodeProblem(path, codecName_));
        return false;
    }
    // QImage's RGB32 is a native-endian 0xffRRGGBB word, FFmpeg's RGB32 the same.
    video->scaler.reset(sws_getContext(size.width(), size.height(), AV_PIX_FMT_RGB32, size.width(),
                                       size.height(), video->codec->pix_fmt, SWS_BILINEAR, nullptr, nullptr,
                                       nullptr));
    if (!video->scaler) {
        fail(encodeProblem(path, codecName_));
        return false;
    }
    const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
    sws_setColorspaceDetails(video->scaler.get(), bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);

    video_ = std::move(video);
    return true;
}

bool TVideoEncoder::AddFrame(const QImage& frame, int repeat) {
    if (!video_) {
        if (problem_.isEmpty()) problem_ = QStringLiteral("O vídeo não está aberto.");
        return false;
    }
    TOpenVideo& video = *video_;
    if (frame.isNull() || frame.size() != video.size) {
        fail(QStringLiteral("Quadro de %1 x %2 num vídeo de %3 x %4: %5 não foi gravado.")
                 .arg(frame.width())
                 .arg(frame.height())
                 .arg(video.size.width())
                 .arg(video.size.height())
                 .arg(shown(video.path)));
        return false;
    }
    if (repeat < 1) {
        fail(QStringLiteral("Quadro repetido %1 vezes: %2 não foi gravado.")
                 .arg(repeat)
                 .arg(shown(video.path)));
        return false;
    }

    const bool rgb32 = frame.format() == QImage::Format_RGB32 || frame.format() == QImage::Format_ARGB32;
    const QImage source = rgb32 ? frame : frame.convertToFormat(QImage::Format_RGB32);
    // The encoder may still hold the previous picture's buffer; this gives the frame one of its own.
    if (av_frame_make_writable(video.frame.get()) < 0) {
        fail(encodeProblem(video.path, codecName_));
        return false;
    }
    const uint8_t* planes[1] = {source.constBits()};
    const int strides[1] = {static_cast<int>(source.bytesPerLine())};
    sws_scale(video.scaler.get(), planes, strides, 0, video.size.height(), video.frame->data,
              video.frame->linesize);

    // The same converted picture, sent once per frame it stays on screen.
    for (int i = 0; i < repeat; ++i) {
        video.frame->pts = video.nextPts++;
        if (!encodeAndWrite(*video.codec, *video.format, *video.stream, *video.packet, video.frame.get()) ||
            video.WriteFailed()) {
            fail(video.WriteFailed() ? writeProblem(video.path) : encodeProblem(video.path, codecName_));
            return false;
        }
    }
    return true;
}

bool TVideoEncoder::Finish() {
    if (!video_) {
        if (problem_.isEmpty()) problem_ = QStringLiteral("O vídeo não está aberto.");
        return false;
    }
    TOpenVideo& video = *video_;
    if (!encodeAndWrite(*video.codec, *video.format, *video.stream, *video.packet, nullptr) ||
        video.WriteFailed()) {
        fail(video.WriteFailed() ? writeProblem(video.path) : encodeProblem(video.path, codecName_));
        return false;
    }
    const int trailer = av_write_trailer(video.format.get());
    avio_flush(video.io.get());
    if (trailer < 0 || video.WriteFailed()) {
        fail(video.WriteFailed() ? writeProblem(video.path) : encodeProblem(video.path, codecName_));
        return false;
    }
    video.format.reset();
    video.io.reset();
    video.file.close();
    if (video.file.error() != QFileDevice::NoError) {
        fail(writeProblem(video.path));
        return false;
    }

    std::error_code renamed;
    std::filesystem::rename(fsPath(video.tempPath), fsPath(video.path), renamed);
    if (renamed) {
        fail(QStringLiteral(
                 "Não foi possível pôr o vídeo em %1: o arquivo existente não pôde ser substituído.")
                 .arg(shown(video.path)));
        return false;
    }
    video.placed = true;
    video_.reset();
    return true;
}
