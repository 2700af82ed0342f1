// The recorder under Xvfb with sinks that record what they are given: every date drawn once, in
// order, with its repeats; the progress dialog following; "Cancelar" and the recorder's end
// stopping it with no file; failures told; the event loop running between dates.
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "CaseName.h"
#include "DisplayTexts.h"
#include "RecordingDialogs.h"
#include "TextFormats.h"
#include "VideoRecorder.h"
#include "VideoRequestRules.h"
#include "VideoSink.h"

namespace {

TDateTime date(int year, int month, int day) {
    return EncodeDate(year, month, day);
}

// What a sink was given; it outlives the sink, which the recorder owns.
struct TSinkLog {
    // Each counter counts one kind of sink call. Together they show, for example, that a cancel
    // gives Aborts 1 and Finishes 0, while a completed recording gives the reverse.
    int Opens = 0;
    QString Path;
    QSize Size;
    int FramesPerSecond = 0;
    std::vector<QRgb> Frames; // each frame's colour, in order
    std::vector<int> Repeats;
    int Finishes = 0;
    int Aborts = 0;
};

// What goes wrong in a sink.
struct TSinkFaults {
    bool OpenFails = false;
    int FailingFrame = 0; // 1 for the first AddFrame; 0 for none
};

// Writes everything into a log held by reference, so the test can still read it after the recorder
// has destroyed its sink. faults_ makes Open or one AddFrame fail on demand.
class TRecordingSink : public IVideoSink {
  public:
    TRecordingSink(TSinkLog& log, QString codec = QStringLiteral("H.264"), TSinkFaults faults = {})
        : log_(log), codec_(std::move(codec)), faults_(faults) {}

    bool Open(const QString& path, QSize size, int framesPerSecond) override {
        ++log_.Opens;
        log_.Path = path;
        log_.Size = size;
        log_.FramesPerSecond = framesPerSecond;
        // The problem text is set before returning false, because the box shown for a refused Open
        // carries exactly what Problem() returns.
        if (faults_.OpenFails) problem_ = QStringLiteral("A pasta não aceita gravação.");
        return !faults_.OpenFails;
    }
    bool AddFrame(const QImage& frame, int repeat) override {
        // The number of stored frames plus one is this call's number. With FailingFrame 4, three
        // frames are kept and the fourth call fails. The value 0 never matches, so no call fails.
        if (static_cast<int>(log_.Frames.size()) + 1 == faults_.FailingFrame) {
            problem_ = QStringLiteral("O disco está cheio.");
            return false;
        }
        // Only pixel (0,0) is kept, because the draw fills each frame with one colour.
        log_.Frames.push_back(frame.pixel(0, 0));
        log_.Repeats.push_back(repeat);
        return true;
    }
    bool Finish() override {
        ++log_.Finishes;
        return true;
    }
    void Abort() override { ++log_.Aborts; }
    QString Problem() const override { return problem_; }
    // The finish message is compared with VideoWrittenText(path, codec), so the codec given here
    // decides its wording.
    QString CodecName() const override { return codec_; }

