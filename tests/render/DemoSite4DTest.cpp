// The 4D tints on the demo site's own textured surfaces, from the start view: each object drawn
// alone in its own look, then in execution and late, and the mean colour of its pixels compared.
// The site is written into a temporary folder and loaded with its real texture maps.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "DemoSite.h"
#include "Frame.h"
#include "GlTestSupport.h"
#include "GlTextureService.h"
#include "SceneFiles.h"
#include "TextFormats.h"
#include "UglContext.h"

namespace fs = std::filesystem;

namespace {

struct TSurfaceCase {
    const char* What;
    const char* Object;
    const char* Map;
};

// The terrain the start view is mostly made of, the spillway's concrete chute, and the darkest
// textured surface of the site: the rockfill face of the dam.
constexpr TSurfaceCase kSurfaces[] = {
    {"terrain", "2XTopografia Q5", "TERRENO2.JPG"},
    {"concrete", "1VVertedouro R\xE1pido", "CONCRETO.TGA"},
    {"rockfill", "1BBarragem Espaldar Montante", "ROCHA.BMP"},
};

// Goes back to the folder the test started in and removes the site, also after a failure.
struct SiteFolder {
    fs::path Path = fs::temp_directory_path() / ("divare-demo-4d-" + std::to_string(::getpid()));
    fs::path Previous = fs::current_path();
    ~SiteFolder() {
        std::error_code ignored;
        fs::current_path(Previous, ignored);
        fs::remove_all(Path, ignored);
    }
};

TEST(DemoSiteRender4D, TintsMoveTheMeanColourOfTexturedSurfacesByFortyOrMore) {
    SiteFolder site;
    const demosite::TDemoSiteResult written = demosite::WriteDemoSite(site.Path, {});
    ASSERT_TRUE(written.ok) << written.message;
    fs::current_path(site.Path); // map names resolve from the working folder

    constexpr int kWidth = 480, kHeight = 270;
    TOffscreenGlSurface surface(QSize(kWidth, kHeight));
    TRecordingMessages messages;
    ASSERT_TRUE(CreateRenderContext(surface, messages));
    SetViewport(kWidth, kHeight);
    TViewCamera camera;
    SetInitialView(camera);
    {
        TGlTextureService textures(messages); // outlives the model, which deletes its maps through it
        T3DModel model(kReferenceDate);
        TRecordingGauge gauge;
        ASSERT_TRUE(model.LoadFromFile(ScenePath(), SchedulePath(), gauge, messages, textures));
        ASSERT_TRUE(messages.Shown.empty()) << messages.Shown.front().first;
        InitSceneState(camera, kWidth, kHeight);

        std::vector<TState4D> states(model.Objects.size(), TState4D::AsToday);
        TView4D view;
        view.States = &states;
        auto draw = [&](std::size_t i, TState4D state) {
            states[i] = state;
            RenderFrame(camera, &model, &view);
            return ReadFrame(kWidth, kHeight);
        };
        for (auto& object : model.Objects)
            object->Visible = false;
        for (const TSurfaceCase& row : kSurfaces) {
            SCOPED_TRACE(row.What);
            std::size_t i = 0;
            while (i < model.Objects.size() && model.Objects[i]->Name != row.Object)
                ++i;
            ASSERT_LT(i, model.Objects.size()) << row.Object;
            T3DObject& object = *model.Objects[i];
            ASSERT_TRUE(object.Material.HasTexture);
            ASSERT_EQ(object.Material.TextureFile, row.Map);

            object.Visible = true;
            const TFrameRead own = draw(i, TState4D::AsToday);
            const TFrameRead running = draw(i, TState4D::InExecution);
            const TFrameRead late = draw(i, TState4D::Late);
            object.Visible = false;
            auto onObject = [&](int x, int y) { return own.DepthAt(x, y) < 1.0f; };
            const TMeanColour ownMean = MeanColour(own, onObject);
            ASSERT_GT(ownMean.Pixels, 1000) << "in the start view";
            for (const auto& [state, frame] :
                 {std::pair{"in execution", &running}, std::pair{"late", &late}}) {
                const TMeanColour mean = MeanColour(*frame, onObject);
                std::printf(
                    "%-8s %-12s %6d px: (%3.0f, %3.0f, %3.0f) -> (%3.0f, %3.0f, %3.0f), distance %5.1f, "
                    "largest channel %5.1f\n",
                    row.What, state, ownMean.Pixels, ownMean.Rgb[0], ownMean.Rgb[1], ownMean.Rgb[2],
                    mean.Rgb[0], mean.Rgb[1], mean.Rgb[2], ColourDistance(ownMean, mean),
                    LargestChannelDifference(ownMean, mean));
                EXPECT_GE(ColourDistance(ownMean, mean), 40) << state;
                EXPECT_GE(LargestChannelDifference(ownMean, mean), 40) << state;
            }
        }
    }
    ReleaseRenderContext();
}

} // namespace
