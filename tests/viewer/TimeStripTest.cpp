// The time strip widget under Xvfb: picking days with the mouse, the step keys, the marker and the
// status line as drawn, the histogram behind them, and an empty strip that ignores the user.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "T3DObject.h"
#include "TextFormats.h"
#include "TimeAxis.h"
#include "TimeStrip.h"
#include "WorkLoad.h"

namespace {

using TObjects = std::vector<std::unique_ptr<T3DObject>>;

// Builds the date dd/mm/yyyy, with 2016 as the year unless given, so the fixture dates and the
// status date share one year.
TDateTime day(int dd, int mm, int yyyy = 2016) {
    return EncodeDate(yyyy, mm, dd);
}

// One schedule line: planned and actual start and end, where 0 stands for a date that is missing,
// and the status letter.
struct TLine {
    TDateTime PlannedStart, PlannedEnd, ActualStart, ActualEnd;
    char Status;
};

// Turns lines into owned objects in input order, naming them with a running number from 1. Each
// one is built with kReferenceDate, the same date that SetSchedule receives later.
TObjects objectsOf(const std::vector<TLine>& lines) {
    TObjects objects;
    for (const TLine& line : lines) {
        auto object = std::make_unique<T3DObject>(kReferenceDate);
        object->Name = "1Cobra " + std::to_string(objects.size() + 1);
        object->PlannedStart = line.PlannedStart;
        object->PlannedEnd = line.PlannedEnd;
        object->ActualStart = line.ActualStart;
        object->ActualEnd = line.ActualEnd;
        object->Status = line.Status;
        objects.push_back(std::move(object));
    }
    return objects;
}

// The status date falls inside the April peak, on the day the shorter April work ends.
const TDateTime kStatusDate = day(20, 4);

// March to June 2016 on a 600-pixel strip, several pixels a day: finished work in March, two
// overlapping works in April (the peak), nothing in execution in May, planned work in June.
TObjects smallSite() {
    return objectsOf({
        {day(1, 3), day(31, 3), day(1, 3), day(31, 3), 'C'},
        {day(1, 4), day(30, 4), day(4, 4), 0, 'A'},
        {day(10, 4), day(20, 4), day(10, 4), day(20, 4), 'C'},
        {day(1, 6), day(30, 6), 0, 0, 'P'},
    });
}

// At 600 pixels the March-to-June range gets several pixels a day. SetUp asserts this because the
// drag test needs it.
constexpr int kStripWidth = 600;
// Every mouse event and pixel check uses this row, so only the x coordinate decides the day.
constexpr int kMiddleRow = kTimeStripHeight / 2; // below the date label, above the month labels

// Checks each channel on its own against a tolerance out of 255. Antialiased or blended pixels
// still match, but a different hue does not.
bool near(QRgb pixel, QRgb colour, int tolerance = 40) {
    return std::abs(qRed(pixel) - qRed(colour)) <= tolerance &&
           std::abs(qGreen(pixel) - qGreen(colour)) <= tolerance &&
           std::abs(qBlue(pixel) - qBlue(colour)) <= tolerance;
}

// Reads the first argument of every recorded PositionPicked emission as a double, in emission
// order. Tests can then compare whole sequences, repeats included.
std::vector<TDateTime> daysOf(const QSignalSpy& spy) {
    std::vector<TDateTime> days;
    for (const QList<QVariant>& arguments : spy)
        days.push_back(arguments.at(0).toDouble());
    return days;
}

// Each test gets a new strip loaded with the small site, shown and exposed before any event is
// sent. The range's first and last days are cached for the cases.
class TimeStrip : public ::testing::Test {
  protected:
    void SetUp() override {
        strip.resize(kStripWidth, kTimeStripHeight);
        // The schedule is set before show, so the first paint already has its axis and range.
        strip.SetSchedule(objects, kReferenceDate, kStatusDate);
        strip.show();
        // Synthetic mouse and key events and grabs need a mapped window. Under Xvfb the window is
        // exposed asynchronously, so the test waits for it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
        ASSERT_TRUE(strip.HasSchedule());
        first = strip.Range().First;
        last = strip.Range().Last;
        // The drag below crosses every day once only if every day has a pixel of its own.
        ASSERT_GE(strip.Axis().Right - strip.Axis().Left + 1, DayCount(strip.Range()));
    }

