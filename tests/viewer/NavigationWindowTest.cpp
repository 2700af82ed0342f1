// The navigation and view controls on the real main window under Xvfb: keys, drags, the hold
// buttons, the difference editor, the context menu's views, lights, shading and background, the
// window modes, the navigator, the wheel and the help.
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QProgressBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "GlHeaders.h"
#include "KeyTable.h"
#include "PopupShown.h"
#include "T3DModel.h"
#include "UGrafico3DD.h"
#include "UglContext.h"
#include "WindowFixture.h"
#include "WindowMenus.h"
#include "navigation/CameraSteps.h"
#include "navigation/NavigationInput.h"
#include "navigation/PresetViews.h"
#include "navigation/UpDown.h"

namespace {

// A comparable snapshot of the camera: eye position, the two angles and the three target
// differences. The defaulted == compares member by member, with floats compared exactly, so one
// EXPECT_EQ checks all eight fields at once.
struct View {
    float eyeX, eyeY, eyeZ, pitch, yaw;
    std::int32_t dx, dy, dz;
    bool operator==(const View&) const = default;
};
// Declared in the same namespace as View, so gtest finds this printer by argument-dependent lookup
// and a failed comparison shows both snapshots field by field.
std::ostream& operator<<(std::ostream& out, const View& v) {
    return out << "eye " << v.eyeX << ' ' << v.eyeY << ' ' << v.eyeZ << " pitch " << v.pitch << " yaw "
               << v.yaw << " diff " << v.dx << ' ' << v.dy << ' ' << v.dz;
}
// The window itself is passed here as a TViewCamera (see view()). Tests also copy it into a
// detached TViewCamera to compute the expected result of a step without touching the window.
View viewOf(const TViewCamera& c) {
    return {c.EyeX, c.EyeY, c.EyeZ, c.Pitch, c.Yaw, c.TargetDiffX, c.TargetDiffY, c.TargetDiffZ};
}
// The view the window starts with and "Vista Inicial" gives.
const View kStartView = [] {
    // Built by SetInitialView on a default camera, so the expected start follows that function.
    // The literal views in the tests below are offsets from eye (20, 150, 770), pitch 14, yaw -122
    // and differences (0, 70, 200).
    TViewCamera camera;
    SetInitialView(camera);
    return viewOf(camera);
}();

// Counts the ticks of one hold timer from the moment it is made.
class TTickCount {
  public:
    // Only ticks of the given timer are counted. Ticks that fired before this object was
    // constructed are never seen.
    TTickCount(TNavigationInput& input, THoldTimer timer) {
        // The lambda captures this. That is why copying is deleted and the destructor disconnects.
        connection_ = QObject::connect(&input, &TNavigationInput::Ticked, [this, timer](THoldTimer ticked) {
            if (ticked == timer) ++count_;
        });
    }
    // Disconnecting here keeps a later Ticked from writing through a dangling this once the
    // counter leaves scope while the navigation input lives on.
    ~TTickCount() { QObject::disconnect(connection_); }
    TTickCount(const TTickCount&) = delete;
    TTickCount& operator=(const TTickCount&) = delete;
    // The number of matching ticks since construction.
    qsizetype size() const { return count_; }

  private:
    QMetaObject::Connection connection_;
    qsizetype count_ = 0;
};

class NavigationWindowTest : public TWindowFixture {
  protected:
    // The tests below expect ObjectCount 3 after loading, one object for each of the three entries
    // passed here.
    NavigationWindowTest() : TWindowFixture({"1Cbloco", "1Bensec", "gRio"}, std::string()) {}
    // Reads the window's own camera fields.
    View view() const { return viewOf(*window); }
    // QTest key and mouse events sent to the QWindow go through Qt's normal delivery, including
    // focus, open popups and double-click detection. Events sent with sendEvent to a widget bypass
    // this.
    QWindow* handle() const { return window->windowHandle(); }
    // A point of the render panel in the window's coordinates, right of the navigator.
    QPoint panelPoint(int x, int y) const { return window->Panel1->mapTo(window.get(), QPoint(x, y)); }
    // Sends one mouse event to the render panel as the window would deliver it.
    void panelMouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        // Both the local and the global positions are given, so handlers reading either one agree.
        // sendEvent delivers the event synchronously to Panel1 alone, so a move carries exactly
        // the held buttons passed in. The drag table relies on this to fake button combinations.
        QMouseEvent event(type, at, window->Panel1->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(window->Panel1, &event);
    }
    // The three radio captions. The tests expect them to stay equal to the X, Y and Z target
    // differences.
    QStringList editorTexts() const {
        return {window->RadioGroup1Item0->text(), window->RadioGroup1Item1->text(),
                window->RadioGroup1Item2->text()};
    }
    // True if any of the three radio items is checked. The tests expect none to be checked at
    // start or after "Vista Inicial".
    bool anyEditorItemChecked() const {
        return window->RadioGroup1Item0->isChecked() || window->RadioGroup1Item1->isChecked() ||
               window->RadioGroup1Item2->isChecked();
    }
};

// ---- Keys ----

TEST_F(NavigationWindowTest, EachKeyStepsOnceWhateverCaseAndModifiers) {
    // ASSERT_NO_FATAL_FAILURE is needed because a fatal assertion inside the helper only returns
    // from the helper. Without it the test would go on with an unloaded window.
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    struct Row {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // The rows mix lower case, Shift, Ctrl, Alt and Ctrl+Shift to show that each navigation key
    // gives the same single step whatever modifiers are held.
    const Row rows[] = {
        {Qt::Key_W, Qt::NoModifier},      {Qt::Key_X, Qt::ShiftModifier},
        {Qt::Key_A, Qt::ControlModifier}, {Qt::Key_D, Qt::AltModifier},
        {Qt::Key_K, Qt::NoModifier},      {Qt::Key_L, Qt::ShiftModifier | Qt::ControlModifier},
        {Qt::Key_Q, Qt::NoModifier},      {Qt::Key_E, Qt::NoModifier},
        {Qt::Key_Z, Qt::ShiftModifier},   {Qt::Key_C, Qt::NoModifier},
        {Qt::Key_B, Qt::NoModifier}, // no navigation key: nothing moves
    };
    for (const Row& row : rows) {
        // Every key is measured from the start view, so the result of one row never leaks into the
        // next.
        window->Pop1eClick();
        // One step of the key's row in the step table, from the view before the key.
        TViewCamera after = *window;
        // A fresh navigation state for each row, so the reference step starts with nothing held.
        TNavigationState steps;
        ApplyKeyStep(row.key, after, steps);
        QTest::keyClick(handle(), row.key, row.modifiers);
        EXPECT_EQ(view(), viewOf(after)) << QKeySequence(row.key).toString().toStdString();
    }
    // Auto-repeat: every key-down steps.
    window->Pop1eClick();
    // Five presses without a release imitate auto-repeat. K lowers EyeZ by 10 per step, so 770
    // becomes 720.
    for (int i = 0; i < 5; ++i)
        QTest::sendKeyEvent(QTest::KeyAction::Press, handle(), Qt::Key_K, QString(), Qt::NoModifier);
    // The single release must not add a step of its own.
    QTest::sendKeyEvent(QTest::KeyAction::Release, handle(), Qt::Key_K, QString(), Qt::NoModifier);
    EXPECT_EQ(window->EyeZ, 720);
}

// The window's key handling must not swallow the event. The focused panel's filter still sees
// exactly one KeyPress, while W also moves EyeY from 150 to 140.
TEST_F(NavigationWindowTest, KeysGoOnToTheFocusedControl) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    int seen = 0;
    // A local filter that counts key presses. It returns false so the event continues to the panel
    // unchanged.
    struct Counter : QObject {
        int* count;
        explicit Counter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::KeyPress) ++*count;
            return false;
        }
    } counter(&seen);
    window->Panel1->setFocus();
    window->Panel1->installEventFilter(&counter);
    QTest::keyClick(handle(), Qt::Key_W);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(window->EyeY, 140);
    // Removed before counter is destroyed at the end of the scope.
    window->Panel1->removeEventFilter(&counter);
}

