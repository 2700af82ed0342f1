// The demo site: written once into a temporary folder, then read back the way the viewer reads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "DemoSite.h"
#include "LittleEndian.h"
#include "LoadRecorders.h"
#include "MapFileLookup.h"
#include "ObjectState4D.h"
#include "Platform.h"
#include "T3DModel.h"
#include "TextFormats.h"

namespace fs = std::filesystem;

namespace {

// Named absolutely before any test moves the working folder (Windows: a path without a drive
// letter takes the current folder's).
const std::string kDemoSiteProgram = PathText(fs::absolute(PathFromText(DIVARE_MAKE_DEMO_SITE)));

// Loads a map when the viewer's lookup finds its file in the site's map folder.
class Maps : public ITextureService {
  public:
    explicit Maps(fs::path site) : site_(std::move(site)) {}
    bool LoadMap(const std::string& path, std::uint32_t& textureId) override {
        const auto found =
            path.rfind("0_ModMaps\\", 0) == 0 ? FindMapFile((site_ / path).string()) : std::nullopt;
        if (!found) {
            Missing.push_back(path);
            return false;
        }
        // Loaded is a set, so a map that several objects load counts once.
        Loaded.insert(found->filename().string());
        textureId = ++last_;
        return true;
    }
    // The ids are plain counters with nothing behind them, so there is nothing to free.
    void DeleteTexture(std::uint32_t) override {}
    std::set<std::string> Loaded; // file names in the map folder
    std::vector<std::string> Missing;

