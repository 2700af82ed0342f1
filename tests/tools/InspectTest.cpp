// The inspector's output is what other 3DS readers are compared against, so its JSON must be
// valid and keep its shape whatever bytes the scene holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "CaseName.h"
#include "ChunkWriter.h"
#include "MapFileLookup.h"
#include "MapFiles.h"
#include "Platform.h"
#include "SceneReport.h"
#include "T3DModel.h"
#include "TextFormats.h"

namespace fs = std::filesystem;

namespace {

// The programs, named absolutely while the working folder is still the build's: on Windows a path
// without a drive letter takes the current folder's, and the tests move into scratch folders.
const std::string kInspectProgram = PathText(fs::absolute(PathFromText(DIVARE_INSPECT_PATH)));
// Both paths are fixed during static initialisation, before any fixture changes the working
// folder.
const std::string kDemoSiteProgram = PathText(fs::absolute(PathFromText(DIVARE_MAKE_DEMO_SITE)));

// A new empty folder of this process's own under the temporary folder.
fs::path scratchFolder(const std::string& name) {
    // The counter makes each call in this process produce a distinct folder, and the process id
    // keeps test processes running at the same time apart.
    static int made = 0;
    const fs::path folder =
        fs::temp_directory_path() /
        ("divare-inspect-" + name + "-" + std::to_string(ProcessId()) + "-" + std::to_string(++made));
    // Clears a folder left behind by an earlier run that happened to have the same process id and
    // counter.
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Also used by JsonTextTest, where the input is UTF-8 when it is well formed.
struct EscapeCase {
    const char* input; // Windows-1252 bytes
    const char* json;  // expected literal, UTF-8
};

class JsonStringTest : public testing::TestWithParam<EscapeCase> {};

TEST_P(JsonStringTest, EscapesAndConvertsToUtf8) {
    EXPECT_EQ(JsonString(GetParam().input), GetParam().json);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JsonStringTest,
    testing::Values(EscapeCase{"1RTerreno", "\"1RTerreno\""},
                    EscapeCase{"1R\"Caf\xE9", "\"1R\\\"Caf\xC3\xA9\""},           // quote and é
                    EscapeCase{"Vegeta\xE7\xE3o", "\"Vegeta\xC3\xA7\xC3\xA3o\""}, // ç ã
                    EscapeCase{"a\\b", "\"a\\\\b\""},                         // map paths carry backslashes
                    EscapeCase{"\x80 \x99", "\"\xE2\x82\xAC \xE2\x84\xA2\""}, // € ™: the 0x80-0x9F range
                    EscapeCase{"t\tn\nr\r\x01\x1F", "\"t\\u0009n\\u000ar\\u000d\\u0001\\u001f\""},
                    EscapeCase{"", "\"\""}),
    [](const auto& testCase) { return CaseName(testCase.param.input, testCase.index); });

// Shares EscapeCase with JsonStringTest, but the input here is read as UTF-8 wherever it is well
// formed.
class JsonTextTest : public testing::TestWithParam<EscapeCase> {};

// Messages come as UTF-8; bytes that are not UTF-8 must still give valid JSON.
TEST_P(JsonTextTest, KeepsUtf8AndReadsAnythingElseAsWindows1252) {
    EXPECT_EQ(JsonText(GetParam().input), GetParam().json);
}

// Text that is not well-formed UTF-8 comes out byte by byte in its Windows-1252 meaning. For
// example, the surrogate bytes ED A0 80 become í, a no-break space and €, and the lone C3 becomes
// Ã.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonTextTest,
    testing::Values(EscapeCase{"KALDRO: Divare Din\xC3\xA2mico", "\"KALDRO: Divare Din\xC3\xA2mico\""},
                    EscapeCase{"KALDRO INFORMA:\r\r\"x\"", "\"KALDRO INFORMA:\\u000d\\u000d\\\"x\\\"\""},
                    EscapeCase{"\xF0\x9F\x99\x82", "\"\xF0\x9F\x99\x82\""}, // a 4-byte sequence
                    EscapeCase{"Caf\xE9", "\"Caf\xC3\xA9\""},               // a Windows-1252 name inside
                    EscapeCase{"\xC0\xAF", "\"\xC3\x80\xC2\xAF\""},         // overlong '/'
                    EscapeCase{"\xED\xA0\x80", "\"\xC3\xAD\xC2\xA0\xE2\x82\xAC\""}, // a surrogate
                    EscapeCase{"\xC3", "\"\xC3\x83\""}),                            // cut sequence
    [](const auto& testCase) { return CaseName(testCase.param.input, testCase.index); });

// JSON has no literal for NaN or infinity, so these values are written as null.
TEST(JsonNumberTest, NonFiniteValuesAreNull) {
    EXPECT_EQ(JsonNumber(std::numeric_limits<float>::quiet_NaN()), "null");
    EXPECT_EQ(JsonNumber(std::numeric_limits<float>::infinity()), "null");
    EXPECT_EQ(JsonNumber(-std::numeric_limits<double>::infinity()), "null");
}

// These cover the largest float, the smallest normal, a denormal, a float-rounded product and
// negative zero. The == comparison treats -0 and 0 as equal, so the sign of zero is not checked
// here. The character check rules out a decimal comma and words such as inf.
TEST(JsonNumberTest, FloatsReadBackToTheSameValue) {
    const float values[] = {
        0.1f, 1.0f / 255.0f, 128.0f - 50 * 1.28f, -3.4028235e38f, 1.17549435e-38f, 1e-45f, 6000.0f, -0.0f};
    for (float v : values) {
        const std::string text = JsonNumber(v);
        EXPECT_EQ(std::strtof(text.c_str(), nullptr), v) << text;
        EXPECT_EQ(text.find_first_not_of("0123456789.-+e"), std::string::npos) << text;
    }
    // Whole doubles print without a fraction, so serial dates read as plain day counts.
    EXPECT_EQ(JsonNumber(42125.0), "42125");
    EXPECT_EQ(JsonNumber(42125.75), "42125.75");
}

// The two calls differ only in the Normals field, which is added when the last argument is true.
// The NaN normal component must become null.
TEST(SceneJsonTest, HasTheModelsFieldsInOrder) {
    T3DModel model(42125.0);
    T3DObject* o = model.AddObject();
    o->Name = "1R\"Caf\xE9";
    o->VertexCount = 1;
    o->FaceCount = 0;
    o->TexCoordCount = 1;
    o->BoundsMin = {1, 3, -2};
    o->BoundsMax = {1, 3, -2};
    o->Vertices = {{1, 3, -2}};
    o->Normals = {{0, std::numeric_limits<float>::quiet_NaN(), 1}};
    o->Material.Name = "M";
    o->Material.TextureFile = "t.jpg";
    o->Material.HasTexture = true;
    o->Material.Diffuse.Color = {1, 0.5f, 0, 1};
    o->Material.Shininess = 64;
    o->ActualEnd = 42200.5;
    o->Status = '0';
    o->Volume = 2.5f;
    // The three fields appear in the JSON below as loaded, messages and gauge. Each message pair
    // is printed as a two-string array, with the UTF-8 second string kept as it is.
    TLoadOutcome outcome{true, {{"Unsupported file version.", "Warning \xC3\xA2"}}, 3};

    // The object text stops before its closing brace so that both expectations can append their
    // own ending. BoundsSize is BoundsMax minus BoundsMin, here all zero. The planned dates are
    // expected as the 42125 given to the model.
    const std::string object =
        "{\"Number\":1,\"Name\":\"1R\\\"Caf\xC3\xA9\",\"VertexCount\":1,\"FaceCount\":0,\"TexCoordCount\":1,"
        "\"BoundsMin\":[1,3,-2],\"BoundsMax\":[1,3,-2],\"BoundsSize\":[0,0,0],"
        "\"Material\":{\"Name\":\"M\",\"TextureFile\":\"t.jpg\",\"HasTexture\":true,\"Ambient\":[0,0,0,0],"
        "\"Diffuse\":[1,0.5,0,1],\"Specular\":[0,0,0,0],\"Shininess\":64},"
        "\"PlannedStart\":42125,\"PlannedEnd\":42125,\"ActualStart\":0,\"ActualEnd\":42200.5,"
        "\"Status\":\"0\",\"Volume\":2.5,\"SecondQuantity\":0";
    // The objects array opens with a newline, and the document ends with "]}" and a newline.
    EXPECT_EQ(
        SceneJson(outcome, model, false),
        "{\"loaded\":true,\"messages\":[[\"Unsupported file version.\",\"Warning \xC3\xA2\"]],\"gauge\":3,"
        "\"objects\":[\n" +
            object + "}]}\n");
    EXPECT_EQ(
        SceneJson(outcome, model, true),
        "{\"loaded\":true,\"messages\":[[\"Unsupported file version.\",\"Warning \xC3\xA2\"]],\"gauge\":3,"
        "\"objects\":[\n" +
            object + ",\"Normals\":[[0,null,1]]}]}\n");
}

// A default outcome gives loaded false, no messages and gauge 0. An empty objects array has no
// newline inside it.
TEST(SceneJsonTest, EmptyModel) {
    T3DModel model(42125.0);
    EXPECT_EQ(SceneJson(TLoadOutcome{}, model, true),
              "{\"loaded\":false,\"messages\":[],\"gauge\":0,\"objects\":[]}\n");
}

// Runs in a scratch working folder, as the map paths are relative to it.
class InScratchFolder : public testing::Test {
  protected:
    // The previous folder is saved before the switch so TearDown can return to it. The map tree is
    // built relative to the scratch folder.
    void SetUp() override {
        folder_ = scratchFolder("test");
        previous_ = fs::current_path();
        fs::current_path(folder_);
        fs::create_directories("0_ModMaps/sub");
        // Água by its name, not by bytes: UTF-8 on Linux (a folder written there), UTF-16 on Windows.
        for (const fs::path& name : {fs::path("0_ModMaps/Terra.jpg"), fs::path("0_ModMaps/rocha.bmp"),
                                     fs::path("0_ModMaps/sub/Pedra.TGA"), fs::path(u8"0_ModMaps/Água.jpg")})
            std::ofstream(name) << "x";
        // A folder named like a map file checks that folders are not returned as maps.
        fs::create_directories("0_ModMaps/folder.jpg");
    }
    // The working folder is restored first, so the scratch folder is not the process's current
    // folder when it is removed.
    void TearDown() override {
        fs::current_path(previous_);
        fs::remove_all(folder_);
    }
    fs::path folder_, previous_;
};

// found is a UTF-8 relative path with forward slashes.
struct MapCase {
    const char* scenePath;
    const char* found; // empty: not found
};

class MapFilesTest : public InScratchFolder, public testing::WithParamInterface<MapCase> {};

// The expected path is built from a u8string, so on Windows the accented name converts to UTF-16
// correctly instead of through the 8-bit code page.
TEST_P(MapFilesTest, FindsTheFileLikeTheViewer) {
    const auto found = FindMapFile(GetParam().scenePath);
    if (*GetParam().found) {
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(*found, fs::path(std::u8string(reinterpret_cast<const char8_t*>(GetParam().found))));
    } else {
        // Google Test evaluates the streamed message only when the expectation fails, so *found is
        // dereferenced only when it holds a value.
        EXPECT_FALSE(found.has_value()) << *found;
    }
}

// Scene paths use backslashes. Names match regardless of case, in subfolders too, and a
// Windows-1252 Á finds the file written as Água. A different extension, a folder, a name without
// extension or a different top folder finds nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, MapFilesTest,
    testing::Values(MapCase{"0_ModMaps\\Terra.jpg", "0_ModMaps/Terra.jpg"},
                    MapCase{"0_ModMaps\\ROCHA.BMP", "0_ModMaps/rocha.bmp"},
                    MapCase{"0_ModMaps\\sub\\pedra.tga", "0_ModMaps/sub/Pedra.TGA"},
                    MapCase{"0_ModMaps\\\xC1gua.jpg", "0_ModMaps/\xC3\x81gua.jpg"}, // Windows-1252 Á
                    MapCase{"0_ModMaps\\Terra.jpg.bak", ""},
                    MapCase{"0_ModMaps\\folder.jpg", ""}, // a folder is no map
                    MapCase{"0_ModMaps\\Terra", ""}, MapCase{"OutraPasta\\Terra.jpg", ""}),
    [](const auto& testCase) { return CaseName(testCase.param.scenePath, testCase.index); });

