// The one reading of a schedule line: what happens to each field, and that a line holding all
// eight fields within the read limit binds as it did before the line's last field was read.
#include <gtest/gtest.h>

#include <string>

#include "SceneFixture.h"
#include "ScheduleBinding.h"
#include "ScheduleLine.h"
#include "T3DObject.h"
#include "TextFormats.h"

namespace {

// One letter per field 2..8: Read, Missing, Cut, Lost, Joined.
std::string fates(const TScheduleLine& line) {
    std::string letters;
    // Each fate's enum value indexes this letter string, so the letters must stay in the enum's
    // order; the expected strings below hold seven letters, one per field 2 to 8.
    for (const TScheduleField& field : line.Fields)
        letters += "RMCLJ"[static_cast<int>(field.Fate)];
    return letters;
}

// One line and what its reading must give: whether a ';' follows the name, how many fields the
// line holds, the fate letters of fields 2 to 8 as fates() spells them, and field 8's text; label
// names the instance through ByLabel.
struct ReadingCase {
    const char* label;
    std::string line;
    bool hasKey;
    int fieldCount;
    const char* fates;
    std::string secondQuantityText; // what the binding reads as field 8
};

class ScheduleLineReading : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(ScheduleLineReading, GivesEachFieldItsFate) {
    const ReadingCase& c = GetParam();
    const TScheduleLine read = ReadScheduleLine(c.line);
    EXPECT_EQ(read.HasKey, c.hasKey);
    EXPECT_EQ(read.FieldCount, c.fieldCount);
    EXPECT_EQ(fates(read), c.fates);
    // A Joined field 8 runs on past later separators, so "K;a;b;c;d;e;f;8;9" gives "8;9", not "8".
    EXPECT_EQ(read.Field(8).Text, c.secondQuantityText);
    // A field read whole is read as the line holds it.
    for (const TScheduleField& field : read.Fields)
        EXPECT_TRUE(field.Fate != TFieldFate::Read || field.Text == field.Whole) << field.Whole;
}

// After the name: 12 characters hold the six separators of fields 2 to 7, one letter each.
const std::string kSixFields = "K;a;b;c;d;e;f;";

// The limit counts 255 characters after the name's ';'. In secondQuantityCut, "K;" is followed by
// 12 separator characters, which leaves 243 for field 8, so 250 ones are cut to 243. In
// secondQuantityEndsOnTheLimit, field 8 fills those 243 exactly and stays Read. In ninthFieldCut,
// "8;" plus 241 nines fills them. In firstFieldCut, the 300 blanks cut field 2, field 3 is Lost
// and the rest are Missing.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScheduleLineReading,
    ::testing::Values(
        ReadingCase{"eightFields", "K;a;b;c;d;e;f;g", true, 8, "RRRRRRR", "g"},
        ReadingCase{"threeFields", "1RVertedouro;26/02/2016;29/04/2016", true, 3, "RRMMMMM", ""},
        ReadingCase{"trailingSemicolonIsAnEmptyLastField", "K;a;", true, 3, "RRMMMMM", ""},
        ReadingCase{"nameAndSemicolon", "K;", true, 2, "RMMMMMM", ""},
        ReadingCase{"noSemicolon", "K", false, 1, "MMMMMMM", ""},
        ReadingCase{"nineFields", "K;a;b;c;d;e;f;8;9", true, 9, "RRRRRRJ", "8;9"},
        ReadingCase{"emptyNinthField", "K;a;b;c;d;e;f;8;", true, 9, "RRRRRRJ", "8;"},
        ReadingCase{"firstFieldCut", "K;" + std::string(300, ' ') + "26/02/2016;29/04/2016", true, 3,
                    "CLMMMMM", ""},
        // The limit falls on field 2's ';': the field is whole, but no ';' ends it within the limit.
        ReadingCase{"limitOnASemicolon", "K;" + std::string(255, 'x') + ";b", true, 3, "CLMMMMM", ""},
        ReadingCase{"limitRightAfterASemicolon", "K;" + std::string(254, 'x') + ";b;c", true, 4, "RLLMMMM",
                    ""},
        ReadingCase{"secondQuantityCut", kSixFields + std::string(250, '1'), true, 8, "RRRRRRC",
                    std::string(243, '1')},
        ReadingCase{"secondQuantityEndsOnTheLimit", kSixFields + std::string(243, '1') + ";9", true, 9,
                    "RRRRRRR", std::string(243, '1')},
        ReadingCase{"ninthFieldCut", kSixFields + "8;" + std::string(300, '9'), true, 9, "RRRRRRJ",
                    "8;" + std::string(241, '9')},
        ReadingCase{"secondQuantityLost", "K;" + std::string(260, 'x') + ";b;c;d;e;f;g", true, 8, "CLLLLLL",
                    ""}),
    ByLabel());