TEST_F(NavigationWindowTest, KeysBeforeLoadingEndsMoveTheCameraOnly) {
    ASSERT_NO_FATAL_FAILURE(open());
    // open() starts the load without waiting, so Ready is still false here.
    ASSERT_FALSE(window->Ready);
    QTest::keyClick(handle(), Qt::Key_W);
    QTest::keyClick(handle(), Qt::Key_H);
    QTest::keyClick(handle(), Qt::Key_F10); // shows the navigator early; loading shows it anyway
    EXPECT_EQ(window->EyeY, 140);
    // The loader has read no object yet, so H has nothing to act on.
    EXPECT_EQ(window->Model->ObjectCount(), 0); // nothing read yet, nothing touched
    // Waits up to 30 s for the load to finish.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Ready; }, 30000));
    // Finishing the load keeps the camera step taken before it; it does not reset the view.
    EXPECT_EQ(window->EyeY, 140);
    EXPECT_EQ(window->Model->ObjectCount(), 3);
    // The navigator is visible after the load whatever F10 did before it.
    EXPECT_FALSE(window->Panel2->isHidden());
}

TEST_F(NavigationWindowTest, KeysAndHoldButtonsInsideTheLoadMoveTheCameraOnly) {
    ASSERT_NO_FATAL_FAILURE(open());
    // Ticks of Timer1 are counted from here. SpeedButton2 drives Timer1, as the check at the end
    // of this test shows.
    TTickCount ticks(window->Navigation(), THoldTimer::Timer1);
    // From the gauge's first move the loader is on the stack below these events.
    int objectsSeen = -1;
    // valueChanged is emitted from inside the loader. The objectsSeen guard lets the injected
    // input run only on the gauge's first change.
    QObject::connect(window->Gauge1, &QProgressBar::valueChanged, window.get(), [&] {
        if (objectsSeen >= 0) return;
        // Records how many objects were read at that moment. The later check expects 0, which
        // shows the injection ran before any object existed.
        objectsSeen = window->Model->ObjectCount();
        QTest::keyClick(handle(), Qt::Key_K);
        QTest::keyClick(handle(), Qt::Key_H); // not Ready: nothing
        window->LastToggledObject = nullptr;
        // The press is left held. It is released only after Ready, so the hold spans the rest of
        // the load.
        QTest::mousePress(window->SpeedButton2, Qt::LeftButton);
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Ready; }, 30000));
    // Releasing after the load ends the hold that began inside it.
    QTest::mouseRelease(window->SpeedButton2, Qt::LeftButton);
    EXPECT_EQ(objectsSeen, 0);
    // One K step: 770 - 10 = 760.
    EXPECT_EQ(window->EyeZ, 760);
    // The held button stepped once per tick, wherever the load let the timer run.
    EXPECT_EQ(window->EyeX, 20 + 10.0f * static_cast<float>(ticks.size()));
    EXPECT_EQ(window->Model->ObjectCount(), 3);
    // H was typed before Ready, so no object may have changed draw mode.
    for (const auto& object : window->Model->Objects)
        EXPECT_EQ(object->DrawMode, 0);
    // The release stopped the hold.
    EXPECT_FALSE(window->Navigation().Holding(THoldTimer::Timer1));
}

TEST_F(NavigationWindowTest, HDrawsTheLastToggledObjectWithLinesOnlyWhenReady) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    // LastToggledObject is null after loading, so H must leave every object at draw mode 0.
    QTest::keyClick(handle(), Qt::Key_H); // nothing toggled yet: nothing happens
    for (const auto& object : window->Model->Objects)
        EXPECT_EQ(object->DrawMode, 0);
    T3DObject* target = window->Model->Objects[1].get();
    window->LastToggledObject = target;
    // Ctrl+H types a backspace, not "H": nothing.
    QKeyEvent ctrlH(QEvent::KeyPress, Qt::Key_H, Qt::ControlModifier, QStringLiteral("\x08"));
    // Sent to the QWindow so it takes the normal key path.
    QApplication::sendEvent(handle(), &ctrlH);
    EXPECT_EQ(target->DrawMode, 0);
    QTest::keyClick(handle(), Qt::Key_H, Qt::ShiftModifier);
    // Shift+H types H and switches only the target object to draw mode 1.
    EXPECT_EQ(target->DrawMode, 1);
    EXPECT_EQ(window->Model->Objects[0]->DrawMode, 0);
}

TEST_F(NavigationWindowTest, F10AndF11ToggleOncePerPress) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    ASSERT_FALSE(window->Panel2->isHidden());
    // The panel has focus, so the keys reach the window's own key handling.
    window->Panel1->setFocus();
    for (int press = 1; press <= 4; ++press) {
        QTest::keyClick(handle(), Qt::Key_F10);
        // Odd presses hide the navigator. The item's caption always names the action it would
        // perform next.
        EXPECT_EQ(window->Panel2->isHidden(), press % 2 == 1) << press;
        EXPECT_EQ(ItemCaption(*window->Pop1a),
                  press % 2 == 1 ? QStringLiteral("Mostra Navegador") : QStringLiteral("Esconde Navegador"));
        QTest::keyClick(handle(), Qt::Key_F11);
        // F11 flips full screen in step with F10, once per press.
        EXPECT_EQ(window->FullScreen, press % 2 == 1) << press;
    }
    // With the menu open the key reaches the menu's shortcut instead: still once.
    ASSERT_TRUE(PopupShown(window->PopupMenu1, window->Panel1->mapToGlobal(QPoint(400, 100))));
    // An open popup takes the keyboard, so the key is sent to the popup's own window.
    QTest::keyClick(window->PopupMenu1->windowHandle(), Qt::Key_F11);
    // Gives the menu time to close and any queued toggle time to run before counting toggles.
    // After four presses FullScreen was false, so exactly one toggle gives true.
    QTest::qWait(50);
    EXPECT_TRUE(window->FullScreen);
    // Acting on the key closes the menu.
    EXPECT_FALSE(window->PopupMenu1->isVisible());
    // The same from the open "Visualizar" submenu, where the items are.
    ASSERT_TRUE(PopupShown(window->PopupMenu1, window->Panel1->mapToGlobal(QPoint(400, 100))));
    // The "Visualizar" submenu is opened on top of the main menu, so the key goes to the innermost
    // popup.
    ASSERT_TRUE(PopupShown(window->Visual1, window->Panel1->mapToGlobal(QPoint(500, 100))));
    QTest::keyClick(window->Visual1->windowHandle(), Qt::Key_F10);
    QTest::qWait(50);
    // The navigator was visible after an even number of presses; one F10 hides it.
    EXPECT_TRUE(window->Panel2->isHidden());
    // The submenu closes as well.
    EXPECT_FALSE(window->Visual1->isVisible());
}

