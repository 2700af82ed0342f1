// Texture maps loaded into GL and read back with glGetTexImage; the readers' messages.
#include <QTemporaryDir>

#include <filesystem>

#include "GlTestSupport.h"
#include "GlTextureService.h"
#include "MapFixtures.h"
#include "Textures.h"

namespace {

// Each test gets its own temporary folder with a 0_ModMaps folder inside it, and messages_ from
// GlTest collects what the readers show.
class TextureTest : public GlTest {
  protected:
    void SetUp() override {
        GlTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        root_ = dir_.path().toStdString();
        std::filesystem::create_directory(root_ + "/0_ModMaps");
    }

    // Returns the full path of the written file, with forward slashes only.
    std::string place(const std::string& name, const Bytes& bytes) {
        WriteFile(root_ + "/0_ModMaps/" + name, bytes);
        return root_ + "/0_ModMaps/" + name;
    }

    // Loads through the service, as the scene loader does, with the scene's backslash path.
    bool load(const std::string& name, std::uint32_t& id) {
        // A new service for each call, so two loads share nothing but messages_ and the GL
        // context.
        TGlTextureService service(messages_);
        // The root uses forward slashes and the last separator is a backslash, the mix the scene
        // loader passes; the service must still find the file.
        return service.LoadMap(root_ + "/0_ModMaps\\" + name, id);
    }

    // The base level of the bound texture as RGBA bytes, rows bottom-up.
    std::vector<std::uint8_t> texels(int& width, int& height) {
        // Reads whatever texture is bound to GL_TEXTURE_2D, so it depends on the load leaving its
        // texture bound, which the first test checks.
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
        std::vector<std::uint8_t> out(static_cast<std::size_t>(width * height * 4));
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
        return out;
    }

    std::vector<int> texel(const std::vector<std::uint8_t>& all, int width, int x, int row) {
        // Rows run from the bottom at 4 bytes a texel: with width 2, texel (1, 1) starts at byte
        // (1 * 2 + 1) * 4 = 12.
        const std::size_t at = static_cast<std::size_t>((row * width + x) * 4);
        return {all[at], all[at + 1], all[at + 2], all[at + 3]};
    }

    QTemporaryDir dir_;
    std::string root_;
};

using V = std::vector<int>;

TEST_F(TextureTest, TgaWithPaddingFreeRowsUploadsUnsheared) {
    // 2 x 2 at 3 bytes a pixel: 6-byte rows, read right whatever GL's row alignment.
    place("a.tga", MakeTga24(2, 2, {{30, 20, 10}, {1, 2, 3}, {4, 5, 6}, {7, 8, 9}}));
    std::uint32_t id = 0;
    ASSERT_TRUE(load("a.tga", id));
    EXPECT_TRUE(messages_.Shown.empty());
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<std::uint32_t>(bound), id);
    int w = 0, h = 0;
    const auto all = texels(w, h);
    ASSERT_EQ(w, 2);
    ASSERT_EQ(h, 2);
    // Each 24-bit pixel reads back with alpha 255; the first listed pixel is texel (0, 0) and the
    // third starts row 1, so no row spilled into the next.
    EXPECT_EQ(texel(all, w, 0, 0), (V{30, 20, 10, 255}));
    EXPECT_EQ(texel(all, w, 1, 0), (V{1, 2, 3, 255}));
    EXPECT_EQ(texel(all, w, 0, 1), (V{4, 5, 6, 255}));
    EXPECT_EQ(texel(all, w, 1, 1), (V{7, 8, 9, 255}));

    GLint value = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &value);
    EXPECT_EQ(value, GL_LINEAR);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &value);
    EXPECT_EQ(value, GL_LINEAR);
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &value);
    EXPECT_EQ(value, GL_MODULATE);
    // GL_UNPACK_ALIGNMENT is expected to read 4 after the load, so later uploads by other code see
    // the default.
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &value);
    EXPECT_EQ(value, 4);
}

