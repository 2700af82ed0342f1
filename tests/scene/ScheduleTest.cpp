// Binding objects to the schedule file: template lines, line lookup, parsing, failures.
#include <gtest/gtest.h>

#include "Platform.h"
#include "SceneFixture.h"
#include "ScheduleBinding.h"

using namespace chunk3ds;

namespace {

// Builds a scene holding one triangle mesh per name, in the given order, which is the order the
// template lines are expected in.
std::vector<std::uint8_t> namedObjects(const std::vector<std::string>& names) {
    return scene([&](TChunkWriter& w) {
        for (const auto& name : names)
            WriteMeshObject(w, name, triangleMesh());
    });
}

// The line the loader is expected to append for an object of the fixture's model: the name, the
// four dates, status 0 and two zero quantities with comma decimals, ending in CRLF.
std::string templateLine(const std::string& name) {
    return name + ";01/05/2015;01/05/2015;01/05/2015;01/05/2015;0;0,00;0,00\r\n";
}

// True when the process can create a file in a folder it made read-only (root can).
bool permissionsIgnored(const std::filesystem::path& readOnlyFolder) {
    // The probe file is removed at once, so a true answer leaves the folder as it was found.
    const auto probe = readOnlyFolder / "probe";
    std::FILE* file = OpenFile(probe, "wb");
    if (!file) return false;
    std::fclose(file);
    std::filesystem::remove(probe);
    return true;
}

} // namespace

class Schedule : public SceneFixture {
  protected:
    const T3DObject& object(int index) const { return *model.Objects[static_cast<std::size_t>(index)]; }
    // The state of an object that no line bound: planned dates at the reference date, actual dates
    // empty (0), status 'A', both quantities 0.
    void expectDefaults(const T3DObject& o) const {
        EXPECT_EQ(o.PlannedStart, kReferenceDate);
        EXPECT_EQ(o.PlannedEnd, kReferenceDate);
        EXPECT_EQ(o.ActualStart, 0);
        EXPECT_EQ(o.ActualEnd, 0);
        EXPECT_EQ(o.Status, 'A');
        EXPECT_EQ(o.Volume, 0);
        EXPECT_EQ(o.SecondQuantity, 0);
    }
};

TEST_F(Schedule, MissingFileIsWrittenAsATemplateInSceneOrder) {
    ASSERT_TRUE(load(namedObjects({"A", "B"})));
    EXPECT_EQ(readFile(schedulePath()), templateLine("A") + templateLine("B"));
    expectDefaults(object(0)); // the template is not read back
    expectDefaults(object(1));
    EXPECT_TRUE(messages.Shown.empty());
}

// The batch renderer's load: the folder is left as it was found, with or without a schedule.
TEST_F(Schedule, ReadOnlyLoadWritesNoTemplateAndStillReadsAFile) {
    writeFile(scenePath(), namedObjects({"A", "B"}));
    // ReadOnly access: a missing file stays missing and no message is shown, and a file that
    // exists is bound but left byte for byte unchanged.
    ASSERT_TRUE(model.LoadFromFile(scenePath().string(), schedulePath().string(), gauge, messages, textures,
                                   TScheduleAccess::ReadOnly));
    EXPECT_FALSE(std::filesystem::exists(schedulePath()));
    EXPECT_TRUE(messages.Shown.empty());
    expectDefaults(object(0));
    const std::string text = "B;02/01/2016;03/02/2016;;;S;1;2\r\n";
    writeFile(schedulePath(), text);
    ASSERT_TRUE(model.LoadFromFile(scenePath().string(), schedulePath().string(), gauge, messages, textures,
                                   TScheduleAccess::ReadOnly));
    EXPECT_EQ(object(1).PlannedStart, EncodeDate(2016, 1, 2));
    EXPECT_EQ(readFile(schedulePath()), text);
}

TEST_F(Schedule, TemplateUsesTheModelsDefaultDateAndRawNameBytes) {
    // A model built with another date writes that date into every date field of the template, here
    // a leap day; the name's non-ASCII bytes come out unchanged.
    T3DModel other(EncodeDate(2020, 2, 29));
    writeFile(scenePath(), namedObjects({"Pr\xC9-\x80"}));
    ASSERT_TRUE(other.LoadFromFile(scenePath().string(), schedulePath().string(), gauge, messages, textures));
    EXPECT_EQ(readFile(schedulePath()),
              "Pr\xC9-\x80;29/02/2020;29/02/2020;29/02/2020;29/02/2020;0;0,00;0,00\r\n");
}