TEST_F(NavigationWindowTest, FullScreenTogglesOnceFromEachOfItsFourInputs) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    // Pop1m must stay enabled in both modes.
    EXPECT_TRUE(window->Pop1m->isEnabled()); // enabled at start, and in either mode after every toggle
    // Each input toggles twice, so every input starts in normal mode.
    const std::string inputs[] = {"F11", "SpeedButton14", "double-click", "menu item"};
    // Flips on every toggle across all eight toggles. The window must follow it exactly, so no
    // input may toggle twice or not at all.
    bool expected = false;
    for (const std::string& input : inputs) {
        for (int twice = 0; twice < 2; ++twice) {
            if (input == "F11") QTest::keyClick(handle(), Qt::Key_F11);
            if (input == "SpeedButton14") QTest::mouseClick(window->SpeedButton14, Qt::LeftButton);
            if (input == "double-click")
                QTest::mouseDClick(handle(), Qt::LeftButton, {}, panelPoint(500, 200));
            if (input == "menu item") window->Pop1b->trigger();
            expected = !expected;
            EXPECT_EQ(window->FullScreen, expected) << input;
            // Full screen shows here as a maximized window.
            EXPECT_EQ(window->isMaximized(), expected) << input;
            // Pop1b's caption names the mode the item switches to, not the current one.
            EXPECT_EQ(ItemCaption(*window->Pop1b), expected ? QStringLiteral("Modo Tela: Normal")
                                                            : QStringLiteral("Modo Tela: FullScreen"))
                << input;
            EXPECT_TRUE(window->Pop1m->isEnabled()) << input << (expected ? " full screen" : " normal");
        }
    }
    // Checked after the last toggle, back in normal mode.
    EXPECT_EQ(window->SpeedButton14->text(), QStringLiteral("Tela Cheia"));
}

// ---- Mouse on the render panel ----

TEST_F(NavigationWindowTest, DragsWithEachButtonAndWithTwo) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    // A real left drag through the window: (+30, -20) gives yaw +3 and pitch -2.
    QTest::mousePress(handle(), Qt::LeftButton, {}, panelPoint(400, 200));
    QTest::mouseMove(handle(), panelPoint(430, 180));
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, panelPoint(430, 180));
    EXPECT_EQ(view(), (View{20, 150, 770, 12, -119, 0, 70, 200}));

    // Each row is one synthesized press, move and release, all from (400, 200).
    struct Row {
        const char* name;
        Qt::MouseButtons held;
        QPoint to; // from (400, 200)
        View after;
    };
    // Rotation is 0.1 degree per pixel: 25 px gives yaw -119.5. The zoom and pan rows fit one step
    // of 10 per 4 px of the larger axis, truncated. 10 px gives 2 steps and EyeZ 750; 50 px up
    // gives 12 steps and EyeZ 890; 30 px of pan gives 7 steps and EyeX -50; a diagonal of 20 px
    // each way goes vertical, giving EyeY +50.
    const Row rows[] = {
        {"left", Qt::LeftButton, {425, 200}, {20, 150, 770, 14, -119.5f, 0, 70, 200}},
        {"middle right zooms in", Qt::MiddleButton, {410, 200}, {20, 150, 750, 14, -122, 0, 70, 200}},
        {"middle up zooms out", Qt::MiddleButton, {400, 150}, {20, 150, 890, 14, -122, 0, 70, 200}},
        {"right pans", Qt::RightButton, {430, 210}, {-50, 150, 770, 14, -122, 0, 70, 200}},
        {"right equal goes vertical", Qt::RightButton, {420, 220}, {20, 200, 770, 14, -122, 0, 70, 200}},
        {"left and right rotate",
         Qt::LeftButton | Qt::RightButton,
         {430, 180},
         {20, 150, 770, 12, -119, 0, 70, 200}},
        {"middle and right zoom",
         Qt::MiddleButton | Qt::RightButton,
         {430, 180},
         {20, 150, 700, 14, -122, 0, 70, 200}},
        {"no button", Qt::NoButton, {430, 180}, kStartView},
    };
    for (const Row& row : rows) {
        // Every row starts from the start view.
        window->Pop1eClick();
        // The press always names the left button. The held mask of the move alone selects
        // rotation, zoom or pan, which lets the table fake combinations and the no-button case.
        panelMouse(QEvent::MouseButtonPress, {400, 200}, Qt::LeftButton, Qt::LeftButton);
        // A move with no button held must leave the view at the start.
        panelMouse(QEvent::MouseMove, row.to, Qt::NoButton, row.held);
        EXPECT_EQ(view(), row.after) << row.name;
        // The release ends the drag, so the next row's press starts a new one.
        panelMouse(QEvent::MouseButtonRelease, row.to, Qt::LeftButton, Qt::NoButton);
    }
}

// The middle drag through the real window: 40 px to the right zoom in by 10 steps whether the
// window system delivers the move as one event (a fast hand) or as many (a slow one).
TEST_F(NavigationWindowTest, AFastMiddleDragZoomsAsFarAsASlowOne) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    // One, a few or many move events for the same 40 px.
    for (const int events : {1, 3, 10, 40}) {
        window->Pop1eClick();
        // Each pass starts at a different y, so consecutive presses are not merged into a
        // double-click.
        const QPoint from = panelPoint(400, 200 + events); // apart, so no press makes a double-click
        QTest::mousePress(handle(), Qt::MiddleButton, {}, from);
        for (int i = 1; i <= events; ++i)
            QTest::mouseMove(handle(), from + QPoint(40 * i / events, 0));
        QTest::mouseRelease(handle(), Qt::MiddleButton, {}, from + QPoint(40, 0));
        // 770 - 10 steps * 10 = 670.
        EXPECT_EQ(view(), (View{20, 150, 670, 14, -122, 0, 70, 200})) << events << " events";
    }
}

TEST_F(NavigationWindowTest, RightReleaseOpensTheMenuOnce) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    QSignalSpy opened(window->PopupMenu1, &QMenu::aboutToShow);
    QTest::mousePress(handle(), Qt::RightButton, {}, panelPoint(500, 200));
    // The press alone must not open the menu.
    EXPECT_EQ(opened.size(), 0); // not on the press
    QTest::mouseRelease(handle(), Qt::RightButton, {}, panelPoint(500, 200));
    EXPECT_EQ(opened.size(), 1);
    // The release opens the menu once.
    EXPECT_TRUE(window->PopupMenu1->isVisible());
    window->PopupMenu1->hide();
    // A later left click does not open it again.
    QTest::mouseClick(handle(), Qt::LeftButton, {}, panelPoint(500, 200));
    EXPECT_EQ(opened.size(), 1);
}