TEST_F(TextureTest, TgaRunLengthPacketsUpload) {
    // 512 x 1: 0x80 one pixel, 0x7F 128 raw pixels, 0xFF 128 times one pixel, then the rest.
    Bytes file = MakeTgaHeader(10, 512, 1, 32);
    // A run packet of one pixel (high bit set, count 0 plus 1): bytes 1, 2, 3, 200 read as BGRA
    // become texel (3, 2, 1, 200).
    file.insert(file.end(), {0x80, 1, 2, 3, 200});
    // A raw packet of 128 pixels, texels 1 to 128; pixel i has blue i, green 50 and red 60, so
    // texel 128 holds i = 127.
    file.push_back(0x7F);
    for (int i = 0; i < 128; ++i)
        file.insert(file.end(), {static_cast<std::uint8_t>(i), 50, 60, 255});
    // A run packet of 128 copies, texels 129 to 256.
    file.insert(file.end(), {0xFF, 9, 8, 7, 100});
    // A run of 128 and then one of 127 black pixels fill texels 257 to 511: 1 + 128 + 128 + 128 +
    // 127 = 512.
    file.insert(file.end(), {0xFF, 0, 0, 0, 255, 0xFE, 0, 0, 0, 255});
    place("r.tga", file);
    std::uint32_t id = 0;
    ASSERT_TRUE(load("r.tga", id));
    int w = 0, h = 0;
    const auto all = texels(w, h);
    ASSERT_EQ(w, 512);
    EXPECT_EQ(texel(all, w, 0, 0), (V{3, 2, 1, 200}));
    EXPECT_EQ(texel(all, w, 1, 0), (V{60, 50, 0, 255}));
    EXPECT_EQ(texel(all, w, 128, 0), (V{60, 50, 127, 255}));
    EXPECT_EQ(texel(all, w, 129, 0), (V{7, 8, 9, 100}));
    EXPECT_EQ(texel(all, w, 256, 0), (V{7, 8, 9, 100}));
    EXPECT_EQ(texel(all, w, 257, 0), (V{0, 0, 0, 255}));
}

TEST_F(TextureTest, BmpWithPaddedRowsUploadsUnsheared) {
    // Two pixels at 3 bytes make 6-byte rows, which BMP pads to 8; if the 2 pad bytes were not
    // skipped, row 1 would be shifted.
    place("b.bmp", MakeBmp({}, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}}));
    std::uint32_t id = 0;
    ASSERT_TRUE(load("b.bmp", id));
    int w = 0, h = 0;
    const auto all = texels(w, h);
    ASSERT_EQ(w, 2);
    // The third and fourth listed pixels land in texture row 0 and the first two in row 1.
    EXPECT_EQ(texel(all, w, 0, 0), (V{7, 8, 9, 255})); // bottom row first
    EXPECT_EQ(texel(all, w, 1, 0), (V{10, 11, 12, 255}));
    EXPECT_EQ(texel(all, w, 0, 1), (V{1, 2, 3, 255}));
    EXPECT_EQ(texel(all, w, 1, 1), (V{4, 5, 6, 255}));
}

// Texture rows run bottom-up, so the JPEG's top-left pixel is expected at x 0, row 1 of this
// 2-high texture.
TEST_F(TextureTest, JpegTopLeftBecomesTheFirstTexelOfTheTopRow) {
    place("j.JPG", MakeJpeg(2, 2, {{250, 10, 10}, {10, 250, 10}, {10, 10, 250}, {250, 250, 250}}));
    std::uint32_t id = 0;
    ASSERT_TRUE(load("j.JPG", id));
    int w = 0, h = 0;
    const auto all = texels(w, h);
    ASSERT_EQ(w, 2);
    const V topLeft = texel(all, w, 0, 1);
    // JPEG is lossy, so colours are compared within 12.
    EXPECT_NEAR(topLeft[0], 250, 12);
    EXPECT_NEAR(topLeft[1], 10, 12);
    EXPECT_NEAR(topLeft[2], 10, 12);
    EXPECT_EQ(topLeft[3], 255);
    // The bottom-left source pixel, the blue one, is texel (0, 0).
    EXPECT_NEAR(texel(all, w, 0, 0)[2], 250, 12);
}