// Ids count found maps from 1. A failed lookup leaves id as it was, so it still reads 1. Every
// request is recorded, with the path as given and the found path in native form, or empty when
// nothing was found.
TEST_F(InScratchFolder, ServiceRecordsEveryRequestAndNumbersTheFoundOnes) {
    TMapFileService maps;
    std::uint32_t id = 77;
    EXPECT_TRUE(maps.LoadMap("0_ModMaps\\terra.JPG", id));
    EXPECT_EQ(id, 1u);
    EXPECT_FALSE(maps.LoadMap("0_ModMaps\\none.jpg", id));
    EXPECT_EQ(id, 1u);
    EXPECT_TRUE(maps.LoadMap("0_ModMaps\\rocha.bmp", id));
    EXPECT_EQ(id, 2u);
    ASSERT_EQ(maps.Requests().size(), 3u);
    EXPECT_EQ(maps.Requests()[0].found, PathText(fs::path("0_ModMaps/Terra.jpg").make_preferred()));
    EXPECT_EQ(maps.Requests()[1].path, "0_ModMaps\\none.jpg");
    EXPECT_EQ(maps.Requests()[1].found, "");
}

// The executable itself: exit status, and the JSON of a scene read by the real reader.
struct RunResult {
    // Stays -1 when the command could not be started.
    int status = -1;
    std::string out;
    std::string err;
};

