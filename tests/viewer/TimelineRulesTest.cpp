// The time strip's rules without a display: the date axis both ways, its clamping, the range of a
// schedule, the month ticks and their thinning, and the work in execution against the 4D rule.
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ObjectState4D.h"
#include "T3DObject.h"
#include "TextFormats.h"
#include "TimeAxis.h"
#include "WorkLoad.h"

namespace {

// Parses dd/mm/yyyy text. A 0 result fails the calling test, but 0 is still returned so the test
// can go on.
TDateTime day(const char* text) {
    const TDateTime value = ParseDate(text, 2015);
    EXPECT_NE(value, 0) << text;
    return value;
}

using TObjects = std::vector<std::unique_ptr<T3DObject>>;

// A schedule line with text dates; nullptr means the date is missing.
struct TLine {
    const char* Name;
    const char* PlannedStart; // nullptr: no date
    const char* PlannedEnd;
    const char* ActualStart;
    const char* ActualEnd;
    char Status;
};

// A missing date is stored as 0, the same as in the objects the strip reads.
TDateTime dateOrZero(const char* text) {
    return text ? day(text) : 0;
}

// Builds one owned object per line in order, each created with kReferenceDate.
TObjects objectsOf(const std::vector<TLine>& lines) {
    TObjects objects;
    for (const TLine& line : lines) {
        auto object = std::make_unique<T3DObject>(kReferenceDate);
        object->Name = line.Name;
        object->PlannedStart = dateOrZero(line.PlannedStart);
        object->PlannedEnd = dateOrZero(line.PlannedEnd);
        object->ActualStart = dateOrZero(line.ActualStart);
        object->ActualEnd = dateOrZero(line.ActualEnd);
        object->Status = line.Status;
        objects.push_back(std::move(object));
    }
    return objects;
}

// The range first..last spread over columns left..right, both ends inclusive.
TTimeAxis axisOf(const char* first, const char* last, int left, int right) {
    return {{day(first), day(last)}, left, right};
}

// ---- The axis: date to pixel and back ----

struct TSpanCase {
    const char* First;
    const char* Last;
    int Left;
    int Right;
};

// With at least one pixel a day, every day must fall inside [Left, Right] on its own strictly
// later pixel, and that pixel must read back as the same day.
TEST(TimeAxis, EveryDayRoundTripsThroughItsPixelWithAPixelPerDayOrMore) {
    const std::vector<TSpanCase> cases = {
        {"10/03/2016", "10/03/2016", 0, 0},       // one day, one pixel
        {"10/03/2016", "10/03/2016", 5, 804},     // one day, a wide strip
        {"01/01/2016", "05/01/2016", 0, 4},       // exactly one pixel per day
        {"01/01/2016", "05/01/2016", 0, 5},       // 6 pixels for 5 days: the middles fall between pixels
        {"01/02/2016", "01/03/2016", 37, 66},     // 30 days (29/02) on 30 pixels, offset
        {"01/02/2015", "01/03/2015", 37, 95},     // 29 days on 59 pixels
        {"01/01/2015", "31/12/2016", 0, 876},     // 731 days, 1.2 pixels each
        {"01/11/2015", "30/06/2019", -400, 2000}, // a long schedule, left of the origin
    };
    for (const TSpanCase& c : cases) {
        SCOPED_TRACE(std::string(c.First) + ".." + c.Last + " on " + std::to_string(c.Left) + ".." +
                     std::to_string(c.Right));
        const TTimeAxis axis = axisOf(c.First, c.Last, c.Left, c.Right);
        // Starting one left of Left allows the first day to sit on Left itself.
        int previous = c.Left - 1;
        for (TDateTime date = axis.Range.First; date <= axis.Range.Last; ++date) {
            const int pixel = PixelOfDate(axis, date);
            ASSERT_GE(pixel, c.Left) << FormatDate(date);
            ASSERT_LE(pixel, c.Right) << FormatDate(date);
            ASSERT_GT(pixel, previous) << FormatDate(date); // no two days share a pixel
            ASSERT_EQ(DateAtPixel(axis, pixel), date) << FormatDate(date);
            previous = pixel;
        }
    }
}

// With fewer pixels than days, each pixel must read as a day that maps back to that same pixel.
// For example, 5 days on 4 pixels leave one day sharing a pixel.
TEST(TimeAxis, WithFewerPixelsThanDaysEachPixelShowsADayDrawnAtIt) {
    const std::vector<TSpanCase> cases = {
        {"01/01/2016", "05/01/2016", 0, 3},     // 5 days on 4 pixels
        {"01/01/2016", "31/12/2016", 10, 109},  // a leap year on 100 pixels
        {"01/11/2015", "30/06/2019", 0, 360},   // more than three days a pixel
        {"01/01/2015", "31/12/2024", -50, -49}, // ten years on two pixels
    };
    for (const TSpanCase& c : cases) {
        SCOPED_TRACE(std::string(c.First) + ".." + c.Last + " on " + std::to_string(c.Left) + ".." +
                     std::to_string(c.Right));
        const TTimeAxis axis = axisOf(c.First, c.Last, c.Left, c.Right);
        EXPECT_EQ(DateAtPixel(axis, c.Left), axis.Range.First);
        EXPECT_EQ(DateAtPixel(axis, c.Right), axis.Range.Last);
        TDateTime previous = axis.Range.First - 1;
        for (int pixel = c.Left; pixel <= c.Right; ++pixel) {
            const TDateTime date = DateAtPixel(axis, pixel);
            ASSERT_GT(date, previous) << pixel; // dragging right always moves forward
            ASSERT_EQ(PixelOfDate(axis, date), pixel) << pixel;
            previous = date;
        }
        // Several days may share a pixel here, so day to pixel only has to never go backwards.
        int previousPixel = c.Left;
        for (TDateTime date = axis.Range.First; date <= axis.Range.Last; ++date) {
            const int pixel = PixelOfDate(axis, date);
            ASSERT_GE(pixel, previousPixel) << FormatDate(date);
            ASSERT_LE(pixel, c.Right) << FormatDate(date);
            previousPixel = pixel;
        }
    }
}

// All 31 days map to pixel 7. Reading it back gives the middle day, the 16th, with 15 days on each
// side.
TEST(TimeAxis, ASpanOfOnePixelShowsEveryDayThereAndReadsAsTheMiddleDay) {
    const TTimeAxis axis = axisOf("01/01/2016", "31/01/2016", 7, 7);
    for (TDateTime date = axis.Range.First; date <= axis.Range.Last; ++date)
        EXPECT_EQ(PixelOfDate(axis, date), 7) << FormatDate(date);
    EXPECT_EQ(FormatDate(DateAtPixel(axis, 7)), "16/01/2016");
}

TEST(TimeAxis, ADayStandsInTheMiddleOfItsStretch) {
    struct TCase {
        TSpanCase Span;
        const char* Date;
        int Pixel;
    };
    const std::vector<TCase> cases = {
        {{"10/03/2016", "10/03/2016", 0, 100}, "10/03/2016", 50}, // a one-day schedule: the middle
        {{"10/03/2016", "10/03/2016", 20, 21}, "10/03/2016", 21}, // two pixels: the right one holds 1.0
        {{"01/01/2016", "10/01/2016", 0, 99}, "01/01/2016", 5},   // ten pixels a day: 0..9, middle 5
        {{"01/01/2016", "10/01/2016", 0, 99}, "10/01/2016", 95},
        {{"01/01/2016", "10/01/2016", 100, 199}, "04/01/2016", 135},
    };
    for (const TCase& c : cases) {
        const TTimeAxis axis = axisOf(c.Span.First, c.Span.Last, c.Span.Left, c.Span.Right);
        EXPECT_EQ(PixelOfDate(axis, day(c.Date)), c.Pixel) << c.Date << " on " << c.Span.Left;
    }
}

// Out-of-range dates, including 0, ±1e300 and NaN, clamp to the end pixels. A fraction of a day is
// dropped, so noon of 15/02 shares the pixel of 15/02.
TEST(TimeAxis, DatesAndPixelsOutsideTheRangeStopAtItsEnds) {
    const TTimeAxis axis = axisOf("01/02/2016", "29/02/2016", 10, 300);
    const int firstPixel = PixelOfDate(axis, axis.Range.First);
    const int lastPixel = PixelOfDate(axis, axis.Range.Last);
    struct TDateCase {
        TDateTime Date;
        int Pixel;
    };
    const std::vector<TDateCase> dates = {
        {day("31/01/2016"), firstPixel},
        {day("01/01/1990"), firstPixel},
        {0, firstPixel},
        {-1e300, firstPixel},
        {std::numeric_limits<double>::quiet_NaN(), firstPixel},
        {day("01/03/2016"), lastPixel},
        {day("31/12/2099"), lastPixel},
        {1e300, lastPixel},
        {day("29/02/2016") + 0.75, lastPixel}, // the time of day is dropped
        {day("15/02/2016") + 0.5, PixelOfDate(axis, day("15/02/2016"))},
    };
    for (const TDateCase& c : dates)
        EXPECT_EQ(PixelOfDate(axis, c.Date), c.Pixel) << c.Date;

    struct TPixelCase {
        int Pixel;
        const char* Date;
    };
    // Pixels left of 10 read as the first day and right of 300 as the last. The int extremes must
    // clamp the same way.
    const std::vector<TPixelCase> pixels = {
        {9, "01/02/2016"},   {-1000, "01/02/2016"}, {std::numeric_limits<int>::min(), "01/02/2016"},
        {301, "29/02/2016"}, {5000, "29/02/2016"},  {std::numeric_limits<int>::max(), "29/02/2016"},
    };
    for (const TPixelCase& c : pixels)
        EXPECT_EQ(FormatDate(DateAtPixel(axis, c.Pixel)), c.Date) << c.Pixel;
}

// A backwards range counts as one day, its first (20/03), drawn at the middle of 0..99, which is
// 50. A span with Left above Right collapses to the single pixel 40, which reads as the middle day
// of the 31.
TEST(TimeAxis, ARangeOrSpanTheWrongWayRoundIsOneDayOrOnePixel) {
    const TTimeAxis backwards = axisOf("20/03/2016", "10/03/2016", 0, 99);
    EXPECT_EQ(DayCount(backwards.Range), 1);
    EXPECT_EQ(DateAtPixel(backwards, 99), day("20/03/2016"));
    EXPECT_EQ(PixelOfDate(backwards, day("10/03/2016")), 50);

    const TTimeAxis narrow = axisOf("01/03/2016", "31/03/2016", 40, 10);
    EXPECT_EQ(PixelOfDate(narrow, day("01/03/2016")), 40);
    EXPECT_EQ(PixelOfDate(narrow, day("31/03/2016")), 40);
    EXPECT_EQ(DateAtPixel(narrow, 40), day("16/03/2016"));
}

// ---- Month ends and leap years ----

TEST(TimeAxis, MonthEndsAndLeapDaysCountAsDaysAndTicks) {
    struct TCase {
        const char* First;
        const char* Last;
        int Days;
        std::vector<std::string> Ticks; // "dd/mm/yyyy label"
    };
    const std::vector<TCase> cases = {
        {"31/01/2016", "01/02/2016", 2, {"01/02/2016 fev 2016"}},
        {"30/01/2016", "31/01/2016", 2, {}},
        {"01/02/2016", "01/03/2016", 30, {"01/02/2016 fev 2016", "01/03/2016 mar"}},
        {"01/02/2015", "01/03/2015", 29, {"01/02/2015 fev 2015", "01/03/2015 mar"}},
        {"01/02/2000", "01/03/2000", 30, {"01/02/2000 fev 2000", "01/03/2000 mar"}},
        {"01/02/2100", "01/03/2100", 29, {"01/02/2100 fev 2100", "01/03/2100 mar"}},
        {"28/02/2016", "29/02/2016", 2, {}},
        {"29/02/2016", "01/03/2016", 2, {"01/03/2016 mar 2016"}},
        {"31/12/2015", "01/01/2016", 2, {"01/01/2016 2016"}},
        {"15/11/2015", "15/02/2016", 93, {"01/12/2015 dez 2015", "01/01/2016 2016", "01/02/2016 fev"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.First) + ".." + c.Last);
        const TTimeAxis axis = axisOf(c.First, c.Last, 0, 999);
        EXPECT_EQ(DayCount(axis.Range), c.Days);
        std::vector<std::string> ticks;
        for (const TMonthTick& tick : MonthTicks(axis, 1)) {
            ticks.push_back(FormatDate(tick.Date) + " " + tick.Label);
            EXPECT_EQ(tick.Pixel, PixelOfDate(axis, tick.Date));
            // StartsYear must be set exactly on ticks that fall on 1 January.
            EXPECT_EQ(tick.StartsYear, FormatDate(tick.Date).substr(0, 5) == "01/01");
        }
        EXPECT_EQ(ticks, c.Ticks);
    }
}

// ---- Ticks ----

TEST(TimeAxisTicks, NameEachMonthAndEachYear) {
    // Over 4000 pixels every month gets a tick. January ticks show only the year, as listed.
    const TTimeAxis axis = axisOf("01/01/2016", "31/01/2017", 0, 3999);
    std::vector<std::string> labels;
    for (const TMonthTick& tick : MonthTicks(axis, 10))
        labels.push_back(tick.Label);
    const std::vector<std::string> expected = {"2016", "fev", "mar", "abr", "mai", "jun", "jul",
                                               "ago",  "set", "out", "nov", "dez", "2017"};
    EXPECT_EQ(labels, expected);
}

// As the strip narrows, ticks thin to steps of 1, 2, 3, 6, 12, 24, 60 or 120 months, aligned on
// calendar month numbers. For example, 500 pixels over 3653 days give about 4.2 pixels a month. A
// 3-month step (about 12.5 pixels) is under 20, so 6 months (about 25 pixels) is used, giving 20
// ticks.
TEST(TimeAxisTicks, ThinToCalendarStepsAsTheStripNarrows) {
    const int kSpacing = 20;
    struct TCase {
        int Width;
        int MonthsApart; // between neighbouring ticks
        std::size_t Count;
    };
    // Ten years, 01/01/2015..31/12/2024 (120 month starts); each width sits well inside its step.
    const std::vector<TCase> cases = {
        {3000, 1, 120}, {1500, 2, 60}, {1000, 3, 40}, {500, 6, 20},
        {250, 12, 10},  {125, 24, 5},  {50, 60, 2},   {10, 120, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE("width " + std::to_string(c.Width));
        const TTimeAxis axis = axisOf("01/01/2015", "31/12/2024", 0, c.Width - 1);
        const std::vector<TMonthTick> ticks = MonthTicks(axis, kSpacing);
        ASSERT_EQ(ticks.size(), c.Count);
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            int year = 0, month = 0, dayOfMonth = 0;
            DecodeDate(ticks[i].Date, year, month, dayOfMonth);
            EXPECT_EQ(dayOfMonth, 1);
            // Alignment counts months from year 0, so a 12-month step lands on every January and a
            // 6-month step on January and July.
            EXPECT_EQ((year * 12 + month - 1) % c.MonthsApart, 0) << FormatDate(ticks[i].Date);
            if (i == 0) continue;
            EXPECT_GE(ticks[i].Pixel - ticks[i - 1].Pixel, kSpacing) << FormatDate(ticks[i].Date);
            int previousYear = 0, previousMonth = 0;
            DecodeDate(ticks[i - 1].Date, previousYear, previousMonth, dayOfMonth);
            EXPECT_EQ((year - previousYear) * 12 + month - previousMonth, c.MonthsApart);
        }
    }
}

// Sweeps widths from 1 to 1500 in steps of 7 against three spacings. No pair of ticks may be
// closer than asked, and the first tick must contain a digit, that is, its year.
TEST(TimeAxisTicks, NeverStandCloserThanAskedAtAnyWidth) {
    for (int width = 1; width <= 1500; width += 7) {
        for (int spacing : {1, 12, 45}) {
            const TTimeAxis axis = axisOf("17/05/2015", "03/09/2019", 3, 3 + width - 1);
            const std::vector<TMonthTick> ticks = MonthTicks(axis, spacing);
            for (std::size_t i = 1; i < ticks.size(); ++i)
                ASSERT_GE(ticks[i].Pixel - ticks[i - 1].Pixel, spacing) << width << " " << spacing;
            if (!ticks.empty()) {
                const std::string& first = ticks.front().Label;
                EXPECT_NE(first.find_first_of("0123456789"), std::string::npos)
                    << "the first tick names its year";
            }
        }
    }
}

// A one-day schedule has a tick only if that day is a 1st. On 0..500 the tick sits at the middle,
// 250, and names both month and year.
TEST(TimeAxisTicks, AOneDayScheduleHasATickOnlyOnAMonthsFirstDay) {
    EXPECT_TRUE(MonthTicks(axisOf("10/03/2016", "10/03/2016", 0, 500), 30).empty());
    const std::vector<TMonthTick> ticks = MonthTicks(axisOf("01/03/2016", "01/03/2016", 0, 500), 30);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0].Label, "mar 2016");
    EXPECT_EQ(ticks[0].Pixel, 250);
}