TEST_F(Schedule, ExistingFileIsReadAndNeverChanged) {
    // Covers three line ends: CRLF, a lone LF, and a last line with none. The "Other" line matches
    // no object, and -2E3 checks a signed exponent.
    const std::string text = "B;02/01/2016;03/02/2016;04/03/2016;05/04/2016;S;1234,5;-2E3\r\n"
                             "A;10/10/2010;11/11/2011;;;0;7;8\n"
                             "Other;01/01/2001;01/01/2001;01/01/2001;01/01/2001;X;1;1";
    writeFile(schedulePath(), text);
    ASSERT_TRUE(load(namedObjects({"A", "B", "Missing"})));
    EXPECT_EQ(readFile(schedulePath()), text);
    const T3DObject& b = object(1);
    EXPECT_EQ(b.PlannedStart, EncodeDate(2016, 1, 2));
    EXPECT_EQ(b.PlannedEnd, EncodeDate(2016, 2, 3));
    EXPECT_EQ(b.ActualStart, EncodeDate(2016, 3, 4));
    EXPECT_EQ(b.ActualEnd, EncodeDate(2016, 4, 5));
    EXPECT_EQ(b.Status, 'S');
    EXPECT_FLOAT_EQ(b.Volume, 1234.5f);
    EXPECT_FLOAT_EQ(b.SecondQuantity, -2000.0f);
    const T3DObject& a = object(0); // lone LF line end
    EXPECT_EQ(a.PlannedStart, EncodeDate(2010, 10, 10));
    EXPECT_EQ(a.ActualStart, 0);
    EXPECT_EQ(a.Status, '0');
    EXPECT_FLOAT_EQ(a.SecondQuantity, 8.0f);
    expectDefaults(object(2)); // no line: defaults, and no line is added
    EXPECT_TRUE(messages.Shown.empty());
}

// An empty file that exists counts as existing: no template lines are written, and neither object,
// including the one with an empty name, binds anything.
TEST_F(Schedule, EmptyFileBindsNothingAndStaysEmpty) {
    writeFile(schedulePath(), std::string());
    ASSERT_TRUE(load(namedObjects({"A", ""})));
    EXPECT_EQ(readFile(schedulePath()), "");
    expectDefaults(object(0));
    expectDefaults(object(1));
}

TEST_F(Schedule, ObjectsBeforeAnyEditorChunkStillCheckTheFileFirst) {
    const std::string text = "A;02/01/2016;03/02/2016;;;S;1;2\r\n";
    writeFile(schedulePath(), text);
    // The objects sit directly under the main chunk with no editor chunk around them; the existing
    // file is still read before A binds.
    TChunkWriter w;
    w.Begin(kMain);
    WriteMeshObject(w, "A", triangleMesh());
    WriteMeshObject(w, "B", triangleMesh());
    w.End();
    ASSERT_TRUE(load(w.Take()));
    EXPECT_EQ(object(0).Status, 'S');
    EXPECT_EQ(readFile(schedulePath()), text); // B gets no line in an existing file
}

TEST_F(Schedule, SecondEditorChunkOfAFreshFileKeepsAppending) {
    TChunkWriter w;
    BeginScene(w);
    WriteMeshObject(w, "A", triangleMesh());
    w.End();
    // A second editor chunk: the file the first one created still counts as fresh, so B's template
    // line is appended after A's instead of B being looked up.
    w.Begin(kEditor);
    WriteMeshObject(w, "B", triangleMesh());
    w.End();
    w.End();
    ASSERT_TRUE(load(w.Take()));
    EXPECT_EQ(readFile(schedulePath()), templateLine("A") + templateLine("B"));
    EXPECT_EQ(object(1).Status, 'A');
}

TEST_F(Schedule, BackslashInTheGivenPathIsAFolderSeparator) {
    std::filesystem::create_directory(dir / "0_Resources");
    writeFile(scenePath(), namedObjects({"A"}));
    // The path is given with a backslash before the file name; the file must land inside the
    // folder, not as one file whose name holds a backslash.
    const std::string given = (dir.path() / "0_Resources").string() + "\\KaldroVodaz.csv";
    ASSERT_TRUE(model.LoadFromFile(scenePath().string(), given, gauge, messages, textures));
    EXPECT_EQ(readFile(dir / "0_Resources/KaldroVodaz.csv"), templateLine("A"));
}

