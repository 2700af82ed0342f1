/*
 * Converts between calendar dates and serial day numbers counted from 30/12/1899, and between text
 * and numbers written with "/" dates and a decimal comma. Encoding goes through DaysFromCivil
 * shifted by kDayZero and decoding back through CivilFromDays. ParseDate scans text with
 * DateScanner and validates through TryEncodeDate. TryParseNumber rewrites text for
 * std::from_chars, and FormatGeneral rebuilds std::to_chars scientific output.
 */
#include "TextFormats.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <system_error>

#include "CivilDate.h"
#include "Platform.h"

namespace {

// Subtracted from every DaysFromCivil result so that 30/12/1899 encodes as 0 and 01/05/2015 as
// 42125.
constexpr std::int64_t kDayZero = DaysFromCivil(1899, 12, 30);

bool isLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A cursor over date text: blanks may stand before every number and separator.
class DateScanner {
  public:
    enum class Number { None, Ok, Invalid };

    explicit DateScanner(std::string_view text) : text_(text) {}

    void skipBlanks() {
        while (pos_ < text_.size() && text_[pos_] == ' ')
            ++pos_;
    }
    bool separator() {
        skipBlanks();
        if (pos_ < text_.size() && text_[pos_] == '/') {
            ++pos_;
            return true;
        }
        return false;
    }
    // Reading stops after the digit that brings the value to 1000 or more; a digit after that
    // makes the whole text invalid.
    Number number(int& value, int& digits) {
        skipBlanks();
        value = 0;
        digits = 0;
        if (pos_ >= text_.size() || !isDigit(text_[pos_])) return Number::None;
        while (pos_ < text_.size() && isDigit(text_[pos_])) {
            value = value * 10 + (text_[pos_] - '0');
            ++digits;
            ++pos_;
            // For example "12345" stops at 1234 and the leftover 5 yields Invalid, while "0999"
            // reads fully as 999 with four digits.
            if (value >= 1000) break;
        }
        if (pos_ < text_.size() && isDigit(text_[pos_])) return Number::Invalid;
        return Number::Ok;
    }
    bool atEnd() {
        skipBlanks();
        return pos_ == text_.size();
    }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace

int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // month must be 1..12 to index kDays.
    return month == 2 && isLeap(year) ? 29 : kDays[month - 1];
}

bool TryEncodeDate(int year, int month, int day, TDateTime& date) {
    // The checks short-circuit, so DaysInMonth only sees a valid month; 29/02/2023 or 31/04 fail
    // here.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return false;
    date = static_cast<TDateTime>(
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kDayZero);
    return true;
}

TDateTime EncodeDate(int year, int month, int day) {
    TDateTime date = 0;
    TryEncodeDate(year, month, day, date);
    return date;
}

void DecodeDate(TDateTime date, int& year, int& month, int& day) {
    double whole = std::trunc(date);
    // NaN, infinities and magnitudes beyond 1e9 days fall back to 30/12/1899 so the int64 cast
    // stays defined; truncation toward zero decodes -0.5 as 30/12/1899, not the day before.
    if (!std::isfinite(whole) || std::fabs(whole) > 1e9) whole = 0;
    CivilFromDays(static_cast<std::int64_t>(whole) + kDayZero, year, month, day);
}

std::string FormatDate(TDateTime date) {
    int year = 0, month = 0, day = 0;
    DecodeDate(date, year, month, day);
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", day, month, year);
    return text;
}

int CurrentYear() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    LocalTime(now, local); // left zero (the year 1900) when the system cannot say
    return local.tm_year + 1900;
}

TDateTime ParseDate(std::string_view text, int currentYear) {
    using Number = DateScanner::Number;
    DateScanner scan(text);
    // digits is shared by all three numbers, so only its value after the year matters.
    int day = 0, month = 0, year = currentYear, digits = 0;
    if (scan.number(day, digits) != Number::Ok) return 0;
    if (!scan.separator()) return 0;
    if (scan.number(month, digits) != Number::Ok) return 0;
    if (scan.separator()) {
        int written = 0;
        switch (scan.number(written, digits)) {
        case Number::Invalid:
            return 0;
        case Number::None: // the separator was the optional trailing one
            break;
        case Number::Ok:
            year = written;
            // With currentYear 2024, first is 1974; "05" gives 1974 - 74 + 5 = 1905, below first,
            // so 2005, while "80" stays 1980.
            if (digits <= 2) {
                const int first = currentYear - 50;
                // The double modulo keeps the remainder non-negative: currentYear 30 gives first
                // -20, remainder 80, century base -100.
                year = first - ((first % 100) + 100) % 100 + written;
                if (year < first) year += 100;
            }
            scan.separator(); // optional trailing separator
            break;
        }
    }
    // Anything left, such as a second trailing '/', invalidates the text; 31/02 is rejected
    // afterwards by TryEncodeDate.
    if (!scan.atEnd()) return 0;
    TDateTime date = 0;
    return TryEncodeDate(year, month, day, date) ? date : 0;
}