// ---- The range of a schedule ----

TEST(TimeAxisRange, RunsFromTheFirstStartToTheLastEnd) {
    struct TCase {
        const char* Name;
        std::vector<TLine> Lines;
        const char* StatusDate;
        const char* First;
        const char* Last;
    };
    // Lines whose only planned dates are shown as 01/05/2015 leave the range the same as no
    // objects. The 2010..2030 line leaves the range untouched. Open work with status 30/11 extends
    // to 01/12. Unstarted work with status 15/11 ends on 26/11. A reversed plan still spans its
    // two dates.
    const std::vector<TCase> cases = {
        {"no objects", {}, nullptr, "01/05/2015", "01/05/2015"},
        {"no dated object",
         {{"semLinha", "01/05/2015", "01/05/2015", nullptr, nullptr, 'A'},
          {"gMuro", "01/02/2016", "01/03/2016", nullptr, nullptr, 'A'},
          {"semData", nullptr, "01/03/2016", nullptr, nullptr, 'P'}},
         nullptr,
         "01/05/2015",
         "01/05/2015"},
        {"one day",
         {{"dia", "10/03/2016", "10/03/2016", nullptr, nullptr, '0'}},
         nullptr,
         "10/03/2016",
         "10/03/2016"},
        {"planned only",
         {{"a", "05/11/2015", "20/12/2015", nullptr, nullptr, '0'},
          {"b", "17/03/2016", "20/05/2016", nullptr, nullptr, '0'},
          {"gNada", "01/01/2010", "01/01/2030", nullptr, nullptr, '0'}},
         nullptr,
         "05/11/2015",
         "20/05/2016"},
        {"an actual start before the plan",
         {{"a", "10/11/2015", "20/11/2015", "02/11/2015", "18/11/2015", 'C'}},
         "30/11/2015",
         "02/11/2015",
         "20/11/2015"},
        {"open work forecast past the status date",
         {{"a", "10/11/2015", "20/11/2015", "05/11/2015", nullptr, 'A'}},
         "30/11/2015",
         "05/11/2015",
         "01/12/2015"},
        {"work not started moved past the status date",
         {{"a", "10/11/2015", "20/11/2015", nullptr, nullptr, 'P'}},
         "15/11/2015",
         "10/11/2015",
         "26/11/2015"},
        {"a plan that ends before it starts",
         {{"a", "10/11/2015", "01/11/2015", nullptr, nullptr, '0'}},
         nullptr,
         "01/11/2015",
         "10/11/2015"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TObjects objects = objectsOf(c.Lines);
        const TDateTime status = dateOrZero(c.StatusDate);
        const TDateRange range = TimeAxisRange(objects, kReferenceDate, status);
        EXPECT_EQ(FormatDate(range.First), c.First);
        EXPECT_EQ(FormatDate(range.Last), c.Last);
        // The strip ends where playback stops.
        EXPECT_EQ(range.Last, EndOfWorks(objects, kReferenceDate, status));
    }
}

// A null entry in the list is skipped, not dereferenced.
TEST(TimeAxisRange, SkipsEmptyEntries) {
    TObjects objects = objectsOf({{"a", "05/11/2015", "20/12/2015", nullptr, nullptr, '0'}});
    objects.push_back(nullptr);
    const TDateRange range = TimeAxisRange(objects, kReferenceDate, 0);
    EXPECT_EQ(FormatDate(range.First), "05/11/2015");
    EXPECT_EQ(FormatDate(range.Last), "20/12/2015");
}

// ---- Work in execution ----

std::vector<int> countsBy4DState(const TObjects& objects, TDateTime status, const TDateRange& range) {
    std::vector<int> counts;
    for (TDateTime date = range.First; date <= range.Last; ++date) {
        int count = 0;
        for (const auto& object : objects)
            if (object && ObjectState4D(*object, date, kReferenceDate, status).State == TState4D::InExecution)
                ++count;
        counts.push_back(count);
    }
    return counts;
}

TEST(WorkLoad, CountsWhatThe4DViewShowsInExecutionEveryDay) {
    TObjects objects = objectsOf({
        {"semPlano", "01/11/2015", "30/11/2015", nullptr, nullptr, '0'}, // reports no progress
        {"concluida", "05/11/2015", "20/11/2015", "03/11/2015", "18/11/2015", 'C'},
        {"atrasada", "01/11/2015", "10/11/2015", "04/11/2015", nullptr, 'A'}, // open past its plan
        {"emCurso", "15/11/2015", "10/12/2015", "16/11/2015", nullptr, 'A'},
        {"naoIniciada", "20/11/2015", "05/12/2015", nullptr, nullptr, 'P'}, // moved past the status date
        {"futura", "10/12/2015", "20/12/2015", nullptr, nullptr, 'P'},
        {"soFim", "08/11/2015", "12/11/2015", nullptr, "14/11/2015", '0'}, // an end without a start
        {"fimNoStatus", "02/11/2015", "25/11/2015", "02/11/2015", "25/11/2015", 'C'},
        {"invertida", "22/11/2015", "12/11/2015", nullptr, nullptr, '0'}, // ends before it starts
        {"umDia", "27/11/2015", "27/11/2015", "27/11/2015", nullptr, 'A'},
        {"gAndaime", "01/11/2015", "30/11/2015", nullptr, nullptr, '0'},
        {"semLinha", "01/05/2015", "01/05/2015", nullptr, nullptr, 'A'},
        {"semData", nullptr, "30/11/2015", nullptr, nullptr, 'A'},
    });
    objects.push_back(nullptr);

    // The status dates cover no status date at all, dates inside the schedule, one before it
    // (01/10) and one after it (31/12).
    for (const char* status :
         {static_cast<const char*>(nullptr), "25/11/2015", "12/11/2015", "01/10/2015", "31/12/2015"}) {
        SCOPED_TRACE(status ? status : "no status date");
        const TDateTime statusDate = dateOrZero(status);
        TDateRange range = TimeAxisRange(objects, kReferenceDate, statusDate);
        range.First -= 3; // a few days either side, where nothing is under way
        range.Last += 3;
        const std::vector<int> byDay = WorkInExecutionByDay(objects, kReferenceDate, statusDate, range);
        const std::vector<int> expected = countsBy4DState(objects, statusDate, range);
        // One count per day, both ends of the widened range included.
        ASSERT_EQ(byDay.size(), static_cast<std::size_t>(DayCount(range)));
        EXPECT_EQ(byDay, expected);
        // Guards the fixture itself: without overlapping work, an equal result would prove little.
        EXPECT_GE(*std::max_element(expected.begin(), expected.end()), 3) << "the fixture overlaps work";
    }

    // A range that starts in the middle of the work counts from there on.
    const TDateRange middle{day("14/11/2015"), day("16/11/2015")};
    EXPECT_EQ(WorkInExecutionByDay(objects, kReferenceDate, day("25/11/2015"), middle),
              countsBy4DState(objects, day("25/11/2015"), middle));
}

// Expected counts for 09..13/01: a counts on 10 and 11, b only on 11, which makes 2 on the 11th.
// On 12/01, a's actual end, a already shows as finished, so it counts 0.
TEST(WorkLoad, CountsAFinishedLineUpToTheDayBeforeItsEnd) {
    // Concluded on its actual end: the 4D view shows it finished on that day.
    const TObjects objects = objectsOf({{"a", "10/01/2016", "11/01/2016", "10/01/2016", "12/01/2016", 'C'},
                                        {"b", "11/01/2016", "11/01/2016", nullptr, nullptr, '0'}});
    const std::vector<int> byDay =
        WorkInExecutionByDay(objects, kReferenceDate, 0, {day("09/01/2016"), day("13/01/2016")});
    EXPECT_EQ(byDay, (std::vector<int>{0, 1, 2, 0, 0}));
}

// Each column shows the largest count among the days drawn at it. On 8 pixels each day fills two
// columns. On 2 pixels the columns are max(1,5) and max(2,0). The peak is 5 at every width.
TEST(WorkLoad, ColumnsKeepTheBusiestDayEachPixelShows) {
    struct TCase {
        int Width;
        std::vector<int> Columns;
    };
    const std::vector<int> byDay = {1, 5, 2, 0}; // 01..04/01/2016
    const std::vector<TCase> cases = {
        {8, {1, 1, 5, 5, 2, 2, 0, 0}}, {4, {1, 5, 2, 0}}, {3, {1, 5, 0}}, {2, {5, 2}}, {1, {5}},
    };
    for (const TCase& c : cases) {
        const TTimeAxis axis = axisOf("01/01/2016", "04/01/2016", 100, 100 + c.Width - 1);
        const TWorkLoadColumns load = WorkLoadColumns(axis, byDay);
        EXPECT_EQ(load.Counts, c.Columns) << c.Width;
        EXPECT_EQ(load.Peak, 5) << c.Width;
    }
}

// A dayless schedule gives a one-day range with a single zero count. Spread over 50 columns it
// gives all zeros and a peak of 0.
TEST(WorkLoad, ADaylessScheduleHasAnEmptyHistogram) {
    const TObjects objects = objectsOf({{"semLinha", "01/05/2015", "01/05/2015", nullptr, nullptr, 'A'}});
    const TDateRange range = TimeAxisRange(objects, kReferenceDate, 0);
    const std::vector<int> byDay = WorkInExecutionByDay(objects, kReferenceDate, 0, range);
    EXPECT_EQ(byDay, std::vector<int>{0});
    const TWorkLoadColumns load = WorkLoadColumns({range, 0, 49}, byDay);
    EXPECT_EQ(load.Counts, std::vector<int>(50, 0));
    EXPECT_EQ(load.Peak, 0);
}

} // namespace
