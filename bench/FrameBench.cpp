// One frame of a scene of the demo site's size at 800 x 450, beside a floor: the same triangles
// drawn untextured in one call. Both end in glFinish, so the time is the GL work, not its queueing.
// The 4D view: a frame with the mode on (states at 31/10/2016, ghosts, the legend) beside the same
// frame with it off, and one step of the schedule position (the states and the legend again).
// A click in the view: the object under a point, found on the CPU (ViewPick).
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/divare_frame_bench
// Scene: the demo site's (env DIVARE_DEMO_SITE = its working folder), else one built here:
// 150 terrain-like grid objects of 110 x 110 vertices (1.8 M vertices, 3.6 M triangles), a third
// of them textured, two translucent ("Rio", "Veg").
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "BenchSite.h"
#include "Frame.h"
#include "GlTextureService.h"
#include "Legend4D.h"
#include "LoadRecorders.h"
#include "ObjectState4D.h"
#include "SchedulePosition.h"
#include "SurfaceFormat.h"
#include "T3DModel.h"
#include "TextFormats.h"
#include "Textures.h"
#include "UglContext.h"
#include "ViewPick.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 800;
constexpr int kHeight = 450;
constexpr int kObjects = 150;
constexpr int kGrid = 110;

TViewCamera startCamera() {
    TViewCamera camera;
    SetInitialView(camera);
    return camera;
}

class QuietMessages : public IMessageSink {
  public:
    void ShowMessage(const std::string& text, const std::string& caption) override {
        std::fprintf(stderr, "message: %s [%s]\n", text.c_str(), caption.c_str());
    }
};

// A 256 x 256 checker texture, like a site's map.
std::uint32_t makeTexture() {
    std::vector<std::uint8_t> pixels(256 * 256 * 3);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            std::uint8_t* p = &pixels[static_cast<std::size_t>((y * 256 + x) * 3)];
            const bool dark = ((x / 16) + (y / 16)) % 2 != 0;
            p[0] = dark ? 90 : 170;
            p[1] = dark ? 80 : 150;
            p[2] = dark ? 60 : 110;
        }
    return MakeGLTexture(256, 256, GL_RGB, pixels.data());
}

void buildScene(T3DModel& model) {
    const std::uint32_t texture = makeTexture();
    for (int i = 0; i < kObjects; ++i) {
        T3DObject* object = model.AddObject();
        object->Name = i == 7 ? "gXRio" : i == 8 ? "gXVeg" : "1E" + std::to_string(i);
        // Patches of 60 x 60 units on a 15 x 10 layout around the origin.
        const float ox = static_cast<float>(i % 15) * 55.0f - 400.0f;
        const float oz = static_cast<float>(i / 15) * 55.0f - 280.0f;
        for (int r = 0; r < kGrid; ++r)
            for (int c = 0; c < kGrid; ++c) {
                const float x = ox + 60.0f * c / (kGrid - 1);
                const float z = oz + 60.0f * r / (kGrid - 1);
                const float y = 20.0f * std::sin(x * 0.02f) * std::cos(z * 0.03f) + static_cast<float>(i % 4);
                object->Vertices.push_back({x, y, z});
                object->TexCoords.push_back({static_cast<float>(c) / 8, static_cast<float>(r) / 8});
            }
        for (int r = 0; r + 1 < kGrid; ++r)
            for (int c = 0; c + 1 < kGrid; ++c) {
                const std::uint32_t a = static_cast<std::uint32_t>(r * kGrid + c);
                object->Faces.push_back({a, a + kGrid, a + 1});
                object->Faces.push_back({a + 1, a + kGrid, a + kGrid + 1});
            }
        object->VertexCount = static_cast<std::int32_t>(object->Vertices.size());
        object->TexCoordCount = object->VertexCount;
        object->FaceCount = static_cast<std::int32_t>(object->Faces.size());
        object->Material.Diffuse.Color = {0.6f, 0.55f, 0.5f, 1.0f};
        object->Material.Ambient.Color = {0.3f, 0.3f, 0.3f, 1.0f};
        object->Material.Specular.Color = {0.1f, 0.1f, 0.1f, 1.0f};
        object->Material.Shininess = 10;
        if (i % 3 == 0) {
            object->Material.HasTexture = true;
            object->Material.TextureId = texture;
        }
        object->PrepareNormals();
    }
}

