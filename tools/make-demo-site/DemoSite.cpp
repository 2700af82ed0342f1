/*
 * Builds the demo scene and writes its files: the picture maps, a 3DS scene file padded to an
 * exact size, and the schedule as text. geometry writes the materials and then each object by kind
 * inside the chunks that BeginScene leaves open, and closes one of them; SceneFileBytes pads
 * inside the other and then closes it. WriteDemoSite creates the folders and settles what to do
 * with an existing schedule before it writes any file. It then writes the maps, the scene and the
 * schedule in that order, stopping at the first failure with its message.
 */
#include "DemoSite.h"

#include <cmath>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "Platform.h"
#include "TextFormats.h"
#include "WholeFile.h"

namespace demosite {

namespace {

// Not a 3DS chunk id: every reader skips it by its length, at whatever level it meets it.
constexpr std::uint16_t kFillerChunk = 0x0FAD;

// The light's name is followed by its position and a fixed color. The three End calls close the
// color, light and object chunks in the reverse of the order they were opened.
void writeLightObject(TChunkWriter& w, const TSiteObject& o) {
    w.Begin(chunk3ds::kObject);
    w.CString(o.name);
    w.Begin(chunk3ds::kLight);
    for (float c : o.position)
        w.F32(c);
    w.Begin(chunk3ds::kColorF);
    for (float c : {1.0f, 0.96f, 0.88f})
        w.F32(c);
    w.End();
    w.End();
    w.End();
}

// After the name come the camera's position, target, bank and lens; two End calls then close the
// camera and object chunks.
void writeCameraObject(TChunkWriter& w, const TSiteObject& o) {
    w.Begin(chunk3ds::kObject);
    w.CString(o.name);
    w.Begin(chunk3ds::kCamera);
    for (float c : o.position)
        w.F32(c);
    for (float c : o.target)
        w.F32(c);
    w.F32(0.0f);  // bank angle
    w.F32(43.5f); // lens in mm: about the viewer's 45 degree field
    w.End();
    w.End();
}

TChunkWriter geometry(const TDemoScene& scene) {
    TChunkWriter w;
    BeginScene(w);
    for (const auto& m : scene.materials)
        WriteMaterial(w, m);
    for (const auto& o : scene.objects) {
        switch (o.kind) {
        case TObjectKind::Mesh:
            WriteMeshObject(w, o.name, o.mesh);
            break;
        case TObjectKind::Light:
            writeLightObject(w, o);
            break;
        case TObjectKind::Camera:
            writeCameraObject(w, o);
            break;
        }
    }
    w.End(); // editor
    return w;
}

// Writes two decimals with a decimal comma, rounded to the nearest cent: 1234.567 gives 123457
// cents and prints as 1234,57.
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
            error = "cannot write " + PathText(path);
            std::error_code ignored;
            std::filesystem::remove(tmp, ignored);
            return false;
        }
    }
    // The stream's block has ended, so the file is closed before it is renamed over the target; a
    // failed rename also removes the partial file.
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        error = "cannot write " + PathText(path) + ": " + ec.message();
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

} // namespace

// PadTo fails when the geometry already runs past kSceneFileSize. The padding lies inside the main
// chunk, which End closes only afterwards.
std::vector<std::uint8_t> SceneFileBytes(const TDemoScene& scene) {
    TChunkWriter w = geometry(scene);
    if (!w.PadTo(kFillerChunk, kSceneFileSize))
        throw std::length_error("the demo geometry is larger than the scene file");
    w.End(); // main
    return w.Take();
}

// Each line holds the name, four dates, the status, the volume and the second quantity, separated
// by semicolons; a date whose year is 0 leaves its field empty.
std::string ScheduleText(const TDemoScene& scene) {
    std::string text;
    for (const auto& o : scene.objects) {
        const TScheduleRow& r = o.schedule;
        text += o.name;
        // Piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on a literal plus a temporary.
        // An actual date not reached by the status date is an empty field.
        for (const TDate* d : {&r.plannedStart, &r.plannedEnd, &r.actualStart, &r.actualEnd}) {
            text.append(1, ';');
            if (d->year != 0) text.append(FormatDate(EncodeDate(d->year, d->month, d->day)));
        }
        text.append(1, ';').append(1, r.status);
        text.append(1, ';')
            .append(quantity(r.volume))
            .append(1, ';')
            .append(quantity(r.second))
            .append("\r\n");
    }
    return text;
}

TDemoSiteResult WriteDemoSite(const std::filesystem::path& dir, const TDemoSiteOptions& options) {
    TDemoSiteResult result;
    const std::filesystem::path maps = dir / kMapFolder, resources = dir / kResourceFolder;
    const std::filesystem::path schedulePath = dir / FileSystemPath(SchedulePath());
    for (const auto& folder : {maps, resources}) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        // A path that exists but is not a folder also stops the run here.
        if (ec || !std::filesystem::is_directory(folder)) {
            result.message = "cannot create the folder " + PathText(folder) + (ec ? ": " + ec.message() : "");
            return result;
        }
    }

    const TDemoScene scene = BuildDemoScene();
    const std::string schedule = ScheduleText(scene);
    bool writeSchedule = options.writeSchedule;
    // The existing schedule is read only when one would be written. Identical text is left
    // untouched; different text stops the run before any file is written, unless force is set.
    if (writeSchedule && std::filesystem::exists(schedulePath)) {
        TFileBytes existing;
        if (!ReadWholeFile(schedulePath, existing)) {
            result.message = "cannot read " + PathText(schedulePath);
            return result;
        }
        if (existing.Text() == schedule) {
            writeSchedule = false;
        } else if (!options.force) {
            // a schedule is user data: someone may have entered progress into it
            result.message =
                PathText(schedulePath) +
                " already holds a different schedule; it was left as it is (--force replaces it)";
            return result;
        }
    }

    std::string error;
    // Each picture is written into the maps folder under its own file name. A failure returns its
    // message and leaves the files already written in place.
    for (const auto& pic : scene.pictures) {
        const auto bytes = EncodePicture(pic);
        if (!writeFile(maps / pic.fileName, bytes.data(), bytes.size(), error)) {
            result.message = error;
            return result;
        }
    }
    const auto sceneBytes = SceneFileBytes(scene);
    if (!writeFile(dir / FileSystemPath(ScenePath()), sceneBytes.data(), sceneBytes.size(), error)) {
        result.message = error;
        return result;
    }
    if (writeSchedule && !writeFile(schedulePath, schedule.data(), schedule.size(), error)) {
        result.message = error;
        return result;
    }
    // ok is set only after every write has succeeded.
    result.ok = true;
    return result;
}

} // namespace demosite
