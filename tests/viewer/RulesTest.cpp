// The window's plain rules, without a display: the filter table, the quantity and information
// texts, the placement rules, the scene file check and the single-instance lock.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "CaseName.h"
#include "DisplayTexts.h"
#include "ObjectFilters.h"
#include "SceneFileCheck.h"
#include "SingleInstance.h"
#include "T3DObject.h"
#include "TextFormats.h"
#include "WindowPlacement.h"

namespace {

// ---- Filters ----

struct FilterRow {
    // Checks the viewer's display-free rules: FilterShows against a table of rows, the quantity
    // and object-information texts, centring, Gantt placement and layout arithmetic, the
    // scene-file check, and the single-instance lock. Filter rows are printed by PrintTo and named
    // by filterRowName. Scene-file tests write files of exact sizes into a temporary folder and
    // read back the problem text. Lock tests use temporary folders, and some forge a left-over
    // lock from the contents a real Acquire writes before checking that a new instance takes it
    // over.
    const char* name;
    bool executive; // ProjectName is the executive project
    TCategory category;
    bool topography;
    bool shown;
};

// gtest calls this to show a failing row. The category's integer value indexes the array, so the
// array order must follow TCategory's.
void PrintTo(const FilterRow& row, std::ostream* out) {
    static const char* const categories[] = {"Esc. Solo", "Esc. Rocha", "Ens/Barrag.", "Concretos", "Geral"};
    *out << '"' << row.name << "\" " << (row.executive ? "executivo" : "básico") << ' '
         << categories[static_cast<int>(row.category)] << (row.topography ? " +topo" : " -topo");
}

// Builds the test name from CaseName plus project, category and topography. For example, {"1Rx",
// false, Rocha, false} ends in "_basico_Rocha_semTopo". The array is indexed like the one in
// PrintTo.
std::string filterRowName(const testing::TestParamInfo<FilterRow>& testCase) {
    static const char* const categories[] = {"Solo", "Rocha", "Barragem", "Concretos", "Geral"};
    const FilterRow& row = testCase.param;
    return CaseName(row.name, testCase.index) + (row.executive ? "_executivo_" : "_basico_") +
           categories[static_cast<int>(row.category)] + (row.topography ? "_comTopo" : "_semTopo");
}

class FilterTable : public ::testing::TestWithParam<FilterRow> {};

TEST_P(FilterTable, DecidesVisibility) {
    const FilterRow& row = GetParam();
    // The executive flag chooses which project name is passed: kProjectExecutive or kProjectBasic.
    EXPECT_EQ(FilterShows(row.name, row.executive ? kProjectExecutive : kProjectBasic, row.category,
                          row.topography),
              row.shown);
}

using C = TCategory;
// The first character is the project prefix: '1' shows only under the basic project and '2' only
// under the executive one, while 'g' shows under both. The second character then chooses the
// categories.
INSTANTIATE_TEST_SUITE_P(
    Rows, FilterTable,
    ::testing::Values(
        // R: rock under "Esc. Rocha" while the box is clear, with soil while it is ticked.
        FilterRow{"1Rx", false, C::Rocha, false, true}, FilterRow{"1Rx", false, C::Rocha, true, false},
        FilterRow{"1Rx", false, C::Solo, true, true}, FilterRow{"1Rx", false, C::Solo, false, false},
        FilterRow{"1Rx", false, C::Geral, true, false}, FilterRow{"1Rx", false, C::Concretos, false, false},
        FilterRow{"1Rx", false, C::Barragem, false, false},
        // S: only under "Esc. Solo" with the box clear.
        FilterRow{"1Sx", false, C::Solo, false, true}, FilterRow{"1Sx", false, C::Solo, true, false},
        FilterRow{"1Sx", false, C::Geral, false, false}, FilterRow{"1Sx", false, C::Rocha, false, false},
        // X: the topography follows the box in every column.
        FilterRow{"1Xt", false, C::Geral, true, true}, FilterRow{"1Xt", false, C::Geral, false, false},
        FilterRow{"1Xt", false, C::Solo, true, true}, FilterRow{"1Xt", false, C::Rocha, true, true},
        FilterRow{"1Xt", false, C::Concretos, true, true}, FilterRow{"1Xt", false, C::Barragem, false, false},
        // B and E: "Geral" and "Ens/Barrag." only, the box does not matter.
        FilterRow{"1Bd", false, C::Geral, false, true}, FilterRow{"1Ed", false, C::Barragem, true, true},
        FilterRow{"1Bd", false, C::Concretos, true, false}, FilterRow{"1Ed", false, C::Solo, false, false},
        FilterRow{"1Bd", false, C::Rocha, false, false},
        // Any other letter, also lower case and the end of a one-character name.
        FilterRow{"1Cc", false, C::Geral, false, true}, FilterRow{"1Cc", false, C::Concretos, true, true},
        FilterRow{"1Cc", false, C::Barragem, true, false}, FilterRow{"1rx", false, C::Geral, true, true},
        FilterRow{"1rx", false, C::Concretos, true, true}, FilterRow{"1rx", false, C::Rocha, false, false},
        FilterRow{"1bx", false, C::Barragem, false, false}, FilterRow{"1", false, C::Geral, true, true},
        FilterRow{"1", false, C::Concretos, false, true}, FilterRow{"1", false, C::Solo, true, false},
        // The project prefix: an object of the other project is hidden whatever the category.
        FilterRow{"2Bd", false, C::Geral, true, false}, FilterRow{"2Bd", false, C::Barragem, true, false},
        FilterRow{"2Bd", true, C::Geral, true, true}, FilterRow{"2Bd", true, C::Barragem, true, true},
        FilterRow{"2Bd", true, C::Concretos, true, false}, FilterRow{"1Bd", true, C::Geral, true, false},
        // 'g' always, other prefixes never, an empty name has no prefix.
        FilterRow{"gRio", false, C::Solo, false, true}, FilterRow{"gRio", true, C::Rocha, true, true},
        FilterRow{"g", false, C::Barragem, false, true}, FilterRow{"GRio", false, C::Geral, true, false},
        FilterRow{"zOutro", false, C::Geral, true, false}, FilterRow{"", false, C::Geral, true, false}),
    filterRowName);

TEST(FilterProject, ComparesTheWholeNameWithItsTrailingBlank) {
    // Both lengths include a trailing blank. "PROJETO BÁSICO" has 14 characters and "PROJETO
    // EXECUTIVO" has 17, so the blank makes 15 and 18.
    EXPECT_EQ(kProjectBasic.size(), 15);
    EXPECT_EQ(kProjectExecutive.size(), 18);
    // Without the trailing blank the name matches neither project, so even a '1' object in the
    // "Geral" column is hidden.
    EXPECT_FALSE(FilterShows("1Cc", QStringLiteral("PROJETO BÁSICO"), C::Geral, true));
    EXPECT_FALSE(FilterShows("2Cc", QStringLiteral("PROJETO EXECUTIVO"), C::Geral, true));
}

// ---- Texts ----

TEST(QuantityText, OneTextPerCategoryWithCrLf) {
    // Every text except "Geral" has three lines joined by CRLF. The executive figure is a
    // placeholder shaped like the basic one.
    const std::pair<C, QString> rows[] = {
        {C::Solo, QStringLiteral("Esc. Solo:\r\nProj. Básico: 1.729.304,53\r\nProj. Execut: ?.???.???,??")},
        {C::Rocha, QStringLiteral("Esc. Rocha:\r\nProj. Básico: 2.974.027,01\r\nProj. Execut: ?.???.???,??")},
        {C::Barragem, QStringLiteral("Aterros:\r\nProj. Básico: 1.026.821,55\r\nProj. Execut: ?.???.???,??")},
        {C::Concretos, QStringLiteral("Concretos:\r\nProj. Básico: 452.619,47\r\nProj. Execut: ???.???,??")},
        {C::Geral, QStringLiteral("Volumes")},
    };
    for (const auto& [category, text] : rows)
        EXPECT_EQ(QuantityText(category), text);
    // The Concretos placeholder has one digit group fewer, matching its six-digit basic figure.
    EXPECT_EQ(QuantityText(C::Concretos).split(QStringLiteral("\r\n")).last(),
              QStringLiteral("Proj. Execut: ???.???,??"));
}

struct InfoRow {
    char status;
    float volume;
    TDateTime start;
    TDateTime end;
    const char* first;
    const char* second;
    const char* third;
};

// Status '0' leaves the volume empty after "Cronograma: ". Other statuses print the volume with a
// decimal comma and seven significant digits: 1234567.8 gives "1234568" and 123456789 gives
// "1,234568E8". Dates are day counts from 30/12/1899, so 0 prints that date and 42125 prints
// 01/05/2015.
TEST(ObjectInfo, ThreeLinesWithVolumeUnlessStatusZero) {
    const InfoRow rows[] = {
        {'0', 1234.5f, 42125, 42125, "Cronograma: ", "-Inicio: 01/05/2015", "-Termino: 01/05/2015"},
        {'A', 1234.5f, 42125, 42370, "Cronograma: 1234,5m3", "-Inicio: 01/05/2015", "-Termino: 01/01/2016"},
        {'1', 1234567.8f, 42439, 42571, "Cronograma: 1234568m3", "-Inicio: 10/03/2016",
         "-Termino: 20/07/2016"},
        {'A', 0.1f, 0, 0, "Cronograma: 0,1m3", "-Inicio: 30/12/1899", "-Termino: 30/12/1899"},
        {'A', 0, 42125, 42125, "Cronograma: 0m3", "-Inicio: 01/05/2015", "-Termino: 01/05/2015"},
        {'A', 123456789.0f, 42125, 42125, "Cronograma: 1,234568E8m3", "-Inicio: 01/05/2015",
         "-Termino: 01/05/2015"},
    };
    for (const InfoRow& row : rows) {
        T3DObject object(42125);
        object.Status = row.status;
        object.Volume = row.volume;
        object.PlannedStart = row.start;
        object.PlannedEnd = row.end;
        const QStringList expected{QString::fromUtf8(row.first), QString::fromUtf8(row.second),
                                   QString::fromUtf8(row.third)};
        EXPECT_EQ(ObjectInfoLines(object), expected) << row.first;
    }
}

// ---- Placement ----

TEST(Centring, HalfTheSpareScreenOrTheCorner) {
    // The top-left corner is half the screen beyond 800 by 600. For 1024x768 that is (224/2,
    // 168/2) = (112, 84). A spare pixel of 801x601 halves to 0, and a dimension smaller than the
    // design size gives 0, as with the 500 height.
    const std::pair<QSize, QPoint> rows[] = {
        {{1024, 768}, {112, 84}}, {{800, 600}, {0, 0}},       {{640, 480}, {0, 0}},
        {{801, 601}, {0, 0}},     {{1280, 1024}, {240, 212}}, {{1920, 500}, {560, 0}},
    };
    for (const auto& [screen, corner] : rows)
        EXPECT_EQ(CentredTopLeft(screen), corner) << screen.width();
}

TEST(WindowPlacement, GanttOpensBesideTheMainWindowWhereTheScreenHasRoom) {
    // The Gantt window prefers 1100x440 and accepts at least 640x300. A side is used only if that
    // minimum fits there.
    const QSize gantt(1100, 440), minimum(640, 300);
    const QRect fullHd(0, 0, 1920, 1080);
    struct Row {
        const char* name;
        QRect main, room, expected;
    };
    // "left": the right side has only 120 pixels, so the window goes left at the 1000 available.
    // "above": 600 - 440 = 160. "small screen": no side holds the minimum, so it sits at the
    // room's bottom, 768 - 440 = 328, with the width clamped to 1024.
    const Row rows[] = {
        {"right", {0, 0, 800, 600}, fullHd, {800, 0, 1100, 440}},
        {"left, as wide as the room", {1000, 100, 800, 600}, fullHd, {0, 100, 1000, 440}},
        {"below", {200, 0, 1600, 500}, fullHd, {200, 500, 1100, 440}},
        {"above", {200, 600, 1600, 480}, fullHd, {200, 160, 1100, 440}},
        {"no side: the room's bottom", {400, 240, 800, 600}, {0, 0, 1600, 1000}, {400, 560, 1100, 440}},
        {"maximised", fullHd, fullHd, {0, 640, 1100, 440}},
        {"a room below a panel", {600, 30, 1320, 1050}, {0, 30, 1920, 1050}, {600, 640, 1100, 440}},
        {"a small screen", {0, 0, 800, 600}, {0, 0, 1024, 768}, {0, 328, 1024, 440}},
    };
    for (const Row& row : rows) {
        const QRect placed = PlaceBeside(row.main, row.room, gantt, minimum);
        EXPECT_EQ(placed, row.expected) << row.name;
        // Every placement must also lie inside the room, whichever side was chosen.
        EXPECT_TRUE(row.room.contains(placed)) << row.name;
    }
}

// Image4 and SpeedButton14 stay 115 and 100 pixels from the outer width in every row. The other
// left edges move by a share of the width.
TEST(LayoutRule, LeftEdgesFollowTheOuterWidth) {
    struct Row {
        int width;
        TLayoutLefts lefts;
    };
    const Row rows[] = {
        {1288, {1173, 326, 454, 540, 1188, 70}},
        {806, {691, 85, 213, 299, 706, 44}},
        {800, {685, 82, 210, 296, 700, 44}},
        {600, {485, -17, 110, 196, 500, 33}}, // truncation toward zero below the design width
    };
    for (const Row& row : rows) {
        const TLayoutLefts got = LayoutLefts(row.width);
        EXPECT_EQ(got.Image4, row.lefts.Image4) << row.width;
        EXPECT_EQ(got.GroupBox5, row.lefts.GroupBox5) << row.width;
        EXPECT_EQ(got.Gauge1, row.lefts.Gauge1) << row.width;
        EXPECT_EQ(got.Label3, row.lefts.Label3) << row.width;
        EXPECT_EQ(got.SpeedButton14, row.lefts.SpeedButton14) << row.width;
        EXPECT_EQ(got.LTitulo, row.lefts.LTitulo) << row.width;
    }
}

// ---- Scene file check ----

class SceneFile : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // size bytes, starting with start.
    void writeSized(const char* name, qint64 size, QByteArrayView start = {}) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(start.data(), start.size()), start.size());
        ASSERT_TRUE(file.resize(size));
    }
    QTemporaryDir dir;
};

