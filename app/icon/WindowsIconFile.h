// The program's icon as a Windows .ico file, for the resource compiled into Divare.exe: Explorer,
// the task bar and the window's title bar take their pictures from it.
#pragma once

#include <QByteArray>
#include <vector>

// One picture per size (1 to 256), in the order given: 256 stored as PNG, as Windows expects of
// that size, the smaller ones as 32-bit bitmaps with their transparency mask, which every Windows
// and Wine reads. Empty when a size is out of range.
QByteArray WindowsIconFile(const std::vector<int>& sizes);
