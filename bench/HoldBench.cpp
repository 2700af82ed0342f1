// Holding a navigation button on the real main window over the demo site: frames per second and
// steps per second while SpeedButton12 (turn left) is held, beside frames drawn back to back with
// nothing held. Checks that every tick that fired applied exactly one step, and how far the view
// runs behind the input (time from a tick to the end of the frame that shows it).
//
//   build/tools/make-demo-site /tmp/site
//   DIVARE_DEMO_SITE=/tmp/site xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/divare_hold_bench
//   [seconds]
//
// The window reads its files relative to the working directory, so the bench runs inside the site.
// It writes no file: the site's schedule exists, and nothing else is saved.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Dialogs.h"
#include "UGrafico3DD.h"

namespace {

// Messages are printed, never waited on.
class TPrintedDialogs : public TDialogs {
  public:
    void ShowMessage(const QString& text, const QString&) override { print(text); }
    void ShowInformation(const QString& text, const QString&) override { print(text); }
    void Beep() override {}
    void OpenUrl(const QString&) override {}
    QString AskSaveFileName(const QString&, const QString&, const QString&, const QString&) override {
        return {};
    }

  private:
    static void print(const QString& text) { std::fprintf(stderr, "message: %s\n", qPrintable(text)); }
};

void runFor(double milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.nsecsElapsed() < milliseconds * 1e6)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void sendButton(QToolButton* button, QEvent::Type type) {
    const QPointF centre(button->width() / 2.0, button->height() / 2.0);
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, centre, button->mapToGlobal(centre), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(button, &event);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    const char* site = std::getenv("DIVARE_DEMO_SITE");
    if (site == nullptr || !QDir::setCurrent(QString::fromLocal8Bit(site))) {
        std::fprintf(stderr, "set DIVARE_DEMO_SITE to a demo site folder (tools/make-demo-site)\n");
        return 2;
    }
    TPrintedDialogs dialogs;
    InstallDialogs(&dialogs);

    TFGrafico3DD window;
    window.show();
    QElapsedTimer clock;
    clock.start();
    while (!window.Ready && clock.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!window.Ready || !window.RenderContextCreated()) {
        std::fprintf(stderr, "the window did not load the site with a GL context\n");
        return 1;
    }
    runFor(1000);

    // End of every frame on the panel, for periods and for the lag behind the ticks.
    std::vector<qint64> frameEnds;
    QObject::connect(window.Panel1, &QOpenGLWidget::frameSwapped, &window,
                     [&] { frameEnds.push_back(clock.nsecsElapsed()); });

    // Still: one frame asked for as soon as the last one ended, nothing held.
    const double runMs = seconds * 1000;
    QObject::connect(window.Panel1, &QOpenGLWidget::frameSwapped, &window, [&] { window.RequestFrame(); });
    frameEnds.clear();
    window.RequestFrame();
    const int stillStart = window.FramesDrawn();
    runFor(runMs);
    const int stillFrames = window.FramesDrawn() - stillStart;
    QObject::disconnect(window.Panel1, &QOpenGLWidget::frameSwapped, &window, nullptr);
    QObject::connect(window.Panel1, &QOpenGLWidget::frameSwapped, &window,
                     [&] { frameEnds.push_back(clock.nsecsElapsed()); });
    runFor(500);

    // Holding SpeedButton12: every tick recorded with its time.
    std::vector<qint64> ticks;
    QObject::connect(window.Timer4, &QTimer::timeout, &window,
                     [&] { ticks.push_back(clock.nsecsElapsed()); });
    frameEnds.clear();
    const float yawBefore = window.Yaw;
    const int holdStart = window.FramesDrawn();
    sendButton(window.SpeedButton12, QEvent::MouseButtonPress);
    runFor(runMs);
    sendButton(window.SpeedButton12, QEvent::MouseButtonRelease);
    const int holdFrames = window.FramesDrawn() - holdStart;
    runFor(300); // the frame of the last tick
    const double steps = (window.Yaw - yawBefore) / 5.0;

    // Lag: from each tick to the end of the first frame after it; frames between.
    double worstLagMs = 0, sumLagMs = 0;
    int lagged = 0;
    for (const qint64 tick : ticks) {
        const auto shown = std::upper_bound(frameEnds.begin(), frameEnds.end(), tick);
        if (shown == frameEnds.end()) continue;
        const double lag = static_cast<double>(*shown - tick) / 1e6;
        worstLagMs = std::max(worstLagMs, lag);
        sumLagMs += lag;
        ++lagged;
    }
    int worstTicksPerFrame = 0;
    for (std::size_t i = 1; i < frameEnds.size(); ++i) {
        const auto n = std::count_if(ticks.begin(), ticks.end(),
                                     [&](qint64 t) { return t > frameEnds[i - 1] && t <= frameEnds[i]; });
        worstTicksPerFrame = std::max(worstTicksPerFrame, static_cast<int>(n));
    }

    const double stillMs = runMs / std::max(stillFrames, 1);
    const double holdMs = runMs / std::max(holdFrames, 1);
    std::printf("panel %dx%d, %.1f s each\n", window.Panel1->width(), window.Panel1->height(), seconds);
    std::printf("still:   %d frames, %.2f fps, %.1f ms per frame\n", stillFrames, stillFrames / seconds,
                stillMs);
    std::printf("holding: %d frames, %.2f fps, %.1f ms per frame (%.3f x still)\n", holdFrames,
                holdFrames / seconds, holdMs, holdMs / stillMs);
    std::printf("ticks fired %zu (%.1f per s, nominal 100), steps applied %.0f (%.1f per s): %s\n",
                ticks.size(), static_cast<double>(ticks.size()) / seconds, steps, steps / seconds,
                steps == static_cast<double>(ticks.size()) ? "one step per tick" : "MISMATCH");
    // A tick is shown by the frame after it; a lag of at most one frame time means nothing queued.
    std::printf(
        "ticks per frame at most %d; tick to shown: mean %.1f ms, worst %.1f ms (%.2f still frames)\n",
        worstTicksPerFrame, lagged ? sumLagMs / lagged : 0.0, worstLagMs, worstLagMs / stillMs);
    InstallDialogs(nullptr);
    return steps == static_cast<double>(ticks.size()) ? 0 : 1;
}