  private:
    fs::path site_;
    std::uint32_t last_ = 0;
};

// Binary mode keeps CR LF as they are on every platform, which scheduleLines and the byte-for-byte
// comparisons depend on.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Binary and truncating, so the file afterwards holds exactly the bytes of text, CR LF included,
// and nothing of what was there before.
void writeAll(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// The process id in the name keeps test processes that run at the same time out of each other's
// folders. remove_all clears what an earlier run left behind. The folder itself is not created
// here.
fs::path freshDir(const std::string& name) {
    const fs::path p =
        fs::temp_directory_path() / ("divare-demo-" + std::to_string(ProcessId()) + "-" + name);
    fs::remove_all(p);
    return p;
}

// Removes a folder when the test leaves, also through a failed assertion.
struct DirGuard {
    fs::path path;
    // The error_code overload of remove_all reports a failure instead of throwing, so the
    // destructor never throws, even while a failed assertion unwinds.
    ~DirGuard() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

// Collects every regular file below dir, keyed by its path relative to dir with '/' separators.
// Two snapshots of the same tree therefore compare equal on any platform.
std::map<std::string, std::string> snapshot(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) files[fs::relative(e.path(), dir).generic_string()] = readAll(e.path());
    return files;
}

// These are little-endian reads at byte offset at. The caller keeps at + 4 (le32) or at + 2 (le16)
// within b.
std::uint32_t le32(const std::string& b, std::size_t at) {
    return LoadU32(reinterpret_cast<const std::uint8_t*>(b.data() + at));
}
unsigned le16(const std::string& b, std::size_t at) {
    return LoadU16(reinterpret_cast<const std::uint8_t*>(b.data() + at));
}

// There is always at least one part, and n separators give n + 1 parts, empty ones included: a;;b;
// splits into a, an empty part, b, and another empty part.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> parts(1);
    for (char c : s) {
        if (c == sep)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

// The schedule's lines without their CR LF; false when a line ends otherwise.
bool scheduleLines(const std::string& text, std::vector<std::string>& lines) {
    // Walks the text one line at a time: ab\r\ncd\r\n gives ab and cd. A last line without an LF,
    // a bare LF, or an LF with no CR before it returns false. The lf == at test also keeps lf - 1
    // from reaching back before the line. Empty text returns true with no lines.
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t lf = text.find('\n', at);
        if (lf == std::string::npos || lf == at || text[lf - 1] != '\r') return false;
        lines.push_back(text.substr(at, lf - 1 - at));
        at = lf + 1;
    }
    return true;
}

// Reads dd/mm/yyyy into EncodeDate(year, month, day): 03/09/2015 gives EncodeDate(2015, 9, 3). Any
// field not shaped like that, an empty one included, gives 0, which the tests below treat as no
// date.
TDateTime dateOf(const std::string& field) {
    if (field.size() != 10 || field[2] != '/' || field[5] != '/') return 0;
    return EncodeDate(std::stoi(field.substr(6, 4)), std::stoi(field.substr(3, 2)),
                      std::stoi(field.substr(0, 2)));
}

// Writes the demo site and loads it once for the whole suite. Every TEST_F shares this state,
// which is allocated in SetUpTestSuite and deleted in TearDownTestSuite.
class DemoSite : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        site_ = new fs::path(freshDir("site"));
        const auto r = demosite::WriteDemoSite(*site_, {});
        // A failed ASSERT here returns from set-up at once, leaving the later pointers null and
        // loaded_ false. Most tests below begin by asserting loaded_.
        ASSERT_TRUE(r.ok) << r.message;
        // The schedule's raw bytes are kept so tests can check its lines and fields against what
        // the model read from it.
        schedule_ = new std::string(readAll(*site_ / NativePath(SchedulePath())));
        gauge_ = new TRecordingGauge;
        messages_ = new TRecordingMessages;
        maps_ = new Maps(*site_);
        model_ = new T3DModel(kReferenceDate);
        // Loads the scene and the schedule as the viewer does. Progress goes to gauge_, messages
        // to messages_ and map requests to maps_.
        loaded_ =
            model_->LoadFromFile((*site_ / NativePath(ScenePath())).string(),
                                 (*site_ / NativePath(SchedulePath())).string(), *gauge_, *messages_, *maps_);
    }
    static void TearDownTestSuite() {
        // Objects are deleted in reverse order of creation. The site folder goes last, while site_
        // still names it, and a failure to remove it is ignored.
        delete model_;
        delete maps_;
        delete messages_;
        delete gauge_;
        delete schedule_;
        std::error_code ignored;
        fs::remove_all(*site_, ignored);
        delete site_;
    }
    static fs::path* site_;
    static std::string* schedule_;
    static TRecordingGauge* gauge_;
    static TRecordingMessages* messages_;
    static Maps* maps_;
    static T3DModel* model_;
    static bool loaded_;
};
// These stay null and false until SetUpTestSuite fills them.
fs::path* DemoSite::site_ = nullptr;
std::string* DemoSite::schedule_ = nullptr;
TRecordingGauge* DemoSite::gauge_ = nullptr;
TRecordingMessages* DemoSite::messages_ = nullptr;
Maps* DemoSite::maps_ = nullptr;
T3DModel* DemoSite::model_ = nullptr;
bool DemoSite::loaded_ = false;

TEST_F(DemoSite, SceneHasTheAcceptedSizeAndOnlyASmallFiller) {
    const std::string bytes = readAll(*site_ / NativePath(ScenePath()));
    ASSERT_EQ(bytes.size(), demosite::kSceneFileSize);
    ASSERT_EQ(le16(bytes, 0), 0x4D4Du);
    // The first chunk's length field covers the whole file.
    ASSERT_EQ(le32(bytes, 2), bytes.size());
    // the main chunk holds the version, the editor with the geometry, and the filler last
    std::vector<std::pair<unsigned, std::uint32_t>> children;
    // Each child is a 2-byte id and a 4-byte length that counts its own 6-byte header, so at +=
    // length reaches the next child. The loop ends when fewer than 6 bytes remain. Requiring
    // length >= 6 keeps a zero length from looping forever.
    for (std::size_t at = 6; at + 6 <= bytes.size();) {
        const std::uint32_t length = le32(bytes, at + 2);
        ASSERT_GE(length, 6u);
        children.emplace_back(le16(bytes, at), length);
        at += length;
    }
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0].first, 0x0002u);
    EXPECT_EQ(children[1].first, 0x3D3Du);
    EXPECT_LT(children[2].second, demosite::kSceneFileSize / 100) << "filler chunk";
    // The 6 bytes of the main header plus every child's length must give the file size exactly, so
    // no bytes lie outside the chunks.
    std::uint32_t total = 6;
    for (const auto& c : children)
        total += c.second;
    EXPECT_EQ(total, demosite::kSceneFileSize);
}

