/*
 * Routes the main window's mouse events that Qt gives no signal for into the window's handlers,
 * through one event filter installed on the ten hold buttons, the render panel, the navigator and
 * two labels. eventFilter tries the hold-button table first, then matches the two panels by
 * identity, and hands anything else to the label check. The render panel's left and right buttons
 * each pass through their own click gesture, so a drag is not taken for a click. The navigator
 * remembers whether its press landed on its bare background, and only such a press moves it on
 * release.
 */
#include "WindowEvents.h"

#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <QWheelEvent>

#include "UGrafico3DD.h"

namespace {

using W = TFGrafico3DD;
using U = Ui::FGrafico3DD;

// One hold button: the ui member that holds it, the window handler run on press and the one run on
// release. Buttons that share a release handler stop the same hold timer, so SpeedButton1 and
// SpeedButton4 both release through SpeedButton1MouseUp.
struct THoldWiring {
    QToolButton* U::*Button;
    void (W::*Down)();
    void (W::*Up)();
};

// Each button appears once, so holdButtonEvent matches at most one row and stops there.
const THoldWiring kHoldButtons[] = {
    {&U::SpeedButton1, &W::SpeedButton1MouseDown, &W::SpeedButton1MouseUp},
    {&U::SpeedButton4, &W::SpeedButton4MouseDown, &W::SpeedButton1MouseUp},
    {&U::SpeedButton2, &W::SpeedButton2MouseDown, &W::SpeedButton3MouseUp},
    {&U::SpeedButton3, &W::SpeedButton3MouseDown, &W::SpeedButton3MouseUp},
    {&U::SpeedButton5, &W::SpeedButton5MouseDown, &W::SpeedButton5MouseUp},
    {&U::SpeedButton6, &W::SpeedButton6MouseDown, &W::SpeedButton5MouseUp},
    {&U::SpeedButton8, &W::SpeedButton8MouseDown, &W::SpeedButton8MouseUp},
    {&U::SpeedButton9, &W::SpeedButton9MouseDown, &W::SpeedButton8MouseUp},
    {&U::SpeedButton12, &W::SpeedButton12MouseDown, &W::SpeedButton8MouseUp},
    {&U::SpeedButton13, &W::SpeedButton13MouseDown, &W::SpeedButton8MouseUp},
};

// The cast is unchecked, so callers pass only press, double-click or release events here.
QPoint pointOf(const QEvent* event) {
    return static_cast<const QMouseEvent*>(event)->position().toPoint();
}

} // namespace

// The window's ui members must already be built, since each pointer is dereferenced at once.
TWindowEvents::TWindowEvents(TFGrafico3DD& window) : window_(window) {
    for (const THoldWiring& wiring : kHoldButtons)
        (window.*wiring.Button)->installEventFilter(this);
    const std::initializer_list<QWidget*> others = {window.Panel1, window.Panel2, window.LTitulo,
                                                    window.Label3};
    for (QWidget* watched : others)
        watched->installEventFilter(this);
}

bool TWindowEvents::eventFilter(QObject* watched, QEvent* event) {
    // Hold buttons and labels always get false back, so Qt still presses and draws them; only the
    // panels' handlers may consume an event.
    if (holdButtonEvent(watched, event)) return false;
    if (watched == window_.Panel1) return panelEvent(event);
    if (watched == window_.Panel2) return navigatorEvent(event);
    labelEvent(watched, event);
    return false;
}

bool TWindowEvents::holdButtonEvent(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    for (const THoldWiring& wiring : kHoldButtons) {
        if (watched != window_.*wiring.Button) continue;
        // A fast second press arrives as a double click, so it starts the hold too; otherwise
        // every second press would be lost.
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) (window_.*wiring.Down)();
        // A button hidden while held (the navigator closed by F10) gets no release: stop anyway.
        if (type == QEvent::MouseButtonRelease || type == QEvent::Hide) (window_.*wiring.Up)();
        // Every event on a hold button ends here, even the ones it ignores, so none reaches the
        // label check.
        return true;
    }
    return false;
}

// The context-menu gesture: the right button's release, as on the desktop it comes from. Over the
// view only a click counts (panelEvent): a right drag pans.
void TWindowEvents::popupOnRightRelease(const QMouseEvent& mouse) {
    if (mouse.button() == Qt::RightButton) window_.PopupMenu1->popup(mouse.globalPosition().toPoint());
}

bool TWindowEvents::panelEvent(QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Wheel) {
        // Only the vertical wheel delta is passed on, and the wheel event goes no further.
        window_.Panel1MouseWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
        return true;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    const auto& mouse = *static_cast<const QMouseEvent*>(event);
    const QPoint at = mouse.position().toPoint();
    // Each gesture follows a move only while its own button is held; the window still sees every
    // move, which drives the navigation.
    if (type == QEvent::MouseMove) {
        if (mouse.buttons() & Qt::LeftButton) panelClick_.Move(at.x(), at.y());
        if (mouse.buttons() & Qt::RightButton) panelRightClick_.Move(at.x(), at.y());
        window_.Panel1MouseMove(mouse.buttons(), at.x(), at.y());
    } else if (type == QEvent::MouseButtonRelease) {
        // Release tells whether the press stayed a click; only then does a left release pick an
        // object.
        if (mouse.button() == Qt::LeftButton && panelClick_.Release(at.x(), at.y()))
            window_.Panel1Click(at.x(), at.y());
        if (mouse.button() == Qt::RightButton && panelRightClick_.Release(at.x(), at.y()))
            popupOnRightRelease(mouse);
    } else {
        // A double click also records a fresh press, so its release can still count as a click;
        // the double-click handler runs after the ordinary press handler.
        if (mouse.button() == Qt::LeftButton) panelClick_.Press(at.x(), at.y());
        if (mouse.button() == Qt::RightButton) panelRightClick_.Press(at.x(), at.y());
        window_.Panel1MouseDown(at.x(), at.y());
        if (type == QEvent::MouseButtonDblClick && mouse.button() == Qt::LeftButton) window_.Panel1DblClick();
    }
    // Mouse events still reach the panel after the handlers have seen them.
    return false;
}

// Mouse events on the navigator, its own or passed up by its controls, stop here: they never
// reach the render panel below.
bool TWindowEvents::navigatorEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const QPoint at = pointOf(event);
        // childAt is null only over the bare navigator, so pressing one of its controls never
        // starts a drag.
        navPressOnBackground_ = window_.Panel2->childAt(at) == nullptr;
        if (navPressOnBackground_) window_.Panel2MouseDown(at.x(), at.y());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const QPoint at = pointOf(event);
        // The flag is cleared after each release, so a release with no background press before it
        // leaves the navigator where it is.
        if (navPressOnBackground_) window_.Panel2MouseUp(at.x(), at.y());
        navPressOnBackground_ = false;
        // The navigator opens the menu on any right release, with no click gesture, since the
        // navigator itself never pans.
        popupOnRightRelease(*static_cast<const QMouseEvent*>(event));
        return true;
    }
    case QEvent::MouseMove:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

// A left click released over the label: the title opens the maker's address, the position line
// opens the step menu just below itself.
void TWindowEvents::labelEvent(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease) return;
    if (watched != window_.LTitulo && watched != window_.Label3) return;
    // The cast holds because the check above narrows watched to the two labels.
    const auto* label = static_cast<const QLabel*>(watched);
    if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton ||
        !label->rect().contains(pointOf(event)))
        return;
    if (label == window_.LTitulo)
        window_.LTituloClick();
    else
        window_.PopupMenu2->popup(label->mapToGlobal(QPoint(0, label->height())));
}