// The context menu opens on a right click over the view, never after a right drag, which pans. A
// right click on the navigator's background opens it as well.
TEST_F(NavigationWindowTest, ARightClickOpensTheMenuAndARightDragPansInstead) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    QSignalSpy opened(window->PopupMenu1, &QMenu::aboutToShow);
    // A right drag of 40 px pans 10 steps (EyeX 20 becomes -80) whether it arrives as one move or
    // ten, and never opens the menu.
    for (const int events : {1, 10}) {
        window->Pop1eClick();
        const QPoint from = panelPoint(400, 200 + events); // apart, so no press makes a double-click
        QTest::mousePress(handle(), Qt::RightButton, {}, from);
        for (int i = 1; i <= events; ++i)
            QTest::mouseMove(handle(), from + QPoint(40 * i / events, 0));
        QTest::mouseRelease(handle(), Qt::RightButton, {}, from + QPoint(40, 0));
        // The click case below has to wait for the menu to show, so the release may open it after
        // the event returns. This wait gives that time before checking that it stayed shut.
        QTest::qWait(20);
        EXPECT_FALSE(window->PopupMenu1->isVisible()) << events << " events";
        EXPECT_EQ(opened.size(), 0) << events << " events";
        EXPECT_EQ(view(), (View{-80, 150, 770, 14, -122, 0, 70, 200})) << events << " events";
    }

    // A click with a hand's tremor (within the slack, short of a pan step) opens it and moves nothing.
    window->Pop1eClick();
    // Moves of at most 2 px between press and release.
    QTest::mousePress(handle(), Qt::RightButton, {}, panelPoint(500, 300));
    QTest::mouseMove(handle(), panelPoint(502, 301));
    QTest::mouseRelease(handle(), Qt::RightButton, {}, panelPoint(501, 302));
    // The menu shows after the event returns, so the test polls for up to 2 s.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->PopupMenu1->isVisible(); }, 2000));
    EXPECT_EQ(opened.size(), 1);
    // The small movement changed nothing in the view.
    EXPECT_EQ(view(), kStartView);
    window->PopupMenu1->hide();
    // The test waits until the menu has really closed, so the next open counts separately.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->PopupMenu1->isVisible(); }, 2000));

    // The navigator's background, below its last control.
    QPoint background;
    // Scans upward from just above Panel2's bottom edge at x 90 and stops at the first point with
    // no child widget under it.
    for (int y = window->Panel2->height() - 2; y > 0 && background.isNull(); --y)
        if (window->Panel2->childAt(QPoint(90, y)) == nullptr) background = QPoint(90, y);
    // Fails if every point of that column is covered by a control.
    ASSERT_FALSE(background.isNull());
    // Sent to the navigator widget itself, not to the render panel.
    QTest::mouseClick(window->Panel2, Qt::RightButton, {}, background);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->PopupMenu1->isVisible(); }, 2000));
    EXPECT_EQ(opened.size(), 2);
    window->PopupMenu1->hide();
}

TEST_F(NavigationWindowTest, WheelNotchZoomsOneStep) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    const QPoint at = panelPoint(500, 200);
    // The event carries the position in panel coordinates and the global position from the window,
    // and is delivered straight to the panel.
    auto wheel = [&](int delta) {
        QWheelEvent event(window->Panel1->mapFrom(window.get(), at), window->mapToGlobal(at), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window->Panel1, &event);
    };
    // One notch of 120 zooms one step: 770 becomes 760.
    wheel(120);
    EXPECT_EQ(window->EyeZ, 760);
    // Two notches the other way: 760 + 20 = 780.
    wheel(-240);
    EXPECT_EQ(window->EyeZ, 780);
    // Half a notch alone does nothing.
    wheel(60);
    EXPECT_EQ(window->EyeZ, 780);
    // The second half completes a notch, so partial deltas must add up: 780 becomes 770.
    wheel(60);
    EXPECT_EQ(window->EyeZ, 770);
    // A net zero wheel leaves every other field at the start as well.
    EXPECT_EQ(view(), kStartView);
}

// ---- Hold buttons ----

TEST_F(NavigationWindowTest, HeldButtonStepsOncePerTickAndAShortClickNothing) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    // Pairs each tool button with its value in the hold rule, whose reference result the test
    // replays.
    struct Row {
        QToolButton* button;
        THoldButton hold; // the button in the hold rule
    };
    // A plain reference keeps the row table short.
    TFGrafico3DD& w = *window;
    const Row rows[] = {
        {w.SpeedButton5, THoldButton::SpeedButton5},   {w.SpeedButton6, THoldButton::SpeedButton6},
        {w.SpeedButton1, THoldButton::SpeedButton1},   {w.SpeedButton4, THoldButton::SpeedButton4},
        {w.SpeedButton2, THoldButton::SpeedButton2},   {w.SpeedButton3, THoldButton::SpeedButton3},
        {w.SpeedButton8, THoldButton::SpeedButton8},   {w.SpeedButton9, THoldButton::SpeedButton9},
        {w.SpeedButton12, THoldButton::SpeedButton12}, {w.SpeedButton13, THoldButton::SpeedButton13},
    };
    for (const Row& row : rows) {
        const std::string name = row.button->objectName().toStdString();
        window->Pop1eClick();
        const View start = view();
        // The timer the rule starts for the button, and the camera the rule's ticks give.
        TViewCamera after = *window;
        TNavigationState steps;
        // Asks the hold rule which timer the window should start for this button, using a separate
        // state that HoldTick later reads.
        const THoldTimer held = HoldButtonDown(row.hold, steps);
        // Pressed and released before any tick: nothing.
        QTest::mousePress(row.button, Qt::LeftButton);
        QTest::mouseRelease(row.button, Qt::LeftButton);
        EXPECT_FALSE(window->Navigation().Holding(held)) << name;
        QTest::qWait(30);
        // After 30 ms the view is still the start: the release stopped the timer before its first
        // tick, and the press itself moved nothing.
        EXPECT_EQ(view(), start) << name;

        // Counts only ticks that come after this point, where the hold begins.
        TTickCount ticks(window->Navigation(), held);
        // The right release below also opens the context menu over the navigator, which is hidden
        // at the end of each row.
        QTest::mousePress(row.button, Qt::RightButton); // any mouse button holds
        EXPECT_TRUE(window->Navigation().Holding(held)) << name;
        // Waits for at least four ticks, up to 5 s.
        EXPECT_TRUE(QTest::qWaitFor([&] { return ticks.size() >= 4; }, 5000)) << name;
        QTest::mouseRelease(row.button, Qt::RightButton);
        EXPECT_FALSE(window->Navigation().Holding(held)) << name;
        // Replaying exactly this many ticks on the copy matches the window only if each tick is
        // one step and press and release add none.
        const int fired = static_cast<int>(ticks.size());
        for (int i = 0; i < fired; ++i)
            HoldTick(held, after, steps);
        // Guards against a button whose hold does not move the camera.
        EXPECT_NE(viewOf(after), start) << name << ": a hold that does not move the camera proves nothing";
        EXPECT_EQ(view(), viewOf(after)) << name << " ticks " << fired;
        QTest::qWait(30);
        // After 30 ms more no tick has been added, so the release stopped the timer.
        EXPECT_EQ(ticks.size(), fired) << name;
        window->PopupMenu1->hide(); // the right release opened it over the navigator
    }
}

