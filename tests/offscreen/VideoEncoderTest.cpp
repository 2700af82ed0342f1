// The video encoder as a player and the planner's folder see it: every repeat of every frame, in
// order and in its colours, at the asked size, codec and duration; and no file left behind, nor an
// old one harmed, when a video is aborted, dropped, refused or runs out of room.
#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/codec_id.h>
#include <libavutil/log.h>
}

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <numeric>
#include <ostream>
#include <random>
#include <vector>

#include "CaseName.h"
#include "DecodedVideo.h"
#include "VideoEncoder.h"

namespace {

// libx264 prints its settings on every open; only errors are worth reading here.
class QuietFfmpeg : public testing::Environment {
    void SetUp() override { av_log_set_level(AV_LOG_ERROR); }
};
const auto* const kQuiet = testing::AddGlobalTestEnvironment(new QuietFfmpeg);

const QSize kSize(320, 240);
// Accents and a space: the name goes through FFmpeg's file URL and a rename.
const QString kVideoName = QStringLiteral("Simulação 4D.mp4");
const QByteArray kOldBytes = QByteArray("an older video, kept whole\0\x01\x02\xff", 31).repeated(100);

// ---- Frames whose content can be told apart after lossy compression ----

// Frame i of the fixture lights cell i (of four side by side) in its own colour on a grey ground.
// Cells sit on 16-pixel blocks, so each is coded apart from its neighbours.
const QColor kGround(90, 110, 130);
const QColor kCellColours[] = {{220, 40, 40}, {40, 200, 60}, {40, 70, 220}, {230, 210, 50}};
constexpr int kCells = 4;

QRect cellRect(int cell) {
    return QRect(cell * 80 + 16, 80, 48, 80);
}

QImage cellFrame(int cell) {
    QImage image(kSize, QImage::Format_RGB32);
    image.fill(kGround);
    QPainter(&image).fillRect(cellRect(cell), kCellColours[cell]);
    return image;
}

// The mean colour inside rect, 8 pixels in from its edges (where chroma is shared with the ground).
QColor meanColour(const QImage& image, QRect rect) {
    const QRect inner = rect.adjusted(8, 8, -8, -8);
    long r = 0, g = 0, b = 0;
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            r += qRed(p), g += qGreen(p), b += qBlue(p);
        }
    const long n = long(inner.width()) * inner.height();
    return QColor(int(r / n), int(g / n), int(b / n));
}

bool near(const QColor& a, const QColor& b, int tolerance = 12) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// The fixture frame a decoded picture shows: the one lit cell whose colour matches, with every other
// cell at the ground's colour; -1 when the picture is none of them.
int shownCell(const QImage& image) {
    int shown = -1;
    for (int cell = 0; cell < kCells; ++cell) {
        const QColor mean = meanColour(image, cellRect(cell));
        if (near(mean, kGround)) continue;
        if (shown >= 0 || !near(mean, kCellColours[cell])) return -1;
        shown = cell;
    }
    return shown;
}

// Frames of noise, which no codec compresses much: a medium fills within a few of them.
std::vector<QImage> noiseFrames(int count) {
    std::mt19937 random(20160501);
    std::vector<QImage> frames;
    for (int i = 0; i < count; ++i) {
        QImage image(kSize, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] = 0xff000000u | (random() & 0xffffffu);
        }
        frames.push_back(image);
    }
    return frames;
}

constexpr int kNoiseFrames = 8;
constexpr int kNoiseRepeat = 3;

// Every file in folder, hidden ones too.
QStringList folderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// ---- A video made whole ----

struct MadeCase {
    const char* name;
    QStringList encoders;
    int framesPerSecond;
    const char* codecName;
    AVCodecID codecId;
};

const MadeCase kMadeCases[] = {
    {"H.264 by default", TVideoEncoder::DefaultEncoders(), 25, "H.264", AV_CODEC_ID_H264},
    {"MPEG-4 when the first choice is missing",
     {"no-such-encoder", "mpeg4"},
     10,
     "MPEG-4",
     AV_CODEC_ID_MPEG4},
};