// One schedule line, looked up for an object named "K", and what the object holds afterwards.
struct LineCase {
    const char* label;
    std::string file;
    TDateTime plannedStart;
    TDateTime plannedEnd;
    char status;
    float volume;
    float second;
};

// Combines the fixture with the line cases; each case is loaded for a scene holding one object
// named "K".
class ScheduleLine : public Schedule, public ::testing::WithParamInterface<LineCase> {};

TEST_P(ScheduleLine, ParsesTheFieldsOfTheFirstMatchingLine) {
    const LineCase& c = GetParam();
    writeFile(schedulePath(), c.file);
    ASSERT_TRUE(load(namedObjects({"K"})));
    const T3DObject& k = object(0);
    EXPECT_EQ(k.PlannedStart, c.plannedStart);
    EXPECT_EQ(k.PlannedEnd, c.plannedEnd);
    EXPECT_EQ(k.Status, c.status);
    EXPECT_FLOAT_EQ(k.Volume, c.volume);
    EXPECT_FLOAT_EQ(k.SecondQuantity, c.second);
}

const TDateTime kD1 = EncodeDate(2015, 6, 1);
const TDateTime kD2 = EncodeDate(2015, 7, 2);
const TDateTime kRef = kReferenceDate;

// Names match only exactly, so a differing case or a trailing blank leaves the defaults. An
// impossible or year-first date binds as 0 while the other fields still bind. Decimals take a
// comma and blanks around a number are allowed, so "  +12,5e1 " gives 125. A stray CR makes "2\r"
// bind as 0.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScheduleLine,
    ::testing::Values(
        LineCase{"full", "K;01/06/2015;02/07/2015;;;1;3,5;4\r\n", kD1, kD2, '1', 3.5f, 4},
        LineCase{"firstOfTwoWins", "K;01/06/2015;;;;1;1;1\r\nK;02/07/2015;;;;2;2;2\r\n", kD1, 0, '1', 1, 1},
        LineCase{"caseDiffers", "k;01/06/2015;02/07/2015;;;1;1;1\r\n", kRef, kRef, 'A', 0, 0},
        LineCase{"trailingBlank", "K ;01/06/2015;02/07/2015;;;1;1;1\r\n", kRef, kRef, 'A', 0, 0},
        LineCase{"impossibleDate", "K;31/02/2015;02/07/2015;;;1;1;1\r\n", 0, kD2, '1', 1, 1},
        LineCase{"yearFirst", "K;2015-06-01;02/07/2015;;;1;1;1\r\n", 0, kD2, '1', 1, 1},
        // The line's last field is read without a ';' after it; the fields after it are absent.
        LineCase{"sevenFields", "K;01/06/2015;02/07/2015;;;1;7\r\n", kD1, kD2, '1', 7, 0},
        LineCase{"nineFields", "K;01/06/2015;02/07/2015;;;1;7;8;9\r\n", kD1, kD2, '1', 7, 0},
        LineCase{"longStatus", "K;01/06/2015;02/07/2015;;;Pronto;1;1\r\n", kD1, kD2, 'P', 1, 1},
        // No status character: the default 'A' stays.
        LineCase{"emptyStatus", "K;01/06/2015;02/07/2015;;;;1;1\r\n", kD1, kD2, 'A', 1, 1},
        LineCase{"missingStatus", "K;01/06/2015;02/07/2015\r\n", kD1, kD2, 'A', 0, 0},
        LineCase{"lastFieldIsTheStatus", "K;01/06/2015;02/07/2015;;;C\r\n", kD1, kD2, 'C', 0, 0},
        LineCase{"onlyPlannedStart", "K;01/06/2015", kD1, 0, 'A', 0, 0},
        // The name is the text before the first ';': a line without one matches no object.
        LineCase{"nameOnly", "K\r\n", kRef, kRef, 'A', 0, 0},
        LineCase{"nameAndSemicolon", "K;\r\n", 0, 0, 'A', 0, 0},
        LineCase{"thousandsSeparatorInvalid", "K;;;;;1;1.234,5;1 000\r\n", 0, 0, '1', 0, 0},
        LineCase{"blanksAroundNumbers", "K;;;;;1;  +12,5e1 ; -,5 \r\n", 0, 0, '1', 125, -0.5f},
        LineCase{"crInsideLineIsText", "K;01/06/2015;;;;1;1;2\r\r\n", kD1, 0, '1', 1, 0},
        LineCase{"lastLineWithoutEnd", "X;;;;;;;\r\nK;01/06/2015;;;;1;1;2", kD1, 0, '1', 1, 2},
        // The rest after each ';' keeps at most 255 characters.
        // The first cut already counts: 8 + 246 + 1 characters after the name's ';' fit.
        LineCase{"lastFieldWithin255", "K;;;;;1;1;" + std::string(246, ' ') + "2\r\n", 0, 0, '1', 1, 2},
        LineCase{"lastFieldBeyond255", "K;;;;;1;1;" + std::string(247, ' ') + "2\r\n", 0, 0, '1', 1, 0},
        LineCase{"longFirstFieldHidesTheRest",
                 "K;" + std::string(260, ' ') + "01/06/2015;02/07/2015;;;1;1;1\r\n", 0, 0, 'A', 0, 0}),
    ByLabel());

