// The program run as processes: the single-instance rule, a refused scene and the command line. The copy
// built for these tests prints its dialogs (DIVARE_PRINT_DIALOGS) so nothing waits for a click; the lock
// lives in a private runtime folder so the tests never meet a planner's running viewer.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "FixtureSite.h"

namespace {

const QString kAlertLine = QStringLiteral(
    "information\tInformation\tALERTA DO SISTEMA\\r\\nO Divare Dinâmico já está aberto em outra janela...");

class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(site.isValid());
        ASSERT_TRUE(runtime.isValid());
    }
    void TearDown() override {
        for (QProcess* process : {&first, &second}) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
    }
    void start(QProcess& process, const QString& extraName = {}, const QString& extraValue = {}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!extraName.isEmpty()) environment.insert(extraName, extraValue);
        startIn(process, site.path(), {}, environment);
    }
    // The test copy started in folder with arguments.
    void startIn(QProcess& process, const QString& folder, const QStringList& arguments,
                 QProcessEnvironment environment = QProcessEnvironment::systemEnvironment(),
                 const QString& program = QStringLiteral(DIVARE_PROGRAM)) {
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder);
        process.start(program, arguments);
        ASSERT_TRUE(process.waitForStarted(10000));
    }
    bool lockExists() const {
        return QFile::exists(QDir(runtime.path()).filePath("KALDRO__Divare_Din_mico.lock"));
    }
    static QString output(QProcess& process) { return QString::fromUtf8(process.readAllStandardOutput()); }

    QTemporaryDir site;
    QTemporaryDir runtime;
    QProcess first;
    QProcess second;
};

TEST_F(ProgramTest, SecondStartShowsTheAlertAndTheFirstKeepsRunning) {
    WriteFixtureSite(site.path(), {"1Cconcreto", "gRio"});
    start(first);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lockExists(); }, 15000));

    start(second);
    ASSERT_TRUE(second.waitForFinished(15000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(output(second).trimmed(), kAlertLine);

    // The first goes on: it finishes loading (its filter run beeps) and keeps running.
    QString printed;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            printed += output(first);
            return printed.contains(QStringLiteral("beep"));
        },
        15000));
    EXPECT_EQ(first.state(), QProcess::Running);
}

TEST_F(ProgramTest, LockOfACrashedInstanceDoesNotBlock) {
    WriteFixtureSite(site.path(), {"1Cconcreto"});
    start(first);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lockExists(); }, 15000));
    first.kill(); // a crash: the lock file stays behind
    ASSERT_TRUE(first.waitForFinished(5000));
    ASSERT_TRUE(lockExists());

    start(second);
    EXPECT_FALSE(second.waitForFinished(3000)); // runs instead of alerting
    EXPECT_FALSE(output(second).contains(QStringLiteral("ALERTA")));
}

TEST_F(ProgramTest, MissingSceneIsSaidAndTheProgramEnds) {
    QDir(site.path()).mkpath(QStringLiteral("0_ModMaps"));
    start(first);
    ASSERT_TRUE(first.waitForFinished(15000));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 1);
    const QString printed = output(first);
    EXPECT_TRUE(printed.startsWith(QStringLiteral("message\tKALDRO: Divare Dinâmico\tKALDRO INFORMA:")));
    EXPECT_TRUE(printed.contains(QStringLiteral("DuZUVO.TGA")));
}

TEST_F(ProgramTest, FileOfTheSceneSizeThatIsNotASceneIsSaidAndTheProgramEnds) {
    WriteFixtureSite(site.path(), {"1Cconcreto"});
    QFile scene(QDir(site.path()).filePath(QStringLiteral("0_ModMaps/DuZUVO.TGA")));
    ASSERT_TRUE(scene.open(QIODevice::ReadWrite));
    ASSERT_EQ(scene.write("\xFF\xD8", 2), 2); // a JPEG's start where the main chunk id belongs
    scene.close();
    start(first);
    ASSERT_TRUE(first.waitForFinished(15000));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 1);
    const QString printed = output(first);
    EXPECT_TRUE(printed.startsWith(QStringLiteral("message\tKALDRO: Divare Dinâmico\tKALDRO INFORMA:\\r\\r")))
        << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("não é uma cena 3DS")));
    EXPECT_TRUE(printed.contains(QDir::toNativeSeparators(QFileInfo(scene).absoluteFilePath())));
    EXPECT_EQ(printed.count(QLatin1Char('\n')), 1); // that message only: no load, no beep
    EXPECT_FALSE(QFile::exists(QDir(site.path()).filePath(QStringLiteral("0_Resources/KaldroVodaz.csv"))));
}

// ---- The site folder on the command line ----

TEST_F(ProgramTest, SiteFolderGivenFromAnotherFolderIsWorkedIn) {
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    WriteFixtureSite(site.path(), {"1Cconcreto", "gRio"}); // no schedule: the load writes its template
    // Relative to the folder the program starts in, as a shell would pass it.
    startIn(first, elsewhere.path(), {QDir(elsewhere.path()).relativeFilePath(site.path())});
    QString printed;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            printed += output(first);
            return printed.contains(QStringLiteral("beep")) || first.state() != QProcess::Running;
        },
        15000))
        << printed.toStdString();
    EXPECT_EQ(printed.trimmed(), QStringLiteral("beep")); // loaded to its filter run, nothing else said
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_TRUE(QFile::exists(QDir(site.path()).filePath(QStringLiteral("0_Resources/KaldroVodaz.csv"))));
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty()) << "the starting folder was written to";
}