// Standard output comes through a pipe. Standard error goes to a file in a separate scratch folder
// and is read after the process has ended, so the two streams stay apart.
RunResult runProgram(const std::string& program, const std::string& arguments) {
    RunResult r;
    const fs::path errFolder = scratchFolder("stderr");
    const fs::path errFile = errFolder / "stderr.txt";
    // Program and file path are quoted by ShellArgument. The arguments go in raw, so a caller can
    // pass several at once, or none.
    const std::string command =
        ShellArgument(program) + " " + arguments + " 2>" + ShellArgument(PathText(errFile));
    if (std::FILE* p = OpenCommandOutput(command)) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0)
            r.out.append(buffer, n);
        // This result is compared against the tool's exit statuses 0, 1 and 2.
        r.status = CloseCommandOutput(p);
    }
    std::ifstream err(errFile, std::ios::binary);
    r.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
    // The stream is closed before removal, as an open file cannot be deleted on Windows.
    err.close();
    fs::remove_all(errFolder);
    return r;
}

RunResult runInspect(const std::string& arguments) {
    return runProgram(kInspectProgram, arguments);
}

class InspectRunTest : public InScratchFolder {
  protected:
    // The scene holds one material mapping TERRA.JPG, which the case-insensitive lookup finds as
    // Terra.jpg, and one triangle using that material. The triangle's name carries a quote and a
    // Windows-1252 é.
    void writeScene() {
        TChunkWriter w;
        BeginScene(w);
        TMaterialData m;
        m.name = "Terra";
        m.diffuse = {255, 0, 0};
        m.shininessPercent = 50;
        m.mapFile = "TERRA.JPG";
        WriteMaterial(w, m);
        TMeshData mesh;
        mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        mesh.faces = {{0, 1, 2}};
        mesh.texCoords = {{0, 0}, {1, 0}, {0, 1}};
        mesh.materialName = "Terra";
        WriteMeshObject(w, "1R\"Caf\xE9", mesh);
        w.End();
        w.End();
        // The file is written in binary mode, so the chunk bytes reach disk unchanged on every
        // platform.
        std::ofstream("scene.3ds", std::ios::binary)
            .write(reinterpret_cast<const char*>(w.Bytes().data()), static_cast<std::streamsize>(w.Size()));
    }
};

