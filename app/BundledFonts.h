// The window is laid out for DejaVu Sans, which Linux desktops have and Windows does not: the
// Windows build carries the font files in a folder beside the program, loaded before any window.
#pragma once

#include <QString>
#include <QStringList>

// Loads every TrueType file of folder for this application; the families they add. Nothing when
// the folder is missing (the Linux install uses the system's fonts), and a file that is not a font
// is passed over.
QStringList LoadBundledFonts(const QString& folder);