TEST_F(DemoSite, LoadsThroughTheReaderWithEveryObjectAndMap) {
    ASSERT_TRUE(loaded_);
    EXPECT_EQ(model_->ObjectCount(), demosite::kObjectCount);
    EXPECT_EQ(gauge_->Position, 307); // 1 + 2 x 153: the gauge of maximum 308 ends one short
    // The text after << is built only when the expectation fails, so front() is called only on a
    // non-empty list. The same holds for Missing on the next line.
    EXPECT_TRUE(messages_->Shown.empty())
        << messages_->Shown.front().second << ": " << messages_->Shown.front().first;
    EXPECT_TRUE(maps_->Missing.empty()) << maps_->Missing.front();
    // Requires at least five distinct map files; the format test below needs five kinds among
    // them.
    EXPECT_GE(maps_->Loaded.size(), 5u);
    int withoutMesh = 0;
    for (const auto& o : model_->Objects) {
        SCOPED_TRACE(o->Name);
        // Objects with no vertices have no faces to check and are only counted.
        if (o->VertexCount == 0) {
            ++withoutMesh;
            continue;
        }
        // Every face index must name an existing vertex.
        for (const Face& f : o->Faces) {
            ASSERT_LT(f.A, static_cast<std::uint32_t>(o->VertexCount));
            ASSERT_LT(f.B, static_cast<std::uint32_t>(o->VertexCount));
            ASSERT_LT(f.C, static_cast<std::uint32_t>(o->VertexCount));
        }
        EXPECT_FALSE(o->Material.Name.empty());
        // drawing a textured object reads a texture coordinate for every vertex
        if (o->Material.HasTexture) {
            EXPECT_EQ(o->TexCoordCount, o->VertexCount);
        }
    }
    EXPECT_GE(withoutMesh, 1) << "a light or camera object";
}

TEST_F(DemoSite, NamesCarryEveryProjectAndCategory) {
    ASSERT_TRUE(loaded_);
    std::set<std::string> codes;
    bool river = false, vegetation = false, accented = false;
    for (const auto& o : model_->Objects) {
        const std::string& n = o->Name;
        ASSERT_GE(n.size(), 2u);
        const char c = n[1];
        const bool known = c == 'R' || c == 'S' || c == 'X' || c == 'B' || c == 'E';
        // The code is the project digit plus the category letter, or "other" for any other second
        // character. For example, 1SCasa... gives 1S, while a name like 1Abc gives 1other.
        codes.insert(std::string(1, n[0]).append(known ? n.substr(1, 1) : std::string("other")));
        river = river || n.find("Rio") != std::string::npos;
        vegetation = vegetation || n.find("Veg") != std::string::npos;
        // A byte at or above 0x80 marks a non-ASCII name. The cast avoids a negative char where
        // char is signed.
        accented = accented || std::any_of(n.begin(), n.end(),
                                           [](char ch) { return static_cast<unsigned char>(ch) >= 0x80; });
        if (n[1] == 'X') {
            EXPECT_EQ(o->TexCoordCount, o->VertexCount) << n;
        }
    }
    // Both projects must hold every category and at least one other name.
    for (const char* want : {"1R", "1S", "1X", "1B", "1E", "1other", "2R", "2S", "2X", "2B", "2E", "2other"})
        EXPECT_TRUE(codes.contains(want)) << want;
    // At least one name starts with g; lines with such names are left out of the latest actual
    // date in a later test.
    EXPECT_TRUE(std::any_of(codes.begin(), codes.end(), [](const std::string& c) { return c[0] == 'g'; }));
    EXPECT_TRUE(river);
    EXPECT_TRUE(vegetation);
    EXPECT_TRUE(accented) << "a Windows-1252 name";
}

