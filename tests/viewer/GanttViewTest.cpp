// The Gantt chart's time axis and column texts without a display: fitting the schedule, zooming
// around the pointer, panning, the limits of both, the months in view, and a row's texts.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "Cp1252.h"
#include "GanttColumns.h"
#include "GanttView.h"
#include "TextFormats.h"

namespace {

TDateTime date(int year, int month, int day) {
    return EncodeDate(year, month, day);
}

// 01/03/2015 .. 31/12/2017: 1037 days, about what the demo's works cover.
const TDateRange kExtent{date(2015, 3, 1), date(2017, 12, 31)};
constexpr int kWidth = 600;

TDateTime extentEnd() {
    return kExtent.Last + 1;
}

// ---- The extent ----

struct TExtentCase {
    const char* Label;
    TDateRange Range;
    TDateTime StatusDate;
    TDateRange Extent;
};

void PrintTo(const TExtentCase& entry, std::ostream* out) {
    *out << entry.Label;
}

class GanttExtentCases : public ::testing::TestWithParam<TExtentCase> {};

TEST_P(GanttExtentCases, WidensToWholeMonths) {
    const TDateRange extent = GanttExtent(GetParam().Range, GetParam().StatusDate);
    EXPECT_EQ(FormatDate(extent.First), FormatDate(GetParam().Extent.First));
    EXPECT_EQ(FormatDate(extent.Last), FormatDate(GetParam().Extent.Last));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GanttExtentCases,
    ::testing::Values(
        TExtentCase{
            "MidMonthEnds", {date(2016, 3, 17), date(2017, 2, 3)}, 0, {date(2016, 3, 1), date(2017, 2, 28)}},
        TExtentCase{
            "LeapFebruary", {date(2016, 2, 10), date(2016, 2, 10)}, 0, {date(2016, 2, 1), date(2016, 2, 29)}},
        // The default status date is the day before the first start: its month is in view.
        TExtentCase{"StatusDateBefore",
                    {date(2016, 3, 1), date(2016, 9, 30)},
                    date(2016, 2, 29),
                    {date(2016, 2, 1), date(2016, 9, 30)}},
        TExtentCase{"StatusDateAfter",
                    {date(2016, 3, 1), date(2016, 9, 30)},
                    date(2017, 1, 5) + 0.5,
                    {date(2016, 3, 1), date(2017, 1, 31)}},
        TExtentCase{"StatusDateWithin",
                    {date(2016, 3, 5), date(2016, 9, 5)},
                    date(2016, 6, 1),
                    {date(2016, 3, 1), date(2016, 9, 30)}}),
    [](const ::testing::TestParamInfo<TExtentCase>& each) { return std::string(each.param.Label); });

// ---- Fit, zoom, pan ----

TEST(GanttView, FitShowsTheWholeExtentAcrossTheWidth) {
    for (int width : {1, 37, 600, 4000}) {
        SCOPED_TRACE(width);
        const TGanttView view = GanttFit(kExtent, width);
        EXPECT_DOUBLE_EQ(GanttDateAtPixel(view, 0), kExtent.First);
        EXPECT_NEAR(GanttDateAtPixel(view, width), extentEnd(), 1e-9);
        EXPECT_DOUBLE_EQ(view.DaysPerPixel, GanttMostDaysPerPixel(kExtent, width));
    }
}

struct TZoomCase {
    const char* Label;
    double Pixel;
    double Factor;
};

void PrintTo(const TZoomCase& entry, std::ostream* out) {
    *out << entry.Label;
}

class GanttZoomCases : public ::testing::TestWithParam<TZoomCase> {};

// From a view zoomed partly in and panned to the middle of the schedule, so neither the zoom's
// limits nor the extent's ends take part.
TEST_P(GanttZoomCases, InThenOutKeepsTheDateUnderThePixel) {
    const TZoomCase& entry = GetParam();
    const TGanttView start{date(2016, 4, 1) + 0.25, 0.4};
    const TDateTime held = GanttDateAtPixel(start, entry.Pixel);

    const TGanttView in = GanttZoom(start, kExtent, kWidth, entry.Factor, entry.Pixel);
    EXPECT_NEAR(in.DaysPerPixel, start.DaysPerPixel / entry.Factor, 1e-12);
    EXPECT_NEAR(GanttDateAtPixel(in, entry.Pixel), held, 1e-9);

    const TGanttView out = GanttZoom(in, kExtent, kWidth, 1 / entry.Factor, entry.Pixel);
    EXPECT_NEAR(GanttDateAtPixel(out, entry.Pixel), held, 1e-9);
    EXPECT_NEAR(out.First, start.First, 1e-9);
    EXPECT_NEAR(out.DaysPerPixel, start.DaysPerPixel, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, GanttZoomCases,
                         ::testing::Values(TZoomCase{"LeftEdge", 0, 1.25}, TZoomCase{"Middle", 300.5, 1.25},
                                           TZoomCase{"RightEdge", 599, 1.25},
                                           TZoomCase{"ManyNotches", 123, 9.3},
                                           TZoomCase{"HalfNotch", 451, std::sqrt(1.25)}),
                         [](const ::testing::TestParamInfo<TZoomCase>& each) {
                             return std::string(each.param.Label);
                         });

TEST(GanttView, ZoomStopsAtAFewDaysAndAtTheWholeExtent) {
    TGanttView view = GanttFit(kExtent, kWidth);
    for (int notch = 0; notch < 100; ++notch)
        view = GanttZoom(view, kExtent, kWidth, 1.25, 200);
    EXPECT_DOUBLE_EQ(view.DaysPerPixel, kGanttFewestDays / kWidth);
    EXPECT_NEAR(GanttDateAtPixel(view, kWidth) - GanttDateAtPixel(view, 0), kGanttFewestDays, 1e-9);
    EXPECT_GE(view.First, kExtent.First);
    EXPECT_LE(GanttDateAtPixel(view, kWidth), extentEnd() + 1e-9);

    // Zooming out from anywhere ends at the fitted view, not past the extent's ends.
    view = GanttPan(view, kExtent, kWidth, -1e6);
    for (int notch = 0; notch < 100; ++notch)
        view = GanttZoom(view, kExtent, kWidth, 1 / 1.25, 590);
    EXPECT_DOUBLE_EQ(view.DaysPerPixel, GanttFit(kExtent, kWidth).DaysPerPixel);
    EXPECT_DOUBLE_EQ(view.First, kExtent.First);
}

TEST(GanttView, ExtentShorterThanTheFewestDaysCannotZoomIn) {
    const TDateRange threeDays{date(2016, 5, 1), date(2016, 5, 3)};
    const TGanttView view = GanttZoom(GanttFit(threeDays, kWidth), threeDays, kWidth, 4, 100);
    EXPECT_DOUBLE_EQ(view.DaysPerPixel, 3.0 / kWidth);
    EXPECT_DOUBLE_EQ(view.First, threeDays.First);
}

TEST(GanttView, PanMovesByPixelsWithinTheExtent) {
    const TGanttView start{date(2016, 6, 1), 0.5};
    // Dragged right by 40 pixels: 20 days earlier come into view; back again, where it was.
    const TGanttView right = GanttPan(start, kExtent, kWidth, 40);
    EXPECT_DOUBLE_EQ(right.First, date(2016, 5, 12));
    EXPECT_DOUBLE_EQ(right.DaysPerPixel, 0.5);
    EXPECT_DOUBLE_EQ(GanttPan(right, kExtent, kWidth, -40).First, start.First);

    EXPECT_DOUBLE_EQ(GanttPan(start, kExtent, kWidth, 1e6).First, kExtent.First);
    const TGanttView far = GanttPan(start, kExtent, kWidth, -1e6);
    EXPECT_NEAR(GanttDateAtPixel(far, kWidth), extentEnd(), 1e-9);

    // The whole extent in view: nothing to pan.
    const TGanttView fitted = GanttFit(kExtent, kWidth);
    EXPECT_DOUBLE_EQ(GanttPan(fitted, kExtent, kWidth, 75).First, fitted.First);
}

TEST(GanttView, FollowBringsADateOutOfViewToAQuarterOfTheWidth) {
    const TGanttView view{date(2016, 6, 1), 0.5}; // 300 days: 01/06/2016 to 28/03/2017
    EXPECT_DOUBLE_EQ(GanttFollow(view, kExtent, kWidth, date(2016, 9, 1)).First, view.First) << "in view";
    EXPECT_DOUBLE_EQ(GanttFollow(view, kExtent, kWidth, date(2016, 6, 1)).First, view.First) << "first day";
    const TGanttView later = GanttFollow(view, kExtent, kWidth, date(2017, 5, 1));
    EXPECT_DOUBLE_EQ(GanttPixelOfDate(later, date(2017, 5, 1)), kWidth / 4.0);
    EXPECT_DOUBLE_EQ(later.DaysPerPixel, view.DaysPerPixel);
    const TGanttView earlier = GanttFollow(view, kExtent, kWidth, date(2016, 1, 10));
    EXPECT_DOUBLE_EQ(GanttPixelOfDate(earlier, date(2016, 1, 10)), kWidth / 4.0);
    // Near the extent's ends the view stops there.
    EXPECT_DOUBLE_EQ(GanttFollow(view, kExtent, kWidth, date(2015, 3, 20)).First, kExtent.First);
    EXPECT_NEAR(GanttDateAtPixel(GanttFollow(view, kExtent, kWidth, date(2017, 12, 30)), kWidth), extentEnd(),
                1e-9);
}

TEST(GanttView, ANarrowerChartKeepsTheViewWithinTheLimits) {
    // The chart was 1200 pixels wide, zoomed out whole; at 600 the same days per pixel would show
    // half the extent, which is allowed; at 3000 it would show more than the extent, which is not.
    const TGanttView wide = GanttFit(kExtent, 1200);
    const TGanttView narrower = GanttClamped(wide, kExtent, 600);
    EXPECT_DOUBLE_EQ(narrower.DaysPerPixel, wide.DaysPerPixel);
    EXPECT_DOUBLE_EQ(narrower.First, kExtent.First);
    const TGanttView wider = GanttClamped(wide, kExtent, 3000);
    EXPECT_DOUBLE_EQ(wider.DaysPerPixel, GanttMostDaysPerPixel(kExtent, 3000));
    EXPECT_DOUBLE_EQ(wider.First, kExtent.First);
}

// The position's drag reads the day under the pointer: the pixel holding the middle of a day
// reads as that day, at every zoom where a day has a pixel of its own.
TEST(GanttView, ThePixelOfADaysMiddleReadsAsThatDay) {
    for (double daysPerPixel : {1.0, 0.5, 1 / 7.0, 7.0 / kWidth}) {
        SCOPED_TRACE(daysPerPixel);
        const TGanttView view{date(2016, 2, 20) + 0.3, daysPerPixel};
        for (int k = 1; k < 40; ++k) {
            const TDateTime day = date(2016, 2, 20) + k;
            const double pixel = GanttPixelOfDate(view, day + 0.5);
            if (pixel >= kWidth) break;
            EXPECT_EQ(GanttDayAtPixel(view, static_cast<int>(std::floor(pixel))), day) << FormatDate(day);
        }
    }
}

// ---- The months in view ----

TEST(GanttView, MonthTicksOfTheVisibleAxisAreTheMonthsInView) {
    struct TCase {
        TGanttView View;
        std::vector<std::string> Months;
    };
    const TCase cases[] = {
        // 20/01/2016 plus 600 pixels of 0.25 days: to 27/06/2016 (its morning).
        {{date(2016, 1, 20), 0.25}, {"01/02/2016", "01/03/2016", "01/04/2016", "01/05/2016", "01/06/2016"}},
        // A month boundary at the first pixel counts; the one just past the right edge does not.
        {{date(2016, 3, 1), 61.0 / kWidth}, {"01/03/2016", "01/04/2016"}},
        {{date(2016, 3, 2), 61.0 / kWidth}, {"01/04/2016", "01/05/2016"}},
    };
    for (const TCase& entry : cases) {
        SCOPED_TRACE(FormatDate(entry.View.First));
        std::vector<std::string> months;
        for (const TMonthTick& tick : MonthTicks(GanttVisibleAxis(entry.View, kWidth), 40))
            months.push_back(FormatDate(tick.Date));
        EXPECT_EQ(months, entry.Months);
    }
}

// ---- Column texts ----

TEST(GanttColumns, RowTextsInColumnOrder) {
    struct TCase {
        const char* Label;
        TGanttRow Row;
        std::array<const char*, kGanttColumnCount> Texts;
    };
    TGanttRow dated;
    dated.Name = QStringLiteral("1CBloco A");
    dated.PlannedStart = date(2016, 3, 1);
    dated.PlannedEnd = date(2016, 6, 30);
    dated.ActualStart = date(2016, 3, 5) + 0.75; // a time of day is not shown
    dated.Status = 'A';
    dated.Quantity = 1234.5f;
    TGanttRow bare;
    bare.Name = QStringLiteral("1Caterro sem datas");
    TGanttRow accented = dated;
    accented.Name = QStringLiteral("1STomada d'Água");
    accented.ActualEnd = date(2016, 7, 2);
    accented.Status = Utf8ToCp1252("Ç")[0]; // a Windows-1252 byte, as read from the schedule
    accented.Quantity = 0.001f;
    const TCase cases[] = {
        {"Dated", dated, {"1CBloco A", "01/03/2016", "30/06/2016", "05/03/2016", "", "A", "1234,5"}},
        {"Empty", bare, {"1Caterro sem datas", "", "", "", "", "", "0"}},
        {"Accented",
         accented,
         {"1STomada d'Água", "01/03/2016", "30/06/2016", "05/03/2016", "02/07/2016", "Ç", "0,001"}},
    };
    for (const TCase& entry : cases) {
        SCOPED_TRACE(entry.Label);
        const auto texts = GanttColumnTexts(entry.Row);
        for (std::size_t column = 0; column < kGanttColumnCount; ++column)
            EXPECT_EQ(texts[column].toStdString(), entry.Texts[column]) << kGanttColumns[column].Title;
    }
}

} // namespace
