// Where a map file named by the scene lies: MapPath(name) (SceneFiles.h) relative to the working
// folder, '\' as the folder separator, the name looked up exactly, then ignoring ASCII case in its folder.
// The viewer's texture service and the inspector both find maps through this, so the inspector
// reports what the viewer would load. No GL, no display.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The regular file the scene's map path names, or nothing when no file matches. The scene stores
// Windows-1252 bytes and a folder written on Linux spells the same name in UTF-8: both spellings
// are tried (on Windows the first already names the file: Platform.h reads 8-bit text there as
// Windows-1252). Among names that match only ignoring case, the smallest wins, whatever the directory
// order.
std::optional<std::filesystem::path> FindMapFile(const std::string& scenePath);
