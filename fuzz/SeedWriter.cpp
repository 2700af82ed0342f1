// fuzz-seeds FOLDER: writes the seed corpus of every fuzz target into FOLDER/<target>, all made
// by the project's own writers: the chunk writer, the demo site's objects and pictures, and the
// map builders of the tests. The same bytes on every run.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ChunkWriter.h"
#include "DemoSite.h"
#include "FuzzChecks.h"
#include "FuzzScenes.h"
#include "MapDecode.h"
#include "MapFixtures.h"
#include "SitePictures.h"

using namespace chunk3ds;
namespace fs = std::filesystem;

namespace {

// One target's seed folder under the root, created with any missing parents on construction; each
// Add writes one file, replacing any file of that name, and counts it for the summary line.
class TSeedFolder {
  public:
    TSeedFolder(const fs::path& root, const std::string& target) : dir_(root / target) {
        fs::create_directories(dir_);
    }
    void Add(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(dir_ / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        ++count_;
    }
    // Text seeds go through the byte overload, so they are written and counted the same way.
    void Add(const std::string& name, const std::string& text) {
        Add(name, std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    int Count() const { return count_; }

  private:
    fs::path dir_;
    int count_ = 0;
};

// The forms of colour and percentage the reader knows but the material writer does not use.
void writeOtherForms(TChunkWriter& w) {
    // One material chunk, closed by the last End, holding a kColorF diffuse colour followed by a
    // kLinColorF one, a kPercentF shininess and a texture map; the second object of handMadeScene
    // uses it by the name Float.
    w.Begin(kMaterial);
    w.Begin(kMatName);
    w.CString("Float");
    w.End();
    w.Begin(kMatDiffuse);
    w.Begin(kColorF);
    w.F32(0.25f);
    w.F32(0.5f);
    w.F32(0.75f);
    w.End();
    w.Begin(kLinColorF);
    w.F32(0.2f);
    w.F32(0.4f);
    w.F32(0.6f);
    w.End();
    w.End();
    w.Begin(kMatShininess);
    w.Begin(kPercentF);
    w.F32(0.4f);
    w.End();
    w.End();
    w.Begin(kMatTexMap);
    w.Begin(kMapFile);
    w.CString("FLOAT.BMP");
    w.End();
    w.End();
    w.End();
}

std::vector<std::uint8_t> handMadeScene() {
    TChunkWriter w;
    BeginScene(w);
    WriteMaterial(w, {"Stone", {1, 2, 3}, {200, 100, 50}, {9, 9, 9}, 30, "ROCK.JPG"});
    writeOtherForms(w);
    TMeshData mesh;
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 1}};
    mesh.faces = {{0, 1, 2}, {0, 2, 3}};
    // Three texture coordinates for four vertices, two smoothing groups for the two faces, and a
    // mesh matrix.
    mesh.texCoords = {{0, 0}, {1, 0}, {1, 1}};
    mesh.materialName = "Stone";
    mesh.smoothingGroups = {1, 2};
    mesh.meshMatrix = true;
    WriteMeshObject(w, "1RRock", mesh);
    // The second object reuses the same mesh, changing only its material and dropping its texture
    // coordinates.
    mesh.materialName = "Float";
    mesh.texCoords.clear();
    WriteMeshObject(w, "2BDam", mesh);
    WriteCameraObject(w, "Camera01", 0.5f);
    WriteLightObject(w, "Light01", 2.0f, 2.0f, 2.0f);
    w.End(); // editor
    // The keyframer chunk, holding a single zero, sits beside the editor inside the main chunk, so
    // the editor is closed first.
    w.Begin(kKeyframer);
    w.U32(0);
    w.End();
    w.End(); // main
    return w.Take();
}

// About the bytes an object's mesh chunks take.
std::size_t meshBytes(const TMeshData& mesh) {
    // 12 bytes per vertex, 8 per face, 8 per texture coordinate, 4 per smoothing group and a flat
    // 128; for example 4 vertices and 2 faces estimate 48 + 16 + 128 = 192.
    return mesh.vertices.size() * 12 + mesh.faces.size() * 8 + mesh.texCoords.size() * 8 +
           mesh.smoothingGroups.size() * 4 + 128;
}

// Demo site mesh objects from the first on, with every material, as many as fit in limit bytes.
std::vector<std::uint8_t> demoScene(const demosite::TDemoScene& site, std::size_t first, std::size_t limit) {
    TChunkWriter w;
    BeginScene(w);
    for (const auto& m : site.materials)
        WriteMaterial(w, m);
    for (std::size_t k = first; k < site.objects.size(); ++k) {
        const auto& object = site.objects[k];
        // An object that does not fit is skipped without ending the loop, so a smaller later one
        // may still go in; non-mesh objects are always skipped.
        if (object.kind == demosite::TObjectKind::Mesh && w.Size() + meshBytes(object.mesh) <= limit)
            WriteMeshObject(w, object.name, object.mesh);
    }
    // Closes the editor, then the main chunk opened by BeginScene.
    w.End();
    w.End();
    return w.Take();
}

// Row-major pixels: red and green step by 16 per column and per row and wrap past 255 at 16, so
// column 16 gets red 0 again; blue is x XOR y.
std::vector<Rgb> gradient(int width, int height) {
    std::vector<Rgb> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back({static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16),
                              static_cast<std::uint8_t>(x ^ y)});
    return pixels;
}

// The seed is yearByte as its first byte followed by the text.
std::string dateAndNumber(std::uint8_t yearByte, const std::string& text) {
    return std::string(1, static_cast<char>(yearByte)) + text;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz-seeds FOLDER\n");
        return 2;
    }
    const fs::path root = argv[1];
    using demosite::TMapFormat;

