// The main window's navigation and view-control handlers: keys, the mouse on the render panel,
// the hold buttons and their timers, the difference editor, presets, lights, shading, background,
// window modes, the navigator and the help. Each handler is one call into navigation/'s rules.
#include <QAction>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <utility>

#include "Dialogs.h"
#include "DisplayTexts.h"
#include "T3DObject.h"
#include "UGrafico3DD.h"
#include "UglContext.h"
#include "ViewSwitches.h"
#include "navigation/CameraSteps.h"
#include "navigation/LayoutRule.h"
#include "navigation/MouseRule.h"
#include "navigation/NavigationTexts.h"
#include "navigation/PresetViews.h"
#include "navigation/UpDown.h"

namespace {

// Every hold timer fires at this interval while its button is held.
constexpr int kHoldInterval = 10; // ms

// Links one hold button in the generated Ui to the window handlers run on its press and on its
// release.
struct THoldWiring {
    QToolButton* Ui::FGrafico3DD::*Button;
    void (TFGrafico3DD::*Down)();
    void (TFGrafico3DD::*Up)();
};

// Buttons share release handlers, and each release handler stops one timer: SpeedButton1MouseUp
// stops Timer2, SpeedButton3MouseUp stops Timer1, SpeedButton5MouseUp stops Timer3 and
// SpeedButton8MouseUp stops Timer4.
const THoldWiring kHoldButtons[] = {
    {&Ui::FGrafico3DD::SpeedButton1, &TFGrafico3DD::SpeedButton1MouseDown,
     &TFGrafico3DD::SpeedButton1MouseUp},
    {&Ui::FGrafico3DD::SpeedButton4, &TFGrafico3DD::SpeedButton4MouseDown,
     &TFGrafico3DD::SpeedButton1MouseUp},
    {&Ui::FGrafico3DD::SpeedButton2, &TFGrafico3DD::SpeedButton2MouseDown,
     &TFGrafico3DD::SpeedButton3MouseUp},
    {&Ui::FGrafico3DD::SpeedButton3, &TFGrafico3DD::SpeedButton3MouseDown,
     &TFGrafico3DD::SpeedButton3MouseUp},
    {&Ui::FGrafico3DD::SpeedButton5, &TFGrafico3DD::SpeedButton5MouseDown,
     &TFGrafico3DD::SpeedButton5MouseUp},
    {&Ui::FGrafico3DD::SpeedButton6, &TFGrafico3DD::SpeedButton6MouseDown,
     &TFGrafico3DD::SpeedButton5MouseUp},
    {&Ui::FGrafico3DD::SpeedButton8, &TFGrafico3DD::SpeedButton8MouseDown,
     &TFGrafico3DD::SpeedButton8MouseUp},
    {&Ui::FGrafico3DD::SpeedButton9, &TFGrafico3DD::SpeedButton9MouseDown,
     &TFGrafico3DD::SpeedButton8MouseUp},
    {&Ui::FGrafico3DD::SpeedButton12, &TFGrafico3DD::SpeedButton12MouseDown,
     &TFGrafico3DD::SpeedButton8MouseUp},
    {&Ui::FGrafico3DD::SpeedButton13, &TFGrafico3DD::SpeedButton13MouseDown,
     &TFGrafico3DD::SpeedButton8MouseUp},
};

// Converts Qt's flag set into TMouseButtons in left, middle, right order; several buttons may be
// held at once.
TMouseButtons heldButtons(Qt::MouseButtons held) {
    return {held.testFlag(Qt::LeftButton), held.testFlag(Qt::MiddleButton), held.testFlag(Qt::RightButton)};
}

} // namespace

