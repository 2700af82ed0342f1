/*
 * Builds the program's backslash-joined paths for the scene, schedule and map files. It turns such
 * a path into this platform's file-system path by swapping each backslash for the platform's
 * separator before PathFromText reads its 8-bit text.
 */
#include "SceneFiles.h"

#include <filesystem>

#include "Platform.h"

namespace {
std::string joined(std::string_view folder, std::string_view name) {
    std::string path(folder);
    path += '\\';
    path += name;
    return path;
}
} // namespace

std::string ScenePath() {
    return joined(kMapFolder, kSceneFileName);
}

std::string SchedulePath() {
    return joined(kResourceFolder, kScheduleFileName);
}

std::string MapPath(std::string_view mapName) {
    return joined(kMapFolder, mapName);
}

std::string NativePath(std::string_view path) {
    std::string native(path);
    // On Windows the preferred separator is the backslash itself, so there the loop changes
    // nothing.
    const char separator = static_cast<char>(std::filesystem::path::preferred_separator);
    for (char& c : native)
        if (c == '\\') c = separator;
    return native;
}

std::filesystem::path FileSystemPath(std::string_view path) {
    return PathFromText(NativePath(path));
}