  private:
    TSinkLog& log_;
    QString codec_;
    TSinkFaults faults_;
    QString problem_;
};

// The colour the test draws the k-th date in.
QRgb colourOf(std::size_t k) {
    // The red channel steps by 20, giving 0 to 240 for the 13 dates, all distinct, so a date drawn
    // twice or out of order shows as a wrong colour.
    return qRgb(static_cast<int>(20 * k % 256), 90, 200);
}

// What the progress dialog showed when a date was drawn.
struct TShown {
    int Value = -1;
    QString Label;
};

class VideoRecorderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window.resize(400, 300);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        request.First = date(2016, 1, 1);
        request.Last = date(2016, 12, 31);
        request.StepDays = kStepMonthly; // 13 dates
        request.SecondsPerStep = 0.2;    // 5 frames each
        request.Size = QSize(64, 36);
        // The expected dates come from VideoDates on the same request, so they match what the
        // recorder is asked to draw.
        dates = VideoDates(request.First, request.Last, request.StepDays);
        // The non-ASCII character checks that the path reaches the sink and the message unchanged.
        path = QStringLiteral("/tmp/obra/avanço.mp4");
    }

    // Draws the k-th date in its colour, noting what the progress dialog showed and running
    // onDraw (with k) for the test's own doings.
    TVideoJob::TDrawFrame draw() {
        return [this](TDateTime day) {
            // k is taken before the push, so the first date is 0. The progress is read during the
            // draw, so its value shows how many dates were already done.
            const std::size_t k = drawn.size();
            drawn.push_back(day);
            if (QProgressDialog* progress = recorder->Progress())
                shown.push_back({progress->value(), progress->labelText()});
            if (onDraw) onDraw(k);
            // A null image stands for a draw that failed at date k; the default of -1 never
            // matches.
            if (nullImageAt == static_cast<int>(k)) return QImage();
            QImage frame(request.Size, QImage::Format_RGB32);
            frame.fill(colourOf(k));
            return frame;
        };
    }
    // Each call makes a new sink writing into the same log. The draw and the window are passed so
    // the progress dialog gets that window as its parent.
    bool record(TSinkFaults faults = {}, const QString& codec = QStringLiteral("H.264")) {
        return recorder->Record(request, path, std::make_unique<TRecordingSink>(log, codec, faults), draw(),
                                &window);
    }
    QPushButton* cancelButton() const {
        // This returns null once the recorder has no progress dialog; otherwise it gives the
        // dialog's first QPushButton, the cancel button.
        return recorder->Progress() ? recorder->Progress()->findChild<QPushButton*>() : nullptr;
    }

    TRecordingDialogs boxes;
    QWidget window;
    // Held by pointer so that one test can destroy the recorder in the middle of a recording.
    std::unique_ptr<TVideoRecorder> recorder = std::make_unique<TVideoRecorder>();
    TVideoRequest request;
    std::vector<TDateTime> dates;
    QString path;
    TSinkLog log;
    std::vector<TDateTime> drawn;
    std::vector<TShown> shown;
    std::function<void(std::size_t)> onDraw;
    int nullImageAt = -1;
};

class VideoRecorderCodecs : public VideoRecorderTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(VideoRecorderCodecs, DrawsEveryDateOnceInOrderAndSaysWhereAndWithWhichCodec) {
    const QString codec = QString::fromUtf8(GetParam());
    QSignalSpy finished(recorder.get(), &TVideoRecorder::Finished);
    // Record returns true once started; drawing goes on later from the event loop, as Recording()
    // shows right after.
    ASSERT_TRUE(record({}, codec));
    EXPECT_TRUE(recorder->Recording());

    QProgressDialog* progress = recorder->Progress();
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isVisible());
    EXPECT_EQ(progress->windowTitle(), QStringLiteral("Gravar Vídeo 4D"));
    EXPECT_EQ(progress->windowModality(), Qt::WindowModal);
    EXPECT_EQ(progress->parentWidget(), &window);
    EXPECT_EQ(progress->minimum(), 0);
    // The maximum equals the 13 dates, and the value counts the dates done.
    EXPECT_EQ(progress->maximum(), 13);
    ASSERT_NE(cancelButton(), nullptr);
    EXPECT_EQ(cancelButton()->text(), QStringLiteral("Cancelar"));

    ASSERT_TRUE(finished.wait(10000));
    ASSERT_EQ(finished.count(), 1);
    // Finished's first argument is true only for a recording that ran to the end.
    EXPECT_TRUE(finished[0][0].toBool());
    EXPECT_FALSE(recorder->Recording());
    EXPECT_EQ(recorder->Progress(), nullptr);

    EXPECT_EQ(drawn, dates);
    EXPECT_EQ(log.Opens, 1);
    EXPECT_EQ(log.Path, path);
    EXPECT_EQ(log.Size, QSize(64, 36));
    // 25 frames per second at 0.2 s per date gives the 5 repeats checked for each frame.
    EXPECT_EQ(log.FramesPerSecond, 25);
    ASSERT_EQ(log.Frames.size(), dates.size());
    for (std::size_t k = 0; k < dates.size(); ++k) {
        EXPECT_EQ(log.Frames[k], colourOf(k)) << "date " << k;
        EXPECT_EQ(log.Repeats[k], 5) << "date " << k;
    }
    EXPECT_EQ(log.Finishes, 1);
    EXPECT_EQ(log.Aborts, 0);

    // The progress dialog named the date being drawn and counted those done.
    ASSERT_EQ(shown.size(), dates.size());
    for (std::size_t k = 0; k < dates.size(); ++k) {
        EXPECT_EQ(shown[k].Value, static_cast<int>(k)) << "date " << k;
        EXPECT_TRUE(shown[k].Label.startsWith(QStringLiteral("Desenhando %1 (%2 de 13)")
                                                  .arg(QString::fromStdString(FormatDate(dates[k])))
                                                  .arg(k + 1)))
            << shown[k].Label.toStdString();
    }

    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].caption, kApplicationTitle);
    EXPECT_EQ(boxes.boxes[0].text, VideoWrittenText(path, codec));
    EXPECT_TRUE(boxes.boxes[0].text.contains(path));
    // The "not available" sentence appears exactly when the codec is not H.264.
    EXPECT_EQ(boxes.boxes[0].text.contains(QStringLiteral("H.264 não está disponível")), codec != "H.264");
}

