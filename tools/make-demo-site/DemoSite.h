// The demo working folder: a hydro-power plant under construction as a 3DS scene of the exact size
// the viewer accepts, its texture maps and a filled schedule. Everything is computed from fixed
// seeds with no clock and no locale, so every run writes the same bytes.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "ChunkWriter.h"
#include "SceneFiles.h"
#include "SitePictures.h"

namespace demosite {

inline constexpr auto kSceneFileSize = static_cast<std::size_t>(::kSceneFileSize);
inline constexpr int kObjectCount = 153;

struct TDate {
    int year = 0, month = 0, day = 0;
};

struct TScheduleRow {
    TDate plannedStart, plannedEnd, actualStart, actualEnd;
    char status = '0';
    double volume = 0; // m3
    double second = 0; // area in m2 or steel in t, by category
};

enum class TObjectKind { Mesh, Light, Camera };

struct TSiteObject {
    std::string name; // Windows-1252 bytes
    TObjectKind kind = TObjectKind::Mesh;
    TMeshData mesh;
    std::array<float, 3> position{}; // light or camera, file axes
    std::array<float, 3> target{};   // camera
    TScheduleRow schedule;
};

struct TDemoScene {
    std::vector<TMaterialData> materials;
    std::vector<TSiteObject> objects; // in drawing order: opaque first, translucent last
    std::vector<TPicture> pictures;
};

TDemoScene BuildDemoScene();

// The scene file: real geometry, then one chunk no reader looks into that brings the file to
// exactly kSceneFileSize bytes. Throws std::length_error when the geometry alone is too big.
std::vector<std::uint8_t> SceneFileBytes(const TDemoScene& scene);

// One line per object in scene order, Windows-1252, CR LF.
std::string ScheduleText(const TDemoScene& scene);

struct TDemoSiteOptions {
    bool writeSchedule = true; // false: leave the schedule out, the viewer writes its template
    bool force = false;        // replace a schedule that differs from ours
};

struct TDemoSiteResult {
    bool ok = false;
    std::string message; // what went wrong, for the user
};

TDemoSiteResult WriteDemoSite(const std::filesystem::path& dir, const TDemoSiteOptions& options);

} // namespace demosite