// The tools' help and version (their manual pages are made from them): on standard output, status
// 0, and first whatever else the line holds, so nothing is loaded or written.
struct ToolTextCase {
    const char* program;
    const char* arguments;
    // Compared as a prefix of standard output, so only the start of longer help text is fixed.
    const char* start; // of standard output
};

class ToolTextTest : public InspectRunTest, public testing::WithParamInterface<ToolTextCase> {};

// The scene exists so that a tool that did load it would leave a trace: a schedule template or a
// site folder, which the last two checks look for.
TEST_P(ToolTextTest, PrintsOnStandardOutputAndDoesNothingElse) {
    writeScene(); // which divare-inspect would load, writing the missing schedule beside it
    const RunResult r = runProgram(GetParam().program, GetParam().arguments);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.substr(0, std::strlen(GetParam().start)), GetParam().start) << r.out;
    EXPECT_EQ(r.err, "");
    EXPECT_FALSE(fs::exists("obra")) << "make-demo-site wrote a site";
    EXPECT_FALSE(fs::exists("novo.csv")) << "divare-inspect wrote a schedule template";
}

// Help and version win over everything else on the line. That includes file arguments, options
// such as --4d, and unknown options such as --cor. When both --version and --help are given, help
// is printed.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToolTextTest,
    testing::Values(ToolTextCase{kInspectProgram.c_str(), "--help",
                                 "Uso: divare-inspect CENA CRONOGRAMA [--json] [--normals]\n"},
                    ToolTextCase{kInspectProgram.c_str(), "scene.3ds novo.csv --4d -h",
                                 "Uso: divare-inspect "},
                    ToolTextCase{kInspectProgram.c_str(), "--version --cor --help", "Uso: divare-inspect "},
                    ToolTextCase{kInspectProgram.c_str(), "scene.3ds novo.csv --version",
                                 "divare-inspect (Divare Dinâmico) " DIVARE_VERSION "\n"},
                    ToolTextCase{kDemoSiteProgram.c_str(), "obra --help",
                                 "Uso: make-demo-site [--no-schedule] [--force] PASTA\n"},
                    ToolTextCase{kDemoSiteProgram.c_str(), "--cor -h obra", "Uso: make-demo-site "},
                    ToolTextCase{kDemoSiteProgram.c_str(), "obra --version",
                                 "make-demo-site (Divare Dinâmico) " DIVARE_VERSION "\n"}),
    [](const auto& testCase) { return CaseName(testCase.param.arguments, testCase.index); });

// shininessPercent 50 is expected as 64, and the 0-255 red diffuse as 1. Colours the file does not
// set have alpha 1.
TEST_F(InspectRunTest, PrintsTheLoadedSceneAsJson) {
    writeScene();
    // The file's y = 0 becomes -0 after the axis change, and the normal's zero components are
    // sums divided by a negative count: the JSON keeps the sign, as the model does.
    const RunResult r = runInspect("scene.3ds schedule.csv --json --normals");
    EXPECT_EQ(r.status, 0);
    // rfind with position 0 succeeds only at the start, so this is a starts-with test.
    EXPECT_EQ(r.out.rfind("{\"loaded\":true,\"messages\":[],\"gauge\":3,\"objects\":[\n", 0), 0u) << r.out;
    EXPECT_NE(
        r.out.find("{\"Number\":1,\"Name\":\"1R\\\"Caf\xC3\xA9\",\"VertexCount\":3,\"FaceCount\":1,"
                   "\"TexCoordCount\":3,\"BoundsMin\":[0,0,-1],\"BoundsMax\":[1,0,-0],\"BoundsSize\":[1,0,1],"
                   "\"Material\":{\"Name\":\"Terra\",\"TextureFile\":\"TERRA.JPG\",\"HasTexture\":true,"
                   "\"Ambient\":[0,0,0,1],\"Diffuse\":[1,0,0,1],\"Specular\":[0,0,0,1],\"Shininess\":64},"
                   "\"PlannedStart\":42125,\"PlannedEnd\":42125,\"ActualStart\":0,\"ActualEnd\":0,"
                   "\"Status\":\"A\",\"Volume\":0,\"SecondQuantity\":0,"
                   "\"Normals\":[[-0,1,-0],[-0,1,-0],[-0,1,-0]]}]}\n"),
        std::string::npos)
        << r.out;
    // As in the viewer, the missing schedule became a template.
    std::ifstream schedule("schedule.csv", std::ios::binary);
    // The template line holds the Windows-1252 name, four dates at the reference date, status 0
    // and two zero quantities, and ends with CRLF.
    const std::string line((std::istreambuf_iterator<char>(schedule)), std::istreambuf_iterator<char>());
    EXPECT_EQ(line, "1R\"Caf\xE9;01/05/2015;01/05/2015;01/05/2015;01/05/2015;0;0,00;0,00\r\n");
}