INSTANTIATE_TEST_SUITE_P(Recorder, VideoRecorderCodecs, ::testing::Values("H.264", "MPEG-4"),
                         [](const testing::TestParamInfo<const char*>& testCase) {
                             return CaseName(testCase.param, testCase.index);
                         });

TEST_F(VideoRecorderTest, TheEventLoopRunsBetweenDates) {
    // Posted before the recording starts and during its third date: each runs before the next
    // date is drawn, and a window asked to repaint is repainted while the video goes on.
    int postedAt = -1, postedDuringAt = -1;
    // Posted before recording starts, this runs at the first pass of the event loop, after zero or
    // one date has been drawn.
    QTimer::singleShot(0, [&] { postedAt = static_cast<int>(drawn.size()); });
    onDraw = [&](std::size_t k) {
        if (k == 2) {
            // Posted during the third date (k 2), it must run before the fourth draw, so
            // drawn.size() is 3.
            QTimer::singleShot(0, [&] { postedDuringAt = static_cast<int>(drawn.size()); });
            window.update();
        }
    };
    int paintsBefore = 0, paintsAt = -1;
    struct TPaintCounter : QObject {
        std::function<void()> painted;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) painted();
            return false;
        }
    } counter;
    counter.painted = [&] {
        // Notes how many dates were drawn when the first paint after drawing started came in. It
        // must be at least 3, since update() was asked during the third date, and below 13, so the
        // paint arrives before the video ends.
        if (!drawn.empty() && paintsAt < 0) paintsAt = static_cast<int>(drawn.size());
        ++paintsBefore;
    };
    window.installEventFilter(&counter);

    QSignalSpy finished(recorder.get(), &TVideoRecorder::Finished);
    ASSERT_TRUE(record());
    ASSERT_TRUE(finished.wait(10000));
    // The filter is removed before the checks, so later paints do not move the counts.
    window.removeEventFilter(&counter);

    EXPECT_GE(postedAt, 0);
    EXPECT_LE(postedAt, 1);
    EXPECT_EQ(postedDuringAt, 3);
    EXPECT_GE(paintsAt, 3);
    EXPECT_LT(paintsAt, static_cast<int>(dates.size()));
}

TEST_F(VideoRecorderTest, CancelStopsItWithNoFileAndNoMessage) {
    // Clicked between dates, as a planner's click arrives.
    onDraw = [&](std::size_t k) {
        // The click is posted from inside the third date, so it lands between dates and no fourth
        // date is drawn.
        if (k == 2) QTimer::singleShot(0, [&] { QTest::mouseClick(cancelButton(), Qt::LeftButton); });
    };
    QSignalSpy finished(recorder.get(), &TVideoRecorder::Finished);
    ASSERT_TRUE(record());
    ASSERT_TRUE(finished.wait(10000));
    ASSERT_EQ(finished.count(), 1);
    EXPECT_FALSE(finished[0][0].toBool());
    EXPECT_EQ(drawn.size(), 3u);
    EXPECT_EQ(log.Aborts, 1);
    EXPECT_EQ(log.Finishes, 0);
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_FALSE(recorder->Recording());
    EXPECT_EQ(recorder->Progress(), nullptr);

    // Nothing more comes, and the next video can be recorded.
    QTest::qWait(50);
    EXPECT_EQ(drawn.size(), 3u);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(record());
}