// textures must outlive the model: the model deletes its texture names through it.
bool loadDemoSite(T3DModel& model, const TBenchSite& site, IMessageSink& messages,
                  TGlTextureService& textures) {
    fs::current_path(site.folder); // map names resolve from the working folder
    TRecordingGauge gauge;
    return model.LoadFromFile(site.scene, site.schedule, gauge, messages, textures);
}

// The floor: every triangle of the scene in one array and one call, untextured, constant colour.
struct Floor {
    std::vector<Vector3> vertices, normals;
    std::vector<std::uint32_t> indices;

    explicit Floor(const T3DModel& model) {
        for (const auto& object : model.Objects) {
            const auto base = static_cast<std::uint32_t>(vertices.size());
            vertices.insert(vertices.end(), object->Vertices.begin(), object->Vertices.end());
            normals.insert(normals.end(), object->Normals.begin(), object->Normals.end());
            for (const Face& f : object->Faces)
                indices.insert(indices.end(), {base + f.A, base + f.B, base + f.C});
        }
    }

    void draw(const TViewCamera& camera) const {
        ClearRenderBuffers();
        LoadViewingTransform(camera);
        glDisable(GL_TEXTURE_2D);
        glEnable(GL_COLOR_MATERIAL);
        glColor4f(0.6f, 0.55f, 0.5f, 1.0f);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_NORMAL_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, vertices.data());
        glNormalPointer(GL_FLOAT, 0, normals.data());
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, indices.data());
        glDisableClientState(GL_NORMAL_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
    }
};