    TSeedFolder scenes(root, "fuzz_scene");
    scenes.Add("hand-made", handMadeScene());
    scenes.Add("schedule-scene", FixedScheduleScene());
    const demosite::TDemoScene site = demosite::BuildDemoScene();
    // Three starting objects times two limits give six demo seeds, each kept under 16384 or 98304
    // bytes by the estimate.
    for (std::size_t first : {std::size_t{0}, std::size_t{40}, std::size_t{90}}) {
        scenes.Add("demo-" + std::to_string(first) + "-16k", demoScene(site, first, 16 << 10));
        scenes.Add("demo-" + std::to_string(first) + "-96k", demoScene(site, first, 96 << 10));
    }

    TSeedFolder bmps(root, "fuzz_bmp");
    TSeedFolder tgas(root, "fuzz_tga");
    TSeedFolder jpegs(root, "fuzz_jpeg");
    // Each side gives five pictures: one bmp, three tga (plain, run-length and the water picture)
    // and one jpeg.
    for (int side : {16, 32, 64}) {
        const std::string s = std::to_string(side);
        bmps.Add("rock-" + s,
                 demosite::EncodePicture(demosite::RockPicture("R.BMP", TMapFormat::Bmp24, side)));
        tgas.Add("rock-" + s,
                 demosite::EncodePicture(demosite::RockPicture("R.TGA", TMapFormat::Tga24, side)));
        tgas.Add("grass-rle-" + s,
                 demosite::EncodePicture(demosite::GrassPicture("G.TGA", TMapFormat::Tga24Rle, side)));
        tgas.Add("water-" + s, demosite::EncodePicture(demosite::WaterPicture("W.TGA", side)));
        jpegs.Add("concrete-" + s,
                  demosite::EncodePicture(demosite::ConcretePicture("C.JPG", TMapFormat::Jpeg, side)));
    }
    BmpLayout palette;
    palette.Width = 5;
    palette.Height = 3;
    palette.ColoursUsed = 12;
    bmps.Add("palette", MakeBmp(palette, gradient(5, 3)));
    // Widths of 7 and 1 at three bytes a pixel give rows of 21 and 3 bytes, neither a multiple of
    // four.
    tgas.Add("raw-odd", MakeTga24(7, 3, gradient(7, 3)));
    tgas.Add("raw-one", MakeTga24(1, 1, gradient(1, 1)));
    bmps.Add("one", MakeBmp({1, 1}, gradient(1, 1)));
    jpegs.Add("progressive", MakeJpeg(24, 17, gradient(24, 17), 80, true));
    // Scans repeated past the limit: the fuzzer starts from a file the reader must refuse in time.
    jpegs.Add("endless-scans", RepeatLastScan(MakeJpeg(16, 16, gradient(16, 16), 80, true), kMaxJpegScans));
    // 81 = 9 x 9 pixels, each of value 77.
    jpegs.Add("grey", MakeGreyJpeg(9, 9, std::vector<std::uint8_t>(81, 77)));
    jpegs.Add("low-quality", MakeJpeg(33, 8, gradient(33, 8), 20));

    TSeedFolder schedules(root, "fuzz_schedule");
    schedules.Add("keys", std::string(kFuzzSchedule));
    const std::string demoText = demosite::ScheduleText(site);
    // Only the first 2048 characters, so the seed may end in the middle of a line.
    schedules.Add("demo-head", demoText.substr(0, 2048));
    // Line feeds without carriage returns, short dates, and a last line with no ending.
    schedules.Add("lone-line-feeds", std::string("1RRock;1/2;3/4;;;X;1,5;2\n2BDam;;;;;;;\n3CWall"));

    TSeedFolder texts(root, "fuzz_textformats");
    const char* samples[] = {"01/02/2015", "1/3",  " 5 / 6 / 16 ", "31/12/9999/", "29/02/2000",    "12,5",
                             "-1,5E-3",    "3E38", ",5",           "  +7  ",      "1,17549435E-38"};
    // The leading bytes run from 65 for the first sample to 75 for the eleventh, and the names
    // from sample-0 to sample-10, since Count is read before each Add.
    std::uint8_t year = 65;
    for (const char* sample : samples)
        texts.Add("sample-" + std::to_string(texts.Count()), dateAndNumber(year++, sample));

    std::printf("seeds: %d scenes, %d bmp, %d tga, %d jpeg, %d schedules, %d texts\n", scenes.Count(),
                bmps.Count(), tgas.Count(), jpegs.Count(), schedules.Count(), texts.Count());
    return 0;
}