TEST_F(TextureTest, OneMapLoadedTwiceGivesTwoNames) {
    place("twice.tga", MakeTga24(1, 1, {{1, 1, 1}}));
    std::uint32_t first = 0, second = 0;
    ASSERT_TRUE(load("twice.tga", first));
    ASSERT_TRUE(load("twice.tga", second));
    // Nothing is cached: each load makes a new texture name, even for the same file.
    EXPECT_NE(first, second);
    EXPECT_TRUE(glIsTexture(first));
    TGlTextureService service(messages_);
    // DeleteTexture also works on a name that another service object made.
    service.DeleteTexture(first);
    EXPECT_FALSE(glIsTexture(first));
}

TEST_F(TextureTest, NameIsFoundIgnoringCaseInItsFolder) {
    place("Pedra.Tga", MakeTga24(1, 1, {{1, 2, 3}}));
    std::uint32_t id = 0;
    EXPECT_TRUE(load("PEDRA.TGA", id));
    EXPECT_TRUE(messages_.Shown.empty());
    // ResolveMapFile treats the backslash as a separator and returns the name as it is spelled on
    // disk.
    EXPECT_EQ(TGlTextureService::ResolveMapFile(root_ + "/0_ModMaps\\pedra.tga"),
              std::filesystem::path(root_ + "/0_ModMaps/Pedra.Tga"));
}

// The scene names maps in Windows-1252; a folder filled on Linux holds the UTF-8 name.
TEST_F(TextureTest, WindowsNameIsFoundUnderItsUtf8Spelling) {
    place("\xC3\x81gua.tga", MakeTga24(1, 1, {{1, 2, 3}})); // Água
    std::uint32_t id = 0;
    // The name is passed with the single Windows-1252 byte for the first letter, while the file on
    // disk has the two-byte UTF-8 spelling.
    EXPECT_TRUE(load("\xC1gua.tga", id));
    EXPECT_TRUE(messages_.Shown.empty());
}

// Every message of the readers: the map named as the scene names it, the file (if any) put in
// place under that name.
struct FailureCase {
    const char* name;
    std::string map; // name after "0_ModMaps\"
    Bytes file;      // written when not empty
    // Decides whether place writes file before the load; the missing-file cases set it false.
    bool write;
    std::string text; // "" when nothing is shown; $ stands for the path as given
    std::string caption;
};

// Lets Google Test print a case by its name rather than its bytes.
std::ostream& operator<<(std::ostream& out, const FailureCase& c) {
    return out << c.name;
}

class TextureFailure : public TextureTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(TextureFailure, ShowsItsMessageAndLeavesTheNameAlone) {
    const FailureCase& c = GetParam();
    if (c.write) place(c.map, c.file);
    // The same path that load builds, so the $ in text is replaced by exactly the path the reader
    // was given.
    const std::string path = root_ + "/0_ModMaps\\" + c.map;
    std::string text = c.text;
    // Only the first $ is replaced; no text holds more than one.
    if (const auto at = text.find('$'); at != std::string::npos) text.replace(at, 1, path);
    GLuint before = 0;
    glGenTextures(1, &before); // the next name GL would hand out is after this one
    // A value no load would produce, so the test can check that a failed load leaves id unchanged.
    std::uint32_t id = 12345;
    EXPECT_FALSE(load(c.map, id));
    EXPECT_EQ(id, 12345u);
    if (text.empty()) {
        EXPECT_TRUE(messages_.Shown.empty());
    } else {
        ASSERT_EQ(messages_.Shown.size(), 1u);
        EXPECT_EQ(messages_.Shown[0].first, text);
        EXPECT_EQ(messages_.Shown[0].second, c.caption);
    }
    // If the failed reader had made a texture and kept it, it would hold the name after before.
    EXPECT_FALSE(glIsTexture(before + 1)); // no texture made
}