// For comparison only: the same corner stream sent one call per normal, colour, coordinate and
// vertex, between one begin and end per object.
void drawImmediate(const T3DModel& model, const TViewCamera& camera) {
    ClearRenderBuffers();
    LoadViewingTransform(camera);
    for (const auto& object : model.Objects) {
        if (!object->Visible) continue;
        const bool textured = object->Material.HasTexture;
        if (textured)
            glDisable(GL_COLOR_MATERIAL);
        else
            glEnable(GL_COLOR_MATERIAL);
        object->Material.Apply();
        glBegin(object->Primitive);
        for (const Face& f : object->Faces)
            for (std::uint32_t k : {f.A, f.B, f.C}) {
                glNormal3fv(&object->Normals[k].X);
                if (textured)
                    glTexCoord2f(object->TexCoords[k].U, object->TexCoords[k].V);
                else
                    glColor4fv(object->Material.Diffuse.Color.data());
                glVertex3fv(&object->Vertices[k].X);
            }
        glEnd();
    }
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

    TOffscreenGlSurface surface(QSize(kWidth, kHeight));
    QuietMessages messages;
    if (!CreateRenderContext(surface, messages)) return 1;
    SetViewport(kWidth, kHeight);
    const TViewCamera camera = startCamera();

    TGlTextureService textures(messages);
    auto model = std::make_unique<T3DModel>(0.0);
    const fs::path scratch = fs::temp_directory_path() / ("divare_frame_bench_" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    const auto demo = DemoSiteFromEnvironment(scratch);
    const bool loaded = !demo || loadDemoSite(*model, *demo, messages, textures);
    fs::remove_all(scratch);
    if (!loaded) {
        std::fprintf(stderr, "divare_frame_bench: the demo site at %s did not load\n", demo->folder.c_str());
        return 1;
    }
    if (!demo) buildScene(*model);
    InitSceneState(camera, kWidth, kHeight);

    std::size_t vertices = 0, triangles = 0, textured = 0;
    for (const auto& object : model->Objects) {
        vertices += object->Vertices.size();
        triangles += object->Faces.size();
        textured += object->Material.HasTexture ? 1 : 0;
    }
    const Floor floor(*model);
    // DIVARE_FRAME_BENCH_PICTURE=file.png keeps a picture of the measured frame, to look at.
    if (const char* picture = std::getenv("DIVARE_FRAME_BENCH_PICTURE");
        picture != nullptr && *picture != '\0') {
        RenderFrame(camera, model.get());
        if (!surface.Image().save(QString::fromLocal8Bit(picture)))
            std::fprintf(stderr, "divare_frame_bench: cannot write %s\n", picture);
    }

    auto frame = [&](benchmark::State& state) {
        for (auto _ : state) {
            RenderFrame(camera, model.get());
            glFinish();
        }
        state.counters["objects"] = static_cast<double>(model->ObjectCount());
        state.counters["textured"] = static_cast<double>(textured);
        state.counters["vertices"] = static_cast<double>(vertices);
        state.counters["triangles"] = static_cast<double>(triangles);
    };
    auto floorFrame = [&](benchmark::State& state) {
        for (auto _ : state) {
            floor.draw(camera);
            glFinish();
        }
    };
    auto immediateFrame = [&](benchmark::State& state) {
        for (auto _ : state) {
            drawImmediate(*model, camera);
            glFinish();
        }
    };
    // The demo site's schedule at its status date shows every state; the scene built here has no
    // schedule, so its objects take the five states in turn.
    std::vector<TState4D> states;
    TDateTime position = EncodeDate(2016, 10, 31);
    const TDateTime statusDate = DefaultStatusDate(model->Objects, kReferenceDate);
    ObjectStates4D(model->Objects, position, kReferenceDate, statusDate, states);
    if (!demo)
        for (std::size_t i = 0; i < states.size(); ++i)
            states[i] = static_cast<TState4D>(i % kState4DCount);
    QImage legend = Legend4DPicture({position, statusDate, true, false, CountStates4D(states)})
                        .convertToFormat(QImage::Format_RGBA8888)
                        .mirrored();
    TView4D view4D{&states, true, legend.constBits(), legend.width(), legend.height()};
    auto frame4D = [&](benchmark::State& state) {
        for (auto _ : state) {
            RenderFrame(camera, model.get(), &view4D);
            glFinish();
        }
    };
    // What the window does for one Page Down with the mode on, before the frame it asks for.
    auto step4D = [&](benchmark::State& state) {
        int direction = 1;
        for (auto _ : state) {
            position = StepSchedulePosition(position, kStepMonthly, direction);
            direction = -direction;
            ObjectStates4D(model->Objects, position, kReferenceDate, statusDate, states);
            legend = Legend4DPicture({position, statusDate, true, false, CountStates4D(states)})
                         .convertToFormat(QImage::Format_RGBA8888)
                         .mirrored();
            benchmark::DoNotOptimize(legend.constBits());
        }
    };
    if (const char* picture = std::getenv("DIVARE_FRAME_BENCH_PICTURE_4D");
        picture != nullptr && *picture != '\0') {
        RenderFrame(camera, model.get(), &view4D);
        if (!surface.Image().save(QString::fromLocal8Bit(picture)))
            std::fprintf(stderr, "divare_frame_bench: cannot write %s\n", picture);
    }
    benchmark::RegisterBenchmark("RenderFrame", frame)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("RenderFrame4D", frame4D)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("StepSchedule4D", step4D)->Unit(benchmark::kMillisecond)->UseRealTime();

    // A click in the view: the object under a point, the points taken in turn from a 5 x 3 grid
    // across the view (objects and background alike); one click per iteration.
    auto pick = [&](benchmark::State& state) {
        int hits = 0, clicks = 0;
        for (auto _ : state) {
            const int column = 1 + clicks % 5, row = 1 + clicks / 5 % 3;
            const TPickPoint point{kWidth * column / 6.0, kHeight * row / 4.0, kWidth, kHeight};
            hits += PickObject(model->Objects, camera, point) >= 0 ? 1 : 0;
            ++clicks;
        }
        state.counters["hit_share"] = static_cast<double>(hits) / std::max(clicks, 1);
    };
    benchmark::RegisterBenchmark("PickObject", pick)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("FloorOneCallUntextured", floorFrame)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("ImmediateModeReference", immediateFrame)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    model.reset();
    ReleaseRenderContext();
    return 0;
}
