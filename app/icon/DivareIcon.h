// The program's icon for desktop menus: a concrete dam between two hills under a construction
// crane, in the colours of the window's pictures. Drawn with QPainter at any size, no text, so it
// needs no display and no fonts.
#pragma once

#include <QImage>

// A square picture of size by size pixels, transparent outside its rounded frame.
QImage DivareIcon(int size);