TEST_F(DemoSite, EveryObjectIsBoundToItsOwnScheduleLine) {
    ASSERT_TRUE(loaded_);
    std::vector<std::string> lines;
    ASSERT_TRUE(scheduleLines(*schedule_, lines)) << "every line ends with CR LF";
    std::map<std::string, std::vector<std::string>> byKey;
    for (const auto& line : lines) {
        const auto fields = split(line, ';');
        // Eight fields means seven semicolons, as split counts them.
        ASSERT_EQ(fields.size(), 8u) << line;
        // emplace leaves the map unchanged and returns false for a name it has seen before.
        EXPECT_TRUE(byKey.emplace(fields[0], fields).second) << "one line per name: " << fields[0];
    }
    // As many lines as objects, together with every object being found below, makes names and
    // lines one to one.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(model_->ObjectCount()));
    for (const auto& o : model_->Objects) {
        SCOPED_TRACE(o->Name);
        const auto it = byKey.find(o->Name);
        ASSERT_NE(it, byKey.end());
        const auto& f = it->second;
        // Fields 1 to 4 are planned start, planned end, actual start and actual end. Field 5
        // begins with the status character, and field 6 is the volume written with a decimal
        // comma.
        EXPECT_EQ(o->PlannedStart, dateOf(f[1]));
        EXPECT_EQ(o->PlannedEnd, dateOf(f[2]));
        EXPECT_EQ(o->ActualStart, dateOf(f[3]));
        EXPECT_EQ(o->ActualEnd, dateOf(f[4]));
        EXPECT_NE(o->PlannedStart, kReferenceDate);
        EXPECT_LE(o->PlannedStart, o->PlannedEnd);
        EXPECT_EQ(o->Status, f[5][0]);
        EXPECT_NE(f[6].find(','), std::string::npos) << "decimal comma";
        EXPECT_FLOAT_EQ(o->Volume, ParseNumber(f[6]));
        EXPECT_GE(o->PlannedStart, EncodeDate(2015, 1, 1));
        EXPECT_LE(o->ActualEnd, EncodeDate(2018, 12, 31));
        // Every object whose status is not '0' must carry a volume.
        if (o->Status != '0') {
            EXPECT_GT(o->Volume, 0.0f);
        }
    }
}

// The schedule as it stands on its status date, 31/10/2016: actual dates only for work started
// (and ended) by then, status characters that agree with them, and work on time, late and early.
TEST_F(DemoSite, ScheduleReadsAsAtItsStatusDate) {
    ASSERT_TRUE(loaded_);
    const TDateTime statusDate = EncodeDate(2016, 10, 31);
    int late = 0, onTime = 0, early = 0, running = 0, future = 0;
    for (const auto& o : model_->Objects) {
        SCOPED_TRACE(o->Name);
        // No actual date may lie past the status date; 0, meaning no date, always passes.
        EXPECT_LE(o->ActualStart, statusDate);
        EXPECT_LE(o->ActualEnd, statusDate);
        if (o->ActualEnd != 0) {
            EXPECT_NE(o->ActualStart, 0) << "an end only after a start";
            EXPECT_LE(o->ActualStart, o->ActualEnd);
        }
        // C needs an actual end, A a start without an end, and P neither. Any other status must be
        // '0' with no volume.
        switch (o->Status) {
        case 'C':
            EXPECT_NE(o->ActualEnd, 0);
            break;
        case 'A':
            EXPECT_NE(o->ActualStart, 0);
            EXPECT_EQ(o->ActualEnd, 0);
            break;
        case 'P':
            EXPECT_EQ(o->ActualStart, 0);
            EXPECT_EQ(o->ActualEnd, 0);
            break;
        default:
            EXPECT_EQ(o->Status, '0');
            EXPECT_EQ(o->Volume, 0.0f);
            break;
        }
        if (o->Status == 'C') {
            // Finished work is sorted by how its actual end meets the planned end D: D + 1 is
            // late, D or D - 3 is on time, and D - 7 or earlier is early. The bools add as 0 or 1.
            late += o->ActualEnd > o->PlannedEnd;
            onTime += o->ActualEnd == o->PlannedEnd ||
                      (o->ActualEnd < o->PlannedEnd && o->ActualEnd > o->PlannedEnd - 7);
            early += o->ActualEnd <= o->PlannedEnd - 7;
        }
        running += o->Status == 'A';
        future += o->Status == 'P';
    }
    EXPECT_GT(late, 0);
    EXPECT_GT(onTime + early, 0);
    EXPECT_GT(early, 0);
    EXPECT_GT(running, 0);
    EXPECT_GT(future, 0);

    // At the status date the 4D view shows every state.
    std::vector<TState4D> states;
    // Sets the 4D view's position to the status date itself, with that same date passed as the
    // status date.
    ObjectStates4D(model_->Objects, statusDate, kReferenceDate, statusDate, states);
    // Each of these five states must appear at least once.
    for (TState4D state :
         {TState4D::AsToday, TState4D::NotStarted, TState4D::InExecution, TState4D::Finished, TState4D::Late})
        EXPECT_NE(std::count(states.begin(), states.end(), state), 0) << static_cast<int>(state);
}

