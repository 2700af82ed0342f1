// A small scene file read by the loader with the GL texture service, then drawn: the map name as
// the scene stores it reaches the right file, and its texels reach the picture.
#include <QTemporaryDir>

#include <filesystem>

#include "ChunkWriter.h"
#include "Frame.h"
#include "GlTestSupport.h"
#include "GlTextureService.h"
#include "MapFixtures.h"
#include "UglContext.h"

namespace {

class SceneIntegrationTest : public GlTest {
  protected:
    void SetUp() override {
        GlTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.path().toStdString());
        std::filesystem::create_directory("0_ModMaps");
        std::filesystem::create_directory("0_Resources");
    }
    void TearDown() override {
        std::filesystem::current_path(previous_);
        GlTest::TearDown();
    }

    QTemporaryDir dir_;
    std::filesystem::path previous_;
};

TEST_F(SceneIntegrationTest, TexturedQuadFromASceneFile) {
    // The map on disk differs in case from the name the scene stores.
    WriteFile("0_ModMaps/Pedra.tga", MakeTga24(2, 2, std::vector<Rgb>(4, Rgb{200, 100, 50})));
    TChunkWriter w;
    BeginScene(w);
    WriteMaterial(w, {"Rock", {255, 255, 255}, {255, 255, 255}, {0, 0, 0}, 0, "PEDRA.TGA"});
    WriteMaterial(w, {"Lost", {255, 255, 255}, {255, 255, 255}, {0, 0, 0}, 0, "Missing.bmp"});
    // File axes are Z up: this quad stands in the scene's x-y plane, facing +z.
    TMeshData quad;
    quad.vertices = {{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}};
    quad.faces = {{0, 1, 2}, {0, 2, 3}};
    quad.texCoords = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    quad.materialName = "Rock";
    WriteMeshObject(w, "1Epedra", quad);
    w.End();
    w.End();
    WriteFile("0_ModMaps/DuZUVO.TGA", w.Take());

    TRecordingGauge gauge;
    TGlTextureService textures(messages_);
    T3DModel model(0);
    ASSERT_TRUE(model.LoadFromFile("0_ModMaps\\DuZUVO.TGA", "0_Resources\\KaldroVodaz.csv", gauge, messages_,
                                   textures));
    // The unused material's map is still loaded, and its failure told with the scene's path.
    ASSERT_EQ(messages_.Shown.size(), 1u);
    EXPECT_EQ(messages_.Shown[0].first, "Error opening 0_ModMaps\\Missing.bmp");
    EXPECT_EQ(messages_.Shown[0].second, "BMP Unit");

    ASSERT_EQ(model.ObjectCount(), 1);
    const T3DObject& object = *model.Objects[0];
    ASSERT_TRUE(object.Material.HasTexture);
    EXPECT_TRUE(glIsTexture(object.Material.TextureId));

    InitSceneState(TViewCamera{0, 0, 50, 0, 0, 1, 0, 0}, kWidth, kHeight);
    glDisable(GL_LIGHTING); // the texel itself, times the current colour (white)
    glColor4f(1, 1, 1, 1);
    RenderFrame(TViewCamera{0, 0, 50, 0, 0, 1, 0, 0}, &model);
    ExpectColourNear(pixel(kWidth / 2, kHeight / 2), 200, 100, 50);
    ExpectColourNear(pixel(2, 2), 0, 0, 0, 0);
}

} // namespace
