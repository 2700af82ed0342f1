// Which objects the project and category filters show. An object's name carries its code: the
// first byte is the project ('1' basic, '2' executive, 'g' always shown), the second the category
// letter. Only these two bytes count, compared exactly (a lower-case letter is "any other").
#pragma once

#include <QString>
#include <string_view>

// The five category radio buttons, left to right.
enum class TCategory { Solo, Rocha, Barragem, Concretos, Geral };

// The two values ProjectName takes; the trailing blank belongs to the name and is compared.
inline const QString kProjectBasic = QStringLiteral("PROJETO BÁSICO ");
inline const QString kProjectExecutive = QStringLiteral("PROJETO EXECUTIVO ");

// For an object of the current project: its category letter (0 when the name has no second byte)
// under the chosen category, with the topography box ticked or clear.
bool CategoryShows(char letter, TCategory category, bool showTopography);

// The whole decision of one filter run for one object name (Windows-1252 bytes).
bool FilterShows(std::string_view name, const QString& projectName, TCategory category, bool showTopography);