// Creates the four hold timers parented to the window, so Qt deletes them with it. ticks[i] is the
// slot for timers[i]. It then installs the event filters that feed navigationEventFilter and
// connects the remaining buttons and the difference editor.
void TFGrafico3DD::setupNavigation() {
    QTimer** timers[] = {&Timer1, &Timer2, &Timer3, &Timer4};
    void (TFGrafico3DD::*ticks[])() = {&TFGrafico3DD::Timer1Timer, &TFGrafico3DD::Timer2Timer,
                                       &TFGrafico3DD::Timer3Timer, &TFGrafico3DD::Timer4Timer};
    for (int i = 0; i < 4; ++i) {
        QTimer* timer = new QTimer(this);
        timer->setObjectName(QStringLiteral("Timer%1").arg(i + 1));
        timer->setInterval(kHoldInterval);
        timer->setTimerType(Qt::PreciseTimer);
        // PreciseTimer keeps the 10 ms ticks close to their interval, which sets how fast a held
        // button moves the camera.
        connect(timer, &QTimer::timeout, this, ticks[i]);
        *timers[i] = timer;
    }
    for (const THoldWiring& wiring : kHoldButtons)
        (this->*wiring.Button)->installEventFilter(this);

    Panel1->installEventFilter(this);
    Panel2->installEventFilter(this);
    installEventFilter(this); // moves: see navigationEventFilter
    connect(SpeedButton10, &QAbstractButton::clicked, this, &TFGrafico3DD::SpeedButton10Click);
    connect(SpeedButton14, &QAbstractButton::clicked, this, &TFGrafico3DD::SpeedButton14Click);
    connect(SpeedButton7, &QAbstractButton::clicked, this, &TFGrafico3DD::SpeedButton7Click);

    // Confines the difference editor's position to -100 through 300.
    UpDown1->SetRange({-100, 300, 10});
    for (QRadioButton* radio : {RadioGroup1Item0, RadioGroup1Item1, RadioGroup1Item2})
        connect(radio, &QAbstractButton::clicked, this, &TFGrafico3DD::RadioGroup1Click);
    connect(UpDown1, &TUpDown::Clicked, this, &TFGrafico3DD::UpDown1Click);
}

// The null checks let this run before setupNavigation has created the timers.
void TFGrafico3DD::stopHoldTimers() {
    for (QTimer* timer : {Timer1, Timer2, Timer3, Timer4})
        if (timer) timer->stop();
}

// Returning true consumes the event; returning false lets the watched widget handle it as well. A
// double click counts as a press, so a hold button double-clicked starts its hold again.
bool TFGrafico3DD::navigationEventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    const bool release = type == QEvent::MouseButtonRelease;

    for (const THoldWiring& wiring : kHoldButtons) {
        if (watched != this->*wiring.Button) continue;
        if (press) (this->*wiring.Down)();
        // A button hidden while held (the navigator closed by F10) gets no release: stop anyway.
        if (release || type == QEvent::Hide) (this->*wiring.Up)();
        // Returns false so the button still receives its own mouse events, for example to draw its
        // pressed state.
        return false;
    }

    // The window manager adds its frame after the first layout, and says so with a move: the
    // layout rule reads the outer width, so it runs again.
    if (watched == this && type == QEvent::Move) {
        FormResize();
        return false;
    }

    // The window's function keys (F5 to F12) while a menu is open: the menus close and the key
    // acts once, as it would with the menus closed. Other keys stay the menu's.
    if (type == QEvent::KeyPress && qobject_cast<QMenu*>(watched) != nullptr) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Keys outside F5 to F12 go on to the menu for its own navigation.
        if (key < Qt::Key_F5 || key > Qt::Key_F12) return false;
        // Submenus close before the top menu; PopupMenu2 may not exist, hence its check.
        for (QMenu* menu : PopupMenu1->findChildren<QMenu*>())
            menu->hide();
        PopupMenu1->hide();
        if (PopupMenu2) PopupMenu2->hide();
        // The key goes to ScheduleKeyDown first and then to FormKeyDown, as an ordinary key press
        // would; returning true stops the menu from also acting on it.
        ScheduleKeyDown(key);
        FormKeyDown(key, static_cast<QKeyEvent*>(event)->modifiers());
        RequestFrame();
        return true;
    }

    if (watched == Panel1) {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint at = mouse->position().toPoint();
            Panel1MouseDown(at.x(), at.y());
            // A double click first acts as a press, then toggles the window mode through
            // Panel1DblClick.
            if (type == QEvent::MouseButtonDblClick && mouse->button() == Qt::LeftButton) Panel1DblClick();
            return false;
        }
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint at = mouse->position().toPoint();
            Panel1MouseMove(mouse->buttons(), at.x(), at.y());
            return false;
        }
        case QEvent::MouseButtonRelease: {
            // The context-menu gesture: the right button's release, as on the desktop it comes from.
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // The menu opens at the release point in screen coordinates.
            if (mouse->button() == Qt::RightButton) PopupMenu1->popup(mouse->globalPosition().toPoint());
            return false;
        }
        case QEvent::Wheel:
            // Only the vertical wheel delta is used; the event is consumed so it does not scroll a
            // parent.
            Panel1MouseWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
            return true;
        default:
            return false;
        }
    }

    if (watched == Panel2) {
        // Mouse events on the navigator, its own or passed up by its controls, stop here: they
        // never reach the render panel below.
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            // Remembers whether the press landed on the navigator itself and not on one of its
            // controls, so that only such a press can drag the navigator on release.
            navPressOnBackground_ = Panel2->childAt(at) == nullptr;
            if (navPressOnBackground_) Panel2MouseDown(at.x(), at.y());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint at = mouse->position().toPoint();
            if (navPressOnBackground_) Panel2MouseUp(at.x(), at.y());
            // The flag is cleared on every release, so a later release that follows a press on a
            // control never moves the panel.
            navPressOnBackground_ = false;
            if (mouse->button() == Qt::RightButton) PopupMenu1->popup(mouse->globalPosition().toPoint());
            return true;
        }
        case QEvent::MouseMove:
        case QEvent::Wheel:
            // Moves and wheel turns over the navigator are swallowed, so they never rotate or zoom
            // the view beneath it.
            return true;
        default:
            return false;
        }
    }
    return false;
}

