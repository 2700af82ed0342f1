// A popup menu opened for a test, once it is on screen. The GUI tests share one X server, two at a
// time, and a menu that opens while another test's popup holds the pointer can fail to show: it is
// asked for again, a few times, before the test counts it as not shown.
#pragma once

#include <QMenu>
#include <QPoint>
#include <QTest>

inline bool PopupShown(QMenu* menu, const QPoint& at) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        menu->popup(at);
        if (QTest::qWaitForWindowExposed(menu, 2000) && menu->isVisible()) return true;
        menu->hide();
        QTest::qWait(250);
    }
    return false;
}
