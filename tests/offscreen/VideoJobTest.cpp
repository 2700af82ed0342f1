// The plan of a 4D video and the job that draws it: dates, repeats, and what a failure or a cancel
// leaves behind, with a sink that records what it is given.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "TextFormats.h"
#include "VideoJob.h"
#include "VideoSink.h"

namespace {

TDateTime date(const char* text) {
    return ParseDate(text, 2000);
}

std::vector<std::string> texts(const std::vector<TDateTime>& dates) {
    std::vector<std::string> result;
    for (const TDateTime d : dates)
        result.push_back(FormatDate(d));
    return result;
}

TEST(VideoPlan, DatesStepFromTheFirstAndEndAtTheLast) {
    using V = std::vector<std::string>;
    struct Case {
        const char *first, *last;
        int step;
        V dates;
    } cases[] = {
        // monthly steps keep the first date's day, or the month's last day when it is shorter
        {"31/01/2016", "31/03/2016", kStepMonthly, V{"31/01/2016", "29/02/2016", "31/03/2016"}},
        // a last date the steps pass by is shown too, once
        {"01/01/2016", "15/03/2016", kStepMonthly, V{"01/01/2016", "01/02/2016", "01/03/2016", "15/03/2016"}},
        {"01/01/2016", "21/01/2016", kStepTenDays, V{"01/01/2016", "11/01/2016", "21/01/2016"}},
        {"01/01/2016", "03/01/2016", kStepDaily, V{"01/01/2016", "02/01/2016", "03/01/2016"}},
        {"10/05/2016", "10/05/2016", kStepFortnight, V{"10/05/2016"}},
        {"10/05/2016", "09/05/2016", kStepMonthly, V{}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(texts(VideoDates(date(c.first), date(c.last), c.step)), c.dates)
            << c.first << " " << c.step;
}

TEST(VideoPlan, FramesAndSizes) {
    EXPECT_EQ(FramesPerStep(1.0), 25);
    EXPECT_EQ(FramesPerStep(0.5, 30), 15);
    EXPECT_EQ(FramesPerStep(0.001), 1);
    EXPECT_EQ(FramesPerStep(std::numeric_limits<double>::quiet_NaN()), 1);
    EXPECT_EQ(EvenVideoSize({1281, 719}), QSize(1280, 718));
    EXPECT_EQ(EvenVideoSize({1, 100000}), QSize(2, kMaxVideoSide));
}

// Records what the job gives it; fails where told.
class TRecordingSink : public IVideoSink {
  public:
    bool OpenFails = false;
    int FailAtFrame = -1; // the AddFrame call that fails, from 0
    bool FinishFails = false;

    std::vector<QRgb> Colours;
    std::vector<int> Repeats;
    int Opened = 0, Finished = 0, Aborted = 0;
    QSize OpenSize;

    bool Open(const QString&, QSize size, int) override {
        ++Opened;
        OpenSize = size;
        return !OpenFails;
    }
    bool AddFrame(const QImage& frame, int repeat) override {
        if (static_cast<int>(Colours.size()) == FailAtFrame) return false;
        Colours.push_back(frame.pixel(0, 0));
        Repeats.push_back(repeat);
        return true;
    }
    bool Finish() override {
        ++Finished;
        return !FinishFails;
    }
    void Abort() override { ++Aborted; }
    QString Problem() const override { return QStringLiteral("disco cheio"); }
    QString CodecName() const override { return QStringLiteral("H.264"); }
};

struct JobFixture : ::testing::Test {
    TVideoRequest request;
    TRecordingSink sink;
    std::vector<TDateTime> drawn;

    JobFixture() {
        request.First = date("01/01/2016");
        request.Last = date("01/04/2016");
        request.SecondsPerStep = 0.4;
        request.Size = QSize(64, 36);
    }
    // A frame whose colour says which date it shows.
    TVideoJob::TDrawFrame draw() {
        return [this](TDateTime d) {
            drawn.push_back(d);
            QImage frame(request.Size, QImage::Format_RGB32);
            frame.fill(qRgb(static_cast<int>(drawn.size()), 0, 0));
            return frame;
        };
    }
    void runAll(TVideoJob& job) {
        while (job.Advance()) {
        }
    }
};

TEST_F(JobFixture, EachDateIsDrawnOnceAndShownForItsFrames) {
    TVideoJob job(request, "v.mp4", sink, draw());
    ASSERT_TRUE(job.Start());
    EXPECT_EQ(sink.OpenSize, request.Size);
    EXPECT_EQ(job.NextDate(), request.First);
    EXPECT_LT(job.SecondsLeft(), 0); // nothing measured yet
    ASSERT_TRUE(job.Advance());
    EXPECT_EQ(job.DatesDone(), 1);
    EXPECT_GE(job.SecondsLeft(), 0);
    runAll(job);
    EXPECT_TRUE(job.Finished());
    EXPECT_EQ(texts(drawn),
              (std::vector<std::string>{"01/01/2016", "01/02/2016", "01/03/2016", "01/04/2016"}));
    EXPECT_EQ(sink.Colours, (std::vector<QRgb>{qRgb(1, 0, 0), qRgb(2, 0, 0), qRgb(3, 0, 0), qRgb(4, 0, 0)}));
    EXPECT_EQ(sink.Repeats, std::vector<int>(4, 10));
    EXPECT_EQ(sink.Finished, 1);
    EXPECT_EQ(sink.Aborted, 0);
    EXPECT_FALSE(job.Advance()); // nothing more, and nothing done twice
    EXPECT_EQ(sink.Finished, 1);
}

TEST_F(JobFixture, FailuresAndCancelsDropTheFileAndSayWhy) {
    { // the sink cannot write the third date
        TRecordingSink failing;
        failing.FailAtFrame = 2;
        TVideoJob job(request, "v.mp4", failing, draw());
        ASSERT_TRUE(job.Start());
        runAll(job);
        EXPECT_TRUE(job.Failed());
        EXPECT_EQ(job.Problem(), "disco cheio");
        EXPECT_EQ(failing.Aborted, 1);
        EXPECT_EQ(failing.Finished, 0);
    }
    { // the end of the file cannot be written: the sink drops it itself
        TRecordingSink failing;
        failing.FinishFails = true;
        TVideoJob job(request, "v.mp4", failing, draw());
        ASSERT_TRUE(job.Start());
        runAll(job);
        EXPECT_TRUE(job.Failed());
        EXPECT_EQ(failing.Aborted, 0);
    }
    { // a frame that could not be drawn
        TRecordingSink sinkForNull;
        TVideoJob job(request, "v.mp4", sinkForNull, [](TDateTime) { return QImage(); });
        ASSERT_TRUE(job.Start());
        EXPECT_FALSE(job.Advance());
        EXPECT_TRUE(job.Failed());
        EXPECT_TRUE(job.Problem().contains("01/01/2016")) << job.Problem().toStdString();
        EXPECT_EQ(sinkForNull.Aborted, 1);
    }
    { // the planner cancels after one date, then the job goes away
        TRecordingSink cancelled;
        {
            TVideoJob job(request, "v.mp4", cancelled, draw());
            ASSERT_TRUE(job.Start());
            job.Advance();
            job.Cancel();
            EXPECT_TRUE(job.Cancelled());
            EXPECT_FALSE(job.Advance());
        }
        EXPECT_EQ(cancelled.Aborted, 1);
        EXPECT_EQ(cancelled.Finished, 0);
    }
    { // a job dropped unfinished aborts its file
        TRecordingSink dropped;
        {
            TVideoJob job(request, "v.mp4", dropped, draw());
            ASSERT_TRUE(job.Start());
        }
        EXPECT_EQ(dropped.Aborted, 1);
    }
    { // a sink that cannot open, and a request with no dates
        TRecordingSink closed;
        closed.OpenFails = true;
        TVideoJob job(request, "v.mp4", closed, draw());
        EXPECT_FALSE(job.Start());
        EXPECT_EQ(job.Problem(), "disco cheio");
        TVideoRequest backwards = request;
        std::swap(backwards.First, backwards.Last);
        TRecordingSink unopened;
        TVideoJob empty(backwards, "v.mp4", unopened, draw());
        EXPECT_FALSE(empty.Start());
        EXPECT_EQ(unopened.Opened, 0);
        EXPECT_FALSE(empty.Problem().isEmpty());
    }
}

TEST(VideoProgress, SaysTheDateHowFarAndTheTimeLeft) {
    const TDateTime d = date("01/05/2016");
    EXPECT_EQ(VideoProgressText(d, 0, 24, -1), "Desenhando 01/05/2016 (1 de 24)");
    EXPECT_EQ(VideoProgressText(d, 2, 24, 39.2), "Desenhando 01/05/2016 (3 de 24) - faltam cerca de 40 s");
    EXPECT_EQ(VideoProgressText(d, 2, 24, 600), "Desenhando 01/05/2016 (3 de 24) - faltam cerca de 10 min");
}

} // namespace