TEST_F(VideoRecorderTest, CancelClickedWhileADateIsDrawnEndsAfterThatDate) {
    // A draw that runs events hears the click within the date: that date is done, no other.
    onDraw = [&](std::size_t k) {
        // Clicked inside the fifth draw's own event processing, so that date's frame is still
        // added and no later date is drawn.
        if (k == 4) QTest::mouseClick(cancelButton(), Qt::LeftButton);
    };
    QSignalSpy finished(recorder.get(), &TVideoRecorder::Finished);
    ASSERT_TRUE(record());
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_FALSE(finished[0][0].toBool());
    EXPECT_EQ(drawn.size(), 5u);
    EXPECT_EQ(log.Frames.size(), 5u);
    EXPECT_EQ(log.Aborts, 1);
    EXPECT_EQ(log.Finishes, 0);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(VideoRecorderTest, TheRecorderGoingAwayLeavesNoFile) {
    bool gone = false;
    onDraw = [&](std::size_t k) {
        if (k == 2)
            QTimer::singleShot(0, [&] {
                // Destroying the recorder between dates must abort the sink without a box;
                // Finished is not awaited, since the recorder is gone.
                recorder.reset();
                gone = true;
            });
    };
    ASSERT_TRUE(record());
    ASSERT_TRUE(QTest::qWaitFor([&] { return gone; }, 10000));
    QTest::qWait(50);
    EXPECT_EQ(drawn.size(), 3u);
    EXPECT_EQ(log.Aborts, 1);
    EXPECT_EQ(log.Finishes, 0);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(VideoRecorderTest, OneRecordingAtATime) {
    QSignalSpy finished(recorder.get(), &TVideoRecorder::Finished);
    ASSERT_TRUE(record());
    TSinkLog second;
    // A second Record while one is running is refused before its sink is opened, so its draw is
    // never called.
    EXPECT_FALSE(recorder->Record(
        request, path, std::make_unique<TRecordingSink>(second), [](TDateTime) { return QImage(); },
        &window));
    EXPECT_EQ(second.Opens, 0);
    EXPECT_TRUE(recorder->Recording());
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(drawn, dates); // the first one went on undisturbed
    EXPECT_EQ(log.Finishes, 1);
}

// A failure anywhere is told with the job's problem, and leaves no file.
struct FailureRow {
    const char* name;
    int failingFrame; // the sink refuses this AddFrame (1 the first)
    int nullImageAt;  // the draw gives no picture at this date
    // The number of draws expected. A refused frame follows its own draw, so refusing the fourth
    // frame still leaves 4 draws.
    std::size_t drawn;
    const char* problem;
};

void PrintTo(const FailureRow& row, std::ostream* out) {
    *out << row.name;
}

class VideoRecorderFailures : public VideoRecorderTest, public ::testing::WithParamInterface<FailureRow> {};

TEST_P(VideoRecorderFailures, AreToldAndLeaveNoFile) {
    const FailureRow& row = GetParam();
    nullImageAt = row.nullImageAt;
    QSignalSpy finished(recorder.get(), &TVideoRecorder::Finished);
    ASSERT_TRUE(record({false, row.failingFrame}));
    ASSERT_TRUE(finished.wait(10000));
    ASSERT_EQ(finished.count(), 1);
    EXPECT_FALSE(finished[0][0].toBool());
    EXPECT_EQ(drawn.size(), row.drawn);
    EXPECT_EQ(log.Aborts, 1);
    EXPECT_EQ(log.Finishes, 0);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].caption, kApplicationTitle);
    EXPECT_EQ(boxes.boxes[0].text.toStdString(), row.problem);
    EXPECT_FALSE(recorder->Recording());
    EXPECT_EQ(recorder->Progress(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Recorder, VideoRecorderFailures,
    ::testing::Values(FailureRow{"the sink refuses the fourth frame", 4, -1, 4, "O disco está cheio."},
                      FailureRow{"the sink refuses the last frame", 13, -1, 13, "O disco está cheio."},
                      FailureRow{"the third date cannot be drawn", 0, 2, 3,
                                 "Não foi possível desenhar a vista de 01/03/2016 fora da tela."}),
    [](const testing::TestParamInfo<FailureRow>& testCase) {
        return CaseName(testCase.param.name, testCase.index);
    });

TEST_F(VideoRecorderTest, ASinkThatCannotStartIsToldAndNothingRuns) {
    QSignalSpy finished(recorder.get(), &TVideoRecorder::Finished);
    // When Open fails, Record returns false at once, shows the sink's problem and never starts
    // drawing, so Finished is never emitted.
    EXPECT_FALSE(record({true, 0}));
    EXPECT_FALSE(recorder->Recording());
    EXPECT_EQ(recorder->Progress(), nullptr);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("A pasta não aceita gravação."));
    QTest::qWait(50);
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(log.Opens, 1);
    EXPECT_EQ(log.Aborts, 0); // nothing was started, so nothing to drop
    // No progress dialog is left behind as a child of the window.
    EXPECT_FALSE(window.findChild<QProgressDialog*>());
}

} // namespace