// The 4D view from the schedule's own status date: its latest actual date, which the demo's
// report of 31/10/2016 holds.
TEST_F(DemoSite, FourDViewFromTheSchedulesOwnStatusDate) {
    ASSERT_TRUE(loaded_);
    std::vector<std::string> lines;
    ASSERT_TRUE(scheduleLines(*schedule_, lines));
    TDateTime latestActual = 0;
    // Takes the latest actual start or end over all lines whose name does not begin with g. An
    // empty field gives 0 and never raises the maximum.
    for (const auto& line : lines) {
        const auto fields = split(line, ';');
        if (fields[0][0] != 'g')
            latestActual = std::max({latestActual, dateOf(fields[3]), dateOf(fields[4])});
    }
    const TDateTime statusDate = DefaultStatusDate(model_->Objects, kReferenceDate);
    // Compared as formatted dates, so a failure prints both days readably.
    EXPECT_EQ(FormatDate(statusDate), FormatDate(latestActual));
    EXPECT_LE(statusDate, EncodeDate(2016, 10, 31));

    std::vector<TState4D> states;
    ObjectStates4D(model_->Objects, statusDate, kReferenceDate, statusDate, states);
    const TState4DCounts atStatusDate = CountStates4D(states);
    // Every state except NoDate appears at least once at the status date, and NoDate must not
    // appear at all.
    for (int state = 0; state < kState4DCount; ++state) {
        const int count = atStatusDate[static_cast<std::size_t>(state)];
        if (static_cast<TState4D>(state) == TState4D::NoDate) {
            EXPECT_EQ(count, 0) << "every line of the demo is dated";
        } else {
            EXPECT_GT(count, 0) << State4DName(static_cast<TState4D>(state));
        }
    }

    // 01/12/2018 lies past the end of the works as forecast from the status date: everything dated
    // is finished. Without a status date, all work on a progress-reporting line that holds no
    // actual end would be late there.
    const TDateTime position = EncodeDate(2018, 12, 1);
    // Precondition for the forecast: the works must end before the position.
    ASSERT_LT(EndOfWorks(model_->Objects, kReferenceDate, statusDate), position);
    ObjectStates4D(model_->Objects, position, kReferenceDate, statusDate, states);
    const TState4DCounts forecast = CountStates4D(states);
    // Uses the same position again, with 0 in place of the status date.
    ObjectStates4D(model_->Objects, position, kReferenceDate, 0, states);
    const TState4DCounts withoutStatusDate = CountStates4D(states);
    const auto count = [](const TState4DCounts& counts, TState4D state) {
        return counts[static_cast<std::size_t>(state)];
    };
    // Counts objects that have a schedule line and no actual end, and either a status that reports
    // progress or an actual start. Exactly these must read as late when there is no status date.
    int openReported = 0;
    for (const auto& o : model_->Objects)
        openReported += HasScheduleLine(*o, kReferenceDate) && o->ActualEnd == 0 &&
                        (ReportsProgress(o->Status) || o->ActualStart != 0);
    // With the status date, nothing is late and every object is either finished or as today.
    EXPECT_EQ(count(forecast, TState4D::Late), 0);
    EXPECT_EQ(count(forecast, TState4D::Finished) + count(forecast, TState4D::AsToday),
              model_->ObjectCount());
    EXPECT_EQ(count(withoutStatusDate, TState4D::Late), openReported);
    EXPECT_GT(openReported, 0);
}