// ---- Keys ----

void TFGrafico3DD::FormKeyDown(int key, Qt::KeyboardModifiers /*shift: ignored*/) {
    // ApplyKeyStep gets the first chance at every key; only keys it leaves unhandled reach the
    // F10/F11 switch below.
    if (ApplyKeyStep(key, *this, *this)) return;
    switch (key) {
    case Qt::Key_F10:
        Pop1aClick();
        break;
    case Qt::Key_F11:
        Pop1bClick();
        break;
    default:
        break;
    }
}

// ---- Mouse on the render panel ----

void TFGrafico3DD::Panel1MouseDown(int x, int y) {
    // Panel pixel coordinates are passed on as floats for the mouse rule.
    MouseDown(static_cast<float>(x), static_cast<float>(y), *this);
}

void TFGrafico3DD::Panel1MouseMove(Qt::MouseButtons held, int x, int y) {
    // The held buttons come from the move event itself, so a drag keeps working even when the
    // press happened elsewhere.
    MouseMove(heldButtons(held), static_cast<float>(x), static_cast<float>(y), *this, *this);
}

void TFGrafico3DD::Panel1DblClick() {
    Pop1bClick();
}

void TFGrafico3DD::Panel1MouseWheel(int angleDelta) {
    // wheelRemainder_ goes in alongside the delta, and the resulting notch count is applied to the
    // camera before a new frame is requested.
    ApplyWheelNotches(WheelNotches(angleDelta, wheelRemainder_), *this);
    RequestFrame();
}

// ---- Hold buttons ----

namespace {

// Maps a THoldTimer value to one of the four given timer pointers; a value outside the enum falls
// through to t4.
QTimer* timerOf(THoldTimer timer, QTimer* t1, QTimer* t2, QTimer* t3, QTimer* t4) {
    switch (timer) {
    case THoldTimer::Timer1:
        return t1;
    case THoldTimer::Timer2:
        return t2;
    case THoldTimer::Timer3:
        return t3;
    case THoldTimer::Timer4:
        return t4;
    }
    return t4;
}

} // namespace

namespace {

// HoldButtonDown decides which of the four timers this button drives. The timer then repeats every
// 10 ms until a release handler stops it.
void startHold(TFGrafico3DD& window, THoldButton button) {
    timerOf(HoldButtonDown(button, window), window.Timer1, window.Timer2, window.Timer3, window.Timer4)
        ->start();
}

} // namespace

void TFGrafico3DD::SpeedButton1MouseDown() {
    startHold(*this, THoldButton::SpeedButton1);
}
void TFGrafico3DD::SpeedButton2MouseDown() {
    startHold(*this, THoldButton::SpeedButton2);
}
void TFGrafico3DD::SpeedButton3MouseDown() {
    startHold(*this, THoldButton::SpeedButton3);
}
void TFGrafico3DD::SpeedButton4MouseDown() {
    startHold(*this, THoldButton::SpeedButton4);
}
void TFGrafico3DD::SpeedButton5MouseDown() {
    startHold(*this, THoldButton::SpeedButton5);
}
void TFGrafico3DD::SpeedButton6MouseDown() {
    startHold(*this, THoldButton::SpeedButton6);
}
void TFGrafico3DD::SpeedButton8MouseDown() {
    startHold(*this, THoldButton::SpeedButton8);
}
void TFGrafico3DD::SpeedButton9MouseDown() {
    startHold(*this, THoldButton::SpeedButton9);
}
void TFGrafico3DD::SpeedButton12MouseDown() {
    startHold(*this, THoldButton::SpeedButton12);
}
void TFGrafico3DD::SpeedButton13MouseDown() {
    startHold(*this, THoldButton::SpeedButton13);
}

