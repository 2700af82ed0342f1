/*
 * Decides from an object's name whether it is drawn: the first character picks the project, or
 * marks a 'g' object that is always shown, and the second character picks the category rule.
 */
#include "ObjectFilters.h"

bool CategoryShows(char letter, TCategory category, bool showTopography) {
    switch (letter) {
    case 'R':
        if (category == TCategory::Rocha) return !showTopography;
        if (category == TCategory::Solo) return showTopography;
        return false;
    case 'S':
        return category == TCategory::Solo && !showTopography;
    case 'X': // the topography follows the box under every category
        return showTopography;
    case 'B':
    case 'E':
        return category == TCategory::Geral || category == TCategory::Barragem;
    default:
        return category == TCategory::Geral || category == TCategory::Concretos;
    }
}

bool FilterShows(std::string_view name, const QString& projectName, TCategory category, bool showTopography) {
    if (name.empty()) return false;
    const char prefix = name[0];
    // A one-character name gets letter '\0', which takes the default branch.
    const char letter = name.size() > 1 ? name[1] : '\0';
    if ((prefix == '1' && projectName == kProjectBasic) ||
        (prefix == '2' && projectName == kProjectExecutive))
        return CategoryShows(letter, category, showTopography);
    // A '1' or '2' name under the other project falls through to here and is hidden.
    return prefix == 'g';
}
