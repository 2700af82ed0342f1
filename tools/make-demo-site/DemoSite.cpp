#include "DemoSite.h"

#include <cmath>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "TextFormats.h"
#include "WholeFile.h"

namespace demosite {

namespace {

// Not a 3DS chunk id: every reader skips it by its length, at whatever level it meets it.
constexpr std::uint16_t kFillerChunk = 0x0FAD;

void writeLightObject(ChunkWriter& w, const SiteObject& o) {
    w.begin(chunk3ds::kObject);
    w.cstring(o.name);
    w.begin(chunk3ds::kLight);
    for (float c : o.position)
        w.f32(c);
    w.begin(chunk3ds::kColorF);
    for (float c : {1.0f, 0.96f, 0.88f})
        w.f32(c);
    w.end();
    w.end();
    w.end();
}

void writeCameraObject(ChunkWriter& w, const SiteObject& o) {
    w.begin(chunk3ds::kObject);
    w.cstring(o.name);
    w.begin(chunk3ds::kCamera);
    for (float c : o.position)
        w.f32(c);
    for (float c : o.target)
        w.f32(c);
    w.f32(0.0f);  // bank angle
    w.f32(43.5f); // lens in mm: about the viewer's 45 degree field
    w.end();
    w.end();
}

ChunkWriter geometry(const DemoScene& scene) {
    ChunkWriter w;
    beginScene(w);
    for (const auto& m : scene.materials)
        writeMaterial(w, m);
    for (const auto& o : scene.objects) {
        switch (o.kind) {
        case ObjectKind::Mesh:
            writeMeshObject(w, o.name, o.mesh);
            break;
        case ObjectKind::Light:
            writeLightObject(w, o);
            break;
        case ObjectKind::Camera:
            writeCameraObject(w, o);
            break;
        }
    }
    w.end(); // editor
    return w;
}

std::string quantity(double x) {
    const long long cents = std::llround(x * 100.0);
    const long long whole = cents / 100, frac = cents % 100;
    std::string s = std::to_string(whole) + ",";
    s += static_cast<char>('0' + frac / 10);
    s += static_cast<char>('0' + frac % 10);
    return s;
}

// Writes beside the target and renames, so a failed run never leaves half a file.
bool writeFile(const std::filesystem::path& path, const void* data, std::size_t size, std::string& error) {
    std::filesystem::path tmp = path;
    tmp += ".partial";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (out) out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (out) out.flush();
        if (!out) {
            error = "cannot write " + path.string();
            std::error_code ignored;
            std::filesystem::remove(tmp, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        error = "cannot write " + path.string() + ": " + ec.message();
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

} // namespace

std::vector<std::uint8_t> sceneFileBytes(const DemoScene& scene) {
    ChunkWriter w = geometry(scene);
    if (!w.padTo(kFillerChunk, kSceneFileSize))
        throw std::length_error("the demo geometry is larger than the scene file");
    w.end(); // main
    return w.take();
}

std::string scheduleText(const DemoScene& scene) {
    std::string text;
    for (const auto& o : scene.objects) {
        const ScheduleRow& r = o.schedule;
        text += o.name;
        for (const Date* d : {&r.plannedStart, &r.plannedEnd, &r.actualStart, &r.actualEnd})
            text += ";" + FormatDate(EncodeDate(d->year, d->month, d->day));
        text += ";";
        text += r.status;
        text += ";" + quantity(r.volume) + ";" + quantity(r.second) + "\r\n";
    }
    return text;
}

DemoSiteResult writeDemoSite(const std::filesystem::path& dir, const DemoSiteOptions& options) {
    DemoSiteResult result;
    const std::filesystem::path maps = dir / kMapFolder, resources = dir / kResourceFolder;
    const std::filesystem::path schedulePath = dir / NativePath(SchedulePath());
    for (const auto& folder : {maps, resources}) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec || !std::filesystem::is_directory(folder)) {
            result.message = "cannot create the folder " + folder.string() + (ec ? ": " + ec.message() : "");
            return result;
        }
    }

    const DemoScene scene = buildDemoScene();
    const std::string schedule = scheduleText(scene);
    bool writeSchedule = options.writeSchedule;
    if (writeSchedule && std::filesystem::exists(schedulePath)) {
        TFileBytes existing;
        if (!ReadWholeFile(schedulePath, existing)) {
            result.message = "cannot read " + schedulePath.string();
            return result;
        }
        if (existing.Text() == schedule) {
            writeSchedule = false;
        } else if (!options.force) {
            // a schedule is user data: someone may have entered progress into it
            result.message =
                schedulePath.string() +
                " already holds a different schedule; it was left as it is (--force replaces it)";
            return result;
        }
    }

    std::string error;
    for (const auto& pic : scene.pictures) {
        const auto bytes = encodePicture(pic);
        if (!writeFile(maps / pic.fileName, bytes.data(), bytes.size(), error)) {
            result.message = error;
            return result;
        }
    }
    const auto sceneBytes = sceneFileBytes(scene);
    if (!writeFile(dir / NativePath(ScenePath()), sceneBytes.data(), sceneBytes.size(), error)) {
        result.message = error;
        return result;
    }
    if (writeSchedule && !writeFile(schedulePath, schedule.data(), schedule.size(), error)) {
        result.message = error;
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace demosite