TEST_F(SceneFile, AcceptsExactlyTheExpectedSizeStartingWithTheMainChunk) {
    // A file of exactly kSceneFileSize bytes with this start is accepted, so no problem is
    // returned.
    writeSized("scene.tga", kSceneFileSize, "\x4D\x4D\x1F\x98\xC5\x01");
    EXPECT_FALSE(SceneFileProblem(path("scene.tga")).has_value());
}

TEST_F(SceneFile, RightSizeWithoutTheMainChunkIsNotAScene) {
    // With the size right, each of these starts, including an empty one, must be refused as not a
    // scene and without a size line. This shows the size check passes before the content is looked
    // at.
    const QByteArrayView starts[] = {"", "BM", "\x4D\x3D", "\x3D\x3D", "\x4D"};
    for (const QByteArrayView start : starts) {
        writeSized("scene.tga", kSceneFileSize, start);
        const auto problem = SceneFileProblem(path("scene.tga"));
        ASSERT_TRUE(problem.has_value()) << start.toByteArray().toHex().constData();
        // Every problem text begins with the same heading followed by two carriage returns.
        EXPECT_TRUE(problem->startsWith(QStringLiteral("KALDRO INFORMA:\r\r")));
        EXPECT_TRUE(problem->contains(QDir::toNativeSeparators(path("scene.tga"))));
        EXPECT_TRUE(problem->contains(QStringLiteral("não é uma cena 3DS")));
        EXPECT_FALSE(problem->contains(QStringLiteral("Tamanho encontrado")));
    }
}