// The binding's reading before the line's last field counted without a ';' after it.
void previousParseLine(std::string_view line, T3DObject& object, int currentYear) {
    // Skips past the next ';' and keeps at most 255 characters of what follows; with no ';' the
    // rest stays in place and is only cut. Each step cuts inside the previous cut, so no field
    // ever sees text beyond the first 255 characters after the name's ';'.
    const auto nextRest = [](std::string_view rest) {
        const auto semicolon = rest.find(';');
        if (semicolon != std::string_view::npos) rest.remove_prefix(semicolon + 1);
        return rest.substr(0, 255);
    };
    // A field is the text before the next ';'; when no ';' remains in the rest, the field reads as
    // empty, which is how this reading treats a last field with no ';' after it.
    const auto fieldOf = [](std::string_view rest) {
        const auto semicolon = rest.find(';');
        return semicolon == std::string_view::npos ? std::string_view() : rest.substr(0, semicolon);
    };
    std::string_view rest = line;
    // Fields 2 to 5 bind in this order to the four dates; ParseDate gets the current year for
    // years written short.
    for (TDateTime* date :
         {&object.PlannedStart, &object.PlannedEnd, &object.ActualStart, &object.ActualEnd}) {
        rest = nextRest(rest);
        *date = ParseDate(fieldOf(rest), currentYear);
    }
    rest = nextRest(rest);
    // Only the first character of the status field is kept, and an empty field leaves the object's
    // status as it was.
    if (!fieldOf(rest).empty()) object.Status = fieldOf(rest).front();
    rest = nextRest(rest);
    object.Volume = ParseNumber(fieldOf(rest));
    rest = nextRest(rest);
    // The second quantity parses the whole remaining rest rather than a field, so a ninth field
    // joins it: "2;obs" is the text the valid cases below expect to bind as 0.
    object.SecondQuantity = ParseNumber(rest);
}

// Compares each bound member exactly and tags a failure with its line, which the sweep needs to
// show which generated line differed.
void expectSameObject(const T3DObject& now, const T3DObject& before, const std::string& line) {
    EXPECT_EQ(now.PlannedStart, before.PlannedStart) << line;
    EXPECT_EQ(now.PlannedEnd, before.PlannedEnd) << line;
    EXPECT_EQ(now.ActualStart, before.ActualStart) << line;
    EXPECT_EQ(now.ActualEnd, before.ActualEnd) << line;
    EXPECT_EQ(now.Status, before.Status) << line;
    EXPECT_EQ(now.Volume, before.Volume) << line;
    EXPECT_EQ(now.SecondQuantity, before.SecondQuantity) << line;
}

struct ValidLineCase {
    const char* label;
    std::string line;
    TDateTime dates[4];
    char status;
    float volume;
    float second;
};

class ScheduleValidLine : public ::testing::TestWithParam<ValidLineCase> {};

TEST_P(ScheduleValidLine, BindsAsBefore) {
    const ValidLineCase& c = GetParam();
    // Both objects start from the same constructor argument, so members the line leaves unset
    // compare equal as well.
    T3DObject now(0), before(0);
    TScheduleBinding::ParseLine(c.line, now, 2026);
    previousParseLine(c.line, before, 2026);
    EXPECT_EQ(now.PlannedStart, c.dates[0]);
    EXPECT_EQ(now.PlannedEnd, c.dates[1]);
    EXPECT_EQ(now.ActualStart, c.dates[2]);
    EXPECT_EQ(now.ActualEnd, c.dates[3]);
    EXPECT_EQ(now.Status, c.status);
    EXPECT_FLOAT_EQ(now.Volume, c.volume);
    EXPECT_FLOAT_EQ(now.SecondQuantity, c.second);
    expectSameObject(now, before, c.line);
}