void PrintTo(const MadeCase& c, std::ostream* out) {
    *out << c.name;
}

class Made : public testing::TestWithParam<MadeCase> {};

// The video replaces an old file at the path, and a player sees each fixture frame for exactly its
// repeats, in order, in its colours, at the asked size and duration.
TEST_P(Made, ShowsEveryFrameForItsRepeats) {
    const MadeCase& c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(kVideoName);
    writeFile(path, kOldBytes);

    const int repeats[kCells] = {3, 1, 5, 2};
    std::vector<int> expected;
    TVideoEncoder encoder(c.encoders);
    ASSERT_TRUE(encoder.Open(path, kSize, c.framesPerSecond)) << encoder.Problem().toStdString();
    EXPECT_EQ(encoder.CodecName().toStdString(), c.codecName);
    for (int cell = 0; cell < kCells; ++cell) {
        ASSERT_TRUE(encoder.AddFrame(cellFrame(cell), repeats[cell])) << encoder.Problem().toStdString();
        expected.insert(expected.end(), repeats[cell], cell);
    }
    ASSERT_TRUE(encoder.Finish()) << encoder.Problem().toStdString();
    EXPECT_TRUE(encoder.Problem().isEmpty());
    EXPECT_EQ(folderEntries(folder.path()), QStringList{kVideoName});

    std::vector<int> shown;
    QImage first, last;
    const TDecodedVideo video = DecodeVideo(path, [&](int index, const QImage& frame) {
        shown.push_back(shownCell(frame));
        if (index == 0) first = frame;
        last = frame;
    });
    ASSERT_TRUE(video.Read);
    EXPECT_EQ(video.CodecId, c.codecId);
    EXPECT_EQ(video.Width, kSize.width());
    EXPECT_EQ(video.Height, kSize.height());
    const int frames = std::accumulate(std::begin(repeats), std::end(repeats), 0);
    EXPECT_EQ(video.Frames, frames);
    const double seconds = double(frames) / c.framesPerSecond;
    EXPECT_NEAR(video.StreamSeconds, seconds, 1e-3);
    EXPECT_NEAR(video.FileSeconds, seconds, 1e-3);
    EXPECT_EQ(shown, expected);

    // Where the first and last pictures differ, each holds its own input's colour.
    ASSERT_FALSE(first.isNull());
    EXPECT_TRUE(near(meanColour(first, cellRect(0)), kCellColours[0]));
    EXPECT_TRUE(near(meanColour(first, cellRect(3)), kGround));
    EXPECT_TRUE(near(meanColour(last, cellRect(0)), kGround));
    EXPECT_TRUE(near(meanColour(last, cellRect(3)), kCellColours[3]));
}

INSTANTIATE_TEST_SUITE_P(Codecs, Made, testing::ValuesIn(kMadeCases),
                         [](const auto& row) { return CaseName(row.param.name, row.index); });

// ---- Videos that end without a file ----

// The size of the noise video made whole, so that a limit can fall inside its last writes.
qint64 wholeNoiseVideoBytes() {
    static const qint64 bytes = [] {
        QTemporaryDir folder;
        const QString path = folder.filePath(kVideoName);
        TVideoEncoder encoder;
        if (!encoder.Open(path, kSize, 25)) return qint64(-1);
        for (const QImage& frame : noiseFrames(kNoiseFrames))
            if (!encoder.AddFrame(frame, kNoiseRepeat)) return qint64(-1);
        return encoder.Finish() ? QFileInfo(path).size() : qint64(-1);
    }();
    return bytes;
}

// Asserts that the video being written sits under a temporary name in path's folder and has not
// touched path.
void expectWrittenAside(const QString& path, const QByteArray& before) {
    const QStringList entries = folderEntries(QFileInfo(path).path());
    const QRegularExpression temporaryName("^\\." + QRegularExpression::escape(kVideoName) +
                                           "\\.[a-z0-9]{6}\\.part$");
    const auto temporary = entries.filter(temporaryName);
    EXPECT_EQ(temporary.size(), 1) << entries.join(' ').toStdString();
    EXPECT_EQ(fileBytes(path), before);
}