TEST_F(SceneFile, WrongSizesNameTheFileAndBothSizes) {
    // Sizes of zero, a small value, and one byte either side of kSceneFileSize are each reported
    // as a size problem.
    for (const qint64 size :
         {qint64{0}, qint64{100}, qint64{kSceneFileSize - 1}, qint64{kSceneFileSize + 1}}) {
        writeSized("scene.tga", size);
        const auto problem = SceneFileProblem(path("scene.tga"));
        ASSERT_TRUE(problem.has_value()) << size;
        EXPECT_TRUE(problem->startsWith(QStringLiteral("KALDRO INFORMA:\r\r")));
        EXPECT_TRUE(problem->contains(QDir::toNativeSeparators(path("scene.tga"))));
        // The found size is printed with GroupThousands. The expected size is fixed text in the
        // test, so it must stay in step with kSceneFileSize.
        EXPECT_TRUE(problem->contains(QStringLiteral("Tamanho encontrado: ") + GroupThousands(size) +
                                      QStringLiteral(" bytes")))
            << problem->toStdString();
        EXPECT_TRUE(problem->contains(QStringLiteral("tamanho esperado: 29.727.263 bytes")));
    }
}

// A missing file and a folder given as the file each produce a different message. The folder is
// reported as impossible to open, not as missing.
TEST_F(SceneFile, MissingAndFolderAreReported) {
    const auto missing = SceneFileProblem(path("none.tga"));
    ASSERT_TRUE(missing.has_value());
    EXPECT_TRUE(missing->contains(QStringLiteral("não foi encontrado")));
    EXPECT_TRUE(missing->contains(QDir::toNativeSeparators(path("none.tga"))));

    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.tga")));
    const auto folder = SceneFileProblem(path("folder.tga"));
    ASSERT_TRUE(folder.has_value());
    EXPECT_TRUE(folder->contains(QStringLiteral("Não foi possível abrir")));
}