TEST_F(DemoSite, WorksComeInConstructionOrder) {
    ASSERT_TRUE(loaded_);
    // per project: the first cofferdam before the first excavation, soil before rock, rock before concrete
    for (char project : {'1', '2'}) {
        // Records the earliest planned start per group. Each of the five letters is its own group,
        // and every other second character falls in group C.
        std::map<char, TDateTime> first;
        for (const auto& o : model_->Objects) {
            if (o->Name[0] != project) continue;
            const char c = o->Name[1];
            const char group = (c == 'E' || c == 'S' || c == 'R' || c == 'B' || c == 'X') ? c : 'C';
            auto [it, fresh] = first.emplace(group, o->PlannedStart);
            if (!fresh) it->second = std::min(it->second, o->PlannedStart);
        }
        SCOPED_TRACE(project);
        // A group with no objects would read as 0 through operator[]. The names test above shows
        // that every group exists in both projects.
        EXPECT_LT(first['E'], first['S']);
        EXPECT_LT(first['S'], first['R']);
        EXPECT_LT(first['R'], first['C']);
        EXPECT_LT(first['R'], first['B']);
    }
}

TEST_F(DemoSite, MapsComeInEveryFormatTheViewerReads) {
    std::set<std::string> kinds;
    // Sorts each loaded file by its first bytes: BM marks a bitmap, FF D8 a JPEG, and anything
    // else is read as TGA.
    for (const auto& name : maps_->Loaded) {
        const std::string b = readAll(*site_ / "0_ModMaps" / name);
        ASSERT_GE(b.size(), 18u) << name;
        if (b[0] == 'B' && b[1] == 'M') {
            // 24-bit, uncompressed, bottom-up, no palette, rows padded to four bytes
            EXPECT_EQ(le16(b, 28), 24u);
            EXPECT_EQ(le32(b, 30), 0u);
            EXPECT_EQ(le32(b, 46), 0u);
            const std::uint32_t w = le32(b, 18), h = le32(b, 22);
            // Height is signed in the file, so a value below 0x80000000 is positive, meaning the
            // rows are stored bottom-up.
            EXPECT_LT(h, 0x80000000u);
            // The size is 54 header bytes plus rows padded to four bytes. Width 3 gives 9 bytes
            // padded to 12, so a 3 x 2 bitmap is 78 bytes.
            EXPECT_EQ(b.size(), 54 + ((w * 3 + 3) & ~3u) * h);
            kinds.insert("bmp");
        } else if (static_cast<unsigned char>(b[0]) == 0xFF && static_cast<unsigned char>(b[1]) == 0xD8) {
            kinds.insert("jpeg");
        } else {
            // TGA: the viewer takes the pixels right after the 18-byte header
            EXPECT_EQ(b[0], 0) << name << ": image id length";
            EXPECT_EQ(b[1], 0) << name << ": colour map";
            // The type is at byte 2 and bits per pixel at 16, with width and height at 12 and 14.
            const unsigned type = static_cast<unsigned char>(b[2]), bits = static_cast<unsigned char>(b[16]);
            const std::size_t pixels = static_cast<std::size_t>(le16(b, 12)) * le16(b, 14);
            // Only type 2 is checked for its exact size, 18 + pixels x bits / 8: a 2 x 2 image at
            // 24 bits is 30 bytes.
            if (type == 2) {
                EXPECT_EQ(b.size(), 18 + pixels * bits / 8) << name;
            }
            // Labels read as tga<type>-<bits>, matching the names in the wanted list below.
            kinds.insert("tga" + std::to_string(type) + "-" + std::to_string(bits));
        }
    }
    for (const char* want : {"bmp", "jpeg", "tga2-24", "tga10-24", "tga2-32"})
        EXPECT_TRUE(kinds.contains(want)) << want;
}