TEST_F(InspectRunTest, TextModeNamesEveryObject) {
    writeScene();
    const RunResult r = runInspect("scene.3ds schedule.csv");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("#1 \"1R\\\"Caf\xC3\xA9\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("planned   01/05/2015 to 01/05/2015"), std::string::npos) << r.out;
    // The path is printed JSON-escaped, so its backslash appears doubled, followed by the found
    // file in native form.
    EXPECT_NE(r.out.find("map       \"0_ModMaps\\\\TERRA.JPG\" found as " +
                         PathText(fs::path("0_ModMaps/Terra.jpg").make_preferred())),
              std::string::npos)
        << r.out;
}

// The check counts objects and lines, and reports schedule lines by 1-based number. For a
// duplicated name only its first line counts. Names are printed in UTF-8.
TEST_F(InspectRunTest, ScheduleCheckPrintsTheCheckOfTheLoadedScene) {
    writeScene();
    // A duplicate line for the object, and a line for an object the scene does not have.
    const std::string schedule = "1R\"Caf\xE9;01/03/2016;30/06/2016;;;P;1;0\r\n"
                                 "1R\"Caf\xE9;01/03/2017;30/06/2017;;;P;1;0\r\n"
                                 "2Xoutro;01/03/2016;30/06/2016;;;P;1;0\r\n";
    std::ofstream("schedule.csv", std::ios::binary) << schedule;
    const RunResult r = runInspect("scene.3ds schedule.csv --schedule-check");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "Verificação do cronograma: 1 objeto, 3 linhas\n"
                     "Linhas sem objeto na cena (1):\n"
                     "  linha 3: \"2Xoutro\"\n"
                     "Nomes com mais de uma linha (1):\n"
                     "  \"1R\"Caf\xC3\xA9\": linhas 1, 2 (vale a linha 1)\n");
}

struct ExitCase {
    const char* arguments;
    int status;
};

class InspectExitTest : public InScratchFolder, public testing::WithParamInterface<ExitCase> {};

TEST_P(InspectExitTest, ExitStatus) {
    // Only a chunk header is written, so the file opens but holds no scene.
    std::ofstream("notscene.3ds", std::ios::binary) << "\x3D\x3D\x06\x00\x00\x00"; // editor chunk, no main
    EXPECT_EQ(runInspect(GetParam().arguments).status, GetParam().status);
}

// Status 1 is for a file that cannot be loaded. Status 2 is for a command-line error: no
// arguments, one, three, or an unknown option.
INSTANTIATE_TEST_SUITE_P(Cases, InspectExitTest,
                         testing::Values(ExitCase{"missing.3ds schedule.csv --json", 1},
                                         ExitCase{"notscene.3ds schedule.csv", 1}, ExitCase{"", 2},
                                         ExitCase{"only-one.3ds", 2}, ExitCase{"a b c", 2},
                                         ExitCase{"a b --jsn", 2}),
                         [](const auto& testCase) {
                             return CaseName(testCase.param.arguments, testCase.index);
                         });

// The number after "key": in a JSON line; -1 when it is missing.
double jsonNumber(const std::string& line, const std::string& key) {
    const std::size_t at = line.find("\"" + key + "\":");
    return at == std::string::npos ? -1 : std::strtod(line.c_str() + at + key.size() + 3, nullptr);
}

// The string after "key": in a JSON line (one without escaped quotes, as the demo's names are).
std::string jsonText(const std::string& line, const std::string& key) {
    // The offset also skips the opening quote of the value. The value ends at the next quote, so
    // an escaped quote would cut it short.
    const std::size_t at = line.find("\"" + key + "\":\"");
    if (at == std::string::npos) return {};
    const std::size_t from = at + key.size() + 4;
    return line.substr(from, line.find('"', from) - from);
}

// Scene JSON puts one object per line starting with Number, and 4D JSON one per line starting with
// Name. The first line, with StatusDate or loaded, is skipped.
std::vector<std::string> objectLines(const std::string& json) {
    std::vector<std::string> lines;
    std::istringstream in(json);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("{\"Number\":", 0) == 0 || line.rfind("{\"Name\":", 0) == 0) lines.push_back(line);
    return lines;
}