std::vector<FailureCase> failureCases() {
    BmpLayout palette;
    // The header promises 100 palette entries, and cutting the file to 60 bytes leaves none of
    // them to read.
    palette.ColoursUsed = 100;
    Bytes noPalette = MakeBmp(palette, std::vector<Rgb>(4, Rgb{}));
    noPalette.resize(60);
    Bytes shortBmp = MakeBmp({}, std::vector<Rgb>(4, Rgb{}));
    // One byte short of the last row gives the short-data message; shortTga below is cut the same
    // way.
    shortBmp.pop_back();
    Bytes shortTga = MakeTga24(2, 2, std::vector<Rgb>(4, Rgb{}));
    shortTga.pop_back();
    const Bytes tga = MakeTga24(1, 1, {{1, 2, 3}});
    // JPEG failures show the BMP Unit caption, and the TGA messages differ by image type; the
    // .jpeg, .png and extensionless files are valid TGA or JPEG data yet fail with no message at
    // all.
    return {
        {"BmpMissing", "none.bmp", {}, false, "Error opening $", "BMP Unit"},
        {"BmpPaletteMissing", "pal.bmp", noPalette, true, "Error reading palette", "BMP Unit"},
        {"BmpDataShort", "short.BMP", shortBmp, true, "Error reading bitmap data", "BMP Unit"},
        {"JpegMissing", "none.jpg", {}, false, "Couldn't load JPG - \"$\"", "BMP Unit"},
        {"JpegNotAJpeg", "bad.JPG", Bytes(100, 7), true, "Couldn't load JPG - \"$\"", "BMP Unit"},
        {"TgaMissing", "none.TGA", {}, false, "File not found  - $", "TGA Texture"},
        {"TgaType3", "grey.tga", MakeTgaHeader(3, 1, 1, 8), true,
         "Couldn't load \"$\". Only 24 and 32bit TGA supported.", "TGA File Error"},
        {"TgaColourMapped", "map.tga", MakeTgaHeader(1, 1, 1, 24, 1), true,
         "Couldn't load \"$\". Only 24 and 32bit TGA supported.", "TGA File Error"},
        {"TgaColourMapType2", "map2.tga", MakeTgaHeader(2, 1, 1, 24, 1), true,
         "Couldn't load \"$\". Colormapped TGA files not supported.", "TGA File Error"},
        {"Tga16Bit", "16.tga", MakeTgaHeader(2, 1, 1, 16), true,
         "Couldn't load \"$\". Only 24 and 32 bit TGA files supported.", "TGA File Error"},
        {"TgaDataShort", "short.tga", shortTga, true, "Couldn't read file \"$\".", "TGA File Error"},
        {"TgaShorterThanHeader", "tiny.tga", Bytes(10, 0), true, "Couldn't read file \"$\".",
         "TGA File Error"},
        {"FiveLetterJpegExtension", "photo.jpeg", MakeJpeg(1, 1, {{1, 2, 3}}), true, "", ""},
        {"OtherExtension", "photo.png", tga, true, "", ""},
        {"NoExtension", "x", tga, true, "", ""},
    };
}

// Each instance is named by its name field, for example the one ending in TgaType3.
INSTANTIATE_TEST_SUITE_P(Readers, TextureFailure, testing::ValuesIn(failureCases()),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(TextureTest, ShortPathFailsSilently) {
    std::uint32_t id = 7;
    // A three-character path fails without a message and leaves id unchanged.
    EXPECT_FALSE(LoadMapFile("a.b", "a.b", id, messages_));
    EXPECT_EQ(id, 7u);
    EXPECT_TRUE(messages_.Shown.empty());
}

TEST_F(TextureTest, LowerAndUpperCaseJpgBothGoToTheJpegReader) {
    place("lower.jpg", MakeJpeg(1, 1, {{1, 2, 3}}));
    place("upper.JPG", MakeJpeg(1, 1, {{1, 2, 3}}));
    std::uint32_t id = 0;
    // Reusing id does no harm, because each successful load overwrites it.
    EXPECT_TRUE(load("lower.jpg", id));
    EXPECT_TRUE(load("upper.JPG", id));
    EXPECT_TRUE(messages_.Shown.empty());
}

} // namespace
