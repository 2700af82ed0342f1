/*
 * Returns a /proc/self/status field's number, or -1 when the file does not open or no line holds
 * the field.
 */
#include "ProcessStatus.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

long ProcessStatusKb(const char* field) {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char line[256];
    long value = -1;
    const std::size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, field, length) == 0 && line[length] == ':') {
            // The colon check keeps a field such as Vm from matching VmRSS; strtol skips the
            // spaces after the colon and stops before the unit.
            value = std::strtol(line + length + 1, nullptr, 10);
            break;
        }
    std::fclose(f);
    return value;
}
