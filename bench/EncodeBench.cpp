// Video encoder bench: a 4D video of 1280 x 720 frames, each date's frame drawn once and shown for
// 25 frames (one second), written by TVideoEncoder to a temporary folder. For 12, 24 and 48 dates it
// prints the seconds spent in the encoder (drawing the frames is not counted), the frames encoded
// per second, the file's size and the peak resident memory, which stays flat when nothing grows with
// the number of frames.
//
//   divare_encode_bench [encoder,...]      (default libx264,mpeg4; e.g. "mpeg4" for the fallback)
//
// Each video is made by a fresh run of this program (--run), so that each peak is its own.
extern "C" {
#include <libavutil/log.h>
}

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

#include "ProcessStatus.h"
#include "VideoEncoder.h"

namespace {

constexpr QSize kSize(1280, 720);
constexpr int kFramesPerDate = 25;
constexpr int kFramesPerSecond = 25;
constexpr int kDateCounts[] = {12, 24, 48};

// A frame like the 4D view's: sky and ground, the works grown by date of dates, a caption.
QImage dateFrame(int date, int dates) {
    QImage image(kSize, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 400);
    sky.setColorAt(0, QColor(70, 110, 170));
    sky.setColorAt(1, QColor(190, 210, 230));
    painter.fillRect(QRect(0, 0, 1280, 400), sky);
    painter.fillRect(QRect(0, 400, 1280, 320), QColor(110, 100, 70));
    painter.setRenderHint(QPainter::Antialiasing);
    const int built = 1 + date * 40 / dates; // blocks of the dam and the powerhouse done by now
    for (int block = 0; block < built; ++block) {
        const int column = block % 10, row = block / 10;
        const QRect rect(240 + column * 80, 560 - row * 60, 76, 56);
        painter.fillRect(rect, QColor(150 + 2 * block, 150 + block, 140));
        painter.setPen(QColor(60, 60, 60));
        painter.drawRect(rect);
    }
    painter.setPen(QColor(255, 230, 60));
    QFont font = painter.font();
    font.setPixelSize(28);
    painter.setFont(font);
    painter.drawText(QPoint(40, 680),
                     QStringLiteral("Data: %1 de %2  -  Usina Divare").arg(date + 1).arg(dates));
    return image;
}

// Makes one video in this process and prints its figures on one line.
int run(int dates, const QStringList& encoders) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Simulacao4D.mp4"));
    const long rssBefore = ProcessStatusKb("VmRSS");
    TVideoEncoder encoder(encoders);
    QElapsedTimer clock;
    qint64 encodingNs = 0;
    clock.start();
    bool done = encoder.Open(path, kSize, kFramesPerSecond);
    encodingNs += clock.nsecsElapsed();
    for (int date = 0; done && date < dates; ++date) {
        const QImage frame = dateFrame(date, dates);
        clock.restart();
        done = encoder.AddFrame(frame, kFramesPerDate);
        encodingNs += clock.nsecsElapsed();
    }
    clock.restart();
    done = done && encoder.Finish();
    encodingNs += clock.nsecsElapsed();
    if (!done) {
        std::fprintf(stderr, "%s\n", qPrintable(encoder.Problem()));
        return 1;
    }
    const int frames = dates * kFramesPerDate;
    const double seconds = encodingNs / 1e9;
    std::printf("%6d %7d %9.2f %9.1f %10.2f %10ld %10ld  %s\n", dates, frames, seconds, frames / seconds,
                QFileInfo(path).size() / 1e6, rssBefore / 1024, ProcessStatusKb("VmHWM") / 1024,
                qPrintable(encoder.CodecName()));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Text on a QImage needs the font database, hence a GUI application; no display is used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    av_log_set_level(AV_LOG_ERROR); // not libx264's settings and statistics on every video
    QStringList arguments = app.arguments().mid(1);
    if (arguments.size() >= 2 && arguments[0] == "--run") {
        const QStringList encoders =
            arguments.size() >= 3 ? arguments[2].split(',') : TVideoEncoder::DefaultEncoders();
        return run(arguments[1].toInt(), encoders);
    }
    const QString encoders = arguments.value(0, TVideoEncoder::DefaultEncoders().join(','));

    std::printf("1280 x 720 at %d frames per second, each date shown for %d frames; encoders %s\n",
                kFramesPerSecond, kFramesPerDate, qPrintable(encoders));
    std::printf("%6s %7s %9s %9s %10s %10s %10s  %s\n", "dates", "frames", "seconds", "frames/s", "size MB",
                "RSS0 MiB", "peak MiB", "codec");
    std::fflush(stdout);
    for (const int dates : kDateCounts) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {"--run", QString::number(dates), encoders});
        if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit ||
            child.exitCode() != 0) {
            std::fprintf(stderr, "the run with %d dates failed\n", dates);
            return 1;
        }
        std::fputs(child.readAllStandardOutput().constData(), stdout);
        std::fflush(stdout);
    }
    return 0;
}
