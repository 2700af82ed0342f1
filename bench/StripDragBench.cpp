// Dragging the time strip's marker on the real main window over the demo site, in the 4D view: a
// hand moving the marker two pixels every 16 ms for a few seconds, back and forth. Prints the frames
// drawn meanwhile, how long a move costs (the strip's pick, the position, the states, the legend,
// and the Gantt's rows when it is open) beside a frame, and how far the view runs behind the marker:
// each frame should show the day the marker stood at when the frame before it ended, or a later one.
//
//   build/tools/make-demo-site /tmp/site
//   export DIVARE_DEMO_SITE=/tmp/site
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/divare_strip_drag_bench [seconds, default 6]
//
// The window reads its files relative to the working directory, so the bench runs inside the site.
// It writes no file.
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "BenchWindow.h"
#include "GanttWindow.h"
#include "TimeStrip.h"
#include "UGrafico3DD.h"
#include "schedule/SchedulePlayer.h"
#include "timeline/TimeOnScreen.h"

namespace {

void sendMouse(QWidget* widget, QEvent::Type type, int x) {
    const QPointF at(x, widget->height() / 2.0);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

struct TMove {
    qint64 At;      // ns, when the move was sent
    double CostMs;  // its handling, synchronous
    TDateTime Date; // the position after it
};

struct TDragFigures {
    int Frames = 0;
    double MeanMoveMs = 0, WorstMoveMs = 0, FrameMs = 0;
    int FramesBehind = 0; // frames that showed a day older than the marker's at the frame before
    int Moves = 0;
};

TDragFigures drag(TFGrafico3DD& window, double seconds) {
    TTimeStrip& strip = window.TimeOnScreen().Strip();
    QElapsedTimer clock;
    clock.start();
    std::vector<TMove> moves;
    std::vector<std::pair<qint64, TDateTime>> frames; // end, day drawn
    const auto connection = QObject::connect(window.Panel1, &QOpenGLWidget::frameSwapped, &window, [&] {
        frames.emplace_back(clock.nsecsElapsed(), window.ReportDate);
    });
    const int left = 10, right = strip.width() - 10;
    int x = left, direction = 2;
    sendMouse(&strip, QEvent::MouseButtonPress, x);
    // The hand moves every 16 ms whatever the window does: the moves that came due while a frame
    // was drawn arrive together, as the window system queues them.
    qint64 sent = 0;
    while (clock.elapsed() < seconds * 1000) {
        for (const qint64 due = clock.elapsed() / 16; sent < due; ++sent) {
            x += direction;
            if (x >= right || x <= left) direction = -direction;
            const qint64 before = clock.nsecsElapsed();
            sendMouse(&strip, QEvent::MouseMove, x);
            const qint64 after = clock.nsecsElapsed();
            moves.push_back({before, static_cast<double>(after - before) / 1e6, window.ReportDate});
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    sendMouse(&strip, QEvent::MouseButtonRelease, x);
    RunEventsFor(1000); // the last frame
    QObject::disconnect(connection);

    TDragFigures figures;
    figures.Frames = static_cast<int>(frames.size());
    figures.Moves = static_cast<int>(moves.size());
    for (const TMove& move : moves) {
        figures.MeanMoveMs += move.CostMs / std::max<std::size_t>(moves.size(), 1);
        figures.WorstMoveMs = std::max(figures.WorstMoveMs, move.CostMs);
    }
    if (frames.size() > 1)
        figures.FrameMs = static_cast<double>(frames.back().first - frames.front().first) / 1e6 /
                          static_cast<double>(frames.size() - 1);
    // The marker's day when frame k-1 ended is the last move sent before then; frame k must show
    // that move's day or a later move's.
    auto moveIndexAt = [&](qint64 time) {
        return std::upper_bound(moves.begin(), moves.end(), time,
                                [](qint64 t, const TMove& m) { return t < m.At; }) -
               moves.begin() - 1;
    };
    for (std::size_t k = 1; k < frames.size(); ++k) {
        const auto required = moveIndexAt(frames[k - 1].first);
        if (required < 0) continue;
        const auto shownAtEnd = moveIndexAt(frames[k].first);
        bool fresh = false;
        for (auto i = required; i <= shownAtEnd && !fresh; ++i)
            fresh = moves[static_cast<std::size_t>(i)].Date == frames[k].second;
        if (!fresh) ++figures.FramesBehind;
    }
    return figures;
}

void print(const char* what, const TDragFigures& f, double seconds) {
    std::printf("%s: %d moves, %d frames (%.2f fps, %.1f ms per frame); a move costs %.2f ms on average, "
                "%.2f ms at worst (%.3f of a frame); frames more than one frame behind the marker: %d\n",
                what, f.Moves, f.Frames, f.Frames / seconds, f.FrameMs, f.MeanMoveMs, f.WorstMoveMs,
                f.FrameMs > 0 ? f.MeanMoveMs / f.FrameMs : 0.0, f.FramesBehind);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const double seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 6;
    if (!EnterDemoSite()) return 2;
    TPrintedDialogs dialogs;
    InstallDialogs(&dialogs);

    TFGrafico3DD window;
    if (!ShowLoaded(window)) return 1;
    window.Player().SetMode4D(true);
    RunEventsFor(1500);

    const TDragFigures alone = drag(window, seconds);
    print("strip only", alone, seconds);
    window.TimeOnScreen().ShowGantt();
    RunEventsFor(1500);
    const TDragFigures withGantt = drag(window, seconds);
    print("Gantt open", withGantt, seconds);
    InstallDialogs(nullptr);
    return alone.FramesBehind == 0 && withGantt.FramesBehind == 0 ? 0 : 1;
}
