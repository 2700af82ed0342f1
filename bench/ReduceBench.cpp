// Reduced meshes bench: the whole build of TReducedMeshes (Start until ready, on its worker
// thread) over a scene of the demo site's size, with what it gives: the triangles a moving view
// draws against the full scene's, the objects reduced, the bytes the reduced face lists add against
// the model's own mesh bytes (at most a quarter), and the slowest single object (how long a Stop
// may wait).
//
//   divare_reduce_bench [--minimum N] [--share S] [--error E] [--benchmark_... flags]
// Scene: the demo site's (env DIVARE_DEMO_SITE = its working folder), else one built here: twelve
// terrain tiles of 181 x 181 vertices that share their edges, 46 structures of 2,900 to 19,200
// triangles and 95 small parts. --minimum, --share and --error replace the rule's defaults.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchSite.h"
#include "LoadRecorders.h"
#include "MapFiles.h"
#include "ReducedMeshes.h"
#include "T3DModel.h"
#include "TextFormats.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRepetitions = 5;
constexpr double kTrianglesPerSecond = 13e6; // software GL on this machine, vertex bound

// A grid of columns x rows vertices over [x0, x0 + width] x [z0, z0 + depth], height y(x, z).
template <typename Height>
void addGrid(T3DObject& object, int columns, int rows, float x0, float z0, float width, float depth,
             Height height) {
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const float x = x0 + width * static_cast<float>(c) / static_cast<float>(columns - 1);
            const float z = z0 + depth * static_cast<float>(r) / static_cast<float>(rows - 1);
            object.Vertices.push_back({x, height(x, z), z});
            object.TexCoords.push_back({x / 50.0f, z / 50.0f});
        }
    for (int r = 0; r + 1 < rows; ++r)
        for (int c = 0; c + 1 < columns; ++c) {
            const auto a = static_cast<std::uint32_t>(r * columns + c);
            const auto w = static_cast<std::uint32_t>(columns);
            object.Faces.push_back({a, a + w, a + 1});
            object.Faces.push_back({a + 1, a + w, a + w + 1});
        }
    object.VertexCount = static_cast<std::int32_t>(object.Vertices.size());
    object.TexCoordCount = object.VertexCount;
    object.FaceCount = static_cast<std::int32_t>(object.Faces.size());
    object.PrepareNormals();
}

// Hills of a few hundred metres with ripples of a metre, as a surveyed valley has.
float terrain(float x, float z) {
    return 120.0f * std::sin(x / 410.0f) * std::cos(z / 530.0f) + 40.0f * std::sin((x + 2.0f * z) / 170.0f) +
           1.5f * std::sin(x / 13.0f) * std::sin(z / 17.0f);
}

void buildScene(T3DModel& model) {
    constexpr int kTile = 181;
    constexpr float kTileSize = 1800.0f;
    for (int t = 0; t < 12; ++t) {
        T3DObject& tile = *model.AddObject();
        tile.Name = "1XTopografia Q" + std::to_string(t + 1);
        tile.Material.HasTexture = true;
        addGrid(tile, kTile, kTile, static_cast<float>(t % 4) * kTileSize,
                static_cast<float>(t / 4) * kTileSize, kTileSize, kTileSize, terrain);
    }
    // Structures: embankments and benched cuts, a flat crest between sharp shoulders.
    for (int s = 0; s < 46; ++s) {
        T3DObject& part = *model.AddObject();
        part.Name = "1SEstrutura " + std::to_string(s + 1);
        const int side = 39 + (s * 37) % 61; // 39..99 vertices a side
        const float x0 = 200.0f + static_cast<float>(s % 8) * 600.0f;
        const float z0 = 300.0f + static_cast<float>(s / 8) * 700.0f;
        addGrid(part, side, side, x0, z0, 220.0f, 160.0f, [x0, z0](float x, float z) {
            const float u = (x - x0) / 220.0f, v = (z - z0) / 160.0f;
            const float edge = std::min({u, 1.0f - u, v, 1.0f - v});
            const float shoulder = std::clamp(edge * 8.0f, 0.0f, 1.0f);
            return terrain(x0, z0) + 25.0f * shoulder + 0.2f * std::sin(u * 40.0f);
        });
    }
    for (int s = 0; s < 95; ++s) {
        T3DObject& piece = *model.AddObject();
        piece.Name = "1PPeça " + std::to_string(s + 1);
        const float x0 = 100.0f + static_cast<float>(s) * 70.0f;
        addGrid(piece, 8, 8, x0, 150.0f, 4.0f, 4.0f,
                [](float x, float z) { return std::sin(x) + std::cos(z); });
    }
}

// maps must outlive the model, which deletes its texture names through it.
bool loadDemoSite(T3DModel& model, const TBenchSite& site, TMapFileService& maps) {
    fs::current_path(site.folder); // map names resolve from the working folder
    TRecordingGauge gauge;
    TRecordingMessages messages;
    return model.LoadFromFile(site.scene, site.schedule, gauge, messages, maps);
}