// The 4D view of a scene with one object in each state. The latest actual date, 15/06/2016, is
// the schedule's own status date.
class Inspect4DTest : public InScratchFolder {
  protected:
    // Every object is the same triangle, written in kNames order. The schedule's names are
    // Windows-1252, like the scene's. 1SConcluida's actual end, 15/06/2016, is the latest actual
    // date and so the status date.
    void SetUp() override {
        InScratchFolder::SetUp();
        TChunkWriter w;
        BeginScene(w);
        TMeshData mesh;
        mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        mesh.faces = {{0, 1, 2}};
        for (const char* name : kNames)
            WriteMeshObject(w, name, mesh);
        w.End();
        w.End();
        std::ofstream("scene.3ds", std::ios::binary)
            .write(reinterpret_cast<const char*>(w.Bytes().data()), static_cast<std::streamsize>(w.Size()));
        // 1XTerreno has no line.
        std::ofstream("schedule.csv", std::ios::binary)
            << "gVegeta\xE7\xE3o;01/03/2016;30/09/2016;;;P;1,00;0,00\r\n"
               "1SSemData;;30/09/2016;;;P;1,00;0,00\r\n"
               "1SConcluida;01/02/2016;31/05/2016;01/02/2016;15/06/2016;C;10,00;0,00\r\n"
               "1SEmCurso;01/04/2016;31/07/2016;05/04/2016;;A;10,00;0,00\r\n"
               "1SAtrasada;01/03/2016;31/05/2016;10/03/2016;;A;10,00;0,00\r\n"
               "1RFutura;01/09/2016;30/11/2016;;;P;10,00;0,00\r\n"
               "1BSemQuantidade;01/06/2016;31/08/2016;;;0;0,00;0,00\r\n";
    }
    // Scene order, which the 4D output keeps and the parameterised expectations index by.
    static constexpr const char* kNames[] = {"1XTerreno", "gVegeta\xE7\xE3o", "1SSemData", "1SConcluida",
                                             "1SEmCurso", "1SAtrasada",       "1RFutura",  "1BSemQuantidade"};
};

// 1SEmCurso's plan runs from 01/04 to 31/07, which is 121 days apart, so from its actual start
// 05/04 it is forecast to end on 04/08. Objects not finished by the status date are marked
// Forecast.
TEST_F(Inspect4DTest, JsonTheDayAfterTheStatusDate) {
    const RunResult r = runInspect("scene.3ds schedule.csv --4d 16/06/2016 --json");
    EXPECT_EQ(r.status, 0) << r.err;
    // Past the status date: the work under way goes on for its planned 121 days from 05/04; the
    // overdue work needs the day after; the '0' line keeps to its plan.
    EXPECT_EQ(r.out, "{\"StatusDate\":\"15/06/2016\",\"Objects\":[\n"
                     "{\"Name\":\"1XTerreno\",\"State\":\"always\",\"Forecast\":false},\n"
                     "{\"Name\":\"gVegeta\xC3\xA7\xC3\xA3o\",\"State\":\"always\",\"Forecast\":false},\n"
                     "{\"Name\":\"1SSemData\",\"State\":\"no-date\",\"Forecast\":false},\n"
                     "{\"Name\":\"1SConcluida\",\"State\":\"finished\",\"Forecast\":false},\n"
                     "{\"Name\":\"1SEmCurso\",\"State\":\"in-execution\",\"Forecast\":true},\n"
                     "{\"Name\":\"1SAtrasada\",\"State\":\"late\",\"Forecast\":true},\n"
                     "{\"Name\":\"1RFutura\",\"State\":\"not-started\",\"Forecast\":true},\n"
                     "{\"Name\":\"1BSemQuantidade\",\"State\":\"in-execution\",\"Forecast\":true}]}\n");
}

struct States4DCase {
    const char* label;
    const char* options;
    const char* statusDate;
    // Eight entries, one per name in kNames.
    const char* states[8]; // a trailing '*' marks a forecast
};

// Google Test prints this label for a parameter instead of the struct's raw bytes.
void PrintTo(const States4DCase& c, std::ostream* out) {
    *out << c.label;
}

class Inspect4DStatesTest : public Inspect4DTest, public testing::WithParamInterface<States4DCase> {};

TEST_P(Inspect4DStatesTest, JsonOfEachObjectInSceneOrder) {
    const States4DCase& c = GetParam();
    std::string expected = std::string("{\"StatusDate\":\"") + c.statusDate + "\",\"Objects\":[";
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
        std::string state = c.states[i];
        const bool forecast = state.back() == '*';
        if (forecast) state.pop_back();
        // Names go through JsonString, exactly as the tool encodes them. The first object follows
        // a newline only, and later ones follow a comma and newline.
        expected += std::string(i ? ",\n" : "\n") + "{\"Name\":" + JsonString(kNames[i]) + ",\"State\":\"" +
                    state + "\",\"Forecast\":" + (forecast ? "true" : "false") + "}";
    }
    expected += "]}\n";
    const RunResult r = runInspect(std::string("scene.3ds schedule.csv --json ") + c.options);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, expected);
}

