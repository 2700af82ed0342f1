// Paths as a user on Windows gives them: drive letters, backslashes, folder names with accents, and
// the program's 8-bit text (Windows-1252 there) on the way to the file system and back. The same
// tests run on Linux, where the text is the file name's bytes.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "Platform.h"
#include "SceneFiles.h"
#include "SceneFixture.h"
#include "WholeFile.h"

namespace fs = std::filesystem;
using namespace chunk3ds;

namespace {

// An absolute path as the user types it on this system (a drive letter on Windows), every
// separator a backslash: the way the program keeps paths.
std::string typedWithBackslashes(const fs::path& path) {
    std::string text = PathText(fs::absolute(path));
    for (char& c : text)
        if (c == '/') c = '\\';
    return text;
}

std::vector<std::uint8_t> oneObject(const std::string& name) {
    return scene([&](TChunkWriter& w) { WriteMeshObject(w, name, triangleMesh()); });
}

} // namespace

TEST(PlatformText, EveryByteSurvivesTheWayToAPathAndBack) {
    std::string text;
    for (int c = 1; c < 256; ++c)
        if (c != '/' && c != '\\') text += static_cast<char>(c);
    EXPECT_EQ(PathText(PathFromText(text)), text);
    EXPECT_EQ(PathText(PathFromText("")), "");
}

TEST(PlatformText, BackslashesSeparateFolders) {
    const fs::path path = FileSystemPath("0_ModMaps\\sub\\Pedra.TGA");
    EXPECT_EQ(path.filename(), fs::path("Pedra.TGA"));
    EXPECT_EQ(path.parent_path().filename(), fs::path("sub"));
    EXPECT_EQ(path, fs::path("0_ModMaps") / "sub" / "Pedra.TGA");
}

// A site folder named with accents, given to the loader as 8-bit text: the scene is read and the
// missing schedule is written inside that folder, not into one of a garbled name beside it.
struct AccentedFolderCase {
    const char* label;
    const char* folder; // UTF-8 in the source; the file system gets it by name
};

class AccentedSiteFolder : public SceneFixture, public ::testing::WithParamInterface<AccentedFolderCase> {
  protected:
    fs::path site() const {
        return dir.path() / fs::path(std::u8string(reinterpret_cast<const char8_t*>(GetParam().folder)));
    }
};

TEST_P(AccentedSiteFolder, SceneAndScheduleNamedByAbsolutePathWithBackslashes) {
    fs::create_directories(site() / "0_ModMaps");
    fs::create_directories(site() / "0_Resources");
    writeFile(site() / "0_ModMaps" / "DuZUVO.TGA", oneObject("Vegeta\xE7\xE3o"));
    const std::string scene = typedWithBackslashes(site()) + "\\" + ScenePath();
    const std::string schedule = typedWithBackslashes(site()) + "\\" + SchedulePath();
    EXPECT_EQ(scene.find('/'), std::string::npos) << scene;

    ASSERT_TRUE(model.LoadFromFile(scene, schedule, gauge, messages, textures)) << scene;
    ASSERT_EQ(model.ObjectCount(), 1);
    EXPECT_TRUE(messages.Shown.empty());
    EXPECT_EQ(readFile(site() / "0_Resources" / "KaldroVodaz.csv"),
              "Vegeta\xE7\xE3o;01/05/2015;01/05/2015;01/05/2015;01/05/2015;0;0,00;0,00\r\n");
    // Nothing landed anywhere else: the site folder is the only one made.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path()))
        ++entries;
    EXPECT_EQ(entries, 1);
}

// The viewer's way: started inside the site folder, relative paths.
TEST_P(AccentedSiteFolder, RelativePathsFromInsideTheFolder) {
    fs::create_directories(site() / "0_ModMaps");
    writeFile(site() / "0_ModMaps" / "DuZUVO.TGA", oneObject("A"));
    fs::create_directories(site() / "0_Resources");
    writeFile(site() / "0_Resources" / "KaldroVodaz.csv",
              std::string("A;01/06/2016;30/06/2016;;;0;1,50;0,00\r\n"));
    const fs::path previous = fs::current_path();
    fs::current_path(site());
    const bool loaded = model.LoadFromFile(ScenePath(), SchedulePath(), gauge, messages, textures);
    fs::current_path(previous);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(model.ObjectCount(), 1);
    EXPECT_EQ(model.Objects[0]->PlannedStart, EncodeDate(2016, 6, 1));
    EXPECT_FLOAT_EQ(model.Objects[0]->Volume, 1.5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, AccentedSiteFolder,
                         ::testing::Values(AccentedFolderCase{"Cedilla", "Usina Concei\xC3\xA7\xC3\xA3o"},
                                           AccentedFolderCase{"Spaces", "Obra S\xC3\xA3o Jo\xC3\xA3o (2016)"},
                                           AccentedFolderCase{"UpperRange", "\xC3\x81gua \xC3\x89 \xC3\x9C"
                                                                            "ber \xC3\xB1"}),
                         ByLabel());

TEST(PlatformFiles, WholeFileAndOpenFileReachAnAccentedName) {
    TTempDir dir;
    const fs::path file = dir.path() / fs::path(u8"Relat\u00f3rio \u00e0 m\u00e3o.txt");
    std::FILE* out = OpenFile(file, "wb");
    ASSERT_NE(out, nullptr);
    EXPECT_GE(std::fputs("a\nb\n", out), 0);
    std::fclose(out);
    TFileBytes bytes;
    ASSERT_TRUE(ReadWholeFile(file, bytes));
    EXPECT_EQ(bytes.Text(), "a\nb\n"); // "b": no "\r" added on Windows
    EXPECT_TRUE(ReadWholeFile(PathFromText(PathText(file)), bytes));
}

TEST(PlatformFiles, CreateNewFileNeverTouchesAnExistingFile) {
    TTempDir dir;
    const fs::path file = dir.path() / fs::path(u8"Cronograma \u00e9.csv");
    std::FILE* made = CreateNewFile(file);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(std::fwrite("x\r\n", 1, 3, made), 3u);
    std::fclose(made);
    EXPECT_EQ(readFile(file), "x\r\n"); // bytes as written, no "\r" doubled

    errno = 0;
    std::FILE* again = CreateNewFile(file);
    EXPECT_EQ(again, nullptr);
    EXPECT_EQ(errno, EEXIST);
    if (again) std::fclose(again);
    EXPECT_EQ(readFile(file), "x\r\n");
}