// One whole build, Start until whenReady, on the holder's own worker.
TReductionFigures buildOnce(TReducedMeshes& meshes, const T3DModel& model, const TReductionRule& rule) {
    std::mutex mutex;
    std::condition_variable done;
    bool ready = false;
    meshes.Start(model, rule, [&] {
        std::lock_guard lock(mutex);
        ready = true;
        done.notify_one();
    });
    std::unique_lock lock(mutex);
    done.wait(lock, [&] { return ready; });
    return meshes.Figures();
}

// Takes the rule's flags out of argv, leaving the benchmark's.
void readRule(int& argc, char** argv, TReductionRule& rule) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (hasValue && std::strcmp(argv[i], "--minimum") == 0)
            rule.MinimumTriangles = std::strtoul(argv[++i], nullptr, 10);
        else if (hasValue && std::strcmp(argv[i], "--share") == 0)
            rule.TargetShare = std::strtof(argv[++i], nullptr);
        else if (hasValue && std::strcmp(argv[i], "--error") == 0)
            rule.MaximumError = std::strtof(argv[++i], nullptr);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
}

std::string tempFolder() {
    std::string pattern = (fs::temp_directory_path() / "divare-reduce-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    return pattern;
}

} // namespace

int main(int argc, char** argv) {
    TReductionRule rule;
    readRule(argc, argv, rule);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

    const std::string scratch = tempFolder();
    TMapFileService maps; // finds the map files and decodes nothing: the meshes are what counts
    T3DModel model(kReferenceDate);
    std::string source = "generated";
    if (const auto demo = DemoSiteFromEnvironment(scratch)) {
        if (!loadDemoSite(model, *demo, maps)) {
            std::fprintf(stderr, "divare_reduce_bench: %s did not load\n", demo->scene.c_str());
            return 1;
        }
        source = demo->scene;
    } else {
        buildScene(model);
    }

    TReducedMeshes meshes;
    TReductionFigures figures;
    benchmark::RegisterBenchmark("BuildReducedMeshes",
                                 [&](benchmark::State& state) {
                                     for (auto _ : state) {
                                         figures = buildOnce(meshes, model, rule);
                                         state.SetIterationTime(figures.BuildMs / 1000.0);
                                     }
                                     const auto count = [](std::size_t n) { return static_cast<double>(n); };
                                     state.counters["trianglesBefore"] = count(figures.TrianglesBefore);
                                     state.counters["trianglesAfter"] = count(figures.TrianglesAfter);
                                     state.counters["objectsReduced"] = count(figures.ObjectsReduced);
                                     state.counters["bytesAdded"] = count(figures.BytesAdded);
                                     state.counters["modelBytes"] = count(figures.ModelBytes);
                                     state.counters["addedShare"] =
                                         count(figures.BytesAdded) /
                                         count(std::max<std::size_t>(figures.ModelBytes, 1));
                                     state.counters["longestObjectMs"] = figures.LongestObjectMs;
                                 })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(kRepetitions);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    meshes.Stop();
    std::error_code ec;
    fs::current_path(fs::temp_directory_path(), ec);
    fs::remove_all(scratch, ec);
    if (figures.Objects == 0) return 0; // filtered out: nothing was built

    const double before = static_cast<double>(figures.TrianglesBefore);
    const double after = static_cast<double>(figures.TrianglesAfter);
    const double added = static_cast<double>(figures.BytesAdded) /
                         static_cast<double>(std::max<std::size_t>(figures.ModelBytes, 1));
    std::printf("\nscene            %s\n", source.c_str());
    std::printf("rule             objects from %zu triangles, toward %.0f%% of them, error at most %.2f%% of "
                "the extent\n",
                rule.MinimumTriangles, rule.TargetShare * 100.0, rule.MaximumError * 100.0);
    std::printf("objects          %zu reduced of %zu\n", figures.ObjectsReduced, figures.Objects);
    std::printf("triangles        %zu before, %zu while moving = %.1f%% (target: 20 to 30%%)\n",
                figures.TrianglesBefore, figures.TrianglesAfter, 100.0 * after / std::max(before, 1.0));
    // Vertex work only: a frame fills the same pixels either way, at a cost the reduction leaves.
    std::printf("vertex work      %.0f ms still, %.0f ms moving at %.0f M triangles/s = %.0f frames/s "
                "before the pixel work (target: 25+)\n",
                1000.0 * before / kTrianglesPerSecond, 1000.0 * after / kTrianglesPerSecond,
                kTrianglesPerSecond / 1e6, kTrianglesPerSecond / std::max(after, 1.0));
    std::printf("memory           %.1f MiB added to %.1f MiB of meshes = %.1f%% (target: at most 25%%)\n",
                static_cast<double>(figures.BytesAdded) / (1024.0 * 1024.0),
                static_cast<double>(figures.ModelBytes) / (1024.0 * 1024.0), 100.0 * added);
    std::printf("build            %.0f ms (last run), slowest object %.0f ms, largest error %.2f units\n",
                figures.BuildMs, figures.LongestObjectMs, static_cast<double>(figures.LargestError));
    return 0;
}
