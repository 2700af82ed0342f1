// The program under a real window manager (openbox) on a private X server of its own, so the
// other window tests never meet the manager: the border cannot be dragged, the caption bar
// maximises and restores, and activation leaves a maximised window where it is.
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "FixtureSite.h"

namespace {

const QString kCaption = QStringLiteral("KALDRO: www.kaldro.com.br");

struct TGeometry {
    int x = 0, y = 0, width = 0, height = 0;
};

class WindowManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(site.isValid());
        ASSERT_TRUE(runtime.isValid());
        // The server picks a free display and writes its number on the given descriptor.
        server.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                      QStringLiteral("tcp")});
        ASSERT_TRUE(server.waitForStarted(10000));
        QString number;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                number += QString::fromUtf8(server.readAllStandardOutput());
                return number.contains(QLatin1Char('\n'));
            },
            10000));
        display = QLatin1Char(':') + number.trimmed();
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // The server may announce its number a moment before it takes connections.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return run("xdpyinfo", {}).contains(QStringLiteral("name of display")); }, 10000));
        manager.setProcessEnvironment(environment);
        manager.setProcessChannelMode(QProcess::MergedChannels);
        QString check;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                if (manager.state() == QProcess::NotRunning) manager.start(QStringLiteral("openbox"), {});
                check = run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
                return check.contains(QStringLiteral("window id"));
            },
            30000))
            << display.toStdString() << " " << check.toStdString()
            << " openbox: " << manager.readAll().toStdString();
    }
    void TearDown() override {
        for (QProcess* process : {&other, &program, &manager, &server}) {
            if (process->state() != QProcess::NotRunning) {
                process->terminate();
                if (!process->waitForFinished(5000)) {
                    process->kill();
                    process->waitForFinished(5000);
                }
            }
        }
    }

    // Runs an X tool on the private display and returns its standard output.
    QString run(const char* tool, const QStringList& arguments) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QString::fromLatin1(tool), arguments);
        if (!process.waitForFinished(10000)) return {};
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    void startProgram() {
        WriteFixtureSite(site.path(), {"1Cconcreto", "gRio"});
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(site.path());
        program.start(QStringLiteral(DIVARE_PROGRAM), {});
        ASSERT_TRUE(program.waitForStarted(10000));
        QString printed;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                printed += QString::fromUtf8(program.readAllStandardOutput());
                return printed.contains(QStringLiteral("beep")); // loaded: the filters ran
            },
            30000));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                window = run("xdotool", {"search", "--name", kCaption}).split(QLatin1Char('\n')).first();
                return !window.isEmpty();
            },
            10000));
        // Activation centres the window: wait until it is active and stays put.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const QString active = run("xdotool", {"getactivewindow"}).trimmed();
                const TGeometry before = geometry();
                QTest::qWait(300);
                const TGeometry after = geometry();
                return active == window && before.x == after.x && before.y == after.y;
            },
            10000));
    }
    // The client area's place on the screen and its size.
    TGeometry geometry() {
        const QString info = run("xwininfo", {"-id", window});
        auto field = [&](const char* name) {
            const QRegularExpression pattern(QString::fromLatin1(name) + QStringLiteral(":\\s+(-?\\d+)"));
            return pattern.match(info).captured(1).toInt();
        };
        return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
                field("Height")};
    }
    bool maximised() {
        return run("xprop", {"-id", window, "_NET_WM_STATE"}).contains(QStringLiteral("MAXIMIZED_HORZ"));
    }
    void doubleClickCaption() {
        const TGeometry g = geometry();
        run("xdotool", {"mousemove", QString::number(g.x + g.width / 2), QString::number(g.y - 8), "click",
                        "--repeat", "2", "--delay", "100", "1"});
    }

    QTemporaryDir site;
    QTemporaryDir runtime;
    QProcess server;
    QProcess manager;
    QProcess program;
    QProcess other; // a second window to take the focus
    QProcessEnvironment environment;
    QString display;
    QString window;
};

TEST_F(WindowManagerTest, EdgesDoNotResizeAndTheCaptionBarMaximisesAndRestores) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    const TGeometry normal = geometry();
    ASSERT_EQ(normal.width, 800);
    ASSERT_EQ(normal.height, 600);

    // Drags on the bottom-right corner of the frame (its 1-pixel border and the handle under the
    // window), to enlarge and to shrink: the window keeps its size.
    const int cornerX = normal.x + normal.width, cornerY = normal.y + normal.height + 2;
    for (const QPoint by : {QPoint(120, 90), QPoint(-100, -80)}) {
        run("xdotool",
            {"mousemove", QString::number(cornerX), QString::number(cornerY), "mousedown", "1", "mousemove",
             QString::number(cornerX + by.x() / 2), QString::number(cornerY + by.y() / 2), "sleep", "0.3",
             "mousemove", QString::number(cornerX + by.x()), QString::number(cornerY + by.y()), "sleep",
             "0.3", "mouseup", "1"});
        QTest::qWait(500); // the drag's last size has reached the window
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const TGeometry g = geometry();
                return g.width == 800 && g.height == 600;
            },
            5000))
            << by.x() << ": " << geometry().width << "x" << geometry().height;
    }

    // The caption bar maximises: the window takes the screen's width.
    doubleClickCaption();
    EXPECT_TRUE(QTest::qWaitFor([&] { return maximised() && geometry().width >= 1270; }, 5000))
        << geometry().width;
    QTest::qWait(500); // a maximised window is not put back to the design size
    EXPECT_TRUE(maximised());
    EXPECT_GE(geometry().width, 1270);

    // Activation does not move a maximised window: another window takes the focus, then ours.
    const TGeometry big = geometry();
    other.setProcessEnvironment(environment);
    other.start(QStringLiteral("xmessage"),
                {QStringLiteral("-geometry"), QStringLiteral("+0+0"), QStringLiteral("outra janela")});
    ASSERT_TRUE(other.waitForStarted(10000));
    QString otherWindow;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            otherWindow = run("xdotool", {"search", "--class", "Xmessage"}).split(QLatin1Char('\n')).first();
            return !otherWindow.isEmpty();
        },
        10000));
    run("xdotool", {"windowactivate", "--sync", otherWindow});
    run("xdotool", {"windowactivate", "--sync", window});
    QTest::qWait(300);
    const TGeometry after = geometry();
    EXPECT_EQ(after.x, big.x);
    EXPECT_EQ(after.y, big.y);
    EXPECT_EQ(after.width, big.width);
    EXPECT_TRUE(maximised());

    // And restores to the design size.
    doubleClickCaption();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const TGeometry g = geometry();
            return !maximised() && g.width == 800 && g.height == 600;
        },
        5000))
        << geometry().width << "x" << geometry().height;
}

} // namespace
