// The mouse on the main window's controls that Qt gives no signal for: the render panel Panel1
// (press, drag, release, click, double-click, wheel), the navigator Panel2 (dragged by its background),
// the ten press-and-hold buttons and the two clickable labels. Each event goes to the window's
// handler of that name; nothing here keeps state but the navigator's press and the panel's clicks.
#pragma once

#include <QObject>

#include "navigation/MouseRule.h"

class QEvent;
class QMouseEvent;
class TFGrafico3DD;

class TWindowEvents : public QObject {
  public:
    // Watches the window's controls from now on.
    explicit TWindowEvents(TFGrafico3DD& window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool holdButtonEvent(QObject* watched, QEvent* event);
    bool panelEvent(QEvent* event);
    bool navigatorEvent(QEvent* event);
    void labelEvent(QObject* watched, QEvent* event);
    void popupOnRightRelease(const QMouseEvent& mouse);

    TFGrafico3DD& window_;
    bool navPressOnBackground_ = false; // the press on Panel2 was on its own background
    TClickGesture panelClick_;          // the left button on Panel1: a click picks, a drag turns
    TClickGesture panelRightClick_;     // the right button on Panel1: a click opens the menu, a drag pans
};
