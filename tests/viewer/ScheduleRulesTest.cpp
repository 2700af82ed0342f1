// The schedule position, the activities report and the picture rules, without a display: the
// start value and the steps, the report's sections and layout, the report file's bytes, the
// picture format by name, and saves that fail without losing the old file.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "ActivitiesReport.h"
#include "CaseName.h"
#include "Cp1252.h"
#include "PictureExport.h"
#include "SafeSave.h"
#include "SchedulePosition.h"
#include "T3DObject.h"
#include "TextFormats.h"
#include "WriteFailures.h"

namespace {

// Reads a dd/mm/yyyy text through ParseDate and fails the current test when the result is zero, so
// a mistyped date in a table is reported where it is used and does not pass on as a zero date.
TDateTime day(const char* text) {
    const TDateTime value = ParseDate(text, 2015);
    EXPECT_NE(value, 0) << text;
    return value;
}

using TObjects = std::vector<std::unique_ptr<T3DObject>>;

// Builds an object on kReferenceDate, gives it a name and planned dates, and moves its ownership
// into the vector; later tests reach it through objects[i] in the order it was added.
void addObject(TObjects& objects, const std::string& name, TDateTime start, TDateTime end) {
    auto object = std::make_unique<T3DObject>(kReferenceDate);
    object->Name = name;
    object->PlannedStart = start;
    object->PlannedEnd = end;
    objects.push_back(std::move(object));
}

// ---- The schedule position ----

TEST(SchedulePosition, StartsOnTheFirstDayOfTheEarliestPlannedMonth) {
    TObjects objects;
    // An object whose start and end both equal the reference date counts as having no schedule
    // line. It is skipped even though 01/05/2015 is earlier than every other date here.
    addObject(objects, "semLinha", kReferenceDate, kReferenceDate); // no schedule line
    addObject(objects, "semData", 0, 0);                            // a line without a valid date
    addObject(objects, "tarde", day("17/03/2016"), day("20/05/2016"));
    addObject(objects, "cedo", day("05/11/2015"), day("20/12/2015"));
    addObject(objects, "meio", day("30/11/2015"), day("20/12/2015"));
    // Of the dated objects, the earliest start is 05/11/2015. The position is moved back to the
    // first of that month, 01/11/2015, and the 2016 object, the zero-dated one and the undated one
    // play no part.
    EXPECT_EQ(FormatDate(StartSchedulePosition(objects, kReferenceDate)), "01/11/2015");
}

TEST(SchedulePosition, WithoutDatedObjectsStartsOnTheReferenceDate) {
    TObjects objects;
    // An empty list has no earliest month, so the reference date itself comes back.
    EXPECT_EQ(StartSchedulePosition(objects, kReferenceDate), kReferenceDate);
    addObject(objects, "semLinha", kReferenceDate, kReferenceDate);
    // A zero start makes the object undated even when its end is a real date, so it is still
    // ignored.
    addObject(objects, "semData", 0, day("01/02/2016"));
    EXPECT_EQ(StartSchedulePosition(objects, kReferenceDate), kReferenceDate);
}

TEST(SchedulePosition, StartBeforeTheAcceptedDatesIsKeptWithinThem) {
    TObjects objects;
    addObject(objects, "antigo", EncodeDate(1850, 7, 14), EncodeDate(1851, 1, 1));
    // An 1850 start would give 01/07/1850, which lies before the first accepted date, so the
    // position is held at 01/01/1900.
    EXPECT_EQ(FormatDate(StartSchedulePosition(objects, kReferenceDate)), "01/01/1900");
}

// One stepping case: the start date as text, one of the kStep constants, the sign of the move (1
// forward, -1 back), and the expected date as text.
struct StepRow {
    const char* from;
    int step;
    int direction;
    const char* to;
};

class StepTable : public ::testing::TestWithParam<StepRow> {};

TEST_P(StepTable, MovesByTheStep) {
    const StepRow& row = GetParam();
    // This calls ParseDate directly rather than day(), so a zero parse result is not flagged here;
    // a bad row shows up only as a wrong expected date.
    const TDateTime from = ParseDate(row.from, 2015);
    EXPECT_EQ(FormatDate(StepSchedulePosition(from, row.step, row.direction)), row.to);
}

// Daily moves one day, ten-day moves ten, and fortnight moves fifteen (10/06 + 15 = 25/06, 10/06 -
// 15 = 26/05). Monthly keeps the day of the month, or falls to the month's last day when the
// target month is shorter (31/01/2015 gives 28/02/2015, and 31/01/2016 gives 29/02/2016 in the
// leap year).
const StepRow kSteps[] = {
    {"10/06/2015", kStepDaily, 1, "11/06/2015"},
    {"10/06/2015", kStepDaily, -1, "09/06/2015"},
    {"10/06/2015", kStepTenDays, 1, "20/06/2015"},
    {"10/06/2015", kStepTenDays, -1, "31/05/2015"},
    {"10/06/2015", kStepFortnight, 1, "25/06/2015"},
    {"10/06/2015", kStepFortnight, -1, "26/05/2015"},
    {"10/06/2015", kStepMonthly, 1, "10/07/2015"},
    {"10/06/2015", kStepMonthly, -1, "10/05/2015"},
    {"31/01/2015", kStepMonthly, 1, "28/02/2015"},
    {"31/01/2016", kStepMonthly, 1, "29/02/2016"},
    {"31/03/2015", kStepMonthly, -1, "28/02/2015"},
    {"31/05/2015", kStepMonthly, 1, "30/06/2015"},
    {"31/12/2015", kStepMonthly, 1, "31/01/2016"},
    {"15/01/2015", kStepMonthly, -1, "15/12/2014"},
    {"31/12/2015", kStepDaily, 1, "01/01/2016"},
    {"28/02/2016", kStepDaily, 1, "29/02/2016"},
    // The accepted dates end at 01/01/1900 and 31/12/9999: a step stops there.
    {"01/01/1900", kStepDaily, -1, "01/01/1900"},
    {"05/01/1900", kStepTenDays, -1, "01/01/1900"},
    {"15/01/1900", kStepMonthly, -1, "01/01/1900"},
    {"25/12/9999", kStepTenDays, 1, "31/12/9999"},
    {"15/12/9999", kStepMonthly, 1, "31/12/9999"},
};

// gtest needs each parameter name to be unique and free of slashes and spaces. The date, step
// number and direction word are therefore passed with the row index through CaseName to form the
// name.
INSTANTIATE_TEST_SUITE_P(Steps, StepTable, ::testing::ValuesIn(kSteps),
                         [](const testing::TestParamInfo<StepRow>& testCase) {
                             const StepRow& row = testCase.param;
                             return CaseName(std::string(row.from) + " " + std::to_string(row.step) +
                                                 (row.direction > 0 ? " mais" : " menos"),
                                             testCase.index);
                         });

// Monthly steps from an anchor day go back to it where the month has it.
TEST(SchedulePosition, MonthlyStepsKeepTheirAnchorDay) {
    // The anchor is the day a monthly step tries to return to. 29/02/2016 forward with anchor 31
    // lands on 31/03/2016 rather than 29/03. With anchor 0 the step uses the position's own day,
    // as in the plain monthly rows.
    const struct {
        const char* from;
        int anchor;
        int direction;
        const char* to;
    } rows[] = {
        {"29/02/2016", 31, 1, "31/03/2016"},  {"31/03/2016", 31, 1, "30/04/2016"},
        {"30/04/2016", 31, 1, "31/05/2016"},  {"28/02/2015", 30, 1, "30/03/2015"},
        {"29/02/2016", 31, -1, "31/01/2016"}, {"28/02/2015", 29, -1, "29/01/2015"},
        {"10/06/2015", 0, 1, "10/07/2015"}, // no anchor: the position's own day
    };
    for (const auto& row : rows)
        EXPECT_EQ(FormatDate(StepSchedulePosition(day(row.from), kStepMonthly, row.direction, row.anchor)),
                  row.to)
            << row.from << " anchor " << row.anchor;
    // Walking from 31/01 keeps the month ends.
    TDateTime position = day("31/01/2016");
    std::string walk;
    for (int i = 0; i < 4; ++i) {
        position = StepSchedulePosition(position, kStepMonthly, 1, 31);
        walk += FormatDate(position) + " ";
    }
    EXPECT_EQ(walk, "29/02/2016 31/03/2016 30/04/2016 31/05/2016 ");
}

// Each row gives the typed text, the expected reading, and the date expected when the reading is
// Valid. Surrounding spaces are accepted, but a one-digit day, a two-digit year, an empty text and
// trailing characters all count as Incomplete.
TEST(SchedulePosition, TypedDatesAreReadWholeOrRefused) {
    const struct {
        const char* text;
        TTypedDate reading;
        const char* date;
    } rows[] = {
        {"29/02/2016", TTypedDate::Valid, "29/02/2016"},   {" 31/10/2016 ", TTypedDate::Valid, "31/10/2016"},
        {"01/01/1900", TTypedDate::Valid, "01/01/1900"},   {"31/12/9999", TTypedDate::Valid, "31/12/9999"},
        {"29/02/2015", TTypedDate::DoesNotExist, nullptr}, {"31/04/2016", TTypedDate::DoesNotExist, nullptr},
        {"00/01/2016", TTypedDate::DoesNotExist, nullptr}, {"10/13/2016", TTypedDate::DoesNotExist, nullptr},
        {"31/12/1899", TTypedDate::OutOfRange, nullptr},   {"3/10/2016", TTypedDate::Incomplete, nullptr},
        {"03/10/16", TTypedDate::Incomplete, nullptr},     {"", TTypedDate::Incomplete, nullptr},
        {"03/10/2016x", TTypedDate::Incomplete, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        // The value starts at -1 so the test can see whether a refused reading wrote to it.
        TDateTime date = -1;
        EXPECT_EQ(ReadTypedDate(QString::fromLatin1(row.text), date), row.reading);
        if (row.date != nullptr) {
            EXPECT_EQ(FormatDate(date), row.date);
            // A date that was read whole produces no message text.
            EXPECT_TRUE(TypedDateProblem(row.reading, QString::fromLatin1(row.text)).isEmpty());
        } else {
            EXPECT_EQ(date, -1) << "a refused date leaves the value alone";
            // Every refused reading yields a message beginning with the fixed heading followed by
            // two carriage returns.
            EXPECT_TRUE(TypedDateProblem(row.reading, QString::fromLatin1(row.text))
                            .startsWith(QStringLiteral("KALDRO INFORMA:\r\r")));
        }
    }
    EXPECT_EQ(TypedDateProblem(TTypedDate::DoesNotExist, QStringLiteral("31/02/2016")),
              QStringLiteral("KALDRO INFORMA:\r\rA data 31/02/2016 não existe no calendário."));
    EXPECT_EQ(TypedDateProblem(TTypedDate::OutOfRange, QStringLiteral("31/12/1899")),
              QStringLiteral("KALDRO INFORMA:\r\rA data 31/12/1899 está fora do intervalo aceito "
                             "(01/01/1900 a 31/12/9999)."));
    EXPECT_EQ(TypedDateProblem(TTypedDate::Incomplete, QStringLiteral("3/10/")),
              QStringLiteral("KALDRO INFORMA:\r\rA data \"3/10/\" está incompleta: digite dia, mês e ano "
                             "como dd/mm/aaaa."));
    // A masked field emptied reads "//".
    EXPECT_EQ(TypedDateProblem(TTypedDate::Incomplete, QStringLiteral("//")),
              QStringLiteral("KALDRO INFORMA:\r\rDigite a data como dd/mm/aaaa."));
}

TEST(SchedulePosition, PositionTextAndQtDates) {
    EXPECT_EQ(SchedulePositionText(day("10/06/2015")),
              QStringLiteral("Cronograma: Posição da Obra em 10/06/2015"));
    // kReferenceDate is 1 May 2015, and these conversions map it both to and from a QDate.
    EXPECT_EQ(DateTimeFromQDate(QDate(2015, 5, 1)), kReferenceDate);
    EXPECT_EQ(QDateFromDateTime(kReferenceDate), QDate(2015, 5, 1));
    EXPECT_EQ(QDateFromDateTime(FirstSchedulePosition()), QDate(1900, 1, 1));
    EXPECT_EQ(QDateFromDateTime(LastSchedulePosition()), QDate(9999, 12, 31));
    // A fraction of 0.75 is a time of day; the clamped position drops it and keeps only the whole
    // day.
    EXPECT_EQ(ClampedSchedulePosition(day("10/06/2015") + 0.75), day("10/06/2015")); // no time of day
}

// ---- The report's sections ----

struct SectionRow {
    // A case label, the planned start and end as text, and the section or sections the single
    // entry must appear in.
    const char* case_;
    const char* start;
    const char* end;
    bool running, within10, within30, concluded;
};

class SectionTable : public ::testing::TestWithParam<SectionRow> {};

// Each activity is the first, and only, object of its scene: the first object is listed too.
TEST_P(SectionTable, SortsTheActivity) {
    // Each row builds one object and sorts it with D = 10/06/2015 and R = kReferenceDate. It then
    // checks, for each of the four sections, whether that section holds exactly this one entry.
    const SectionRow& row = GetParam();
    TObjects objects;
    addObject(objects, "1C001", day(row.start), day(row.end));
    const TReportSections sections = SortActivities(objects, day("10/06/2015"), kReferenceDate);
    const QString entry = ReportEntry(*objects[0]);
    EXPECT_EQ(sections.Running == entry, row.running) << sections.Running.toStdString();
    EXPECT_EQ(sections.Within10 == entry, row.within10) << sections.Within10.toStdString();
    EXPECT_EQ(sections.Within30 == entry, row.within30) << sections.Within30.toStdString();
    EXPECT_EQ(sections.Concluded == entry, row.concluded) << sections.Concluded.toStdString();
    // No section may hold anything other than empty text or this one entry, so an entry repeated
    // within a section would fail here.
    for (const QString* section :
         {&sections.Running, &sections.Within10, &sections.Within30, &sections.Concluded})
        EXPECT_TRUE(section->isEmpty() || *section == entry);
}

// Running means start ≤ D ≤ end. Within10 covers starts from D+1 to D+10, and Within30 covers D+1
// to D+30, so a start within ten days is listed in both. Concluded needs an end before D and a
// start after R: a start on R counts as no schedule. An end before the start puts the entry into
// Concluded and also into whichever upcoming sections its start reaches, even when the start is D
// itself.
const SectionRow kSections[] = {
    {"in June", "01/06/2015", "30/06/2015", true, false, false, false},
    {"ends on D", "01/06/2015", "10/06/2015", true, false, false, false},
    {"starts and ends on D", "10/06/2015", "10/06/2015", true, false, false, false},
    {"starts on D", "10/06/2015", "30/07/2015", true, false, false, false},
    {"starts D+1", "11/06/2015", "30/07/2015", false, true, true, false},
    {"starts 15/06", "15/06/2015", "30/07/2015", false, true, true, false},
    {"starts D+10", "20/06/2015", "30/07/2015", false, true, true, false},
    {"starts D+11", "21/06/2015", "30/07/2015", false, false, true, false},
    {"starts D+30", "10/07/2015", "30/07/2015", false, false, true, false},
    {"starts D+31", "11/07/2015", "30/07/2015", false, false, false, false},
    {"starts on R", "01/05/2015", "09/06/2015", false, false, false, false},
    {"starts R+1 ends D-1", "02/05/2015", "09/06/2015", false, false, false, true},
    {"end before start, start D+5", "15/06/2015", "05/06/2015", false, true, true, true},
    {"end before start, start D+20", "30/06/2015", "01/06/2015", false, false, true, true},
    {"end before start, start D+40", "20/07/2015", "01/06/2015", false, false, false, true},
    {"end before start around D", "10/06/2015", "09/06/2015", false, true, true, true},
};

// The suite name records the position date D the table is built around.
INSTANTIATE_TEST_SUITE_P(D10062015, SectionTable, ::testing::ValuesIn(kSections),
                         [](const testing::TestParamInfo<SectionRow>& testCase) {
                             return CaseName(testCase.param.case_, testCase.index);
                         });

// Entries within a section are joined in the order the objects were added, not by date. The 15/06
// and 18/06 starts fall within ten days, so they appear in both upcoming sections.
TEST(ActivitiesReport, EntriesFollowTheSceneOrderWithinASection) {
    TObjects objects;
    addObject(objects, "1Cprimeiro", day("01/06/2015"), day("30/06/2015"));
    addObject(objects, "1Bsegundo", day("15/06/2015"), day("30/07/2015"));
    addObject(objects, "1Sterceiro", day("05/06/2015"), day("12/06/2015"));
    addObject(objects, "1Rquarto", day("18/06/2015"), day("30/07/2015"));
    const TReportSections sections = SortActivities(objects, day("10/06/2015"), kReferenceDate);
    EXPECT_EQ(sections.Running, ReportEntry(*objects[0]) + ReportEntry(*objects[2]));
    EXPECT_EQ(sections.Within10, ReportEntry(*objects[1]) + ReportEntry(*objects[3]));
    EXPECT_EQ(sections.Within30, ReportEntry(*objects[1]) + ReportEntry(*objects[3]));
    EXPECT_TRUE(sections.Concluded.isEmpty());
}

// An entry is two spaces, a dash, the start date, the end date and the name, followed by CR LF.
TEST(ActivitiesReport, EntryText) {
    TObjects objects;
    addObject(objects, "1C001", day("01/06/2015"), day("30/06/2015"));
    EXPECT_EQ(ReportEntry(*objects[0]),
              QStringLiteral("  - Início: 01/06/2015 Término: 30/06/2015 Código: 1C001\r\n"));
}

// ---- The report's layout ----

TEST(ActivitiesReport, TwentyOneAdditionsWithEntriesAndEmptySections) {
    // The numbers after each object give the section it lands in; the reference-dated object goes
    // into none.
    TObjects objects;
    addObject(objects, "1Cprimeiro", day("01/06/2015"), day("30/06/2015")); // 1
    addObject(objects, "1Bdique", day("02/05/2015"), day("09/06/2015"));    // 4
    // The name's bytes are read as Windows-1252, so the byte for ç appears as ç in the built
    // report.
    addObject(objects, "1Sa\xE7ude", day("25/06/2015"), day("30/07/2015")); // 3
    addObject(objects, "1Xsem", kReferenceDate, kReferenceDate);            // never
    // The title and the generation date are passed in by the caller. Each section heading is
    // followed by a space line, its entries, an empty line and another space line.
    const QString report =
        BuildActivitiesReport(objects, day("10/06/2015"), kReferenceDate,
                              QStringLiteral("Cronograma: Posição da Obra em 10/06/2015"), day("12/12/2026"));
    const QString expected =
        QStringLiteral("Cronograma: Posição da Obra em 10/06/2015\r\n"
                       " \r\n"
                       " \r\n"
                       "1) Atividades em executação nesta data:\r\n"
                       " \r\n"
                       "  - Início: 01/06/2015 Término: 30/06/2015 Código: 1Cprimeiro\r\n"
                       "\r\n"
                       " \r\n"
                       "2) Atividades com inicio previsto nos próximos 10 dias:\r\n"
                       " \r\n"
                       "  - Nenhuma atividade prevista para os próximos 10 dias.\r\n"
                       "\r\n"
                       " \r\n"
                       "3) Atividades com inicio previsto nos próximos 30 dias:\r\n"
                       " \r\n"
                       "  - Início: 25/06/2015 Término: 30/07/2015 Código: 1Saçude\r\n"
                       "\r\n"
                       " \r\n"
                       "4) Atividades concluídas até :10/06/2015\r\n"
                       " \r\n"
                       "  - Início: 02/05/2015 Término: 09/06/2015 Código: 1Bdique\r\n"
                       "\r\n"
                       " \r\n"
                       " \r\n"
                       "Arquivo gerado pelo sistema KALDRO em: 12/12/2026\r\n");
    // Comparing the report as std::string shows the exact differing character when the test fails.
    EXPECT_EQ(report.toStdString(), expected.toStdString());
}

TEST(ActivitiesReport, EverySectionEmptyShowsItsNenhumaLine) {
    // With no objects, each section prints its own "Nenhuma" line in place of entries.
    const QString report = BuildActivitiesReport({}, day("10/06/2015"), kReferenceDate,
                                                 QStringLiteral("Projetos Carregados."), day("01/01/2027"));
    // The report ends with CR LF, so splitting on it leaves a final empty element, as the expected
    // list shows.
    const QStringList lines = report.split(QStringLiteral("\r\n"));
    const QStringList expected = {
        QStringLiteral("Projetos Carregados."),
        QStringLiteral(" "),
        QStringLiteral(" "),
        QStringLiteral("1) Atividades em executação nesta data:"),
        QStringLiteral(" "),
        QStringLiteral("  - Nenhuma atividade em execução nesta data."),
        QString(),
        QStringLiteral(" "),
        QStringLiteral("2) Atividades com inicio previsto nos próximos 10 dias:"),
        QStringLiteral(" "),
        QStringLiteral("  - Nenhuma atividade prevista para os próximos 10 dias."),
        QString(),
        QStringLiteral(" "),
        QStringLiteral("3) Atividades com inicio previsto nos próximos 30 dias:"),
        QStringLiteral(" "),
        QStringLiteral("  - Nenhuma atividade prevista para os próximos 30 dias."),
        QString(),
        QStringLiteral(" "),
        QStringLiteral("4) Atividades concluídas até :10/06/2015"),
        QStringLiteral(" "),
        QStringLiteral("  - Nenhuma atividade concluída até esta data."),
        QString(),
        QStringLiteral(" "),
        QStringLiteral(" "),
        QStringLiteral("Arquivo gerado pelo sistema KALDRO em: 01/01/2027"),
        QString(), // after the last line break
    };
    EXPECT_EQ(lines, expected);
}

// ---- The report file ----

TEST(ReportFile, Windows1252WithCrLfAndAnAccentedName) {
    TObjects objects;
    // The accented name is written as Windows-1252 bytes, as a loaded project would supply it.
    addObject(objects, "2Ea\xE7ude Jos\xE9", day("01/06/2015"), day("30/06/2015")); // Windows-1252 name
    const QString report = BuildActivitiesReport(objects, day("10/06/2015"), kReferenceDate,
                                                 QStringLiteral("Título"), day("12/12/2026"));
    // The text for the memo has each CR LF turned into a lone line feed, and no carriage return is
    // left in it.
    const QString memo = ReportMemoText(report);
    EXPECT_TRUE(memo.contains(QStringLiteral("Código: 2Eaçude José\n")));
    EXPECT_FALSE(memo.contains(QLatin1Char('\r')));

    // Saving turns each line feed back into CR LF and encodes the characters as Windows-1252, so
    // the accented letters appear as single bytes in the expected text.
    const QByteArray bytes = ReportFileBytes(memo);
    EXPECT_TRUE(bytes.startsWith("T\xEDtulo\r\n \r\n"));
    EXPECT_TRUE(bytes.contains("  - In\xED"
                               "cio: 01/06/2015 T\xE9rmino: 30/06/2015 C\xF3"
                               "digo: 2Ea\xE7ude Jos\xE9\r\n\r\n"));
    EXPECT_TRUE(bytes.contains("4) Atividades conclu\xED"
                               "das at\xE9 :10/06/2015\r\n"));
    EXPECT_TRUE(bytes.endsWith("Arquivo gerado pelo sistema KALDRO em: 12/12/2026\r\n"));
    // Both counts must match the number of line feeds, so every CR is paired with an LF.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n')); // no bare line feed
    EXPECT_EQ(bytes.count('\r'), bytes.count('\n'));   // no bare carriage return
    // There are 21 line breaks from the report's lines and one empty line after each of the four
    // sections, giving 25 CR LF pairs in all.
    EXPECT_EQ(bytes.count("\r\n"), 21 + 4);            // the additions, and an empty line after each section
    // The unedited text saves exactly as it was built.
    const std::string built = Utf8ToCp1252(report.toStdString());
    EXPECT_EQ(bytes, QByteArray(built.data(), static_cast<qsizetype>(built.size())));
}

TEST(ReportFile, EditsAndOtherCharacters) {
    // Empty text gives no bytes at all. Otherwise every line gets a closing CR LF, so a text that
    // already ends with a line feed gains an empty last line.
    EXPECT_EQ(ReportFileBytes(QString()), QByteArray());
    EXPECT_EQ(ReportFileBytes(QStringLiteral("a\nb")), QByteArray("a\r\nb\r\n"));
    EXPECT_EQ(ReportFileBytes(QStringLiteral("linha\n")), QByteArray("linha\r\n\r\n"));
    // A character the code page holds becomes its single byte, while one it lacks, such as the
    // check mark, becomes a question mark.
    EXPECT_EQ(ReportFileBytes(QStringLiteral("€ ✓")), QByteArray("\x80 ?\r\n"));
}

// ---- Picture names ----

TEST(PictureFormat, FollowsTheExtension) {
    // The format follows the last extension regardless of case, and jpeg maps to jpg. An unknown
    // extension, no extension, an extension on the folder part, or a trailing dot all fall back to
    // bmp.
    const std::pair<const char*, const char*> rows[] = {
        {"vista.png", "png"},  {"VISTA.PNG", "png"},
        {"vista.jpg", "jpg"},  {"vista.JPEG", "jpg"},
        {"vista.bmp", "bmp"},  {"vista.xyz", "bmp"},
        {"vista", "bmp"},      {"pasta.png/vista", "bmp"},
        {"vista.jpg.", "bmp"}, {"/tmp/a b/Imagem001.bmp", "bmp"},
    };
    for (const auto& [name, format] : rows)
        EXPECT_EQ(PictureFormatFor(QString::fromUtf8(name)), QByteArray(format)) << name;
}

// ---- Saves that never lose a file ----

class SaveWhole : public ::testing::Test {
  protected:
    // Every test in the fixture works in a fresh temporary folder, which is removed with the
    // fixture.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const char* name) const { return QDir(dir.path()).filePath(QString::fromUtf8(name)); }
    // Hidden files are listed too, so a leftover temporary file from a failed save would show up
    // in the comparisons.
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }
    static QByteArray contents(const QString& file) {
        QFile f(file);
        // A file that cannot be opened reads as a marker, so a lost file fails the comparison with
        // a visible value.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static void writeOld(const QString& file) {
        QFile f(file);
        // An ASSERT in a void helper only leaves the helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("relatorio antigo\r\n");
    }
    QTemporaryDir dir;
};

TEST_F(SaveWhole, WritesANewFileAndReplacesAnOldOne) {
    const QString target = path("Relatório.txt");
    // The first save creates the file and the second replaces its contents; afterwards only the
    // one file is left in the folder.
    EXPECT_TRUE(SaveBytesWhole(target, QByteArray("um\r\n")));
    EXPECT_EQ(contents(target), QByteArray("um\r\n"));
    EXPECT_TRUE(SaveBytesWhole(target, QByteArray("dois\r\n")));
    EXPECT_EQ(contents(target), QByteArray("dois\r\n"));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Relatório.txt")});
}

TEST_F(SaveWhole, ReadOnlyFolderGivesFalseAndNoFile) {
    const QString folder = path("fechada");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString target = QDir(folder).filePath(QStringLiteral("r.txt"));
    {
        // The braces end readOnly's lifetime before the checks, so the checks run after the
        // folder's state is restored.
        TReadOnlyFolder readOnly(folder);
        EXPECT_FALSE(SaveBytesWhole(target, QByteArray("texto\r\n")));
    }
    EXPECT_FALSE(QFile::exists(target));
    // Beyond having no target file, the folder must hold no partial or temporary file either.
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(SaveWhole, MediumFullMidwayKeepsTheOldFile) {
    const QString target = path("r.txt");
    ASSERT_NO_FATAL_FAILURE(writeOld(target));
    // A small text stays in the file's buffer until the end; a big one is written as it comes.
    const std::pair<int, rlim_t> sizes[] = {{1000, 200}, {64 * 1024, 4096}};
    for (const auto& [size, room] : sizes) {
        {
            // The limit lasts only within these braces, so reading the old file back afterwards is
            // not cut short by it.
            TFileSizeLimit limit(room); // the medium is full after room bytes
            EXPECT_FALSE(SaveBytesWhole(target, QByteArray(size, 'x'))) << size;
        }
        // After either failure, the old contents are still intact under the target name.
        EXPECT_EQ(contents(target), QByteArray("relatorio antigo\r\n")) << size;
        EXPECT_EQ(entries(), QStringList{QStringLiteral("r.txt")}) << size; // no temporary file left
    }
}

TEST_F(SaveWhole, WriterThatGivesUpKeepsTheOldFile) {
    const QString target = path("imagem.bmp");
    ASSERT_NO_FATAL_FAILURE(writeOld(target));
    // SaveFileWhole hands the writer a device. A writer that has written part of the data and then
    // returns false must leave nothing behind, and the target keeps its old bytes.
    const bool saved = SaveFileWhole(target, [](QIODevice& device) {
        device.write("BM parcial");
        return false;
    });
    EXPECT_FALSE(saved);
    EXPECT_EQ(contents(target), QByteArray("relatorio antigo\r\n"));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("imagem.bmp")});
}

TEST_F(SaveWhole, MissingFolderGivesFalse) {
    // Folders that are missing along the path are not created, and the save reports false.
    EXPECT_FALSE(SaveBytesWhole(path("nao/existe/r.txt"), QByteArray("x")));
}

} // namespace