TEST_F(DemoSite, WritingAgainGivesTheSameBytesAndKeepsTheSchedule) {
    // Rewriting over the finished site, its schedule included, must reproduce every file byte for
    // byte.
    const auto before = snapshot(*site_);
    const auto r = demosite::WriteDemoSite(*site_, {});
    ASSERT_TRUE(r.ok) << r.message;
    const auto after = snapshot(*site_);
    // Equal counts, plus every old name being found in after, make the two name sets the same;
    // at() throws for a missing name.
    ASSERT_EQ(before.size(), after.size());
    for (const auto& [name, bytes] : before)
        EXPECT_TRUE(after.at(name) == bytes) << name;
}

// Bad input: a folder that cannot be made, and a schedule someone changed.
TEST(DemoSiteInput, FolderThatCannotBeWrittenIsRefused) {
    // root may write anywhere, but nobody can make a folder inside a plain file
    const fs::path base = freshDir("blocked");
    const DirGuard guard{base};
    // base becomes a folder holding a plain file named file, and the site is requested below that
    // file.
    fs::create_directories(base);
    writeAll(base / "file", "x");
    const fs::path dir = base / "file" / "site";
    const auto r = demosite::WriteDemoSite(dir, {});
    EXPECT_FALSE(r.ok);
    // The refusal names the plain file that blocks the path, and leaves that file as it was.
    EXPECT_NE(r.message.find((base / "file").string()), std::string::npos) << r.message;
    EXPECT_EQ(readAll(base / "file"), "x");

    // The tool itself, given the same path with its error output discarded, must exit with status
    // 1.
    const std::string command =
        ShellArgument(kDemoSiteProgram) + " " + ShellArgument(PathText(dir)) + " 2>" + NullDevice();
    EXPECT_EQ(RunCommand(command), 1);
}

TEST(DemoSiteInput, ToolWithoutFolderStopsWithStatusOne) {
    // Running with no folder argument at all also exits with status 1.
    EXPECT_EQ(RunCommand(ShellArgument(kDemoSiteProgram) + " 2>" + NullDevice()), 1);
}

TEST(DemoSiteInput, EditedScheduleIsKeptUnlessForced) {
    const fs::path dir = freshDir("edited");
    const DirGuard guard{dir};
    const fs::path csv = dir / NativePath(SchedulePath());
    const fs::path scene = dir / NativePath(ScenePath());

    demosite::TDemoSiteOptions noSchedule;
    // With writeSchedule set to false, only the scene is written.
    noSchedule.writeSchedule = false;
    auto r = demosite::WriteDemoSite(dir, noSchedule);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_FALSE(fs::exists(csv)) << "left out: the viewer writes its template";
    EXPECT_EQ(fs::file_size(scene), demosite::kSceneFileSize);

    // One changed schedule line of eight fields, with a non-ASCII byte in the name. The literal is
    // split because a hex escape takes every hex digit after it, so \xE7a would be read as a
    // single escape.
    const std::string edited = "1SCasa de For\xE7"
                               "a;01/09/2015;30/11/2015;03/09/2015;15/12/2015;C;1234,50;0,00\r\n";
    writeAll(csv, edited);
    // The scene is removed so that the next write can show it wrote nothing.
    fs::remove(scene);
    // Default options refuse to replace a schedule that differs from the demo's own, and the
    // message names that schedule.
    r = demosite::WriteDemoSite(dir, {});
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find(csv.string()), std::string::npos) << r.message;
    EXPECT_EQ(readAll(csv), edited);
    EXPECT_FALSE(fs::exists(scene)) << "nothing written after the refusal";

    demosite::TDemoSiteOptions force;
    // force overwrites the edited schedule with the demo's own, whose first line starts with
    // 1XTopografia, and writes the scene again.
    force.force = true;
    r = demosite::WriteDemoSite(dir, force);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_NE(readAll(csv), edited);
    EXPECT_EQ(readAll(csv).rfind("1XTopografia", 0), 0u);
    EXPECT_EQ(fs::file_size(scene), demosite::kSceneFileSize);
}

} // namespace
