// The benchmarks' memory figures, read from /proc/self/status.
#pragma once

// A field such as "VmRSS" or "VmHWM" in kB; -1 when it cannot be read.
long ProcessStatusKb(const char* field);