// Failures: one clear message, defaults, a normal end of the load, nothing damaged.
class ScheduleFailure : public Schedule {
  protected:
    // Loads a two-object scene against the given schedule path. It checks that the load still
    // succeeds, both objects keep their defaults and are prepared, and the gauge ends at 1 + 2 * 2
    // = 5. It also checks that exactly one message appears, with the given action verb, the quoted
    // path and the reason.
    void loadExpectingOneMessage(const std::filesystem::path& schedule, const std::string& action,
                                 const std::string& reason) {
        writeFile(scenePath(), namedObjects({"A", "B"}));
        ASSERT_TRUE(model.LoadFromFile(scenePath().string(), schedule.string(), gauge, messages, textures));
        ASSERT_EQ(model.ObjectCount(), 2);
        expectDefaults(object(0));
        expectDefaults(object(1));
        EXPECT_EQ(object(1).Normals.size(), 3u); // prepared
        EXPECT_EQ(gauge.Position, 1 + 2 * 2);
        ASSERT_EQ(messages.Shown.size(), 1u);
        const auto& [text, caption] = messages.Shown[0];
        EXPECT_EQ(caption, "KALDRO: Divare Dinâmico");
        EXPECT_NE(text.find("Não foi possível " + action + " o arquivo de cronograma \"" + schedule.string() +
                            "\": "),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find(reason), std::string::npos) << text;
    }
};

TEST_F(ScheduleFailure, FolderInPlaceOfTheFile) {
    // A folder takes the file's name; the files inside it must survive the failed read.
    std::filesystem::create_directory(schedulePath());
    writeFile(schedulePath() / "inside.txt", std::string("keep"));
    loadExpectingOneMessage(schedulePath(), "ler", "existe uma pasta com esse nome");
    EXPECT_EQ(readFile(schedulePath() / "inside.txt"), "keep");
}

TEST_F(ScheduleFailure, DeviceInPlaceOfTheFile) {
    std::error_code error;
    // Some systems report no file at the null device path, so this case cannot be built there.
    if (!std::filesystem::exists(NullDevice(), error))
        GTEST_SKIP() << "this system shows its null device as no file (Windows' NUL)";
    loadExpectingOneMessage(NullDevice(), "ler", "não é um arquivo comum");
}