// GroupThousands puts a dot before each group of three digits from the right. So 999 has no dot
// and 1000 gets one.
TEST(SceneFilePath, BackslashesBecomeSlashes) {
    EXPECT_EQ(NativeFilePath(QStringLiteral("0_ModMaps\\DuZUVO.TGA")),
              QStringLiteral("0_ModMaps/DuZUVO.TGA"));
    EXPECT_EQ(GroupThousands(29727263), QStringLiteral("29.727.263"));
    EXPECT_EQ(GroupThousands(999), QStringLiteral("999"));
    EXPECT_EQ(GroupThousands(1000), QStringLiteral("1.000"));
}

// ---- Single instance ----

TEST(SingleInstance, LockNamedAfterTheTitle) {
    // The expected name is fixed here, so changing kApplicationTitle or LockFileName's mapping of
    // characters breaks this test.
    EXPECT_EQ(LockFileName(kApplicationTitle), QStringLiteral("KALDRO__Divare_Din_mico.lock"));
}

// The second lock in the same folder is refused while the first is alive. Leaving the scope
// destroys both locks, and a third lock then acquires.
TEST(SingleInstance, SecondHolderIsRefusedUntilTheFirstLets) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        TSingleInstanceLock first(dir.path(), kApplicationTitle);
        ASSERT_EQ(first.Acquire(), TInstanceLock::Acquired);
        TSingleInstanceLock second(dir.path(), kApplicationTitle);
        EXPECT_EQ(second.Acquire(), TInstanceLock::HeldByAnother);
    }
    TSingleInstanceLock later(dir.path(), kApplicationTitle);
    EXPECT_EQ(later.Acquire(), TInstanceLock::Acquired);
}

