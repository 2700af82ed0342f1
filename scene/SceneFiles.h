// The working folder's layout, Qt-free so that the loader, the texture lookup, the viewer's check,
// the demo site writer, the inspector and the benches share it. Paths are relative to the folder the
// program starts in and are kept as the program names them, with a backslash between folder and
// file; NativePath turns one into a path for this platform.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// The one scene size the program accepts.
inline constexpr std::int64_t kSceneFileSize = 29'727'263;

inline constexpr std::string_view kMapFolder = "0_ModMaps"; // the scene file and its texture maps
inline constexpr std::string_view kSceneFileName = "DuZUVO.TGA";
inline constexpr std::string_view kResourceFolder = "0_Resources";
inline constexpr std::string_view kScheduleFileName = "KaldroVodaz.csv";

// "0_ModMaps\DuZUVO.TGA": a 3DS file stored under a texture-like name.
std::string ScenePath();
// "0_Resources\KaldroVodaz.csv".
std::string SchedulePath();
// A map file as the scene names it: "0_ModMaps\" + mapName.
std::string MapPath(std::string_view mapName);

// The path with each backslash turned into the platform's folder separator.
std::string NativePath(std::string_view path);
// The file a path names as the program keeps it (NativePath's separators, the program's 8-bit
// text as Platform.h reads it): what the file functions are given.
std::filesystem::path FileSystemPath(std::string_view path);
