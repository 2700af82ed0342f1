// divare-render's progress on a terminal: one line drawn again in place after each date.
#pragma once

#include <QString>

#include "Values.h"

// "[##########..........]  12/24  01/12/2015  faltam cerca de 14 s", the bar barWidth characters
// wide. secondsLeft < 0 leaves the time out.
QString ProgressLine(int done, int total, TDateTime date, double secondsLeft, int barWidth = 30);