// Each release handler stops one timer; the kHoldButtons table decides which buttons share it.
void TFGrafico3DD::SpeedButton1MouseUp() {
    Timer2->stop();
}
void TFGrafico3DD::SpeedButton3MouseUp() {
    Timer1->stop();
}
void TFGrafico3DD::SpeedButton5MouseUp() {
    Timer3->stop();
}
void TFGrafico3DD::SpeedButton8MouseUp() {
    Timer4->stop();
}

// A tick runs from the event loop, never inside a frame, and asks for the next one.
void TFGrafico3DD::Timer1Timer() {
    // Each timer has its own tick, so HoldTick knows which hold is running.
    HoldTick(THoldTimer::Timer1, *this, *this);
    RequestFrame();
}
void TFGrafico3DD::Timer2Timer() {
    HoldTick(THoldTimer::Timer2, *this, *this);
    RequestFrame();
}
void TFGrafico3DD::Timer3Timer() {
    HoldTick(THoldTimer::Timer3, *this, *this);
    RequestFrame();
}
void TFGrafico3DD::Timer4Timer() {
    HoldTick(THoldTimer::Timer4, *this, *this);
    RequestFrame();
}

// ---- The difference editor ----

int TFGrafico3DD::radioGroup1Index() const {
    const QRadioButton* items[] = {RadioGroup1Item0, RadioGroup1Item1, RadioGroup1Item2};
    for (int i = 0; i < 3; ++i)
        if (items[i]->isChecked()) return i;
    return -1;
}

void TFGrafico3DD::RadioGroup1Click() {
    const QRadioButton* items[] = {RadioGroup1Item0, RadioGroup1Item1, RadioGroup1Item2};
    const int index = radioGroup1Index();
    // The item's caption holds that axis's current value. toInt gives 0 for text that is not a
    // number, and SetPosition then clamps, so "350" would become 300.
    if (index >= 0) UpDown1->SetPosition(items[index]->text().toInt());
    // The arrows stay hidden until an axis has been chosen.
    if (UpDown1->isHidden()) UpDown1->show();
}

void TFGrafico3DD::UpDown1Click(bool /*up: the position has already moved*/) {
    QRadioButton* items[] = {RadioGroup1Item0, RadioGroup1Item1, RadioGroup1Item2};
    // Item 0, 1 and 2 edit TargetDiffX, TargetDiffY and TargetDiffZ in that order.
    std::int32_t* differences[] = {&TargetDiffX, &TargetDiffY, &TargetDiffZ};
    const int index = radioGroup1Index();
    if (index < 0) return;
    // The caption and the stored difference both take the new position, so the caption keeps
    // showing the value that the next RadioGroup1Click will read back.
    items[index]->setText(QString::number(UpDown1->Position()));
    *differences[index] = UpDown1->Position();
    RequestFrame();
}

void TFGrafico3DD::resetDifferenceEditor() {
    // Captions go back to 0, 70 and 200, and clearing the checks makes radioGroup1Index return -1
    // until an axis is picked again.
    RadioGroup1Item0->setText(QStringLiteral("0"));
    RadioGroup1Item1->setText(QStringLiteral("70"));
    RadioGroup1Item2->setText(QStringLiteral("200"));
    // Exclusive radio buttons refuse to be all unchecked; lift the rule for the moment.
    for (QRadioButton* radio : {RadioGroup1Item0, RadioGroup1Item1, RadioGroup1Item2}) {
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }
    UpDown1->hide();
}

// ---- Preset views ----

void TFGrafico3DD::Pop1eClick() {
    // Only the initial view also resets the difference editor; the three preset views leave its
    // captions and check as they are.
    SetInitialView(*this);
    resetDifferenceEditor();
    RequestFrame();
}

void TFGrafico3DD::Pop1d2Click() {
    SetPresetView(TPresetView::Geral1, *this);
    RequestFrame();
}

void TFGrafico3DD::Pop1d3Click() {
    SetPresetView(TPresetView::Geral2, *this);
    RequestFrame();
}

void TFGrafico3DD::Pop1d4Click() {
    SetPresetView(TPresetView::Geral3, *this);
    RequestFrame();
}

// ---- Lights, shading, background ----

// The item's check mark is inverted by the item itself (a checkable action) as it is clicked; the
// tag says whether the light is on.
void TFGrafico3DD::switchLight(QAction* item, int light) {
    // The action's data holds the light's state, where 0 means off; a click reads the old state,
    // stores its opposite and switches the light to match.
    const bool on = item->data().toInt() == 0;
    item->setData(on ? 1 : 0);
    // MakeCurrent comes before the scene call, which needs the window's context to be current.
    MakeCurrent();
    SetSceneLight(light, on);
    RequestFrame();
}

