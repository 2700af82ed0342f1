#include "LoadBenchScene.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "ChunkWriter.h"
#include "TextFormats.h"

namespace fs = std::filesystem;

namespace {

constexpr int kObjects = 150;
constexpr int kLights = 2; // named objects without a mesh, as exported scenes have
constexpr std::uint16_t kPaddingChunk = 0xB0FF;

struct BenchMaterial {
    TMaterialData data;
    std::string fileOnDisk; // empty: the map is missing from the folder
};

// Map names as a scene stores them; one differs in case from its file, one has no file.
std::vector<BenchMaterial> benchMaterials() {
    auto make = [](std::string name, std::array<std::uint8_t, 3> diffuse, std::uint16_t shine,
                   std::string map, std::string file) {
        TMaterialData m;
        m.name = std::move(name);
        m.ambient = {static_cast<std::uint8_t>(diffuse[0] / 4), static_cast<std::uint8_t>(diffuse[1] / 4),
                     static_cast<std::uint8_t>(diffuse[2] / 4)};
        m.diffuse = diffuse;
        m.specular = {230, 230, 230};
        m.shininessPercent = shine;
        m.mapFile = std::move(map);
        return BenchMaterial{m, std::move(file)};
    };
    return {
        make("Terreno", {150, 120, 80}, 10, "Terra.jpg", "Terra.jpg"),
        make("Rocha", {120, 120, 115}, 20, "ROCHA.BMP", "rocha.bmp"),
        make("Concreto", {200, 200, 195}, 40, "concreto.tga", "concreto.tga"),
        make("\xC1gua", {40, 90, 160}, 80, "agua.jpg", ""),
        make("Vegeta\xE7\xE3o", {40, 120, 40}, 0, "", ""),
        make("Topografia", {250, 250, 250}, 0, "", ""),
    };
}

// Object names carry the viewer's code: project prefix, then the category letter.
std::string objectName(int i) {
    static const char* const kKinds[] = {"RTerreno ",  "SRocha ",    "XEnsecadeira ",
                                         "BBarragem ", "EConcreto ", "TTopografia "};
    static const char kProjects[] = {'1', '2', 'g'};
    char number[16];
    std::snprintf(number, sizeof number, "%03d", i + 1);
    std::string name(1, kProjects[i % 3]);
    name += kKinds[i % 6];
    if (i % 10 == 4) name += "Funda\xE7\xE3o "; // a Windows-1252 name, as the planners write them
    return name + number;
}

// A terrain tile of nx by ny vertices, in the file's axes (Z up).
TMeshData tile(int index, int nx, int ny, const std::string& material) {
    TMeshData mesh;
    const float originX = static_cast<float>(index % 15) * 400.0f;
    const float originY = static_cast<float>(index / 15) * 400.0f;
    const float step = 400.0f / static_cast<float>(std::max(nx, ny) - 1);
    mesh.vertices.reserve(static_cast<std::size_t>(nx) * ny);
    for (int y = 0; y < ny; ++y)
        for (int x = 0; x < nx; ++x) {
            const float px = originX + x * step, py = originY + y * step;
            const float pz = 20.0f * std::sin(px / 310.0f) * std::cos(py / 170.0f) +
                             3.0f * std::sin(px / 23.0f + py / 41.0f);
            mesh.vertices.push_back({px, py, pz});
            mesh.texCoords.push_back({static_cast<float>(x) / (nx - 1), static_cast<float>(y) / (ny - 1)});
        }
    for (int y = 0; y + 1 < ny; ++y)
        for (int x = 0; x + 1 < nx; ++x) {
            const auto a = static_cast<std::uint16_t>(y * nx + x);
            const auto b = static_cast<std::uint16_t>(a + 1);
            const auto c = static_cast<std::uint16_t>(a + nx);
            const auto d = static_cast<std::uint16_t>(c + 1);
            mesh.faces.push_back({a, b, d});
            mesh.faces.push_back({a, d, c});
        }
    mesh.materialName = material;
    mesh.smoothingGroups.assign(mesh.faces.size(), 1);
    mesh.meshMatrix = true;
    return mesh;
}

// Bytes a tile of nx by ny takes in the file besides its name (see writeMeshObject).
std::uint64_t tileBytes(int nx, int ny, std::size_t materialNameLength) {
    const std::uint64_t v = static_cast<std::uint64_t>(nx) * ny;
    const std::uint64_t f = 2ull * (nx - 1) * (ny - 1);
    return 6 /*object*/ + 6 /*mesh*/ + 8 + 12 * v /*vertices*/ + 8 + 8 * v /*texcoords*/ + 54 /*matrix*/ + 8 +
           8 * f /*faces*/ + 6 + materialNameLength + 1 + 2 + 2 * f /*material group*/ + 6 +
           4 * f /*smoothing*/;
}

void writeFile(const fs::path& path, const void* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

} // namespace

TLoadBenchSite WriteLoadBenchSite(const std::string& folder) {
    const fs::path root(folder);
    fs::create_directories(root / kMapFolder);
    fs::create_directories(root / kResourceFolder);

    const auto materials = benchMaterials();
    TChunkWriter w;
    BeginScene(w);
    for (const auto& m : materials)
        WriteMaterial(w, m.data);

    std::string schedule;
    const int meshes = kObjects - kLights;
    for (int i = 0; i < kObjects; ++i) {
        const std::string name = objectName(i);
        if (i == 0 || i == kObjects - 1) {
            WriteLightObject(w, name, 100.0f * i, 50.0f, 900.0f);
        } else {
            const int meshIndex = i - 1;
            const std::string& material = materials[meshIndex % materials.size()].data.name;
            // Fill what is left of the file evenly over the meshes still to come, in tiles of
            // varied width; the rest is padding.
            const std::uint64_t budget = (kDemoSceneBytes - 4096 - w.Size()) / (meshes - meshIndex);
            const int nx = 48 + (meshIndex * 7) % 33;
            int ny = 2;
            while (ny < 255 && static_cast<std::uint64_t>(nx) * (ny + 1) <= 65535 &&
                   tileBytes(nx, ny + 1, material.size()) + name.size() + 1 <= budget)
                ++ny;
            WriteMeshObject(w, name, tile(meshIndex, nx, ny, material));
        }
        const int month = 1 + i % 12, year = 2014 + i % 3;
        schedule += name + ";" + FormatDate(EncodeDate(year, month, 1 + i % 28)) + ";" +
                    FormatDate(EncodeDate(year + 1, 1 + (i + 2) % 12, 1 + (i * 3) % 28)) + ";" +
                    FormatDate(EncodeDate(year, month, 2 + i % 27)) + ";" +
                    (i % 4 ? "" : FormatDate(EncodeDate(year + 1, 1 + (i + 3) % 12, 5))) + ";" +
                    (i % 5 ? "1" : "0") + ";" + std::to_string(100 + i * 37) + "," + std::to_string(i % 100) +
                    ";" + std::to_string(i * 3) + ",5\r\n";
    }
    w.End(); // editor
    // Pad to the demo scene's exact size with a keyframer section that holds one chunk of an id
    // no reader knows: our reader skips the section whole, readers that walk the keyframer skip
    // the inner chunk by its length (bare zero bytes there make other readers fail).
    w.Begin(chunk3ds::kKeyframer);
    if (!w.PadTo(kPaddingChunk, kDemoSceneBytes))
        throw std::runtime_error("bench scene overflows the demo size");
    w.End(); // keyframer
    w.End(); // main
    const auto bytes = w.Take();

    TLoadBenchSite site;
    site.folder = root.string();
    site.sceneFile = (root / NativePath(ScenePath())).string();
    site.scheduleFile = (root / NativePath(SchedulePath())).string();
    site.objectCount = kObjects;
    site.sceneBytes = bytes.size();
    writeFile(site.sceneFile, bytes.data(), bytes.size());
    writeFile(site.scheduleFile, schedule.data(), schedule.size());
    for (const auto& m : materials)
        if (!m.fileOnDisk.empty()) {
            const char placeholder[] = "map placeholder: the bench only looks the file up";
            writeFile(root / kMapFolder / m.fileOnDisk, placeholder, sizeof placeholder - 1);
        }
    return site;
}
