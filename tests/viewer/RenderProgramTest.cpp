// divare-render run as a process with no display: its picture is the viewer's own picture export,
// it loads a site as the viewer does without ever writing the schedule, and it refuses what it
// cannot do with the statuses its help gives.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "FixtureSite.h"
#include "SceneFiles.h"
#include "SchedulePlayer.h"
#include "SchedulePosition.h"
#include "WindowFixture.h"

namespace {

// Runs the divare-render program as a child process with no display variables set, then checks
// what it produced against the viewer and the file system. runRender starts the program, waits up
// to two minutes, and gathers the exit status and both output streams into a TRun. Each test then
// inspects the status, the error text, and which files were or were not written. The first test
// needs a loaded demo window and compares the two pictures pixel by pixel. The other tests build
// their own folders and run the program alone.
struct TRun {
    int Status = -1;
    QString Output, Errors;
};

// divare-render with arguments, from folder, with no display at all.
TRun runRender(const QStringList& arguments, const QString& folder = QDir::currentPath()) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both display variables are removed from the inherited environment, so the program has no
    // windowing server to reach and must render headless.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")); // must not matter
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(DIVARE_RENDER_PROGRAM), arguments);
    // On timeout the child is killed and reaped, and a default TRun is returned: Status -1 and
    // empty texts. That value fails every status check below.
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    TRun run;
    // A crash or a kill is folded into -1, so a test expecting 0, 1 or 2 cannot pass on an
    // abnormal end.
    run.Status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Output = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.Errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

class RenderProgramWindow : public TWindowFixture {
  protected:
    // The window is built over TDemoSite, which gives openAndLoad a site to load and demoSite a
    // path to hand to the program.
    RenderProgramWindow() : TWindowFixture(TDemoSite{}) {}
};

// The viewer's "Salvar Imagem..." and divare-render, at the same date, view and size, read back.
TEST_F(RenderProgramWindow, ItsPictureIsTheViewersPictureExport) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    // The lights take their place from the camera of the first frame, as the planner sees it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Panel1->HasShownFrame(); }, 10000));
    window->Simulacao4D1->trigger();
    window->Player().SetPosition(DateTimeFromQDate(QDate(2016, 6, 1)));
    window->Pop1d2->trigger(); // "Geral 1 (Montante)"
    // The recorder answers the save dialog with this path, so the export writes there without user
    // input.
    recorder.saveAnswer = path(QStringLiteral("viewer.png"));
    window->Pop1m->trigger();
    ASSERT_EQ(recorder.boxes.size(), 1u);
    const QImage viewer(recorder.saveAnswer);
    ASSERT_FALSE(viewer.isNull());

    const QString rendered = path(QStringLiteral("render.png"));
    const TRun run =
        runRender({demoSite->Path(), QStringLiteral("--picture"), rendered, QStringLiteral("--4d"),
                   QStringLiteral("--date"), QStringLiteral("01/06/2016"), QStringLiteral("--view"),
                   QStringLiteral("geral1"), QStringLiteral("--size"),
                   QStringLiteral("%1x%2").arg(viewer.width()).arg(viewer.height())});
    ASSERT_EQ(run.Status, 0) << run.Errors.toStdString();
    const QImage render(rendered);
    ASSERT_EQ(render.size(), viewer.size());
    int differing = 0;
    for (int y = 0; y < render.height(); ++y)
        for (int x = 0; x < render.width(); ++x)
            if ((render.pixel(x, y) & 0xFFFFFF) != (viewer.pixel(x, y) & 0xFFFFFF)) ++differing;
    EXPECT_EQ(differing, 0) << "of " << render.width() * render.height() << " pixels";
}

TEST(RenderProgram, LoadsASiteWithoutItsScheduleAndWritesNoTemplate) {
    // The fixture has two objects and an empty schedule argument, so the site is loaded with no
    // schedule file at all.
    const TFixtureFolder site({"P-A-1", "P-B-2"}, {});
    ASSERT_TRUE(site.IsReady());
    // The schedule path's backslashes become slashes so it resolves inside the fixture folder on
    // any platform.
    const QString schedule = site.FilePath(QString::fromStdString(SchedulePath()).replace('\\', '/'));
    // Checking absence first means that a schedule found afterwards can only have been written by
    // the program.
    ASSERT_FALSE(QFile::exists(schedule));
    // No date or view is given, so this also shows the defaults are enough to produce a 64x48
    // picture.
    const TRun run = runRender({site.Path(), QStringLiteral("--picture"), site.FilePath("a.bmp"),
                                QStringLiteral("--size"), QStringLiteral("64x48")});
    EXPECT_EQ(run.Status, 0) << run.Errors.toStdString();
    EXPECT_EQ(QImage(site.FilePath("a.bmp")).size(), QSize(64, 48));
    EXPECT_FALSE(QFile::exists(schedule)) << "divare-render wrote a schedule";
}

TEST(RenderProgram, RefusesWhatItCannotDoWithTheStatusesOfItsHelp) {
    const QTemporaryDir scratch;
    const QString missing = QDir(scratch.path()).filePath(QStringLiteral("no-site"));
    // Each case names the arguments, the expected exit status, and a fragment the error text must
    // contain.
    struct Case {
        const char* what;
        QStringList arguments;
        int status;
        QString said; // a part of standard error
    } cases[] = {
        {"an unknown option", {missing, "--picture", "a.png", "--bogus"}, 2, "--bogus"},
        {"no output", {missing}, 2, "--picture"},
        {"a folder that is not there", {missing, "--picture", "a.png"}, 1, "no-site"},
    };
    for (const Case& c : cases) {
        // The scratch folder is the working directory, so a relative output such as "a.png" would
        // land there if written.
        const TRun run = runRender(c.arguments, scratch.path());
        EXPECT_EQ(run.Status, c.status) << c.what << ": " << run.Errors.toStdString();
        EXPECT_TRUE(run.Errors.contains(c.said)) << c.what << ": " << run.Errors.toStdString();
        // After every refused case the scratch folder must still hold no files, hidden ones
        // included, so a refusal leaves nothing behind.
        EXPECT_EQ(QDir(scratch.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList())
            << c.what;
    }
    // Help must exit with 0 and print to standard output, not standard error, and it must list the
    // option checked here.
    const TRun help = runRender({QStringLiteral("--help")});
    EXPECT_EQ(help.Status, 0);
    EXPECT_TRUE(help.Output.contains(QStringLiteral("--seconds-per-step")));
}

TEST(RenderProgram, AVideoThatCannotBeWrittenLeavesNothingAndSaysWhy) {
    // A single object with one CRLF-ended schedule line gives the program something to put in a
    // video.
    const TFixtureFolder site({"P-A-1"}, "P-A-1;01/01/2016;01/03/2016;;;0;1;1\r\n");
    ASSERT_TRUE(site.IsReady());
    // The parent folder does not exist, so the video cannot be opened for writing.
    const QString into = site.FilePath(QStringLiteral("no-folder/v.mp4"));
    const TRun run = runRender(
        {site.Path(), QStringLiteral("--video"), into, QStringLiteral("--size"), QStringLiteral("64x48")});
    EXPECT_EQ(run.Status, 1);
    EXPECT_TRUE(run.Errors.contains(QStringLiteral("no-folder"))) << run.Errors.toStdString();
    // The program must report the missing folder by name and must not create it.
    EXPECT_FALSE(QDir(site.FilePath(QStringLiteral("no-folder"))).exists());
}

} // namespace
