// Date and number text: the schedule's parsing rules and the viewer's formatting.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CaseName.h"
#include "Cp1252.h"
#include "SceneFixture.h"
#include "TextFormats.h"

// Day 0 is 30/12/1899, so serials count days from there. 1900 is not a leap year, so 01/03/1900 is
// 61: 31/12/1899 is 1, 31/01/1900 is 32, 28/02/1900 is 60.
TEST(Dates, ReferenceDateAndDayZero) {
    EXPECT_EQ(EncodeDate(2015, 5, 1), 42125.0);
    EXPECT_EQ(kReferenceDate, 42125.0);
    EXPECT_EQ(FormatDate(0), "30/12/1899");
    EXPECT_EQ(FormatDate(kReferenceDate), "01/05/2015");
    // The fractional part is the time of day. Here 0.75 is 18:00, and FormatDate keeps only the
    // whole day.
    EXPECT_EQ(FormatDate(kReferenceDate + 0.75), "01/05/2015"); // time of day ignored
    // Year 1 lies before day zero and gives a negative serial, yet it still formats with its year
    // padded to four digits.
    EXPECT_EQ(FormatDate(EncodeDate(1, 1, 1)), "01/01/0001");
    EXPECT_EQ(FormatDate(EncodeDate(9999, 12, 31)), "31/12/9999");
    EXPECT_EQ(EncodeDate(1900, 3, 1), 61.0);
}

// Covers 401 years, about 146,000 days, with the century rules: 1800, 1900 and 2100 are not leap
// years and 2000 is. ASSERT stops at the first mismatch instead of printing thousands of failures.
TEST(Dates, EncodeDecodeRoundTripOverFourCenturies) {
    // Whole-day steps keep d an exact integer in a double, so the comparison against EncodeDate's
    // result is exact.
    for (TDateTime d = EncodeDate(1800, 1, 1); d <= EncodeDate(2200, 12, 31); d += 1) {
        int y = 0, m = 0, day = 0;
        DecodeDate(d, y, m, day);
        ASSERT_EQ(EncodeDate(y, m, day), d) << y << "-" << m << "-" << day;
    }
}

// The accepted range is years 1 to 9999, with the Gregorian leap rule: every fourth year except
// centuries not divisible by 400.
TEST(Dates, CalendarLimits) {
    // Only the return values are checked here, not what d holds after a refusal.
    TDateTime d = -1;
    EXPECT_TRUE(TryEncodeDate(2016, 2, 29, d));
    EXPECT_FALSE(TryEncodeDate(2015, 2, 29, d));
    EXPECT_FALSE(TryEncodeDate(1900, 2, 29, d));
    EXPECT_TRUE(TryEncodeDate(2000, 2, 29, d));
    EXPECT_FALSE(TryEncodeDate(0, 1, 1, d));
    EXPECT_FALSE(TryEncodeDate(10000, 1, 1, d));
    EXPECT_FALSE(TryEncodeDate(2015, 13, 1, d));
    EXPECT_FALSE(TryEncodeDate(2015, 4, 31, d));
    // An invalid date encodes as 0, the same serial as 30/12/1899. ParseDate uses that same 0 for
    // invalid text, and DateCase relies on it.
    EXPECT_EQ(EncodeDate(2015, 4, 31), 0);
}

// A year of 0 marks a case that is expected to be refused; month and day are then unused.
struct DateCase {
    const char* text;
    int year, month, day; // 0 0 0: invalid
};

class DateText : public ::testing::TestWithParam<DateCase> {};

// The current year 2026 sets the two-digit window to 1976..2075, which the cases below rely on.
TEST_P(DateText, ParsesWithCurrentYear2026) {
    const DateCase& c = GetParam();
    const TDateTime expected = c.year ? EncodeDate(c.year, c.month, c.day) : 0;
    // Guards the table itself: a mistyped valid case would encode to 0 and then silently agree
    // with a refused parse.
    ASSERT_TRUE(c.year == 0 || expected != 0);
    EXPECT_EQ(ParseDate(c.text, 2026), expected) << '"' << c.text << '"';
}