TEST_F(ScheduleFailure, TemplateLineCannotBeWritten) {
    // The file is created at the editor chunk; the material's map load, which comes before the
    // objects, then puts a folder in its place, so the first append fails.
    class Saboteur : public TRecordingTextures {
      public:
        explicit Saboteur(std::filesystem::path file) : file_(std::move(file)) {}
        // Runs when the material's map loads, before the objects. At that point the file must
        // exist and be empty, and it is swapped for a folder before any object's line is appended.
        bool LoadMap(const std::string& path, std::uint32_t& textureId) override {
            EXPECT_EQ(readFile(file_), "");
            std::filesystem::remove(file_);
            std::filesystem::create_directory(file_);
            return TRecordingTextures::LoadMap(path, textureId);
        }

      private:
        std::filesystem::path file_;
    } saboteur(schedulePath());
    writeFile(scenePath(), scene([](TChunkWriter& w) {
                  WriteMaterial(w, {"M", {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0, "M.BMP"});
                  WriteMeshObject(w, "A", triangleMesh("M"));
                  WriteMeshObject(w, "B", triangleMesh("M"));
              }));
    ASSERT_TRUE(model.LoadFromFile(scenePath().string(), schedulePath().string(), gauge, messages, saboteur));
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_NE(messages.Shown[0].first.find("Não foi possível gravar no arquivo de cronograma \"" +
                                           schedulePath().string() + "\": "),
              std::string::npos)
        << messages.Shown[0].first;
    EXPECT_NE(messages.Shown[0].first.find("existe uma pasta com esse nome"), std::string::npos);
    // Despite the write failure, the load keeps both objects and prepares them.
    EXPECT_EQ(model.ObjectCount(), 2);
    EXPECT_EQ(model.Objects[1]->Normals.size(), 3u);
}

TEST_F(ScheduleFailure, PathUnderARegularFile) {
    // A regular file stands where a folder of the path should be, and its contents must stay
    // untouched.
    writeFile(dir / "plain", std::string("data"));
    loadExpectingOneMessage(dir / "plain" / "schedule.csv", "criar", "uma parte do caminho não é uma pasta");
    EXPECT_EQ(readFile(dir / "plain"), "data");
}

TEST_F(ScheduleFailure, MissingFolder) {
    loadExpectingOneMessage(dir / "no-such-folder" / "schedule.csv", "criar", "a pasta não existe");
}

TEST_F(ScheduleFailure, ReadOnlyFolder) {
    const auto folder = dir / "readonly";
    std::filesystem::create_directory(folder);
    // Only read and enter rights remain, so creating the schedule file inside should be refused.
    std::filesystem::permissions(folder,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (permissionsIgnored(folder)) {
        // Permissions are not enforced for this user (root): a folder in the file's place
        // stands in for the medium that refuses the file.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        std::filesystem::create_directory(folder / "schedule.csv");
        loadExpectingOneMessage(folder / "schedule.csv", "ler", "existe uma pasta com esse nome");
        return;
    }
    loadExpectingOneMessage(folder / "schedule.csv", "criar", "permissão negada");
    // The refused create must leave no file behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "schedule.csv"));
}

TEST_F(ScheduleFailure, UnreadableFile) {
    writeFile(schedulePath(), std::string("A;01/06/2015;;;;S;1;1\r\n"));
    // With no rights the file should be unreadable; the probe open shows whether that holds for
    // this user.
    std::filesystem::permissions(schedulePath(), std::filesystem::perms::none);
    std::FILE* probe = OpenFile(schedulePath(), "rb");
    if (probe) {
        std::fclose(probe);
        GTEST_SKIP()
            << "permissions are not enforced for this user; FolderInPlaceOfTheFile covers a read failure";
    }
    loadExpectingOneMessage(schedulePath(), "ler", "permissão negada");
    // Read rights are given back only to check that the failed read left the content unchanged.
    std::filesystem::permissions(schedulePath(), std::filesystem::perms::owner_read);
    EXPECT_EQ(readFile(schedulePath()), "A;01/06/2015;;;;S;1;1\r\n");
}

TEST(ScheduleBindingUnit, TemplateLineOfAnObject) {
    // The constructor's date fills the dates not set. The template copies the planned start and
    // end into the actual start and end, and writes the quantities with two comma decimals.
    T3DObject o(EncodeDate(2015, 5, 1));
    o.Name = "1RX";
    o.PlannedEnd = EncodeDate(2016, 12, 31);
    EXPECT_EQ(TScheduleBinding::TemplateLine(o),
              "1RX;01/05/2015;31/12/2016;01/05/2015;31/12/2016;0;0,00;0,00\r\n");
}

TEST(ScheduleBindingUnit, TwoDigitYearsUseTheGivenCurrentYear) {
    T3DObject o(0);
    // With current year 2026, 75 becomes 2075 and 76 becomes 1976, and a date with no year takes
    // 2026 itself.
    TScheduleBinding::ParseLine("K;01/06/75;01/06/76;01/06;;1;1;1", o, 2026);
    EXPECT_EQ(o.PlannedStart, EncodeDate(2075, 6, 1));
    EXPECT_EQ(o.PlannedEnd, EncodeDate(1976, 6, 1));
    EXPECT_EQ(o.ActualStart, EncodeDate(2026, 6, 1));
}