void TFGrafico3DD::applyLightItems() {
    // The menu order differs from the light numbers: Norte is light 0, Sul 2, Leste 1 and Oeste 3.
    // The states are re-applied from each action's data without changing it.
    const std::pair<QAction*, int> items[] = {{Pop1k1, 0}, {Pop1k2, 2}, {Pop1k3, 1}, {Pop1k4, 3}};
    for (const auto& [item, light] : items)
        SetSceneLight(light, item->data().toInt() != 0);
}

void TFGrafico3DD::Pop1k1Click() {
    switchLight(Pop1k1, 0); // Norte
}
void TFGrafico3DD::Pop1k2Click() {
    switchLight(Pop1k2, 2); // Sul
}
void TFGrafico3DD::Pop1k3Click() {
    switchLight(Pop1k3, 1); // Leste
}
void TFGrafico3DD::Pop1k4Click() {
    switchLight(Pop1k4, 3); // Oeste
}

void TFGrafico3DD::Pop1fClick() {
    // A data value of 0 means Gouraud is active, so this click switches to flat; the caption then
    // names the other mode and the data becomes 1, and the next click reverses all of it.
    const bool flat = Pop1f->data().toInt() == 0;
    MakeCurrent();
    SetFlatShading(flat);
    Pop1f->setText(flat ? QStringLiteral("Acabamento Gouraud") : QStringLiteral("Acabamento Flat"));
    Pop1f->setData(flat ? 1 : 0);
    RequestFrame();
}

void TFGrafico3DD::Pop1g1Click() {
    // All three channels are set to one grey level: 0 for black, 0.5 for grey, 1 for white.
    BackgroundR = BackgroundG = BackgroundB = 0;
    ApplyBackground();
}
void TFGrafico3DD::Pop1g2Click() {
    BackgroundR = BackgroundG = BackgroundB = 0.5f;
    ApplyBackground();
}
void TFGrafico3DD::Pop1g3Click() {
    BackgroundR = BackgroundG = BackgroundB = 1;
    ApplyBackground();
}

// Makes the context current, sets the clear colour from the three stored channels and requests a
// frame.
void TFGrafico3DD::ApplyBackground() {
    MakeCurrent();
    SetClearColour(BackgroundR, BackgroundG, BackgroundB);
    RequestFrame();
}

// ---- Window modes, navigator, help ----

void TFGrafico3DD::Pop1bClick() {
    // WindowModeToggle derives the next state from the current FullScreen flag. The flag is
    // updated only after the window, the caption and the save item have been set from the step.
    const TWindowModeStep step = WindowModeToggle(FullScreen);
    if (step.Maximise)
        showMaximized();
    else
        showNormal();
    Pop1b->setText(step.Pop1bCaption);
    Pop1m->setEnabled(step.SaveEnabled);
    FullScreen = step.FullScreen;
    RequestFrame();
}

void TFGrafico3DD::SpeedButton14Click() {
    Pop1bClick();
}

void TFGrafico3DD::Pop1aClick() {
    // The navigator becomes visible exactly when it was hidden; hiding it also moves it back to
    // the top-left corner.
    const bool visible = Panel2->isHidden();
    Panel2->setVisible(visible);
    if (!visible) Panel2->move(0, 0);
    Pop1a->setText(NavigatorItemCaption(visible));
    RequestFrame();
}

void TFGrafico3DD::SpeedButton10Click() {
    Pop1aClick();
}

void TFGrafico3DD::Panel2MouseDown(int x, int y) {
    // Stores the press point in navigator coordinates for Panel2MouseUp.
    NavDragX = x;
    NavDragY = y;
}

void TFGrafico3DD::Panel2MouseUp(int x, int y) {
    // NavigatorRelease works out the new place from the panel's current position, the stored press
    // point and the release point; it also returns the drag point to keep.
    const TNavigatorPlace place = NavigatorRelease({Panel2->x(), Panel2->y(), NavDragX, NavDragY}, x, y);
    Panel2->move(place.Left, place.Top);
    NavDragX = place.DragX;
    NavDragY = place.DragY;
}

void TFGrafico3DD::Ajuda1Click() {
    Dialogs().ShowMessage(kNavigationHelp, kApplicationTitle);
}

void TFGrafico3DD::SpeedButton7Click() {
    // Opens the context menu 5 pixels to the right of the cursor.
    PopupMenu1->popup(QCursor::pos() + QPoint(5, 0));
}