// These cases show the shape rules. Spaces may surround each field, but a tab or a sign may not. A
// single trailing slash is accepted, but two are refused. A missing year takes the current year.
// Three or more year digits are taken literally, so 015 is year 15. The dash and dot forms are
// refused. CaseName turns each text and index into a test name.
INSTANTIATE_TEST_SUITE_P(
    Rules, DateText,
    ::testing::Values(
        DateCase{"01/05/2015", 2015, 5, 1}, DateCase{"1/5/2015", 2015, 5, 1},
        DateCase{"  01 / 05 / 2015  ", 2015, 5, 1}, DateCase{"01/05/2015/", 2015, 5, 1},
        DateCase{"01/05/2015/  ", 2015, 5, 1}, DateCase{"01/05/2015//", 0, 0, 0},
        DateCase{"01/05", 2026, 5, 1}, DateCase{"01/05/", 2026, 5, 1}, DateCase{"01/05/ ", 2026, 5, 1},
        // One and two digit years: 1976..2075 around 2026; leading zeros count as digits.
        DateCase{"01/05/15", 2015, 5, 1}, DateCase{"01/05/75", 2075, 5, 1}, DateCase{"01/05/76", 1976, 5, 1},
        DateCase{"01/05/99", 1999, 5, 1}, DateCase{"01/05/00", 2000, 5, 1}, DateCase{"01/05/5", 2005, 5, 1},
        DateCase{"01/05/015", 15, 5, 1}, DateCase{"01/05/0015", 15, 5, 1},
        // Reading stops at the digit that reaches 1000; a digit after it is invalid.
        DateCase{"01/05/02015", 2015, 5, 1}, DateCase{"01/05/20150", 0, 0, 0},
        DateCase{"0000001/05/2015", 2015, 5, 1}, DateCase{"1000/05/2015", 0, 0, 0},
        DateCase{"01/05/9999", 9999, 5, 1}, DateCase{"01/05/10000", 0, 0, 0},
        // Calendar and shape.
        DateCase{"29/02/2016", 2016, 2, 29}, DateCase{"29/02/2015", 0, 0, 0}, DateCase{"31/02/2015", 0, 0, 0},
        DateCase{"00/05/2015", 0, 0, 0}, DateCase{"01/13/2015", 0, 0, 0}, DateCase{"01/05/0", 2000, 5, 1},
        DateCase{"01/05/0000", 0, 0, 0}, DateCase{"2015-05-01", 0, 0, 0}, DateCase{"2015/05/01", 0, 0, 0},
        DateCase{"01.05.2015", 0, 0, 0}, DateCase{"01/05/2015 x", 0, 0, 0},
        DateCase{"01/05/2015 / 3", 0, 0, 0}, DateCase{"", 0, 0, 0}, DateCase{"   ", 0, 0, 0},
        DateCase{"01", 0, 0, 0}, DateCase{"01/", 0, 0, 0}, DateCase{"/05/2015", 0, 0, 0},
        DateCase{"+1/05/2015", 0, 0, 0}, DateCase{"\t01/05/2015", 0, 0, 0}),
    [](const auto& testCase) { return CaseName(testCase.param.text, testCase.index); });

// The window runs from current year minus 50 to current year plus 49. For 2000 that is 1950..2049,
// so 49 is 2049 and 50 is 1950. For 2080 it is 2030..2129, so 29 is 2129.
TEST(Dates, YearWindowFollowsTheCurrentYear) {
    EXPECT_EQ(ParseDate("01/01/49", 2000), EncodeDate(2049, 1, 1));
    EXPECT_EQ(ParseDate("01/01/50", 2000), EncodeDate(1950, 1, 1));
    EXPECT_EQ(ParseDate("01/01/29", 2080), EncodeDate(2129, 1, 1));
    EXPECT_EQ(ParseDate("01/01/30", 2080), EncodeDate(2030, 1, 1));
    // With no year field, the result takes the current year passed in, whatever it is.
    EXPECT_EQ(ParseDate("01/01", 1999), EncodeDate(1999, 1, 1));
}

// CurrentYear reads the clock, so only loose bounds can hold on every run.
TEST(Dates, CurrentYearIsPlausible) {
    EXPECT_GE(CurrentYear(), 2024);
    EXPECT_LE(CurrentYear(), 9999);
}

// valid defaults to true; each refused case sets it to false and expects 0.
struct NumberCase {
    const char* text;
    float value;
    bool valid = true;
};

class NumberText : public ::testing::TestWithParam<NumberCase> {};

