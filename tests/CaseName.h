// Test names for tables of cases. GoogleTest names allow letters, digits and '_' only, and ctest
// shows the name (the case's value would print as raw bytes), so a case's text becomes its name:
// its index, then its ASCII letters and digits with every other run of bytes as one '_'.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

inline std::string CaseName(std::string_view text, std::size_t index) {
    std::string name = std::to_string(index);
    bool gap = true;
    for (const char c : text) {
        const bool kept = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!kept) {
            gap = true;
            continue;
        }
        if (gap) name += '_';
        gap = false;
        name += c;
    }
    return name;
}