TEST_F(NavigationWindowTest, QWhileSpeedButton12IsHeldTurnsTheHoldIntoPitch) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    // The angles after every tick (Ticked comes after the tick's step).
    std::vector<std::pair<float, float>> afterTick;
    // Records pitch and yaw after each Timer4 tick; SpeedButton12 drives Timer4. Ticks of other
    // timers are ignored.
    QObject::connect(&window->Navigation(), &TNavigationInput::Ticked, window.get(), [&](THoldTimer timer) {
        if (timer == THoldTimer::Timer4) afterTick.emplace_back(window->Pitch, window->Yaw);
    });
    QTest::mousePress(window->SpeedButton12, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return afterTick.size() >= 2; }, 5000));
    // Q is pressed after at least two yaw ticks.
    QTest::keyClick(handle(), Qt::Key_Q);
    const std::size_t atQ = afterTick.size();
    // Three more ticks after the key, so the hold has clearly switched to pitch.
    ASSERT_TRUE(QTest::qWaitFor([&] { return afterTick.size() >= atQ + 3; }, 5000));
    QTest::mouseRelease(window->SpeedButton12, Qt::LeftButton);

    // Each tick is one step: yaw +5 until the key, then pitch -5; the key itself is pitch -5.
    float pitch = 14, yaw = -122;
    bool turned = false;
    int yawTicks = 0, pitchTicks = 0;
    for (const auto& [p, y] : afterTick) {
        // The first tick whose pitch differs from the running value marks the key. That tick is 10
        // lower: 5 for Q and 5 for the tick, for example 14 to 9 to 4.
        if (!turned && p != pitch) { // the Q key came between the last tick and this one
            turned = true;
            pitch -= 5;
        }
        if (turned) {
            pitch -= 5;
            ++pitchTicks;
        } else {
            yaw += 5;
            ++yawTicks;
        }
        // ASSERT stops at the first tick that breaks the pattern, and the message gives its index.
        ASSERT_EQ(p, pitch) << "tick " << yawTicks + pitchTicks;
        ASSERT_EQ(y, yaw) << "tick " << yawTicks + pitchTicks;
    }
    // Both phases must have at least two ticks each.
    EXPECT_GE(yawTicks, 2);
    EXPECT_GE(pitchTicks, 2);
    // The window ends at the last replayed angles.
    EXPECT_EQ(window->Pitch, pitch);
    EXPECT_EQ(window->Yaw, yaw);
}

TEST_F(NavigationWindowTest, ClosingWhileHeldOrDraggingStopsEveryTimer) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    // The two presses hold Timer3 and Timer4 between them.
    QTest::mousePress(window->SpeedButton5, Qt::LeftButton);
    QTest::mousePress(window->SpeedButton8, Qt::LeftButton);
    // A left drag is under way while the window closes.
    QTest::mousePress(handle(), Qt::LeftButton, {}, panelPoint(500, 200));
    QTest::mouseMove(handle(), panelPoint(520, 210));
    ASSERT_TRUE(window->Navigation().Holding(THoldTimer::Timer3));
    ASSERT_TRUE(window->Navigation().Holding(THoldTimer::Timer4));
    // The close is accepted.
    EXPECT_TRUE(window->close());
    // Closing releases the model.
    EXPECT_EQ(window->Model, nullptr);
    for (THoldTimer timer : {THoldTimer::Timer1, THoldTimer::Timer2, THoldTimer::Timer3, THoldTimer::Timer4})
        EXPECT_FALSE(window->Navigation().Holding(timer)) << static_cast<int>(timer) + 1;
    const View closed = view();
    // 60 ms would give any running timer time to tick.
    QTest::qWait(60);
    EXPECT_EQ(view(), closed); // no tick after the model was released
}

TEST_F(NavigationWindowTest, HidingTheNavigatorWhileHeldStopsTheTimer) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    // SpeedButton2 lies on the navigator and holds Timer1.
    QTest::mousePress(window->SpeedButton2, Qt::LeftButton);
    ASSERT_TRUE(window->Navigation().Holding(THoldTimer::Timer1));
    QTest::keyClick(handle(), Qt::Key_F10);
    // Hiding the navigator ends the hold at once, with no release needed.
    EXPECT_FALSE(window->Navigation().Holding(THoldTimer::Timer1));
}

// ---- The difference editor ----

TEST_F(NavigationWindowTest, EditorStepsTheChosenDifferenceWithinItsRange) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    EXPECT_EQ(editorTexts(), (QStringList{"0", "70", "200"}));
    EXPECT_FALSE(anyEditorItemChecked());
    // The arrows stay hidden until an item is chosen.
    EXPECT_TRUE(window->UpDown1->isHidden());
    // The control has a fixed geometry within its parent.
    EXPECT_EQ(window->UpDown1->geometry(), QRect(165, 20, 17, 30));

    // Choosing an item shows the arrows, loaded with that item's value.
    QTest::mouseClick(window->RadioGroup1Item2, Qt::LeftButton, {}, QPoint(6, 8));
    ASSERT_TRUE(window->RadioGroup1Item2->isChecked());
    EXPECT_FALSE(window->UpDown1->isHidden());
    EXPECT_EQ(window->UpDown1->Position(), 200);
    // Each up click adds 10: 200 becomes 220 after two.
    QTest::mouseClick(window->UpDown1->UpArrow(), Qt::LeftButton);
    QTest::mouseClick(window->UpDown1->UpArrow(), Qt::LeftButton);
    EXPECT_EQ(window->RadioGroup1Item2->text(), QStringLiteral("220"));
    EXPECT_EQ(window->TargetDiffZ, 220);
    // Only the difference changes. The eye position is not moved.
    EXPECT_EQ(view(), (View{20, 150, 770, 14, -122, 0, 70, 220})); // the eye stays
    // Twenty more clicks would reach 420, but the value stops at 300.
    for (int i = 0; i < 20; ++i)
        QTest::mouseClick(window->UpDown1->UpArrow(), Qt::LeftButton);
    EXPECT_EQ(window->TargetDiffZ, 300);
    EXPECT_EQ(window->RadioGroup1Item2->text(), QStringLiteral("300"));

    // Another item takes its own value into the control; down to the bottom of the range.
    QTest::mouseClick(window->RadioGroup1Item0, Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(window->UpDown1->Position(), 0);
    // Fifteen clicks down from 0 would give -150; the value stops at -100.
    for (int i = 0; i < 15; ++i)
        QTest::mouseClick(window->UpDown1->DownArrow(), Qt::LeftButton);
    EXPECT_EQ(window->TargetDiffX, -100);
    EXPECT_EQ(editorTexts(), (QStringList{"-100", "70", "300"}));
}