const TDateTime kA = EncodeDate(2016, 2, 26);
const TDateTime kB = EncodeDate(2016, 4, 29);
const TDateTime kC = EncodeDate(2016, 3, 1);

// In secondQuantityCutByTheLimit, the text after "K;" up to field 8 is 28 characters. The limit
// keeps "12" and 225 of the 230 blanks and drops "34", so 12 binds. Dates given as 0 are empty
// fields.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScheduleValidLine,
    ::testing::Values(
        ValidLineCase{"full",
                      "K;26/02/2016;29/04/2016;01/03/2016;29/04/2016;C;12,5;3",
                      {kA, kB, kC, kB},
                      'C',
                      12.5f,
                      3},
        ValidLineCase{"emptyActualDates", "K;26/02/2016;29/04/2016;;;P;1;0", {kA, kB, 0, 0}, 'P', 1, 0},
        ValidLineCase{
            "trailingBlanks", "K;26/02/2016  ;29/04/2016 ;;;A ;7,5  ;2  ", {kA, kB, 0, 0}, 'A', 7.5f, 2},
        ValidLineCase{"statusOfSeveralCharacters",
                      "K;26/02/2016;29/04/2016;;;Concluído;1;2",
                      {kA, kB, 0, 0},
                      'C',
                      1,
                      2},
        ValidLineCase{
            "emptyStatusKeepsTheDefault", "K;26/02/2016;29/04/2016;;;;1;2", {kA, kB, 0, 0}, 'A', 1, 2},
        ValidLineCase{"nineFieldsZeroTheSecondQuantity",
                      "K;26/02/2016;29/04/2016;;;P;1;2;obs",
                      {kA, kB, 0, 0},
                      'P',
                      1,
                      0},
        ValidLineCase{"emptyNinthField", "K;26/02/2016;29/04/2016;;;P;1;2;", {kA, kB, 0, 0}, 'P', 1, 0},
        ValidLineCase{"emptyLastField", "K;26/02/2016;29/04/2016;;;P;1;", {kA, kB, 0, 0}, 'P', 1, 0},
        ValidLineCase{"secondQuantityCutByTheLimit",
                      "K;26/02/2016;29/04/2016;;;P;1;12" + std::string(230, ' ') + "34",
                      {kA, kB, 0, 0},
                      'P',
                      1,
                      12}),
    ByLabel());

// Every line of eight or more fields whose second quantity starts within the limit: padding of
// each field in turn, by every width that moves the limit across the rest of the line.
TEST(ScheduleLineSweep, LinesOfEightFieldsStartingWithinTheLimitBindAsBefore) {
    // Fields 2 to 8 in order; the empty entry leaves the actual end empty.
    const std::string fields[7] = {"26/02/2016", "29/04/2016", "01/03/2016", "", "C", "12,5", "3"};
    bool beyondTheLimit = false;
    // Each line ends after field 8, with an empty ninth field, or with a ninth field holding text.
    for (const char* tail : {"", ";", ";obs"}) {
        for (int padded = 0; padded < 7; ++padded) {
            for (std::size_t width = 0; width <= 260; ++width) {
                std::string line = "K";
                std::size_t secondQuantityStart = 0;
                for (int i = 0; i < 7; ++i) {
                    line += ";";
                    if (i == 6) secondQuantityStart = line.size();
                    line += fields[i] + (i == padded ? std::string(width, ' ') : "");
                }
                line += tail;
                const std::size_t afterName = 2; // "K;"
                // A line that runs past the limit and whose field 8 starts 255 or more characters
                // after the name is outside what this test claims, so it is skipped; lines within
                // the limit are kept wherever field 8 starts.
                if (line.size() - afterName > 255 && secondQuantityStart - afterName >= 255) continue;
                beyondTheLimit = beyondTheLimit || line.size() - afterName > 255;
                T3DObject now(0), before(0);
                TScheduleBinding::ParseLine(line, now, 2026);
                previousParseLine(line, before, 2026);
                expectSameObject(now, before, line);
            }
        }
    }
    // Keeps the sweep from passing without ever reaching the limit: at least one kept line must
    // run past the 255 characters.
    EXPECT_TRUE(beyondTheLimit);
}

} // namespace