    // Uses the same date-to-column mapping as the strip, so clicks land exactly on the pixel drawn
    // for a day.
    int pixelOf(TDateTime date) const { return PixelOfDate(strip.Axis(), date); }
    static QPoint at(int x) { return {x, kMiddleRow}; }
    // grab renders the widget offscreen. Converting to RGB32 makes pixel() return comparable QRgb
    // values whatever the native format is.
    QImage picture() { return strip.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Declared before strip, so it is built first and destroyed last, outliving the strip it was
    // handed to.
    TObjects objects = smallSite();
    TTimeStrip strip;
    TDateTime first = 0;
    TDateTime last = 0;
};

TEST_F(TimeStrip, AClickPicksTheDayUnderThePointerWithoutMovingTheMarker) {
    // The position sits mid-May, away from every case below, so each click changes the day and
    // must emit exactly once.
    const TDateTime middle = day(15, 5);
    strip.SetPosition(middle);
    struct TCase {
        const char* What;
        int X;
        TDateTime Expected;
    };
    // The margins lie outside the axis columns, so their pixels clamp to the end days.
    const TCase cases[] = {
        {"the first day", pixelOf(first), first},
        {"the day after", pixelOf(first + 1), first + 1},
        {"the status date", pixelOf(kStatusDate), kStatusDate},
        {"the last day", pixelOf(last), last},
        {"the left margin", 0, first},
        {"the right margin", kStripWidth - 1, last},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        QSignalSpy picked(&strip, &TTimeStrip::PositionPicked);
        QTest::mouseClick(&strip, Qt::LeftButton, {}, at(c.X));
        EXPECT_EQ(daysOf(picked), std::vector<TDateTime>{c.Expected});
        EXPECT_EQ(strip.Position(), middle); // the owner moves the marker, not the strip
    }

    // Clicking on the day the position already holds emits nothing: only a change of day is
    // reported.
    SCOPED_TRACE("the position's own day");
    QSignalSpy picked(&strip, &TTimeStrip::PositionPicked);
    QTest::mouseClick(&strip, Qt::LeftButton, {}, at(pixelOf(middle)));
    EXPECT_TRUE(picked.isEmpty());
}

TEST_F(TimeStrip, ADragPicksEachDayOnceAndEndsOnTheDayUnderTheRelease) {
    QSignalSpy picked(&strip, &TTimeStrip::PositionPicked);
    // The press itself picks the first day, because the expected sequence starts with it.
    QTest::mousePress(&strip, Qt::LeftButton, {}, at(pixelOf(first)));
    // Pixel by pixel up to the day before the last; the release itself brings the last day.
    for (int x = pixelOf(first) + 1; x <= pixelOf(last - 1); ++x)
        QTest::mouseMove(&strip, at(x));
    QTest::mouseRelease(&strip, Qt::LeftButton, {}, at(pixelOf(last)));
    // Every day from first to last, once each and in order. If several pixels of one day each
    // emitted, the comparison would fail.
    std::vector<TDateTime> expected;
    for (TDateTime each = first; each <= last; ++each)
        expected.push_back(each);
    EXPECT_EQ(daysOf(picked), expected);

    // A move after the release picks nothing.
    picked.clear();
    QTest::mouseMove(&strip, at(pixelOf(first + 3)));
    EXPECT_TRUE(picked.isEmpty());
}

TEST_F(TimeStrip, ADragBeyondTheEndsPicksTheFirstAndLastDays) {
    const TDateTime middle = day(15, 5);
    strip.SetPosition(middle);
    QSignalSpy picked(&strip, &TTimeStrip::PositionPicked);
    QTest::mousePress(&strip, Qt::LeftButton, {}, at(pixelOf(middle))); // the position's day: nothing
    // Past the left edge the date clamps to the first day, which is picked once. The next move
    // repeats that day and adds nothing.
    QTest::mouseMove(&strip, at(-40));
    QTest::mouseMove(&strip, at(-200)); // still the first day: nothing more
    QTest::mouseMove(&strip, at(kStripWidth + 40));
    QTest::mouseRelease(&strip, Qt::LeftButton, {}, at(kStripWidth + 300));
    // Only the two ends appear: a move reports the day under the pointer, not the days jumped over
    // on the way.
    EXPECT_EQ(daysOf(picked), (std::vector<TDateTime>{first, last}));
    EXPECT_EQ(strip.Position(), middle);
}

// Left and Right only ask the owner for a step of -1 or +1 through StepAsked and pick nothing.
// Home and End pick the end days directly.
TEST_F(TimeStrip, KeysAskForAStepOrPickAnEnd) {
    strip.SetPosition(day(15, 5));
    struct TCase {
        Qt::Key Key;
        std::vector<int> Steps;
        std::vector<TDateTime> Picks;
    };
    const TCase cases[] = {
        {Qt::Key_Left, {-1}, {}},
        {Qt::Key_Right, {+1}, {}},
        {Qt::Key_Home, {}, {first}},
        {Qt::Key_End, {}, {last}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Key);
        QSignalSpy steps(&strip, &TTimeStrip::StepAsked);
        QSignalSpy picked(&strip, &TTimeStrip::PositionPicked);
        QTest::keyClick(&strip, c.Key);
        std::vector<int> stepsSeen;
        for (const QList<QVariant>& arguments : steps)
            stepsSeen.push_back(arguments.at(0).toInt());
        EXPECT_EQ(stepsSeen, c.Steps);
        EXPECT_EQ(daysOf(picked), c.Picks);
    }
    EXPECT_EQ(strip.focusPolicy() & Qt::ClickFocus, Qt::ClickFocus); // a click gives the keys to it
}

TEST_F(TimeStrip, TheMarkerStandsAtThePositionAndOnTheNearerEndDayOutsideTheRange) {
    struct TCase {
        const char* What;
        TDateTime Position;
        int Column;
    };
    const TTimeAxis axis = strip.Axis();
    // Positions a year outside the range must draw the marker on the nearer end day's column.
    const TCase cases[] = {
        {"the first day", first, pixelOf(first)},
        {"a day in May", day(15, 5), pixelOf(day(15, 5))},
        {"the last day", last, pixelOf(last)},
        {"a year before the range", first - 365, pixelOf(first)},
        {"a year after the range", last + 365, pixelOf(last)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        strip.SetPosition(c.Position);
        const QImage image = picture();
        EXPECT_TRUE(near(image.pixel(c.Column, kMiddleRow), kTimeStripMarkerRgb))
            << std::hex << image.pixel(c.Column, kMiddleRow);
        EXPECT_TRUE(near(image.pixel(c.Column, 1), kTimeStripMarkerRgb)) << "the handle at the top";
        // A column on the opposite side, 20 pixels inside the axis. For example, a marker at the
        // first day is checked against Right - 20. A strip painted entirely in the marker colour
        // would therefore fail.
        const int far = c.Column < kStripWidth / 2 ? axis.Right - 20 : axis.Left + 20;
        EXPECT_FALSE(near(image.pixel(far, kMiddleRow), kTimeStripMarkerRgb));
    }
}

TEST_F(TimeStrip, AMoveWithinTheSameDayPaintsNothing) {
    class TPaintCounter : public QObject {
      public:
        int Paints = 0;
        // Counts each Paint event reaching the strip and lets it through, so painting itself is
        // unchanged.
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) ++Paints;
            return false;
        }
    } counter;
    strip.SetPosition(day(15, 5));
    // Lets the repaint caused by the first SetPosition happen before counting starts.
    QTest::qWait(50);
    strip.installEventFilter(&counter);