// With X and Y at 0, the real arrows take Z past 0 both ways: the eye never sits on its target,
// where the view has no direction and goes black.
TEST_F(NavigationWindowTest, EditorArrowsSkipTheDifferenceThatZeroesAllThree) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    // Y goes from 70 to 0 in seven clicks of 10.
    QTest::mouseClick(window->RadioGroup1Item1, Qt::LeftButton, {}, QPoint(6, 8));
    for (int i = 0; i < 7; ++i) // Y from 70 to 0: Z still 200
        QTest::mouseClick(window->UpDown1->DownArrow(), Qt::LeftButton);
    ASSERT_EQ(window->TargetDiffY, 0);
    QTest::mouseClick(window->RadioGroup1Item2, Qt::LeftButton, {}, QPoint(6, 8));
    // Checks after every click that X, Y and Z are never all zero. An ASSERT inside the lambda
    // returns only from the lambda, ending that run of clicks.
    auto arrow = [&](bool up, int times) {
        for (int i = 0; i < times; ++i) {
            QTest::mouseClick(up ? window->UpDown1->UpArrow() : window->UpDown1->DownArrow(), Qt::LeftButton);
            ASSERT_NE(view(), (View{20, 150, 770, 14, -122, 0, 0, 0})) << "all three zero";
        }
    };
    // Nineteen clicks down: 200 becomes 10.
    arrow(false, 19);
    EXPECT_EQ(window->TargetDiffZ, 10);
    // One more click jumps over 0 to -10.
    arrow(false, 1);
    EXPECT_EQ(window->TargetDiffZ, -10);
    EXPECT_EQ(editorTexts(), (QStringList{"0", "0", "-10"}));
    // The control's position follows the skipped value, so the next click counts from -10.
    EXPECT_EQ(window->UpDown1->Position(), -10); // the next click goes on from here
    arrow(false, 1);
    EXPECT_EQ(window->TargetDiffZ, -20);
    // Up twice: -20 to -10, then over 0 to 10.
    arrow(true, 2);
    EXPECT_EQ(window->TargetDiffZ, 10);
    EXPECT_EQ(editorTexts(), (QStringList{"0", "0", "10"}));
    EXPECT_EQ(window->UpDown1->Position(), 10);

    // Once another difference is not zero, Z takes 0 like any value.
    QTest::mouseClick(window->RadioGroup1Item0, Qt::LeftButton, {}, QPoint(6, 8));
    arrow(true, 1);
    QTest::mouseClick(window->RadioGroup1Item2, Qt::LeftButton, {}, QPoint(6, 8));
    arrow(false, 1);
    // Z steps from 10 to 0 like any value.
    EXPECT_EQ(view(), (View{20, 150, 770, 14, -122, 10, 0, 0}));
    EXPECT_EQ(editorTexts(), (QStringList{"10", "0", "0"}));
}

// ---- Presets ----

TEST_F(NavigationWindowTest, VistaInicialRestoresEverythingIncludingTheEditor) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    // Two thousand alternating A and Z presses move the camera far and turn it well past a full
    // circle.
    for (int i = 0; i < 2000; ++i) // thousands of presses, angles far past 360
        QTest::keyClick(handle(), i % 2 ? Qt::Key_Z : Qt::Key_A);
    QTest::mouseClick(window->RadioGroup1Item1, Qt::LeftButton, {}, QPoint(6, 8));
    QTest::mouseClick(window->UpDown1->UpArrow(), Qt::LeftButton);
    // 70 + 10 = 80.
    ASSERT_EQ(window->TargetDiffY, 80);
    ASSERT_NE(view(), kStartView);

    // Pop1e is "Vista Inicial". It restores the camera exactly, even after thousands of steps.
    window->Pop1e->trigger();
    EXPECT_EQ(view(), kStartView);
    // The editor goes back to its start: captions, no item checked and hidden arrows.
    EXPECT_EQ(editorTexts(), (QStringList{"0", "70", "200"}));
    EXPECT_FALSE(anyEditorItemChecked());
    EXPECT_TRUE(window->UpDown1->isHidden());
    // The items are still exclusive after the reset.
    QTest::mouseClick(window->RadioGroup1Item0, Qt::LeftButton, {}, QPoint(6, 8));
    QTest::mouseClick(window->RadioGroup1Item2, Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_FALSE(window->RadioGroup1Item0->isChecked());
}

TEST_F(NavigationWindowTest, OtherViewsAssignTheirFieldsAndLeaveTheEditor) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    // Z goes to 250 through the editor before the presets, so the test can check that they leave
    // it alone.
    QTest::mouseClick(window->RadioGroup1Item2, Qt::LeftButton, {}, QPoint(6, 8));
    for (int i = 0; i < 5; ++i)
        QTest::mouseClick(window->UpDown1->UpArrow(), Qt::LeftButton);
    ASSERT_EQ(window->TargetDiffZ, 250);

    // An item's view: its preset applied to the camera as it stands before the click.
    const auto presetFromHere = [&](TPresetView preset) {
        TViewCamera camera = *window;
        SetPresetView(preset, camera);
        EXPECT_NE(viewOf(camera), view()) << "a preset that does not move the camera proves nothing";
        return viewOf(camera);
    };
    // Pop1d3 gives Geral2, Pop1d4 gives Geral3 and Pop1d2 gives Geral1, matching their captions in
    // the menu tree below.
    View expected = presetFromHere(TPresetView::Geral2);
    window->Pop1d3->trigger();
    EXPECT_EQ(view(), expected);
    expected = presetFromHere(TPresetView::Geral3);
    window->Pop1d4->trigger();
    EXPECT_EQ(view(), expected);
    expected = presetFromHere(TPresetView::Geral1);
    window->Pop1d2->trigger();
    EXPECT_EQ(view(), expected);
    // The presets leave the editor's captions and its checked item untouched.
    EXPECT_EQ(editorTexts(), (QStringList{"0", "70", "250"})); // the editor is not touched
    EXPECT_TRUE(window->RadioGroup1Item2->isChecked());
}

// ---- Lights, shading, background: the GL state read back ----

