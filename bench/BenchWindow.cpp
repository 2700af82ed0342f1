/*
 * Lets the window benchmarks open the real main window on the demo site: dialogs print to standard
 * error, and events run until the load ends or for a set time.
 */
#include "BenchWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>

#include "UGrafico3DD.h"

void TPrintedDialogs::print(const QString& text) {
    std::fprintf(stderr, "message: %s\n", qPrintable(text));
}

bool EnterDemoSite() {
    const char* site = std::getenv("DIVARE_DEMO_SITE");
    if (site != nullptr && QDir::setCurrent(QString::fromLocal8Bit(site))) return true;
    std::fprintf(stderr, "set DIVARE_DEMO_SITE to a demo site folder (tools/make-demo-site)\n");
    return false;
}

bool ShowLoaded(TFGrafico3DD& window) {
    window.show();
    QElapsedTimer clock;
    clock.start();
    // 600000 ms is the ten-minute limit; each pass handles events for at most 50 ms.
    while (!window.Ready && clock.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (window.Ready && window.RenderContextCreated()) return true;
    std::fprintf(stderr, "the window did not load the site with a GL context\n");
    return false;
}

void RunEventsFor(double milliseconds) {
    QElapsedTimer clock;
    clock.start();
    // Milliseconds are compared as nanoseconds: 2.5 ms runs until 2500000 ns have elapsed.
    while (clock.nsecsElapsed() < milliseconds * 1e6)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}
