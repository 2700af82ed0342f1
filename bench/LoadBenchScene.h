// The load bench's working folder: a scene of the demo site's size written with the chunk
// writer, its map files and a filled schedule, laid out as the viewer expects them.
#pragma once

#include <cstdint>
#include <string>

#include "SceneFiles.h"

struct TLoadBenchSite {
    std::string folder;       // the working folder; map paths are relative to it
    std::string sceneFile;    // folder + the scene path (SceneFiles.h)
    std::string scheduleFile; // folder + the schedule path
    int objectCount = 0;
    std::uint64_t sceneBytes = 0;
};

// The demo scene's size; the bench scene is padded to exactly this many bytes.
inline constexpr auto kDemoSceneBytes = static_cast<std::uint64_t>(kSceneFileSize);

// Writes the site into folder (created if missing). Throws std::runtime_error on a write error.
// The same folder contents on every run.
TLoadBenchSite WriteLoadBenchSite(const std::string& folder);
