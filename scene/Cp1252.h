// Windows-1252 <-> UTF-8. Scene names, the schedule file and the report are Windows-1252 bytes;
// Qt strings and the sources are UTF-8.
#pragma once

#include <string>
#include <string_view>

// Every byte maps to one code point. The five bytes Windows-1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) map to the C1 control of the same value, so any byte string survives the
// round trip.
std::string Cp1252ToUtf8(std::string_view bytes);
// Code points Windows-1252 cannot hold, and malformed UTF-8 sequences, become '?'.
std::string Utf8ToCp1252(std::string_view text);
// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(std::string_view text);
