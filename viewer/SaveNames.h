// The save dialog's plain rules, apart from the dialog: the extension a chosen file type gives a
// name typed without one, and whether the system can take a name, in the planner's words.
#pragma once

#include <QString>

// The extension of a file type's first pattern: "png" for "Imagens PNG (*.png)", "jpg" for
// "Imagens JPEG (*.jpg *.jpeg)"; empty when it names no single extension ("Todos os arquivos (*)").
QString FilterSuffix(const QString& filter);

// The file a name typed in the save dialog stands for: the name in folder, or the absolute path
// typed ("~" standing for the home folder); a name without an extension (no "." in it) gets the
// chosen file type's, or defaultSuffix when that type names none. A name that is an existing folder
// stays as it is: the dialog opens it.
QString TypedSavePath(const QString& folder, const QString& typed, const QString& chosenFilter,
                      const QString& defaultSuffix);

// The longest file name the system takes, in bytes of the name as the system stores it.
inline constexpr int kMaxFileNameBytes = 255;

// Why the system cannot take path as the name of a new file: a name over kMaxFileNameBytes, a
// folder that does not exist or is a file. Empty when it can, and for an existing folder (the dialog
// opens it).
QString SaveNameProblem(const QString& path);