// Before the status date nothing is a forecast. At 01/05/2016, 1SAtrasada is still in execution
// because its planned end, 31/05, is ahead, and 1BSemQuantidade has not started because its plan
// begins on 01/06.
INSTANTIATE_TEST_SUITE_P(
    Cases, Inspect4DStatesTest,
    testing::Values(States4DCase{"BeforeTheStatusDate",
                                 "--4d 01/05/2016",
                                 "15/06/2016",
                                 {"always", "always", "no-date", "in-execution", "in-execution",
                                  "in-execution", "not-started", "not-started"}},
                    States4DCase{"OnTheStatusDate",
                                 "--4d 15/06/2016",
                                 "15/06/2016",
                                 {"always", "always", "no-date", "finished", "in-execution", "late",
                                  "not-started", "in-execution"}},
                    States4DCase{"ForecastFinishesTheOpenWork",
                                 "--4d 10/08/2016",
                                 "15/06/2016",
                                 {"always", "always", "no-date", "finished", "finished*", "finished*",
                                  "not-started*", "in-execution*"}},
                    // Seen from 31/03/2016 the actual dates after it are unknown: 1SConcluida is forecast
                    // over its planned 120 days from 01/02, 1SEmCurso from the day after, 01/04.
                    States4DCase{"EarlierStatusDateGiven",
                                 "--4d 05/06/2016 --status-date 31/03/2016",
                                 "31/03/2016",
                                 {"always", "always", "no-date", "finished*", "in-execution*", "late*",
                                  "not-started*", "in-execution*"}},
                    // Seen from 31/07/2016: 1SEmCurso, on its last planned day then, runs to 04/08;
                    // 1SAtrasada needed the day after, 01/08.
                    States4DCase{"LaterStatusDateGiven",
                                 "--status-date 31/07/2016 --4d 02/08/2016",
                                 "31/07/2016",
                                 {"always", "always", "no-date", "finished", "late*", "finished*",
                                  "not-started*", "in-execution*"}}),
    [](const auto& testCase) { return CaseName(testCase.param.label, testCase.index); });

// The state column is padded to a fixed width. The counts line lists every state in a fixed order.
// The status date is marked as the schedule's own or as given.
TEST_F(Inspect4DTest, TextNamesThePositionAndWhoseStatusDate) {
    RunResult r = runInspect("scene.3ds schedule.csv --4d 16/06/2016");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "4D view at 16/06/2016, status date 15/06/2016 (the schedule's own)\n"
                     "#1  always                  \"1XTerreno\"\n"
                     "#2  always                  \"gVegeta\xC3\xA7\xC3\xA3o\"\n"
                     "#3  no-date                 \"1SSemData\"\n"
                     "#4  finished                \"1SConcluida\"\n"
                     "#5  in-execution (forecast) \"1SEmCurso\"\n"
                     "#6  late (forecast)         \"1SAtrasada\"\n"
                     "#7  not-started (forecast)  \"1RFutura\"\n"
                     "#8  in-execution (forecast) \"1BSemQuantidade\"\n"
                     "counts always 2, no-date 1, not-started 1, in-execution 2, finished 1, late 1\n");
    // A date as the viewer reads it: a two-digit year.
    r = runInspect("scene.3ds schedule.csv --4d 5/6/16 --status-date 31/3/16");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "4D view at 05/06/2016, status date 31/03/2016 (given)");
    EXPECT_NE(r.out.find("#6  late (forecast)         \"1SAtrasada\"\n"), std::string::npos) << r.out;
}

// new.csv does not exist, so the tool writes a template. Its lines carry only the reference date,
// which leaves the status date null and every object always.
TEST_F(Inspect4DTest, NoStatusDateWithoutADatedLine) {
    // A new schedule: the template lines carry the reference date, so no object has a line.
    RunResult r = runInspect("scene.3ds new.csv --4d 16/06/2016 --json");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "{\"StatusDate\":null,\"Objects\":[");
    std::size_t objects = 0, always = 0;
    for (const std::string& line : objectLines(r.out)) {
        ++objects;
        // Each match adds 1, as the bool converts to an integer.
        always += line.find("\"State\":\"always\",\"Forecast\":false}") != std::string::npos;
    }
    EXPECT_EQ(objects, std::size(kNames)) << r.out;
    EXPECT_EQ(always, objects) << r.out;
    r = runInspect("scene.3ds new.csv --4d 16/06/2016");
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
              "4D view at 16/06/2016, no status date (no dated schedule line)");
}

struct UsageCase {
    const char* options;
    const char* message; // in what stderr says
};

class Inspect4DUsageTest : public Inspect4DTest, public testing::WithParamInterface<UsageCase> {};

// With the schedule removed, its absence afterwards shows that no template was written and so
// nothing was loaded.
TEST_P(Inspect4DUsageTest, IsAUsageErrorBeforeLoading) {
    std::filesystem::remove("schedule.csv");
    const RunResult r = runInspect(std::string("scene.3ds schedule.csv ") + GetParam().options);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("usage: divare-inspect"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists("schedule.csv")) << "nothing loaded, so no template written";
}

// The refused cases are: an impossible or badly shaped date, an option without its value,
// --status-date without --4d, and --schedule-check combined with either option.
INSTANTIATE_TEST_SUITE_P(
    Cases, Inspect4DUsageTest,
    testing::Values(
        UsageCase{"--4d 31/02/2016", "--4d: not a date: \"31/02/2016\""},
        UsageCase{"--4d tomorrow --json", "--4d: not a date: \"tomorrow\""},
        UsageCase{"--4d 01/06/2016 --status-date 2016-06-01", "--status-date: not a date: \"2016-06-01\""},
        UsageCase{"--status-date 00/06/2016 --4d 01/06/2016", "--status-date: not a date: \"00/06/2016\""},
        UsageCase{"--4d", "usage:"}, UsageCase{"--4d 01/06/2016 --status-date", "usage:"},
        UsageCase{"--status-date 01/06/2016", "usage:"},
        UsageCase{"--4d 01/06/2016 --schedule-check", "usage:"},
        UsageCase{"--schedule-check --4d 01/06/2016 --status-date 01/05/2016", "usage:"}),
    [](const auto& testCase) { return CaseName(testCase.param.options, testCase.index); });

