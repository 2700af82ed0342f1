// The video dialog's plain rules without a display: what it opens with, the line saying how long
// the video will be, the requests it refuses, and the message once written.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "CaseName.h"
#include "ScheduledObjects.h"
#include "TextFormats.h"
#include "VideoRequestRules.h"

namespace {

// Every date in the tables goes through this helper, so all rows compare in the same TDateTime
// scale.
TDateTime date(int year, int month, int day) {
    return EncodeDate(year, month, day);
}

// Also passed as the reference to ScheduledObjects and DefaultVideoRequest; the "no dated object"
// row expects both ends of the video to fall back to it.
const TDateTime kReference = date(2020, 1, 1); // the scene file's date: a start on it is no date

// Rows pass only what they vary: by default it is monthly, one second per step, HD size, with View
// left as TVideoRequest makes it.
TVideoRequest request(TDateTime first, TDateTime last, int stepDays = kStepMonthly, double seconds = 1.0,
                      QSize size = kVideoSizeHd) {
    TVideoRequest r;
    r.First = first;
    r.Last = last;
    r.StepDays = stepDays;
    r.SecondsPerStep = seconds;
    r.Size = size;
    return r;
}

// ---- Defaults ----

struct DefaultsRow {
    // statusDate is 0 in rows with no status date, and playerStep is the step handed in from the
    // player; first, last and step are the expected defaults.
    const char* name;
    std::vector<TScheduledObject> site;
    TDateTime statusDate;
    int playerStep;
    TDateTime first, last;
    int step;
};

// gtest prints a failing parameter with this, so the output shows the row's name rather than the
// struct's bytes.
void PrintTo(const DefaultsRow& row, std::ostream* out) {
    *out << row.name;
}

class VideoDefaults : public ::testing::TestWithParam<DefaultsRow> {};

TEST_P(VideoDefaults, CoverTheScheduleAtThePlayersStep) {
    const DefaultsRow& row = GetParam();
    // Dates are compared as FormatDate text, so a mismatch prints as a readable date. Seconds,
    // size and view must match the same fixed defaults in every row.
    const auto objects = ScheduledObjects(row.site, kReference);
    const TVideoRequest got = DefaultVideoRequest(objects, kReference, row.statusDate, row.playerStep);
    EXPECT_EQ(FormatDate(got.First), FormatDate(row.first));
    EXPECT_EQ(FormatDate(got.Last), FormatDate(row.last));
    EXPECT_EQ(got.StepDays, row.step);
    EXPECT_EQ(got.SecondsPerStep, 1.0);
    EXPECT_EQ(got.Size, QSize(1280, 720));
    EXPECT_EQ(got.View, TVideoView::Current);
}

// The expected span 15/06/2015 to 30/09/2016 comes from the first two objects: the earliest start
// and the latest end. The all-zero object has no dates to add, and the last one must not widen the
// span.
const std::vector<TScheduledObject> kPlanned = {
    {"1CBloco B2", date(2016, 3, 1), date(2016, 9, 30), 0, 0, 'P', 100},
    {"1SEscavação", date(2015, 6, 15), date(2015, 12, 20), 0, 0, 'P', 100},
    {"1Caterro sem datas", 0, 0, 0, 0, '0', 0},
    {"gTerreno", date(2010, 1, 1), date(2030, 1, 1), 0, 0, 'P', 0}, // never dated by the 4D view
};

// In "forecast past the plan", the object starts 01/03/2016 and is planned to end 31/03/2016. It
// is still unfinished at 30/06/2016, so the expected last date is 01/07/2016, past the plan. In "a
// step not offered", a player step of 7 is replaced by monthly.
INSTANTIATE_TEST_SUITE_P(
    Rules, VideoDefaults,
    ::testing::Values(DefaultsRow{"planned dates only", kPlanned, 0, kStepFortnight, date(2015, 6, 15),
                                  date(2016, 9, 30), kStepFortnight},
                      DefaultsRow{"actual dates outside the plan",
                                  {{"1CBloco", date(2016, 3, 1), date(2016, 9, 30), date(2016, 2, 20),
                                    date(2016, 10, 12), 'C', 1}},
                                  date(2016, 12, 1),
                                  kStepDaily,
                                  date(2016, 2, 20),
                                  date(2016, 10, 12),
                                  kStepDaily},
                      // Started, not finished at the status date: the forecast runs on past the plan.
                      DefaultsRow{
                          "forecast past the plan",
                          {{"1CBloco", date(2016, 2, 1), date(2016, 3, 31), date(2016, 3, 1), 0, 'A', 1}},
                          date(2016, 6, 30),
                          kStepTenDays,
                          date(2016, 2, 1),
                          date(2016, 7, 1),
                          kStepTenDays},
                      DefaultsRow{"no dated object",
                                  {{"1Caterro", 0, 0, 0, 0, '0', 0}},
                                  0,
                                  kStepMonthly,
                                  kReference,
                                  kReference,
                                  kStepMonthly},
                      DefaultsRow{"a step not offered", kPlanned, 0, 7, date(2015, 6, 15), date(2016, 9, 30),
                                  kStepMonthly}),
    [](const testing::TestParamInfo<DefaultsRow>& testCase) {
        // gtest accepts only letters, digits and underscores in a case name, so the row's text
        // goes through CaseName together with its index.
        return CaseName(testCase.param.name, testCase.index);
    });

// ---- The summary line ----

struct SummaryRow {
    const char* name;
    TVideoRequest request;
    // The exact expected line, written with a decimal comma and a dot for thousands.
    const char* text;
};

void PrintTo(const SummaryRow& row, std::ostream* out) {
    *out << row.name;
}

class VideoSummary : public ::testing::TestWithParam<SummaryRow> {};

TEST_P(VideoSummary, SaysDatesFramesAndLength) {
    EXPECT_EQ(VideoSummaryText(GetParam().request).toStdString(), GetParam().text);
}

// The frame counts imply 25 frames per second: one date at 1 s gives 25 frames. At 0.04 s a date
// gets one frame, so 3 dates give 0,12 s. The length comes from the frames: 2 × 63 = 126 frames
// gives 5,04 s, not 5 s. 2016 has 366 days, so daily at 1 s is 366 s, shown as "6 min 6 s". At 10
// s it is 3660 s, shown as "1 h 1 min". At 60 s monthly it is 780 s, and the zero seconds are
// dropped.
INSTANTIATE_TEST_SUITE_P(
    Rules, VideoSummary,
    ::testing::Values(
        // Monthly from 01/01 to 01/12, then 31/12 itself.
        SummaryRow{"a year monthly", request(date(2016, 1, 1), date(2016, 12, 31)),
                   "13 datas, 325 quadros, 13 s"},
        SummaryRow{"one day", request(date(2016, 5, 1), date(2016, 5, 1)), "1 data, 25 quadros, 1 s"},
        SummaryRow{"one frame a date", request(date(2016, 1, 1), date(2016, 3, 1), kStepMonthly, 0.04),
                   "3 datas, 3 quadros, 0,12 s"},
        // 2,5 s is 62,5 frames, rounded to 63.
        SummaryRow{"half seconds", request(date(2016, 1, 1), date(2016, 1, 11), kStepTenDays, 2.5),
                   "2 datas, 126 quadros, 5,04 s"},
        SummaryRow{"minutes", request(date(2016, 1, 1), date(2016, 12, 31), kStepDaily),
                   "366 datas, 9.150 quadros, 6 min 6 s"},
        SummaryRow{"whole minutes", request(date(2016, 1, 1), date(2016, 12, 31), kStepMonthly, 60),
                   "13 datas, 19.500 quadros, 13 min"},
        SummaryRow{"hours", request(date(2016, 1, 1), date(2016, 12, 31), kStepDaily, 10),
                   "366 datas, 91.500 quadros, 1 h 1 min"},
        SummaryRow{"last before first", request(date(2016, 6, 1), date(2016, 1, 1)),
                   "A última data é anterior à primeira."}),
    [](const testing::TestParamInfo<SummaryRow>& testCase) {
        return CaseName(testCase.param.name, testCase.index);
    });

// ---- Requests refused ----

struct ProblemRow {
    const char* name;
    TVideoRequest request;
    // Blank when VideoRequestProblem accepts the request.
    const char* problem; // empty: recorded
};

void PrintTo(const ProblemRow& row, std::ostream* out) {
    *out << row.name;
}

class VideoProblem : public ::testing::TestWithParam<ProblemRow> {};

TEST_P(VideoProblem, SaysWhyOrAccepts) {
    EXPECT_EQ(VideoRequestProblem(GetParam().request).toStdString(), GetParam().problem);
}

const TDateTime kJan = date(2016, 1, 1);
const TDateTime kJun = date(2016, 6, 1);

// Both ends are accepted: one day, a 2 × 2 frame, and the minimum and maximum seconds. Just past
// them is refused: 0.03, 60.5, an odd side, 0 × 0 and 4098. NaN must also be refused, though it
// compares false both ways. A zero date reads as no date, and 01/12/1899 falls before 01/01/1900.
// The last-before-first message names the last date first.
INSTANTIATE_TEST_SUITE_P(
    Rules, VideoProblem,
    ::testing::Values(
        ProblemRow{"recorded", request(kJan, kJun), ""},
        ProblemRow{"one day, the smallest size, the ends of the seconds",
                   request(kJun, kJun, kStepDaily, kMinSecondsPerStep, QSize(2, 2)), ""},
        ProblemRow{"the longest steps, the largest size",
                   request(kJan, kJun, kStepMonthly, kMaxSecondsPerStep, QSize(kMaxVideoSide, kMaxVideoSide)),
                   ""},
        ProblemRow{"last before first", request(kJun, kJan),
                   "KALDRO INFORMA:\r\rA última data (01/01/2016) é anterior à primeira (01/06/2016)."},
        ProblemRow{"no date", request(0, kJun),
                   "KALDRO INFORMA:\r\rDigite a primeira e a última data como dd/mm/aaaa."},
        ProblemRow{
            "before the dates accepted", request(date(1899, 12, 1), kJun),
            "KALDRO INFORMA:\r\rA data 01/12/1899 está fora do intervalo aceito (01/01/1900 a 31/12/9999)."},
        ProblemRow{
            "a step not offered", request(kJan, kJun, 7),
            "KALDRO INFORMA:\r\rO passo de 7 dias não é um dos oferecidos: diário, decenal, quinzenal ou "
            "mensal."},
        ProblemRow{"seconds too short", request(kJan, kJun, kStepMonthly, 0.03),
                   "KALDRO INFORMA:\r\rCada passo fica na tela de 0,04 a 60 segundos."},
        ProblemRow{"seconds too long", request(kJan, kJun, kStepMonthly, 60.5),
                   "KALDRO INFORMA:\r\rCada passo fica na tela de 0,04 a 60 segundos."},
        ProblemRow{"seconds not a number",
                   request(kJan, kJun, kStepMonthly, std::numeric_limits<double>::quiet_NaN()),
                   "KALDRO INFORMA:\r\rCada passo fica na tela de 0,04 a 60 segundos."},
        ProblemRow{
            "an odd side", request(kJan, kJun, kStepMonthly, 1, QSize(1281, 720)),
            "KALDRO INFORMA:\r\rO vídeo não pode ter 1281 × 720: largura e altura pares, de 2 a 4096."},
        ProblemRow{"no size", request(kJan, kJun, kStepMonthly, 1, QSize(0, 0)),
                   "KALDRO INFORMA:\r\rO vídeo não pode ter 0 × 0: largura e altura pares, de 2 a 4096."},
        ProblemRow{
            "too wide", request(kJan, kJun, kStepMonthly, 1, QSize(4098, 720)),
            "KALDRO INFORMA:\r\rO vídeo não pode ter 4098 × 720: largura e altura pares, de 2 a 4096."}),
    [](const testing::TestParamInfo<ProblemRow>& testCase) {
        return CaseName(testCase.param.name, testCase.index);
    });

// ---- Texts ----

TEST(VideoTexts, ViewSizeIsShownAsTheVideoWouldHaveIt) {
    // Odd sides are rounded down to even: 1001 × 601 shows as 1000 × 600, while an even 640 × 480
    // is left as it is.
    EXPECT_EQ(ViewSizeText(QSize(1001, 601)).toStdString(), "Da vista (1000 × 600)");
    EXPECT_EQ(ViewSizeText(QSize(640, 480)).toStdString(), "Da vista (640 × 480)");
    EXPECT_EQ(VideoSizeText(kVideoSizeFullHd).toStdString(), "1920 × 1080");
}

TEST(VideoTexts, WrittenSaysWhereAndTheCodecAndWhenItIsTheFallback) {
    // With H.264 the message ends at the codec. With MPEG-4 it adds that H.264 is missing and that
    // some players may not open the file.
    EXPECT_EQ(
        VideoWrittenText(QStringLiteral("/obra/videos/avanço.mp4"), QStringLiteral("H.264")).toStdString(),
        "KALDRO INFORMA:\r\rVídeo gravado em:\r/obra/videos/avanço.mp4\r\rCodec: H.264.");
    EXPECT_EQ(
        VideoWrittenText(QStringLiteral("/obra/v.mp4"), QStringLiteral("MPEG-4")).toStdString(),
        "KALDRO INFORMA:\r\rVídeo gravado em:\r/obra/v.mp4\r\rCodec: MPEG-4. O H.264 não está disponível "
        "nesta instalação, e alguns reprodutores não abrem vídeos em MPEG-4.");
}

} // namespace
