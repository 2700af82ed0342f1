// The program run as processes: the single-instance rule and a refused scene. The copy built for
// these tests prints its dialogs (DIVARE_PRINT_DIALOGS) so nothing waits for a click; the lock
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
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(site.path());
        process.start(QStringLiteral(DIVARE_PROGRAM), {});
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