bool TryParseNumber(std::string_view text, float& number) {
    std::size_t pos = 0;
    const auto blanks = [&] {
        while (pos < text.size() && text[pos] == ' ')
            ++pos;
    };
    blanks();
    bool negative = false;
    // The sign is kept apart and applied at the end, so plain holds only digits, '.' and the
    // exponent.
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
    std::string plain; // digits with '.' for the C++ parser
    int digitCount = 0;
    bool comma = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (isDigit(c)) {
            plain += c;
            ++digitCount;
        } else if (c == ',' && !comma) {
            plain += '.';
            comma = true;
        } else {
            break;
        }
    }
    // A lone sign or comma has no digits and is rejected.
    if (digitCount == 0) return false;
    bool negativeExponent = false;
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        plain += 'e';
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            negativeExponent = text[pos] == '-';
            if (negativeExponent) plain += '-';
            ++pos;
        }
        int exponentDigits = 0;
        while (pos < text.size() && isDigit(text[pos])) {
            plain += text[pos++];
            ++exponentDigits;
        }
        // "1E" or "1E+" has no exponent digits and is invalid.
        if (exponentDigits == 0) return false;
    }
    blanks();
    if (pos != text.size()) return false;
    double value = 0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (result.ptr != plain.data() + plain.size()) return false;
    // Only the exponent's sign tells overflow from underflow: "1E400" fails, "1E-400" reads as 0.
    if (result.ec == std::errc::result_out_of_range) {
        if (!negativeExponent) return false; // overflow
        value = 0;                           // underflow: the value is as good as 0
    } else if (result.ec != std::errc()) {
        return false;
    }
    // A value rounds to the largest float up to half a step above it (so its own nine-digit text,
    // 3,40282347E38, is valid); only from there on would it round to infinity.
    constexpr double kFloatOverflow = 0x1.fffffep127 + 0x1p103;
    if (value >= kFloatOverflow) return false;
    number = static_cast<float>(negative ? -value : value);
    return true;
}

float ParseNumber(std::string_view text) {
    float number = 0;
    return TryParseNumber(text, number) ? number : 0;
}

std::string FormatGeneral(double value, int significantDigits) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    // Negative zero compares equal to 0, so it also prints as "0".
    if (value == 0) return "0";
    if (significantDigits < 1) significantDigits = 1;
    if (significantDigits > 17) significantDigits = 17;
    char buffer[64];
    // With significantDigits - 1 decimals this gives exactly significantDigits rounded digits and
    // the rounded value's exponent: 9.99999999 at 7 digits gives "1.000000e+01".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                                      significantDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    // text is "-d.ddde+XX": split into sign, digits and exponent
    std::string out = text.front() == '-' ? "-" : "";
    std::string digits;
    std::size_t pos = out.size();
    for (; pos < text.size() && text[pos] != 'e'; ++pos)
        if (isDigit(text[pos])) digits += text[pos];
    int exponent = 0;
    // Skips the 'e' and a '+', leaving '-' for from_chars.
    std::from_chars(text.data() + pos + (text[pos + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    // One digit always stays: 1000 leaves digits "1", exponent 3.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) inside operator+ on a
    // literal and a temporary string.
    const std::string_view shown(digits);
    if (exponent >= -5 && exponent < significantDigits) {
        if (exponent >= 0) {
            const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
            // whole counts digits before the comma: 1234.5 gives "12345", exponent 3, whole 4, so
            // "1234,5"; 1000 gives "1" padded with three zeros.
            if (shown.size() <= whole) {
                out.append(shown).append(whole - shown.size(), '0');
            } else {
                out.append(shown.substr(0, whole)).append(1, ',').append(shown.substr(whole));
            }
        } else {
            // 0.001 has exponent -3: "0," then two zeros then "1".
            out.append("0,").append(static_cast<std::size_t>(-exponent - 1), '0').append(shown);
        }
    } else {
        // 12345678901 at 7 digits gives "1,234568E10"; 1e-7 gives "1E-7".
        out.append(shown.substr(0, 1));
        if (shown.size() > 1) out.append(1, ',').append(shown.substr(1));
        out.append(1, 'E').append(std::to_string(exponent));
    }
    return out;
}