struct LeftOutCase {
    const char* name;
    QStringList encoders;
    // What happens to the video; the encoder is destroyed right after.
    std::function<void(TVideoEncoder&, const QString& path, const QByteArray& before)> run;
    const char* problem; // a part of the Problem() left at the end; empty: none
};

constexpr const char* kFullMedium = "disco cheio"; // the full-medium message's words

void openFailsAt(TVideoEncoder& encoder, const QString& path, QSize size) {
    EXPECT_FALSE(encoder.Open(path, size, 25));
}

const LeftOutCase kLeftOutCases[] = {
    {"aborted after some frames", TVideoEncoder::DefaultEncoders(),
     [](TVideoEncoder& encoder, const QString& path, const QByteArray& before) {
         ASSERT_TRUE(encoder.Open(path, kSize, 25));
         ASSERT_TRUE(encoder.AddFrame(cellFrame(0), 30));
         ASSERT_TRUE(encoder.AddFrame(cellFrame(1), 30));
         expectWrittenAside(path, before);
         encoder.Abort();
     },
     ""},
    {"dropped unfinished", TVideoEncoder::DefaultEncoders(),
     [](TVideoEncoder& encoder, const QString& path, const QByteArray& before) {
         ASSERT_TRUE(encoder.Open(path, kSize, 25));
         ASSERT_TRUE(encoder.AddFrame(cellFrame(0), 30));
         expectWrittenAside(path, before);
     },
     ""},
    {"medium full while frames are written", TVideoEncoder::DefaultEncoders(),
     [](TVideoEncoder& encoder, const QString& path, const QByteArray& before) {
         encoder.ByteLimit = 20000;
         ASSERT_TRUE(encoder.Open(path, kSize, 25));
         expectWrittenAside(path, before);
         bool refused = false;
         for (const QImage& frame : noiseFrames(kNoiseFrames))
             if (!encoder.AddFrame(frame, kNoiseRepeat)) {
                 refused = true;
                 break;
             }
         EXPECT_TRUE(refused);
         EXPECT_FALSE(encoder.Finish());
     },
     kFullMedium},
    {"medium full when the index is written at the end", TVideoEncoder::DefaultEncoders(),
     [](TVideoEncoder& encoder, const QString& path, const QByteArray& before) {
         const qint64 whole = wholeNoiseVideoBytes();
         ASSERT_GT(whole, 1000);
         encoder.ByteLimit = whole - 100; // the index alone is larger than 100 bytes
         ASSERT_TRUE(encoder.Open(path, kSize, 25));
         for (const QImage& frame : noiseFrames(kNoiseFrames))
             ASSERT_TRUE(encoder.AddFrame(frame, kNoiseRepeat)) << encoder.Problem().toStdString();
         expectWrittenAside(path, before);
         EXPECT_FALSE(encoder.Finish());
     },
     kFullMedium},
    {"medium full before the header", TVideoEncoder::DefaultEncoders(),
     [](TVideoEncoder& encoder, const QString& path, const QByteArray&) {
         encoder.ByteLimit = 10;
         EXPECT_FALSE(encoder.Open(path, kSize, 25));
     },
     kFullMedium},
    {"a frame of another size", TVideoEncoder::DefaultEncoders(),
     [](TVideoEncoder& encoder, const QString& path, const QByteArray&) {
         ASSERT_TRUE(encoder.Open(path, kSize, 25));
         ASSERT_TRUE(encoder.AddFrame(cellFrame(0), 5));
         EXPECT_FALSE(encoder.AddFrame(cellFrame(0).scaled(kSize / 2), 5));
         EXPECT_FALSE(encoder.Finish());
     },
     "160 x 120"},
    {"a folder that does not exist", TVideoEncoder::DefaultEncoders(),
     [](TVideoEncoder& encoder, const QString& path, const QByteArray&) {
         EXPECT_FALSE(encoder.Open(QFileInfo(path).dir().filePath("Falta/" + kVideoName), kSize, 25));
     },
     "Falta"},
    {"only encoders that do not exist",
     {"no-such-encoder", "nor-this-one"},
     [](TVideoEncoder& encoder, const QString& path, const QByteArray&) {
         EXPECT_FALSE(encoder.Open(path, kSize, 25));
         EXPECT_TRUE(encoder.CodecName().isEmpty());
     },
     "Nenhum codificador"},
    {"no encoders at all",
     {},
     [](TVideoEncoder& encoder, const QString& path, const QByteArray&) {
         EXPECT_FALSE(encoder.Open(path, kSize, 25));
     },
     "Nenhum codificador"},
    {"odd width", TVideoEncoder::DefaultEncoders(),
     [](TVideoEncoder& encoder, const QString& path, const QByteArray&) {
         openFailsAt(encoder, path, {1281, 720});
     },
     "1281 x 720"},
    {"odd height", TVideoEncoder::DefaultEncoders(),
     [](TVideoEncoder& encoder, const QString& path, const QByteArray&) {
         openFailsAt(encoder, path, {320, 239});
     },
     "320 x 239"},
    {"zero width", TVideoEncoder::DefaultEncoders(),
     [](TVideoEncoder& encoder, const QString& path, const QByteArray&) {
         openFailsAt(encoder, path, {0, 240});
     },
     "0 x 240"},
    {"negative height", TVideoEncoder::DefaultEncoders(),
     [](TVideoEncoder& encoder, const QString& path, const QByteArray&) {
         openFailsAt(encoder, path, {320, -2});
     },
     "320 x -2"},
};