// The demo site, written once by its tool, read through the inspector: the scene's own JSON gives
// each object's dates, --4d its state.
class InspectDemoSiteTest : public testing::Test {
  protected:
    // The site is written once for the whole suite. Standard output goes to the null device, and
    // only the exit status is checked.
    static void SetUpTestSuite() {
        // A folder named with accents, given on the command line as the system's 8-bit text (and
        // made by the tool itself): the working folder of every test here.
        site_ = new fs::path(scratchFolder("demo") / fs::path(u8"Usina Concei\u00e7\u00e3o"));
        const std::string command =
            ShellArgument(kDemoSiteProgram) + " " + ShellArgument(PathText(*site_)) + " >" + NullDevice();
        ASSERT_EQ(RunCommand(command), 0);
    }
    // The scratch parent goes too. The error_code overload keeps a failed removal from throwing
    // during teardown.
    static void TearDownTestSuite() {
        std::error_code ignored;
        if (site_) fs::remove_all(site_->parent_path(), ignored);
        delete site_;
        site_ = nullptr;
    }
    // Each test runs inside the site, as the scene's map and schedule paths are relative to it.
    void SetUp() override {
        ASSERT_NE(site_, nullptr);
        previous_ = fs::current_path();
        fs::current_path(*site_);
    }
    void TearDown() override { fs::current_path(previous_); }

    static std::string sceneArguments() { return "0_ModMaps/DuZUVO.TGA 0_Resources/KaldroVodaz.csv"; }

    static fs::path* site_;
    fs::path previous_;
};
fs::path* InspectDemoSiteTest::site_ = nullptr;

// The property checked is this: an object planned wholly after the status date and without actual
// dates is never reported late, at any position from before its plan to past it.
TEST_F(InspectDemoSiteTest, WorkPlannedAfterTheStatusDateWithoutActualDatesIsNeverLate) {
    const RunResult scene = runInspect(sceneArguments() + " --json");
    ASSERT_EQ(scene.status, 0) << scene.err;
    const std::vector<std::string> objects = objectLines(scene.out);
    ASSERT_FALSE(objects.empty());
    // Names beginning with g are skipped, and the maximum of the others' actual dates stands in
    // for the schedule's own status date.
    TDateTime latestActual = 0;
    for (const std::string& o : objects)
        if (jsonText(o, "Name").rfind('g', 0) != 0)
            latestActual = std::max({latestActual, jsonNumber(o, "ActualStart"), jsonNumber(o, "ActualEnd")});

    // The schedule's own status date (its latest actual date), and the day its demo was reported.
    for (const std::string statusOption : {"", " --status-date 31/10/2016"}) {
        const TDateTime statusDate = statusOption.empty() ? latestActual : EncodeDate(2016, 10, 31);
        int planned = 0;
        for (const std::string& o : objects)
            planned += jsonNumber(o, "PlannedStart") > statusDate &&
                       jsonNumber(o, "PlannedEnd") > statusDate && jsonNumber(o, "ActualStart") == 0 &&
                       jsonNumber(o, "ActualEnd") == 0;
        EXPECT_GT(planned, 0) << "the demo has work planned after " << FormatDate(statusDate);
        // Every quarter from 01/12/2016, after the status date, to 01/12/2018, past the demo's works.
        for (int months = 11; months <= 35; months += 3) {
            const TDateTime position = EncodeDate(2016 + months / 12, months % 12 + 1, 1);
            const RunResult r =
                runInspect(sceneArguments() + " --json --4d " + FormatDate(position) + statusOption);
            ASSERT_EQ(r.status, 0) << r.err;
            SCOPED_TRACE(FormatDate(position) + statusOption);
            // Confirms that the tool used the expected status date before any state is compared.
            EXPECT_EQ(r.out.rfind("{\"StatusDate\":\"" + FormatDate(statusDate) + "\"", 0), 0u)
                << r.out.substr(0, 40);
            const std::vector<std::string> states = objectLines(r.out);
            ASSERT_EQ(states.size(), objects.size());
            for (std::size_t i = 0; i < objects.size(); ++i) {
                const std::string& o = objects[i];
                // Scene JSON and 4D JSON must list objects in the same order for index i to pair
                // them.
                EXPECT_EQ(jsonText(states[i], "Name"), jsonText(o, "Name"));
                if (jsonNumber(o, "PlannedStart") > statusDate && jsonNumber(o, "PlannedEnd") > statusDate &&
                    jsonNumber(o, "ActualStart") == 0 && jsonNumber(o, "ActualEnd") == 0) {
                    EXPECT_NE(jsonText(states[i], "State"), "late") << jsonText(o, "Name");
                }
            }
        }
    }
}

} // namespace