// ParseNumber gives 0 for refused text, so these expectations cannot tell a refusal from a real
// zero; the next test does.
TEST_P(NumberText, ParsesWithDecimalComma) {
    EXPECT_FLOAT_EQ(ParseNumber(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

TEST_P(NumberText, TellsAValidZeroFromInvalidText) {
    // The 99 sentinel shows that a refused parse leaves the output untouched.
    float number = 99;
    EXPECT_EQ(TryParseNumber(GetParam().text, number), GetParam().valid) << '"' << GetParam().text << '"';
    EXPECT_FLOAT_EQ(number, GetParam().valid ? GetParam().value : 99);
}

// The decimal mark is a comma, and a period or a space inside the number is refused. The exponent
// takes E or e with an optional sign. An underflow such as 1E-50 is accepted as 0, but an overflow
// is refused. 3,40282356E38 is still below the halfway point to the next power of two, so it
// rounds to the largest float; 3,40282357E38 is past that point and refused.
INSTANTIATE_TEST_SUITE_P(
    Rules, NumberText,
    ::testing::Values(NumberCase{"0,00", 0}, NumberCase{"1234,5", 1234.5f}, NumberCase{"  -12,25  ", -12.25f},
                      NumberCase{"+7", 7}, NumberCase{",5", 0.5f}, NumberCase{"5,", 5},
                      NumberCase{"1E3", 1000}, NumberCase{"1,5e-2", 0.015f}, NumberCase{"2e+2", 200},
                      NumberCase{"007", 7}, NumberCase{"3,4E38", 3.4e38f}, NumberCase{"1E-50", 0},
                      // The largest float's own text, and values that still round to it (a fuzz
                      // finding: its text was refused).
                      NumberCase{"3,40282347E38", std::numeric_limits<float>::max()},
                      NumberCase{"-3,40282347E38", -std::numeric_limits<float>::max()},
                      NumberCase{"3,40282356E38", std::numeric_limits<float>::max()},
                      // Invalid: 0.
                      NumberCase{"", 0, false}, NumberCase{"   ", 0, false}, NumberCase{",", 0, false},
                      NumberCase{"-", 0, false}, NumberCase{"1.5", 0, false}, NumberCase{"1.234,5", 0, false},
                      NumberCase{"1 234", 0, false}, NumberCase{"1,2,3", 0, false},
                      NumberCase{"12 m3", 0, false}, NumberCase{"1E", 0, false}, NumberCase{"1E+", 0, false},
                      NumberCase{"E5", 0, false}, NumberCase{"--1", 0, false}, NumberCase{"1e400", 0, false},
                      NumberCase{"4E38", 0, false}, NumberCase{"-4E38", 0, false},
                      NumberCase{"3,40282357E38", 0, false}, NumberCase{"0x10", 0, false},
                      NumberCase{"inf", 0, false}, NumberCase{"nan", 0, false}, NumberCase{"1;2", 0, false}),
    [](const auto& testCase) { return CaseName(testCase.param.text, testCase.index); });

// digits is the number of significant digits FormatGeneral may use.
struct GeneralCase {
    double value;
    int digits;
    const char* text;
};

class GeneralFormat : public ::testing::TestWithParam<GeneralCase> {};

// Plain notation is kept while the decimal exponent is below digits and not below -5. So 1234567
// (exponent 6) stays plain, 12345678 (exponent 7) becomes 1,234568E7, 0,00001 stays plain and
// 0.000001 becomes 1E-6. Rounding can raise the exponent: 9999999.6 rounds to 1E7.
TEST_P(GeneralFormat, ShortestWithCommaAndExponentRule) {
    EXPECT_EQ(FormatGeneral(GetParam().value, GetParam().digits), GetParam().text);
}

// The float 0.1f widens to 0.10000000149..., and seven digits bring it back to 0,1. Negative zero
// prints as 0. The non-finite values print as INF, -INF and NAN.
INSTANTIATE_TEST_SUITE_P(
    Values, GeneralFormat,
    ::testing::Values(GeneralCase{1234.5, 7, "1234,5"}, GeneralCase{0, 7, "0"}, GeneralCase{-0.0, 7, "0"},
                      GeneralCase{100, 7, "100"}, GeneralCase{-2.5, 7, "-2,5"},
                      GeneralCase{static_cast<double>(0.1f), 7, "0,1"}, GeneralCase{1234567, 7, "1234567"},
                      GeneralCase{12345678, 7, "1,234568E7"}, GeneralCase{12345678900.0, 8, "1,2345679E10"},
                      GeneralCase{0.0001, 7, "0,0001"}, GeneralCase{0.00001, 7, "0,00001"},
                      GeneralCase{0.000001, 7, "1E-6"}, GeneralCase{1e-7, 7, "1E-7"},
                      GeneralCase{9999999.6, 7, "1E7"}, GeneralCase{0.99999999, 7, "1"},
                      GeneralCase{1234567.8, 15, "1234567,8"}, GeneralCase{3.4e38, 7, "3,4E38"},
                      GeneralCase{std::numeric_limits<double>::infinity(), 7, "INF"},
                      GeneralCase{-std::numeric_limits<double>::infinity(), 7, "-INF"},
                      GeneralCase{std::nan(""), 7, "NAN"}),
    [](const auto& testCase) { return CaseName(testCase.param.text, testCase.index); });

// Both strings are held as std::string so they can contain an embedded NUL.
struct CodePageCase {
    std::string cp1252;
    std::string utf8;
};

class CodePage : public ::testing::TestWithParam<CodePageCase> {};

// Every case is checked in both directions, so each mapping must be one-to-one.
TEST_P(CodePage, ConvertsBothWays) {
    EXPECT_EQ(Cp1252ToUtf8(GetParam().cp1252), GetParam().utf8);
    EXPECT_EQ(Utf8ToCp1252(GetParam().utf8), GetParam().cp1252);
}

// The bytes C3 A2 read as Windows-1252 give two characters, so converting twice is visible. The
// five bytes the code page leaves undefined (81, 8D, 8F, 90, 9D) map to the matching C1 control
// code points, which keeps them reversible. The utf8 text names each case.
INSTANTIATE_TEST_SUITE_P(
    Texts, CodePage,
    ::testing::Values(CodePageCase{"Dam 1", "Dam 1"}, CodePageCase{"Din\xE2mico", "Din\xC3\xA2mico"},
                      CodePageCase{"\xC3\xA2", "\xC3\x83\xC2\xA2"},
                      CodePageCase{"PROJETO B\xC1SICO ", "PROJETO B\xC3\x81SICO "},
                      CodePageCase{"\x80\x9F\xA0\xFF", "\xE2\x82\xAC\xC5\xB8\xC2\xA0\xC3\xBF"},
                      CodePageCase{"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
                      CodePageCase{std::string("a\0b", 3), std::string("a\0b", 3)}),
    [](const auto& testCase) { return CaseName(testCase.param.utf8, testCase.index); });

// All 256 bytes survive only because the undefined bytes map to C1 controls instead of being
// dropped or replaced.
TEST(CodePage, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

// Each unmappable character or malformed sequence becomes a single '?'. A cut sequence does not
// swallow the next byte: C3 followed by z gives ?z.
TEST(CodePage, UnmappableAndMalformedBecomeQuestionMarks) {
    EXPECT_EQ(Utf8ToCp1252("\xE4\xB8\xAD"), "?");       // a CJK ideograph
    EXPECT_EQ(Utf8ToCp1252("\xF0\x9F\x98\x80!"), "?!"); // outside the BMP
    EXPECT_EQ(Utf8ToCp1252("a\x80z"), "a?z");           // stray continuation byte
    EXPECT_EQ(Utf8ToCp1252("\xC3"), "?");               // cut sequence
    EXPECT_EQ(Utf8ToCp1252("\xC3z"), "?z");
    EXPECT_EQ(Utf8ToCp1252("\xC0\xAF"), "?");     // overlong '/'
    EXPECT_EQ(Utf8ToCp1252("\xED\xA0\x80"), "?"); // surrogate
    EXPECT_EQ(Utf8ToCp1252("\xFF"), "?");
}

// U+10FFFF (F4 8F BF BF) is accepted. The following are refused: anything above it (F4 90 ...),
// overlong forms, surrogates, the old five-byte lead F8, and FF.
TEST(CodePage, TellsWellFormedUtf8) {
    for (const char* good : {"", "Din\xC3\xA2mico", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\xF4\x8F\xBF\xBF"})
        EXPECT_TRUE(IsUtf8(good)) << good;
    for (const char* bad : {"a\x80z", "\xC3", "\xE2\x82", "\xC3z", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80",
                            "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80", "\xFF"})
        EXPECT_FALSE(IsUtf8(bad)) << bad;
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    // Raw bytes from 80 upward are not UTF-8 on their own, but their Windows-1252 conversion
    // always is.
    EXPECT_FALSE(IsUtf8(all));
    EXPECT_TRUE(IsUtf8(Cp1252ToUtf8(all)));
}
