// Holding a navigation button on the real main window over the demo site: frames per second and
// steps per second while SpeedButton12 (turn left) is held, beside frames drawn back to back with
// nothing held. Checks that every tick that fired applied exactly one step, and how far the view
// runs behind the input (time from a tick to the end of the frame that shows it). The frames while
// held are moving ones (reduced meshes, once built: the bench waits for them and prints their
// figures); the still frames are the full ones. "Movimento Fluido" off: pass --full.
//
//   build/tools/make-demo-site /tmp/site
//   export DIVARE_DEMO_SITE=/tmp/site
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/divare_hold_bench [rounds, default 10] [--full]
//
// Each round is one second of still frames and one second of holding, so that other work on a
// shared machine weighs on both alike.
//
// The window reads its files relative to the working directory, so the bench runs inside the site.
// It writes no file: the site's schedule exists, and nothing else is saved.
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "BenchWindow.h"
#include "ReducedMeshes.h"
#include "UGrafico3DD.h"
#include "navigation/MotionFrames.h"
#include "navigation/NavigationInput.h"

namespace {

void sendButton(QToolButton* button, QEvent::Type type) {
    const QPointF centre(button->width() / 2.0, button->height() / 2.0);
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, centre, button->mapToGlobal(centre), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(button, &event);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool full = argc > 1 && std::string_view(argv[argc - 1]) == "--full";
    const int rounds = argc > (full ? 2 : 1) ? std::max(1, std::atoi(argv[1])) : 10;
    if (!EnterDemoSite()) return 2;
    TPrintedDialogs dialogs;
    InstallDialogs(&dialogs);

    TFGrafico3DD window;
    if (!ShowLoaded(window)) return 1;
    QElapsedTimer clock;
    clock.start();
    window.Motion().SetEnabled(!full);
    while (!window.Motion().Reduced().Ready() && clock.elapsed() < 300000)
        RunEventsFor(50);
    const TReductionFigures reduced = window.Motion().Reduced().Figures();
    std::printf("reduced meshes ready %.0f ms after loading (built in %.0f ms): %zu of %zu objects reduced, "
                "triangles %zu -> %zu (%.1f%%), %.1f MB added to %.1f MB of meshes (%.1f%%)\n",
                static_cast<double>(clock.elapsed()), reduced.BuildMs, reduced.ObjectsReduced,
                reduced.Objects, reduced.TrianglesBefore, reduced.TrianglesAfter,
                100.0 * static_cast<double>(reduced.TrianglesAfter) /
                    std::max<double>(1, reduced.TrianglesBefore),
                static_cast<double>(reduced.BytesAdded) / 1e6, static_cast<double>(reduced.ModelBytes) / 1e6,
                100.0 * static_cast<double>(reduced.BytesAdded) / std::max<double>(1, reduced.ModelBytes));
    RunEventsFor(1000);

    // Still (a frame asked for as soon as the last one ended, nothing held) and holding
    // SpeedButton12, in alternating one-second rounds so that other work on the machine weighs on
    // both alike. Every frame end and every tick is recorded with its time.
    std::vector<qint64> frameEnds;
    std::vector<qint64> ticks;
    bool still = false;
    QObject::connect(window.Panel1, &QOpenGLWidget::frameSwapped, &window, [&] {
        frameEnds.push_back(clock.nsecsElapsed());
        if (still) window.RequestFrame();
    });
    QObject::connect(&window.Navigation(), &TNavigationInput::Ticked, &window,
                     [&] { ticks.push_back(clock.nsecsElapsed()); });
    const double runMs = rounds * 1000.0;
    int stillFrames = 0, holdFrames = 0;
    double steps = 0;
    for (int round = 0; round < rounds; ++round) {
        still = true;
        int start = window.FramesDrawn();
        window.RequestFrame();
        RunEventsFor(1000);
        still = false;
        stillFrames += window.FramesDrawn() - start;
        RunEventsFor(300); // the last still frame ends

        const float yawBefore = window.Yaw;
        start = window.FramesDrawn();
        sendButton(window.SpeedButton12, QEvent::MouseButtonPress);
        RunEventsFor(1000);
        sendButton(window.SpeedButton12, QEvent::MouseButtonRelease);
        holdFrames += window.FramesDrawn() - start;
        RunEventsFor(300); // the frame of the last tick
        steps += (window.Yaw - yawBefore) / 5.0;
    }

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
    std::printf("panel %dx%d, %d rounds of 1 s still and 1 s holding\n", window.Panel1->width(),
                window.Panel1->height(), rounds);
    std::printf("still:   %d frames, %.2f fps, %.1f ms per frame\n", stillFrames,
                stillFrames / (runMs / 1000), stillMs);
    std::printf("holding: %d frames, %.2f fps, %.1f ms per frame (%.2f x the still rate)%s\n", holdFrames,
                holdFrames / (runMs / 1000), holdMs, stillMs / holdMs, full ? ", Movimento Fluido off" : "");
    std::printf("ticks fired %zu (%.1f per s, nominal 100), steps applied %.0f (%.1f per s): %s\n",
                ticks.size(), static_cast<double>(ticks.size()) * 1000 / runMs, steps, steps * 1000 / runMs,
                steps == static_cast<double>(ticks.size()) ? "one step per tick" : "MISMATCH");
    // A tick is shown by the frame after it; a lag of at most one frame time means nothing queued.
    std::printf(
        "ticks per frame at most %d; tick to shown: mean %.1f ms, worst %.1f ms (%.2f still frames)\n",
        worstTicksPerFrame, lagged ? sumLagMs / lagged : 0.0, worstLagMs, worstLagMs / stillMs);
    InstallDialogs(nullptr);
    return steps == static_cast<double>(ticks.size()) ? 0 : 1;
}