void PrintTo(const LeftOutCase& c, std::ostream* out) {
    *out << c.name;
}

class LeftOut : public testing::TestWithParam<LeftOutCase> {};

// Afterwards the folder holds what it held before: the old file with its bytes, or nothing.
TEST_P(LeftOut, LeavesNoFileAndTheOldOneWhole) {
    const LeftOutCase& c = GetParam();
    for (const bool oldFile : {false, true}) {
        SCOPED_TRACE(oldFile ? "over an old file" : "in an empty folder");
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString path = folder.filePath(kVideoName);
        const QByteArray before = oldFile ? kOldBytes : QByteArray();
        if (oldFile) writeFile(path, kOldBytes);

        QString problem;
        {
            TVideoEncoder encoder(c.encoders);
            c.run(encoder, path, before);
            problem = encoder.Problem();
        }
        if (*c.problem)
            EXPECT_TRUE(problem.contains(QString::fromUtf8(c.problem))) << problem.toStdString();
        else
            EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
        EXPECT_EQ(folderEntries(folder.path()), oldFile ? QStringList{kVideoName} : QStringList{});
        EXPECT_EQ(fileBytes(path), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, LeftOut, testing::ValuesIn(kLeftOutCases),
                         [](const auto& row) { return CaseName(row.param.name, row.index); });

// After a failure the encoder opens a new video and makes it whole.
TEST(VideoEncoder, MakesANewVideoAfterAFailure) {
    QTemporaryDir folder;
    const QString path = folder.filePath(kVideoName);
    TVideoEncoder encoder;
    encoder.ByteLimit = 20000;
    ASSERT_TRUE(encoder.Open(path, kSize, 25));
    bool refused = false;
    for (const QImage& frame : noiseFrames(kNoiseFrames))
        if (!encoder.AddFrame(frame, kNoiseRepeat)) {
            refused = true;
            break;
        }
    ASSERT_TRUE(refused);
    ASSERT_TRUE(encoder.Problem().contains(QString::fromUtf8(kFullMedium)));

    encoder.ByteLimit.reset();
    ASSERT_TRUE(encoder.Open(path, kSize, 25));
    EXPECT_TRUE(encoder.Problem().isEmpty());
    ASSERT_TRUE(encoder.AddFrame(cellFrame(2), 7));
    ASSERT_TRUE(encoder.Finish());
    std::vector<int> shown;
    const TDecodedVideo video =
        DecodeVideo(path, [&](int, const QImage& frame) { shown.push_back(shownCell(frame)); });
    ASSERT_TRUE(video.Read);
    EXPECT_EQ(shown, std::vector<int>(7, 2));
    EXPECT_EQ(folderEntries(folder.path()), QStringList{kVideoName});
}

} // namespace