// A folder that is not there and one without a scene: the missing-scene message naming the
// folder, status 1, and no lock taken on the way out.
TEST_F(ProgramTest, SiteFolderWithoutASceneIsSaidAndTheProgramEnds) {
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    ASSERT_TRUE(QDir(site.path()).mkpath(QStringLiteral("vazia")));
    const struct {
        const char* what;
        QString folder;
    } cases[] = {{"missing", QDir(site.path()).filePath(QStringLiteral("nao-existe"))},
                 {"empty", QDir(site.path()).filePath(QStringLiteral("vazia"))}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QProcess process;
        startIn(process, elsewhere.path(), {c.folder});
        ASSERT_TRUE(process.waitForFinished(15000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 1);
        const QString printed = output(process);
        EXPECT_TRUE(
            printed.startsWith(QStringLiteral("message\tKALDRO: Divare Dinâmico\tKALDRO INFORMA:\\r\\rO "
                                              "arquivo da cena 3D não foi encontrado:")))
            << printed.toStdString();
        EXPECT_TRUE(printed.contains(QDir::toNativeSeparators(c.folder) + QDir::separator()))
            << printed.toStdString();
        EXPECT_EQ(printed.count(QLatin1Char('\n')), 1);
    }
    EXPECT_FALSE(QDir(site.path()).exists(QStringLiteral("nao-existe")));
}

// Help and version print and end at once: no display, no window, no lock.
TEST_F(ProgramTest, HelpAndVersionPrintWithoutADisplay) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    const struct {
        const char* argument;
        QString start;
    } cases[] = {{"--help", QStringLiteral("Uso: Divare [PASTA-DA-OBRA]\n")},
                 {"-h", QStringLiteral("Uso: Divare [PASTA-DA-OBRA]\n")},
                 {"--version", QStringLiteral("Divare Dinâmico %1\n").arg(QStringLiteral(DIVARE_VERSION))}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument);
        QProcess process;
        startIn(process, site.path(), {QString::fromLatin1(c.argument)}, environment,
                QStringLiteral(DIVARE_SHIPPED_PROGRAM));
        ASSERT_TRUE(process.waitForFinished(15000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
        EXPECT_TRUE(output(process).startsWith(c.start));
        EXPECT_TRUE(process.readAllStandardError().isEmpty());
        EXPECT_FALSE(lockExists());
    }
}

TEST_F(ProgramTest, AWrongCommandLineIsRefusedWithStatusTwo) {
    WriteFixtureSite(site.path(), {"1Cconcreto"});
    startIn(first, site.path(), {QStringLiteral("--tela-cheia")});
    ASSERT_TRUE(first.waitForFinished(15000));
    EXPECT_EQ(first.exitCode(), 2);
    EXPECT_TRUE(output(first).isEmpty()); // no dialog
    EXPECT_TRUE(
        QString::fromLocal8Bit(first.readAllStandardError()).contains(QStringLiteral("--tela-cheia")));
    EXPECT_FALSE(lockExists());
}

// The program a user starts has no switch that prints its dialogs: with the variable the tests
// once used set, a refused scene still shows its box (which waits for a click) and prints nothing.
TEST_F(ProgramTest, TheShippedProgramReadsNoDialogSwitchFromTheEnvironment) {
    QDir(site.path()).mkpath(QStringLiteral("0_ModMaps"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DIVARE_DIALOGS"), QStringLiteral("print"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    first.setProcessEnvironment(environment);
    first.setWorkingDirectory(site.path());
    first.start(QStringLiteral(DIVARE_SHIPPED_PROGRAM), {});
    ASSERT_TRUE(first.waitForStarted(10000));
    EXPECT_FALSE(first.waitForFinished(3000)); // the message box is open
    EXPECT_TRUE(output(first).isEmpty());
}

// The planner reads the no-OpenGL box for longer than the loading timer's second: the scene still
// loads once the box is closed.
TEST_F(ProgramTest, WithoutOpenGlALongReadBoxStillLetsTheSceneLoad) {
    WriteFixtureSite(site.path(), {"1Cconcreto", "gRio"});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
    environment.insert(QStringLiteral("DIVARE_DIALOG_WAIT_MS"), QStringLiteral("1500"));
    ASSERT_NO_FATAL_FAILURE(startIn(first, site.path(), {}, environment));
    QString printed;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            printed += output(first);
            return printed.contains(QStringLiteral("beep")) || first.state() != QProcess::Running;
        },
        20000))
        << printed.toStdString();
    EXPECT_TRUE(printed.startsWith(QStringLiteral("message\tSetPixelFormat\t"))) << printed.toStdString();
}

TEST_F(ProgramTest, WithoutOpenGlTheWindowSaysSoAndStillLoads) {
    WriteFixtureSite(site.path(), {"1Cconcreto", "gRio"});
    // The X server offers no GL to this process.
    start(first, QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return first.state() != QProcess::Running || first.bytesAvailable() > 0; }, 15000));
    QString printed;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            printed += output(first);
            return printed.contains(QStringLiteral("beep")) || first.state() != QProcess::Running;
        },
        15000));
    EXPECT_TRUE(printed.startsWith(QStringLiteral("message\tSetPixelFormat\tError setting pixel format.\n")))
        << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("beep"))); // the loading sequence ran to its filter run
    QTest::qWait(1000);
    EXPECT_EQ(first.state(), QProcess::Running) << "exit code " << first.exitCode();
}

} // namespace
