// The date and number parsers of the schedule: the first byte picks the current year, the rest is
// the text. A date comes out 0 or a calendar day that reads back from its own text; a number is
// finite and reads back from its formatted text.
#include <cmath>
#include <string_view>

#include "FuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int currentYear = 1950 + data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    RequireDate(ParseDate(text, currentYear), currentYear);

    const float number = ParseNumber(text);
    Require(std::isfinite(number), "a parsed number is finite");
    const std::string formatted = FormatGeneral(number, 9);
    Require(formatted.find('.') == std::string::npos, "the decimal separator is a comma");
    const float again = ParseNumber(formatted);
    // Nine significant digits name every float; a subnormal keeps fewer, hence the absolute part.
    Require(std::fabs(again - number) <= std::fabs(number) * 1e-7f + 1e-44f,
            "a number reads back from its text");
    return 0;
}