    // Half a day later is still the same day, so no repaint may be scheduled.
    strip.SetPosition(day(15, 5) + 0.5);
    QTest::qWait(100);
    EXPECT_EQ(counter.Paints, 0);

    strip.SetPosition(day(16, 5));
    // Polls for up to about a second for the repaint; exactly one is then expected.
    for (int i = 0; i < 100 && counter.Paints == 0; ++i)
        QTest::qWait(10);
    EXPECT_EQ(counter.Paints, 1);
    strip.removeEventFilter(&counter);
}

TEST_F(TimeStrip, TheHistogramShowsTheWorkInExecution) {
    const TTimeAxis axis = strip.Axis();
    // Computes the histogram with the strip's own axis and range, so columns are chosen from the
    // data, not from guessed pixels.
    const TWorkLoadColumns load =
        WorkLoadColumns(axis, WorkInExecutionByDay(objects, kReferenceDate, kStatusDate, strip.Range()));
    // Two April works overlap, which gives a peak of 2.
    ASSERT_EQ(load.Peak, 2);
    // The first column holding the peak. Counts starts at the axis's left column, hence the
    // axis.Left offset.
    const int busiest = axis.Left + static_cast<int>(std::find(load.Counts.begin(), load.Counts.end(), 2) -
                                                     load.Counts.begin());
    const int idle = PixelOfDate(axis, day(20, 5)); // between the April works and the June one
    ASSERT_EQ(load.Counts[static_cast<std::size_t>(idle - axis.Left)], 0);
    strip.SetPosition(first); // the marker and its label away from both columns

    const QImage image = picture();
    const int lowRow = kTimeStripHeight - 16; // above the month labels
    // Amber means red and green well above blue; exact shades are not fixed.
    auto amber = [](QRgb pixel) {
        return qRed(pixel) > qBlue(pixel) + 60 && qGreen(pixel) > qBlue(pixel) + 40;
    };
    EXPECT_TRUE(amber(image.pixel(busiest, lowRow))) << std::hex << image.pixel(busiest, lowRow);
    // Row 8 is near the top, so only a bar scaled close to full height reaches it there.
    EXPECT_TRUE(amber(image.pixel(busiest, 8))) << "the peak fills most of the height";
    EXPECT_FALSE(amber(image.pixel(idle, lowRow))) << std::hex << image.pixel(idle, lowRow);
}

struct TStatusCase {
    const char* What;
    TDateTime StatusDate;
    bool Drawn;
};

TEST_F(TimeStrip, TheStatusLineIsDrawnOnlyInsideTheRange) {
    const TStatusCase cases[] = {
        {"inside", kStatusDate, true},
        {"before the first start", day(1, 1), false},
        {"none", 0, false},
    };
    for (const TStatusCase& c : cases) {
        SCOPED_TRACE(c.What);
        strip.SetSchedule(objects, kReferenceDate, c.StatusDate);
        // Every case that must not be drawn, apart from "none", has to lie before the range, or
        // the test would prove nothing.
        if (c.StatusDate != 0 && !c.Drawn) {
            ASSERT_LT(c.StatusDate, strip.Range().First);
        }
        strip.SetPosition(c.StatusDate); // before the range too: the marker goes to the first day
        // Moves the marker to mid-May so it does not cover the status column.
        strip.SetPosition(day(15, 5));
        const QImage image = picture();
        // For a status date of 0 this clamps to the first day's column. Nothing cyan is expected
        // anywhere in that case anyway.
        const int column = PixelOfDate(strip.Axis(), c.StatusDate);
        int cyanInColumn = 0;
        int cyanElsewhere = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (near(image.pixel(x, y), kTimeStripStatusRgb, 30))
                    ++(x == column ? cyanInColumn : cyanElsewhere);
        if (c.Drawn) {
            // The line is dashed, so about half the rows in its column are cyan.
            EXPECT_GE(cyanInColumn, kTimeStripHeight / 2) << "a dashed line over the full height";
        } else {
            EXPECT_EQ(cyanInColumn + cyanElsewhere, 0);
        }
    }
}

TEST(TimeStripEmpty, AStripWithoutScheduleIgnoresTheUserAndDrawsNoMarker) {
    // One line runs from kReferenceDate to 1 April with no actual dates, and one has no dates at
    // all. The strip must treat this schedule as empty.
    TObjects undated = objectsOf({{kReferenceDate, day(1, 4), 0, 0, 'A'}, {0, 0, 0, 0, '0'}});
    TObjects dated = smallSite();
    struct TCase {
        const char* What;
        bool Cleared; // Clear after a schedule, or a schedule with no dated line
    };
    // There are two routes to an empty strip, each with its own new widget.
    for (const TCase& c : {TCase{"cleared", true}, TCase{"no dated line", false}}) {
        SCOPED_TRACE(c.What);
        TTimeStrip strip;
        strip.resize(kStripWidth, kTimeStripHeight);
        strip.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
        if (c.Cleared) {
            strip.SetSchedule(dated, kReferenceDate, kStatusDate);
            strip.Clear();
        } else {
            strip.SetSchedule(undated, kReferenceDate, kStatusDate);
        }
        // A position set while empty must still draw no marker and enable no input.
        strip.SetPosition(day(15, 5));
        EXPECT_FALSE(strip.HasSchedule());

        QSignalSpy picked(&strip, &TTimeStrip::PositionPicked);
        QSignalSpy steps(&strip, &TTimeStrip::StepAsked);
        // Tries every input path: click, drag and all four keys.
        QTest::mouseClick(&strip, Qt::LeftButton, {}, QPoint(100, kMiddleRow));
        QTest::mousePress(&strip, Qt::LeftButton, {}, QPoint(200, kMiddleRow));
        QTest::mouseMove(&strip, QPoint(400, kMiddleRow));
        QTest::mouseRelease(&strip, Qt::LeftButton, {}, QPoint(400, kMiddleRow));
        for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End})
            QTest::keyClick(&strip, key);
        EXPECT_TRUE(picked.isEmpty());
        EXPECT_TRUE(steps.isEmpty());

        const QImage image = strip.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Row 2 is where a marker's handle would be drawn; the whole width is scanned.
        for (int x = 0; x < image.width(); ++x)
            ASSERT_FALSE(near(image.pixel(x, 2), kTimeStripMarkerRgb)) << "a marker's handle at " << x;
    }
}

} // namespace