// What an instance that did not end well leaves behind: its lock file, written as the lock writes
// it, naming the process ownerPid.
void leaveLockOf(const QString& folder, qint64 ownerPid) {
    // A real lock is acquired and released first, so the forged file keeps whatever the lock
    // writes after its first line.
    const QString fileName = QDir(folder).filePath(LockFileName(kApplicationTitle));
    QByteArray contents;
    {
        TSingleInstanceLock ended(folder, kApplicationTitle);
        ASSERT_EQ(ended.Acquire(), TInstanceLock::Acquired);
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        contents = file.readAll();
    }
    QFile left(fileName);
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    // The text before the first newline is replaced by ownerPid. For example, "1234\nrest" with
    // ownerPid 77 becomes "77\nrest".
    left.write(QByteArray::number(ownerPid) + contents.mid(contents.indexOf('\n')));
}

TEST(SingleInstance, LockOfADeadProcessIsTakenOver) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A process id that has ended: a child that has been waited for.
    QProcess child;
    // The child runs "true" and is waited for, so its id names a process that has already ended.
    child.start(QStringLiteral("true"), {});
    ASSERT_TRUE(child.waitForStarted());
    const qint64 deadPid = child.processId();
    ASSERT_TRUE(child.waitForFinished());

    ASSERT_NO_FATAL_FAILURE(leaveLockOf(dir.path(), deadPid));

    TSingleInstanceLock next(dir.path(), kApplicationTitle);
    EXPECT_EQ(next.Acquire(), TInstanceLock::Acquired);
}

// Process ids repeat: Wine gives the first program after its start the same id every time, so a
// killed instance's lock can name the very process now starting. No other process can hold it.
TEST(SingleInstance, LockNamingThisVeryProcessIsTakenOver) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The forged lock names the test process itself, and Acquire must still succeed.
    ASSERT_NO_FATAL_FAILURE(leaveLockOf(dir.path(), QCoreApplication::applicationPid()));

    TSingleInstanceLock next(dir.path(), kApplicationTitle);
    EXPECT_EQ(next.Acquire(), TInstanceLock::Acquired);
}

TEST(SingleInstance, UnusableFolderDoesNotBlockTheStart) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The lock folder does not exist, so Acquire must return Unavailable rather than report
    // another holder. The start then goes ahead.
    TSingleInstanceLock lock(QDir(dir.path()).filePath(QStringLiteral("missing/folder")), kApplicationTitle);
    EXPECT_EQ(lock.Acquire(), TInstanceLock::Unavailable);
}

} // namespace