TEST_F(NavigationWindowTest, LightsShadingAndBackgroundReachTheContext) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    // GL queries below need a created context.
    ASSERT_TRUE(window->RenderContextCreated());
    // The frame applies the switches: draw one, then read the context.
    auto drawFrame = [&] { ASSERT_FALSE(window->Panel1->GrabPicture().isNull()); };
    // Draws first, because the switches reach GL only in a frame, then makes the context current
    // before the query.
    auto lightOn = [&](GLenum light) {
        drawFrame();
        MakeCurrent();
        return glIsEnabled(light) == GL_TRUE;
    };
    struct Row {
        QAction* item;
        GLenum light;
        bool onAtStart;
    };
    // Items map to lights out of index order: Pop1k2 is GL_LIGHT2 and Pop1k3 is GL_LIGHT1.
    const Row rows[] = {{window->Pop1k1, GL_LIGHT0, false},
                        {window->Pop1k2, GL_LIGHT2, true},
                        {window->Pop1k3, GL_LIGHT1, false},
                        {window->Pop1k4, GL_LIGHT3, true}};
    for (const Row& row : rows) {
        const std::string name = row.item->objectName().toStdString();
        EXPECT_EQ(lightOn(row.light), row.onAtStart) << name;
        EXPECT_EQ(row.item->isChecked(), row.onAtStart) << name;
        row.item->trigger();
        EXPECT_EQ(lightOn(row.light), !row.onAtStart) << name;
        EXPECT_EQ(row.item->isChecked(), !row.onAtStart) << name;
        // The item's data holds 1 when the light is on and 0 when it is off.
        EXPECT_EQ(row.item->data().toInt(), row.onAtStart ? 0 : 1) << name;
        row.item->trigger();
        EXPECT_EQ(lightOn(row.light), row.onAtStart) << name;
        EXPECT_EQ(row.item->isChecked(), row.onAtStart) << name;
        MakeCurrent();
        // Switching single lights never turns off GL_LIGHTING.
        EXPECT_TRUE(glIsEnabled(GL_LIGHTING)) << name;
    }

    auto shadeModel = [&] {
        drawFrame();
        MakeCurrent();
        GLint model = 0;
        glGetIntegerv(GL_SHADE_MODEL, &model);
        return model;
    };
    EXPECT_EQ(shadeModel(), GL_SMOOTH);
    // Pop1f toggles flat shading. Its caption names the mode it would switch to.
    window->Pop1f->trigger();
    EXPECT_EQ(shadeModel(), GL_FLAT);
    EXPECT_EQ(window->Pop1f->text(), QStringLiteral("Acabamento Gouraud"));
    window->Pop1f->trigger();
    EXPECT_EQ(shadeModel(), GL_SMOOTH);
    EXPECT_EQ(window->Pop1f->text(), QStringLiteral("Acabamento Flat"));
    // Data 0 goes with smooth shading.
    EXPECT_EQ(window->Pop1f->data().toInt(), 0);

    // "Cinza": the clear colour, and a pixel of an empty corner of the view.
    window->Model->Objects[0]->Visible = false;
    // Hides every object, so the sampled corner shows only the clear colour.
    for (const auto& object : window->Model->Objects)
        object->Visible = false;
    // Run twice because "Cinza" is a plain action, not a toggle: a second trigger keeps grey.
    for (int twice = 0; twice < 2; ++twice) {
        window->Pop1g2->trigger();
        // Three channels at 0.5 each add up to 1.5.
        EXPECT_FLOAT_EQ(window->BackgroundR + window->BackgroundG + window->BackgroundB, 1.5f);
        const QImage picture = window->Panel1->GrabPicture();
        MakeCurrent();
        GLfloat clear[4] = {};
        glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
        EXPECT_FLOAT_EQ(clear[0], 0.5f);
        EXPECT_FLOAT_EQ(clear[2], 0.5f);
        ASSERT_FALSE(picture.isNull());
        // A pixel near the top right corner. 0.5 of 255 rounds to about 128, so a tolerance of 2
        // allows for rounding.
        const QColor pixel = picture.pixelColor(picture.width() - 5, 5);
        EXPECT_NEAR(pixel.red(), 128, 2);
        EXPECT_NEAR(pixel.green(), 128, 2);
        EXPECT_NEAR(pixel.blue(), 128, 2);
        EXPECT_FALSE(window->Pop1g2->isCheckable());
    }
    window->Pop1g3->trigger();
    // "Branca" gives white and "Preta" gives black at the same pixel.
    EXPECT_EQ(window->Panel1->GrabPicture().pixelColor(790, 440), QColor(255, 255, 255));
    window->Pop1g1->trigger();
    EXPECT_EQ(window->Panel1->GrabPicture().pixelColor(790, 440), QColor(0, 0, 0));
}

// A background chosen while the scene loads shows behind the panel's caption at once.
TEST_F(NavigationWindowTest, BackgroundChosenDuringTheLoadShowsAtOnce) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_FALSE(window->Ready);
    // The context exists before the load ends.
    ASSERT_TRUE(window->RenderContextCreated());
    window->Pop1g3->trigger(); // "Branca"
    // Drawn while not Ready, the frame already uses the new clear colour.
    EXPECT_EQ(window->Panel1->GrabPicture().pixelColor(400, 200), QColor(255, 255, 255));
}

// A switch only stores the choice and asks for a frame; the frame sets the context.
TEST_F(NavigationWindowTest, SwitchesReachTheContextInTheNextFrameOnly) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    ASSERT_TRUE(window->RenderContextCreated());
    ASSERT_FALSE(window->Panel1->GrabPicture().isNull());
    // Reads three parts of the context: light 2, the shade model and the red of the clear colour.
    auto context = [] {
        MakeCurrent();
        GLint shading = 0;
        glGetIntegerv(GL_SHADE_MODEL, &shading);
        GLfloat clear[4] = {};
        glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
        return std::tuple(glIsEnabled(GL_LIGHT2) == GL_TRUE, shading, clear[0]);
    };
    // Before the switches: light 2 on, smooth shading and a black clear colour.
    ASSERT_EQ(context(), std::tuple(true, GL_SMOOTH, 0.0f));
    window->Pop1k2->trigger();
    window->Pop1f->trigger();
    window->Pop1g3->trigger();
    // The fields change at once.
    EXPECT_FALSE(window->LightOn[2]);
    EXPECT_TRUE(window->FlatShading);
    // The context still holds the old state, so the switches themselves made no GL call.
    EXPECT_EQ(context(), std::tuple(true, GL_SMOOTH, 0.0f)); // no frame yet
    const int frames = window->FramesDrawn();
    // Waits up to 5 s for a frame drawn after the switches.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->FramesDrawn() > frames; }, 5000));
    // That frame applied all three.
    EXPECT_EQ(context(), std::tuple(false, GL_FLAT, 1.0f));
}

TEST_F(NavigationWindowTest, LightSwitchedBeforeTheSceneStateKeepsItsItem) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_FALSE(window->Ready);
    window->Pop1k2->trigger(); // "Sul" off, before loading sets the fixed lights
    window->Pop1k1->trigger(); // "Norte" on
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Ready; }, 30000));
    // Drawing a frame is needed before reading the context.
    ASSERT_FALSE(window->Panel1->GrabPicture().isNull()); // the first frame of the loaded scene
    MakeCurrent();
    EXPECT_FALSE(glIsEnabled(GL_LIGHT2));
    EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
    // Light 3 keeps its start state; only the two switched lights differ.
    EXPECT_TRUE(glIsEnabled(GL_LIGHT3));
    EXPECT_FALSE(window->Pop1k2->isChecked());
    EXPECT_TRUE(window->Pop1k1->isChecked());
}

// ---- The menu tree ----

// One line per entry: indentation for the level, caption, then shortcut, check mark, tag, picture.
void describe(const QMenu* menu, int level, QStringList& lines) {
    // Walks the menu depth first, so submenu entries follow their parent's line.
    for (const QAction* action : menu->actions()) {
        // Two spaces per level.
        QString line = QString(level * 2, QLatin1Char(' '));
        if (action->isSeparator()) {
            lines << line + QStringLiteral("-");
            continue;
        }
        // The key a menu shows stands after a tab in its text.
        line += ItemCaption(*action);
        // The shortcut shown is the part of the text after the tab; ItemCaption gives the part
        // before it.
        const QString key = action->text().section(QLatin1Char('\t'), 1);
        if (!key.isEmpty()) line += QStringLiteral(" [") + key + "]";
        // The key shown after the tab is only text, never an action shortcut.
        EXPECT_TRUE(action->shortcut().isEmpty())
            << line.toStdString(); // the menu never acts on a key itself
        if (action->isCheckable())
            line += action->isChecked() ? QStringLiteral(" (x)") : QStringLiteral(" ( )");
        // The tag is printed only when data was set.
        if (action->data().isValid()) line += QStringLiteral(" tag ") + action->data().toString();
        if (!action->icon().isNull()) line += QStringLiteral(" picture");
        if (!action->isEnabled()) line += QStringLiteral(" disabled");
        lines << line;
        // A submenu is described one level deeper.
        if (action->menu()) describe(action->menu(), level + 1, lines);
    }
}

TEST_F(NavigationWindowTest, PopupMenuTreeHasEveryItem) {
    ASSERT_NO_FATAL_FAILURE(open());
    QStringList lines;
    describe(window->PopupMenu1, 0, lines);
    const QStringList expected{
        "Visualizar",
        "  Esconde Navegador [F10]",
        "  Modo Tela: FullScreen [F11]",
        "Vista Inicial",
        "Outras Vistas",
        "  Geral 1 (Montante)",
        "  Geral 2 (Jusante)",
        "  Geral 3 (Montante)",
        "-",
        "Salvar Imagem...",
        "Gravar Vídeo 4D...",
        "Relatório...",
        "Simulação 4D [F9] ( )",
        "Não Iniciados como Fantasma (x)",
        "Reproduzir Cronograma [F12] ( )",
        "Velocidade da Reprodução",
        "  Rápida (0,2 s por passo) ( )",
        "  Normal (0,4 s por passo) (x)",
        "  Lenta (1 s por passo) ( )",
        "Linha do Tempo [F3] ( )",
        "Cronograma (Gantt)... [F4]",
        "Data de Status...",
        "Verificar Cronograma...",
        "-",
        "Cor de Fundo",
        "  Preta",
        "  Cinza",
        "  Branca",
        "Luzes",
        "  Norte ( ) tag 0",
        "  Sul (x) tag 1",
        "  Leste ( ) tag 0",
        "  Oeste (x) tag 1",
        "Acabamento Flat tag 0",
        "Movimento Fluido (x)",
        "-",
        "Objetos",
        "  Mostrar Todos",
        "  Esconder Todos",
        "  Inverter Todos",
        "  Des-selecionar Objeto disabled",
        "-",
        "Ajuda picture",
    };
    // On failure the whole tree is printed line by line.
    EXPECT_EQ(lines, expected) << lines.join(QLatin1Char('\n')).toStdString();
    // Every name must be found as an object name somewhere under the window.
    const char* names[] = {"Visual1",      "Pop1a",
                           "Pop1b",        "Pop1e",
                           "Pop1d",        "Pop1d2",
                           "Pop1d3",       "Pop1d4",
                           "Pop1m",        "ResumonaData1",
                           "Pop1g",        "Pop1g1",
                           "Pop1g2",       "Pop1g3",
                           "Pop1k",        "Pop1k1",
                           "Pop1k2",       "Pop1k3",
                           "Pop1k4",       "Pop1f",
                           "Objetos1",     "Ajuda1",
                           "Simulacao4D1", "Fantasma1",
                           "Reproduzir1",  "VerificarCronograma1",
                           "LinhaTempo1",  "Gantt1",
                           "Fluido1"};
    for (const char* name : names)
        EXPECT_NE(window->findChild<QObject*>(QString::fromLatin1(name)), nullptr) << name;
}

// ---- Navigator and help ----

TEST_F(NavigationWindowTest, NavigatorMovesByItsBackgroundAndComesBackWhenHidden) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    QWidget* nav = window->Panel2;
    // The navigator starts at the window's corner.
    ASSERT_EQ(nav->pos(), QPoint(0, 0));
    // (2, 150) lies on the navigator's own background, left of the tips.
    ASSERT_EQ(nav->childAt(2, 150), nullptr);
    const View before = view();
    QTest::mousePress(nav, Qt::LeftButton, {}, QPoint(2, 150));
    // The release point minus the press point moves the navigator by (50, 20).
    QTest::mouseRelease(nav, Qt::LeftButton, {}, QPoint(52, 170));
    EXPECT_EQ(nav->pos(), QPoint(50, 20));
    // The release point, in navigator coordinates, is stored.
    EXPECT_EQ(window->NavDragX, 52);
    EXPECT_EQ(window->NavDragY, 170);
    QTest::mousePress(nav, Qt::LeftButton, {}, QPoint(2, 150));
    QTest::mouseRelease(nav, Qt::LeftButton, {}, QPoint(2, 150));
    EXPECT_EQ(nav->pos(), QPoint(50, 20)); // released where pressed: no move
    // None of these events reached the render panel below, so the view did not change.
    EXPECT_EQ(view(), before);             // the render panel below saw none of it

    // A press on a control of the navigator is not a drag.
    QTest::mousePress(window->Label1, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(window->Label1, Qt::LeftButton, {}, QPoint(80, 80));
    EXPECT_EQ(nav->pos(), QPoint(50, 20));

    // Far outside, then hidden and shown: back at the corner.
    for (int i = 0; i < 50; ++i) {
        QTest::mousePress(nav, Qt::LeftButton, {}, QPoint(2, 150));
        QTest::mouseRelease(nav, Qt::LeftButton, {}, QPoint(1002, -850));
    }
    EXPECT_EQ(nav->pos(), QPoint(50 + 50 * 1000, 20 - 50 * 1000));
    // SpeedButton10 hides the navigator and puts it back at the corner.
    QTest::mouseClick(window->SpeedButton10, Qt::LeftButton);
    EXPECT_TRUE(nav->isHidden());
    EXPECT_EQ(nav->pos(), QPoint(0, 0));
    EXPECT_EQ(ItemCaption(*window->Pop1a), QStringLiteral("Mostra Navegador"));
    // Showing it again keeps it at the corner.
    window->Pop1a->trigger();
    EXPECT_FALSE(nav->isHidden());
    EXPECT_EQ(nav->pos(), QPoint(0, 0));
    EXPECT_EQ(ItemCaption(*window->Pop1a), QStringLiteral("Esconde Navegador"));
}

TEST_F(NavigationWindowTest, HelpMessageAndQuickHelpButton) {
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    // The fixture's recorder captures the box instead of showing it.
    window->Ajuda1->trigger();
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(recorder.boxes[0].kind, QStringLiteral("message"));
    // The lines are separated by carriage returns.
    EXPECT_EQ(recorder.boxes[0].text,
              QStringLiteral("INFORMAÇÃO PARA NAVEGAÇÃO:\r\r"
                             "- Botão Esquerdo do Mouse sobre o Divare -> Rotação [Q][R][Z][C]\r"
                             "- Botão Direito do Mouse sobre o Divare -> Arrasto [A][D][W][X]\r"
                             "- Botão Central do Mouse sobre o Divare -> Zoom [K][L]\r"
                             "- Roda do Mouse sobre o Divare -> Zoom [K][L]\r"
                             "- Clique do Botão Esquerdo sobre um Objeto -> Seleciona o Objeto\r"
                             "  Na Navegação mantenha pressionado os botões ao clica-los\r\r"
                             "- Menu Auxiliar -> Botão Direito do Mouse sobre o Divare"));

    const QPoint cursor = window->mapToGlobal(QPoint(300, 300));
    // The cursor is placed over the window, and a short wait lets the move settle.
    QCursor::setPos(cursor);
    QTest::qWait(20);
    // SpeedButton7 opens the context menu at the cursor.
    QTest::mouseClick(window->SpeedButton7, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->PopupMenu1->isVisible(); }, 2000));
    // The menu appears 5 px right of the cursor.
    EXPECT_EQ(window->PopupMenu1->pos(), QCursor::pos() + QPoint(5, 0));
    window->PopupMenu1->hide();
}

} // namespace
