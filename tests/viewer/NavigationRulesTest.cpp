// The navigation rules without a display: key steps, hold buttons and their ticks, the mouse rule,
// the wheel, the up/down control, the presets, the window mode and the navigator move.
#include <QStringList>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "KeyTable.h"
#include "navigation/CameraSteps.h"
#include "navigation/LayoutRule.h"
#include "navigation/MouseRule.h"
#include "navigation/NavigationTexts.h"
#include "navigation/PresetViews.h"

namespace {

// Camera and steps at the start view, with every step field 0 as the window is created.
struct Start {
    TViewCamera camera;
    TNavigationState steps;
    // SetInitialView fills the camera with kStartView. The step fields keep their defaults.
    Start() { SetInitialView(camera); }
};

// The camera as one comparable row.
struct View {
    // Floats are compared exactly. The rules move in whole steps of 10 or 5, so the values stay
    // exact.
    float eyeX, eyeY, eyeZ, pitch, yaw;
    std::int32_t dx, dy, dz;
    // Defaulted equality compares all eight fields, so EXPECT_EQ can compare whole views.
    bool operator==(const View&) const = default;
};
// Copies only the eight fields the tests check; the rest of the camera is left out.
View view(const TViewCamera& c) {
    return {c.EyeX, c.EyeY, c.EyeZ, c.Pitch, c.Yaw, c.TargetDiffX, c.TargetDiffY, c.TargetDiffZ};
}
// Failure text for a view; std::to_string prints each float with six decimals.
std::string text(const View& v) {
    return "eye " + std::to_string(v.eyeX) + " " + std::to_string(v.eyeY) + " " + std::to_string(v.eyeZ) +
           " pitch " + std::to_string(v.pitch) + " yaw " + std::to_string(v.yaw) + " diff " +
           std::to_string(v.dx) + " " + std::to_string(v.dy) + " " + std::to_string(v.dz);
}
// The view every test starts from: eye (20, 150, 770), pitch 14, yaw -122, differences (0, 70,
// 200).
const View kStartView{20, 150, 770, 14, -122, 0, 70, 200};

// ---- Keys ----

TEST(KeySteps, EachKeyMovesItsFieldByOneStep) {
    struct Row {
        char key;
        View after;
        float pitchStep, yawStep;
    };
    // Each key moves one field by 10 for a position or by 5 for an angle. For example, W takes
    // eyeY from 150 to 140 and A takes eyeX from 20 to 30. Q and E also set PitchStep to -5 or 5,
    // and Z and C set YawStep; the hold timers reuse these steps.
    const Row rows[] = {
        {'W', {20, 140, 770, 14, -122, 0, 70, 200}, 0, 0}, {'X', {20, 160, 770, 14, -122, 0, 70, 200}, 0, 0},
        {'A', {30, 150, 770, 14, -122, 0, 70, 200}, 0, 0}, {'D', {10, 150, 770, 14, -122, 0, 70, 200}, 0, 0},
        {'K', {20, 150, 760, 14, -122, 0, 70, 200}, 0, 0}, {'L', {20, 150, 780, 14, -122, 0, 70, 200}, 0, 0},
        {'Q', {20, 150, 770, 9, -122, 0, 70, 200}, -5, 0}, {'E', {20, 150, 770, 19, -122, 0, 70, 200}, 5, 0},
        {'Z', {20, 150, 770, 14, -117, 0, 70, 200}, 0, 5}, {'C', {20, 150, 770, 14, -127, 0, 70, 200}, 0, -5},
    };
    for (const Row& row : rows) {
        // A fresh Start per row, so the steps of one row do not add to the next.
        Start s;
        EXPECT_TRUE(ApplyKeyStep(row.key, s.camera, s.steps)) << row.key;
        EXPECT_EQ(view(s.camera), row.after) << row.key << ": " << text(view(s.camera));
        EXPECT_EQ(s.steps.PitchStep, row.pitchStep) << row.key;
        EXPECT_EQ(s.steps.YawStep, row.yawStep) << row.key;
        EXPECT_EQ(s.steps.ZoomStep, 0) << row.key; // keys do not touch the timers' steps
        EXPECT_EQ(s.steps.PanStepX + s.steps.PanStepY, 0) << row.key;
    }
}

TEST(KeySteps, OppositeKeysRestoreTheView) {
    // Each pair has two keys plus the terminator, hence [3]. XW and EQ check that the reverse
    // order also restores the view.
    const char pairs[][3] = {"WX", "AD", "KL", "QE", "ZC", "XW", "EQ"};
    for (const auto& pair : pairs) {
        Start s;
        ApplyKeyStep(pair[0], s.camera, s.steps);
        ApplyKeyStep(pair[1], s.camera, s.steps);
        EXPECT_EQ(view(s.camera), kStartView) << pair;
    }
}

TEST(KeySteps, OtherKeysChangeNothing) {
    // Key codes are compared as given, so lowercase 'w' is not a step key. Function keys, -1 and 0
    // also fall through.
    const int others[] = {'B', 'H', 'R', 'S', 'w', '0', ' ', 0x01000030 /* F1 */, 0x01000039 /* F10 */,
                          -1,  0};
    for (const int key : others) {
        Start s;
        // PitchStep is preset to 3 to show that a rejected key leaves the step fields as they
        // were.
        s.steps.PitchStep = 3;
        EXPECT_FALSE(ApplyKeyStep(key, s.camera, s.steps)) << key;
        EXPECT_EQ(view(s.camera), kStartView) << key;
        EXPECT_EQ(s.steps.PitchStep, 3) << key;
    }
}

TEST(KeySteps, AnglesAreNotWrapped) {
    Start s;
    // 72 presses of Z add 5 each: -122 + 360 = 238, which is not wrapped back to -122.
    for (int i = 0; i < 72; ++i)
        ApplyKeyStep('Z', s.camera, s.steps);
    EXPECT_EQ(s.camera.Yaw, 238);
    for (int i = 0; i < 10000; ++i)
        ApplyKeyStep('E', s.camera, s.steps);
    // 10000 presses of E: 14 + 50000 = 50014. Every sum on the way is an integer far below 2^24,
    // so each float addition is exact.
    EXPECT_EQ(s.camera.Pitch, 50014); // exact in single precision at this size
    for (int i = 0; i < 10000; ++i)
        ApplyKeyStep('Q', s.camera, s.steps);
    // The same number of Q presses returns pitch exactly to 14.
    EXPECT_EQ(view(s.camera).pitch, 14);
}

// ---- Hold buttons ----

TEST(HoldButtons, EachButtonStartsItsTimerAndEachTickIsOneStep) {
    struct Row {
        THoldButton button;
        const char* name;
        THoldTimer timer;
        View afterThreeTicks;
    };
    // A tick moves 10 for a position or 5 for an angle, so three ticks give 30 or 15. For example,
    // zoom in takes eyeZ from 770 to 740, and pitch up takes pitch from 14 to 29.
    const Row rows[] = {
        {THoldButton::SpeedButton5, "5 zoom in", THoldTimer::Timer3, {20, 150, 740, 14, -122, 0, 70, 200}},
        {THoldButton::SpeedButton6, "6 zoom out", THoldTimer::Timer3, {20, 150, 800, 14, -122, 0, 70, 200}},
        {THoldButton::SpeedButton1, "1 up", THoldTimer::Timer2, {20, 120, 770, 14, -122, 0, 70, 200}},
        {THoldButton::SpeedButton4, "4 down", THoldTimer::Timer2, {20, 180, 770, 14, -122, 0, 70, 200}},
        {THoldButton::SpeedButton2, "2 left", THoldTimer::Timer1, {50, 150, 770, 14, -122, 0, 70, 200}},
        {THoldButton::SpeedButton3, "3 right", THoldTimer::Timer1, {-10, 150, 770, 14, -122, 0, 70, 200}},
        // The pitch buttons turn against the keys their hints name (Q lowers, 8 raises).
        {THoldButton::SpeedButton8, "8 pitch up", THoldTimer::Timer4, {20, 150, 770, 29, -122, 0, 70, 200}},
        {THoldButton::SpeedButton9, "9 pitch down", THoldTimer::Timer4, {20, 150, 770, -1, -122, 0, 70, 200}},
        {THoldButton::SpeedButton12, "12 yaw left", THoldTimer::Timer4, {20, 150, 770, 14, -107, 0, 70, 200}},
        {THoldButton::SpeedButton13,
         "13 yaw right",
         THoldTimer::Timer4,
         {20, 150, 770, 14, -137, 0, 70, 200}},
    };
    for (const Row& row : rows) {
        Start s;
        // HoldButtonDown only sets the step fields and names the timer. The camera moves only in
        // HoldTick.
        const THoldTimer timer = HoldButtonDown(row.button, s.steps);
        EXPECT_EQ(timer, row.timer) << row.name;
        EXPECT_EQ(view(s.camera), kStartView) << row.name; // the first step comes with the first tick
        for (int i = 0; i < 3; ++i)
            HoldTick(timer, s.camera, s.steps);
        EXPECT_EQ(view(s.camera), row.afterThreeTicks) << row.name << ": " << text(view(s.camera));
    }
}

// Button 12 sets a yaw step of 5 on Timer4, and one tick turns yaw to -117. The Q key then moves
// pitch to 9 and rewrites the shared steps, so later Timer4 ticks turn pitch by -5: two ticks take
// pitch from 9 to -1, and yaw stays.
TEST(HoldButtons, RotationKeyWhileHeldRewritesTheSharedSteps) {
    Start s;
    const THoldTimer timer = HoldButtonDown(THoldButton::SpeedButton12, s.steps);
    HoldTick(timer, s.camera, s.steps);   // yaw -117
    ApplyKeyStep('Q', s.camera, s.steps); // pitch 9, and the held rotation becomes pitch -5
    HoldTick(timer, s.camera, s.steps);
    HoldTick(timer, s.camera, s.steps);
    EXPECT_EQ(s.camera.Yaw, -117);
    EXPECT_EQ(s.camera.Pitch, -1);
}

// Three buttons are pressed with no tick or release. Each writes its own field, and every value
// stays: pan x -10, pan y 10, zoom 10.
TEST(HoldButtons, StepFieldsStayAfterTheTimerStops) {
    Start s;
    HoldButtonDown(THoldButton::SpeedButton3, s.steps);
    HoldButtonDown(THoldButton::SpeedButton4, s.steps);
    HoldButtonDown(THoldButton::SpeedButton6, s.steps);
    EXPECT_EQ(s.steps.PanStepX, -10);
    EXPECT_EQ(s.steps.PanStepY, 10);
    EXPECT_EQ(s.steps.ZoomStep, 10);
}

// ---- Mouse ----

TEST(MouseRule, MovesByTheHeldButtons) {
    struct Row {
        const char* name;
        TMouseButtons held;
        float toX, toY; // the press was at (100, 100)
        float pitch, yaw, eyeX, eyeY, eyeZ, zoomStep;
    };
    // A left drag turns by a tenth of a degree per pixel. A move of +30 x and -20 y gives yaw -122
    // + 3 = -119 and pitch 14 - 2 = 12. Middle and right drags step 10 per 4 px of the longer
    // axis. A right drag of 30 px along x moves eyeX by 7 steps, from 20 to -50. A middle drag to
    // (110, 121) counts 21 px, which is 5 steps, and takes eyeZ from 770 to 720. A 3 px move gives
    // no step.
    const Row rows[] = {
        {"left +30 -20", {true, false, false}, 130, 80, 12, -119, 20, 150, 770, 0},
        {"left 25 right", {true, false, false}, 125, 100, 14, -119.5f, 20, 150, 770, 0},
        {"left and right rotate", {true, false, true}, 130, 80, 12, -119, 20, 150, 770, 0},
        {"all three rotate", {true, true, true}, 90, 110, 15, -123, 20, 150, 770, 0},
        // Middle and right: one step of 10 per kDragStepPx (4 px) of the move.
        {"middle right zooms in", {false, true, false}, 104, 100, 14, -122, 20, 150, 760, -10},
        {"middle 3 px right is no step yet", {false, true, false}, 103, 100, 14, -122, 20, 150, 770, -10},
        {"middle far right steps by the distance",
         {false, true, false},
         900,
         100,
         14,
         -122,
         20,
         150,
         -1230,
         -10},
        {"middle left zooms out", {false, true, false}, 96, 100, 14, -122, 20, 150, 780, 10},
        {"middle straight up zooms out", {false, true, false}, 100, 40, 14, -122, 20, 150, 920, 10},
        {"middle straight down zooms out", {false, true, false}, 100, 160, 14, -122, 20, 150, 920, 10},
        {"middle right by the larger distance", {false, true, false}, 110, 121, 14, -122, 20, 150, 720, -10},
        {"middle and right zoom", {false, true, true}, 130, 100, 14, -122, 20, 150, 700, -10},
        {"right pans right", {false, false, true}, 130, 110, 14, -122, -50, 150, 770, 0},
        {"right pans left", {false, false, true}, 70, 110, 14, -122, 90, 150, 770, 0},
        {"right pans down", {false, false, true}, 110, 130, 14, -122, 20, 220, 770, 0},
        {"right pans up", {false, false, true}, 110, 70, 14, -122, 20, 80, 770, 0},
        {"right equal distances go vertically down",
         {false, false, true},
         120,
         120,
         14,
         -122,
         20,
         200,
         770,
         0},
        {"right equal distances up", {false, false, true}, 80, 80, 14, -122, 20, 100, 770, 0},
        {"right 3 px is no step yet", {false, false, true}, 103, 101, 14, -122, 20, 150, 770, 0},
        {"right no move is no step", {false, false, true}, 100, 100, 14, -122, 20, 150, 770, 0},
    };
    for (const Row& row : rows) {
        Start s;
        // MouseDown records the press point, and the moves are measured from it.
        MouseDown(100, 100, s.steps);
        // MouseMove returns true whenever a button is held, even if the move is too short for a
        // step.
        EXPECT_TRUE(MouseMove(row.held, row.toX, row.toY, s.camera, s.steps)) << row.name;
        const View expected{row.eyeX, row.eyeY, row.eyeZ, row.pitch, row.yaw, 0, 70, 200};
        EXPECT_EQ(view(s.camera), expected) << row.name << ": " << text(view(s.camera));
        // ZoomStep records the direction of the middle drag: -10 in, 10 out. In the 3 px row it is
        // set even though eyeZ has not moved.
        EXPECT_EQ(s.steps.ZoomStep, row.zoomStep) << row.name;
        // The last mouse point follows the pointer whether or not a step was taken.
        EXPECT_EQ(s.steps.LastMouseX, row.toX) << row.name;
        EXPECT_EQ(s.steps.LastMouseY, row.toY) << row.name;
    }
}

// A fast drag (few movement events) and a slow one (many) over the same path end at the same view:
// the middle and right drags step by the distance travelled, not once per event.
TEST(MouseRule, MiddleAndRightDragsEndAtTheSameViewWhateverTheEvents) {
    using Points = std::vector<std::pair<float, float>>;
    // Every point from (100, 100) one pixel at a time along the straight lines through corners.
    auto pixelByPixel = [](const Points& corners) {
        // Steps x and y each by -1, 0 or 1 per point, using the sign from the comparisons. On a
        // diagonal both change until one coordinate arrives.
        Points points;
        std::pair<float, float> at{100, 100};
        for (const auto& corner : corners) {
            while (at != corner) {
                at.first += (corner.first > at.first) - (corner.first < at.first);
                at.second += (corner.second > at.second) - (corner.second < at.second);
                points.push_back(at);
            }
        }
        return points;
    };
    struct Path {
        const char* name;
        Points points; // the moves after the press at (100, 100)
    };
    struct Group {
        const char* name;
        TMouseButtons held;
        View after; // where every path of the group ends
        std::vector<Path> paths;
    };
    const TMouseButtons middle{false, true, false}, right{false, false, true};
    // All paths in a group end at the same view. Middle 40 px right is 10 steps in, taking eyeZ
    // from 770 to 670. A right drag of 40 px along x with 20 down follows the longer axis x: eyeX
    // from 20 to -80. When the 20 px down comes as its own later leg, it adds 5 steps in y: eyeY
    // from 150 to 200.
    const Group groups[] = {
        {"middle 40 px right: 10 steps in",
         middle,
         {20, 150, 670, 14, -122, 0, 70, 200},
         {{"one event of 40 px", {{140, 100}}},
          {"ten of 4 px",
           {{104, 100},
            {108, 100},
            {112, 100},
            {116, 100},
            {120, 100},
            {124, 100},
            {128, 100},
            {132, 100},
            {136, 100},
            {140, 100}}},
          {"uneven", {{101, 100}, {103, 100}, {110, 100}, {123, 100}, {137, 100}, {140, 100}}},
          {"pixel by pixel", pixelByPixel({{140, 100}})},
          {"back and forth", {{130, 100}, {121, 100}, {127, 100}, {118, 100}, {140, 100}}},
          {"back and forth past the press", {{97, 100}, {150, 100}, {140, 100}}}}},
        {"middle 40 px left or up: 10 steps out",
         middle,
         {20, 150, 870, 14, -122, 0, 70, 200},
         {{"left in one event", {{60, 100}}},
          {"up in one event", {{100, 60}}},
          {"left then up", {{77, 100}, {80, 100}, {80, 83}, {80, 80}}},
          {"left then up pixel by pixel", pixelByPixel({{80, 100}, {80, 80}})}}},
        {"right 40 px along x, 20 down: the model follows along x",
         right,
         {-80, 150, 770, 14, -122, 0, 70, 200},
         {{"one event", {{140, 120}}},
          {"four even", {{110, 105}, {120, 110}, {130, 115}, {140, 120}}},
          {"uneven", {{106, 103}, {118, 109}, {140, 120}}},
          {"back and forth", {{150, 125}, {144, 122}, {146, 123}, {140, 120}}}}},
        {"right 40 px right, then 20 px down",
         right,
         {-80, 200, 770, 14, -122, 0, 70, 200},
         {{"two events", {{140, 100}, {140, 120}}},
          {"uneven", {{113, 100}, {131, 100}, {140, 100}, {140, 103}, {140, 111}, {140, 120}}},
          {"pixel by pixel", pixelByPixel({{140, 100}, {140, 120}})},
          {"up and down again", {{140, 100}, {140, 90}, {140, 120}}}}},
    };
    for (const Group& group : groups) {
        for (const Path& path : group.paths) {
            Start s;
            MouseDown(100, 100, s.steps);
            // Every move holds the group's buttons, so each call must return true.
            for (const auto& [x, y] : path.points)
                EXPECT_TRUE(MouseMove(group.held, x, y, s.camera, s.steps))
                    << group.name << ", " << path.name;
            EXPECT_EQ(view(s.camera), group.after)
                << group.name << ", " << path.name << ": " << text(view(s.camera));
        }
    }
    // A press starts a new drag: what the last one left short of a step does not carry over.
    Start s;
    // Two 3 px moves separated by a new press. If the short move carried over, the 6 px would make
    // a step.
    MouseDown(100, 100, s.steps);
    MouseMove(right, 103, 100, s.camera, s.steps);
    MouseDown(100, 100, s.steps);
    MouseMove(right, 103, 100, s.camera, s.steps);
    EXPECT_EQ(view(s.camera), kStartView);
}

TEST(MouseRule, NoButtonChangesNothingAndTheNextDragStartsAtThePress) {
    Start s;
    MouseDown(10, 10, s.steps);
    // With no button held MouseMove returns false, and it does not record the point either: the
    // last point stays at (10, 10).
    EXPECT_FALSE(MouseMove({}, 300, 200, s.camera, s.steps));
    EXPECT_EQ(view(s.camera), kStartView);
    EXPECT_EQ(s.steps.LastMouseX, 10);
    EXPECT_EQ(s.steps.LastMouseY, 10);
    MouseDown(50, 60, s.steps);
    // The press at (50, 60) resets the last point. A move of 20 px in x turns yaw from -122 to
    // -120.
    MouseMove({true, false, false}, 70, 60, s.camera, s.steps);
    EXPECT_EQ(s.camera.Yaw, -120);
    MouseMove({true, false, false}, 80, 50, s.camera, s.steps); // measured from the last point
    EXPECT_EQ(s.camera.Yaw, -119);
    EXPECT_EQ(s.camera.Pitch, 13);
}

// A click is a press and release where the pointer never went past kClickSlackPx. Going out and
// back still counts as a drag.
TEST(MouseRule, AClickIsAPressAndReleaseThatNeverLeftTheSlack) {
    struct Row {
        const char* name;
        std::vector<std::pair<int, int>> moves; // while held, after the press at (100, 100)
        int releaseX, releaseY;
        bool click;
    };
    const Row rows[] = {
        {"still", {}, 100, 100, true},
        {"tremor within the slack", {{102, 99}, {97, 103}}, 101, 101, true},
        {"away and back", {{100 + kClickSlackPx + 1, 100}, {100, 100}}, 100, 100, false},
        {"released beyond the slack", {}, 100, 100 - kClickSlackPx - 1, false},
    };
    for (const Row& row : rows) {
        TClickGesture gesture;
        gesture.Press(100, 100);
        for (const auto& [x, y] : row.moves)
            gesture.Move(x, y);
        EXPECT_EQ(gesture.Release(row.releaseX, row.releaseY), row.click) << row.name;
    }
    TClickGesture gesture;
    // A release needs a press before it, and a press yields at most one click.
    EXPECT_FALSE(gesture.Release(5, 5)) << "a release without a press";
    gesture.Press(5, 5);
    EXPECT_TRUE(gesture.Release(5, 5));
    EXPECT_FALSE(gesture.Release(5, 5)) << "one press, one click";
}

// ---- The help's mouse lines ----

// What a drag of 40 px right and 10 px down did to the camera, in the help's words.
std::string dragAction(TMouseButtons held) {
    // Drags 40 px right and 10 px down, then names the effect. Rotation is checked first, then
    // zoom, then pan; "nada" means the camera did not move.
    Start s;
    MouseDown(100, 100, s.steps);
    MouseMove(held, 140, 110, s.camera, s.steps);
    const View before = kStartView, after = view(s.camera);
    if (after.pitch != before.pitch || after.yaw != before.yaw) return "Rotação";
    if (after.eyeZ != before.eyeZ) return "Zoom";
    if (after.eyeX != before.eyeX || after.eyeY != before.eyeY) return "Arrasto";
    return "nada";
}

// Each button's line in "Ajuda" says what that button's drag does by the mouse rule (the left
// button turns, the right pans, the middle zooms); the wheel, the click that selects and the menu's
// button have their lines too.
TEST(HelpText, EachMouseLineSaysWhatThatButtonDoes) {
    // The help text separates its lines with carriage returns.
    const QStringList lines = kNavigationHelp.split(QLatin1Char('\r'));
    // What the lines starting with prefix say after it.
    auto said = [&](const std::string& prefix) {
        // Collects the rest of every line that starts with the prefix, so a repeated or missing
        // line shows up as a count other than one.
        std::vector<std::string> rests;
        for (const QString& line : lines)
            if (line.startsWith(QString::fromStdString(prefix)))
                rests.push_back(line.mid(QString::fromStdString(prefix).size()).toStdString());
        return rests;
    };
    using Said = std::vector<std::string>;
    struct Row {
        const char* button;
        TMouseButtons held;
    };
    const Row rows[] = {{"Esquerdo", {true, false, false}},
                        {"Direito", {false, false, true}},
                        {"Central", {false, true, false}}};
    for (const Row& row : rows) {
        const Said rests = said("- Botão " + std::string(row.button) + " do Mouse sobre o Divare -> ");
        ASSERT_EQ(rests.size(), 1u) << row.button;
        // Only the first word of the line is compared with the name the drag produces.
        EXPECT_EQ(rests[0].substr(0, rests[0].find(' ')), dragAction(row.held)) << row.button;
    }
    EXPECT_EQ(said("- Roda do Mouse sobre o Divare -> "), Said{"Zoom [K][L]"});
    EXPECT_EQ(said("- Clique do Botão Esquerdo sobre um Objeto -> "), Said{"Seleciona o Objeto"});
    EXPECT_EQ(said("- Menu Auxiliar -> "), Said{"Botão Direito do Mouse sobre o Divare"});
}

// ---- Wheel ----

TEST(Wheel, WholeNotchesZoomOneStepEach) {
    struct Row {
        const char* name;
        int deltas[3];
        float eyeZ;
        int remainder;
    };
    // One notch is 120 units and moves eyeZ by 10. Part notches are kept in the remainder. For
    // example, 100 + 100 is 200, one notch with 80 left; adding 100 gives 180, one more notch with
    // 60 left. Two notches take eyeZ from 770 to 750.
    const Row rows[] = {
        {"one forward notch zooms in", {120, 0, 0}, 760, 0},
        {"one backward notch zooms out", {-120, 0, 0}, 780, 0},
        {"three notches in one event", {360, 0, 0}, 740, 0},
        {"high resolution halves add up", {60, 60, 0}, 760, 0},
        {"a part notch waits", {90, 0, 0}, 770, 90},
        {"part notches both ways cancel", {60, -60, 0}, 770, 0},
        {"part and whole", {100, 100, 100}, 750, 60},
    };
    for (const Row& row : rows) {
        Start s;
        int remainder = 0;
        for (const int delta : row.deltas)
            ApplyWheelNotches(WheelNotches(delta, remainder), s.camera);
        EXPECT_EQ(s.camera.EyeZ, row.eyeZ) << row.name;
        EXPECT_EQ(remainder, row.remainder) << row.name;
    }
    // The expected count is worked out in long long, because INT_MAX + 119 does not fit in an int.
    int remainder = 119;
    EXPECT_EQ(WheelNotches(std::numeric_limits<int>::max(), remainder),
              static_cast<int>((static_cast<long long>(std::numeric_limits<int>::max()) + 119) / 120));
}

// ---- The up/down control ----

TEST(UpDown, StepsByTenWithinTheRange) {
    // The default range, from these rows, runs from -100 to 300 in steps of 10.
    const TUpDownRange range;
    struct Row {
        int from;
        bool up;
        int to;
    };
    const Row rows[] = {{200, true, 210},   {210, true, 220},    {290, true, 300}, {300, true, 300},
                        {-90, false, -100}, {-100, false, -100}, {0, false, -10},  {295, true, 300}};
    for (const Row& row : rows)
        EXPECT_EQ(UpDownStep(row.from, row.up, range), row.to) << row.from << (row.up ? " up" : " down");
    // The extremes of int still land on the range's ends.
    EXPECT_EQ(UpDownStep(std::numeric_limits<int>::max(), true, range), 300);
    EXPECT_EQ(UpDownStep(std::numeric_limits<int>::min(), false, range), -100);
}

// The difference editor never makes the eye-to-target difference (X, Y, Z) all zero: the step to it
// is skipped in the arrow's direction, or not taken where the range ends.
TEST(DifferenceStep, SkipsTheValueThatWouldZeroAllThree) {
    const TUpDownRange normal;
    struct Row {
        const char* name;
        std::int32_t x, y, z; // the camera's differences before the click
        int index;            // the one being edited, 0..2 for X..Z
        bool up;
        TUpDownRange range;
        int after;
    };
    // The custom ranges are {min, max, increment}. With the minimum at 0, a step down from 10
    // would reach 0 and has nowhere past it, so the value stays at 10. With an increment of 5, a
    // step down from 5 skips 0 and lands on -5.
    const Row rows[] = {
        {"Z down to 0 with X, Y zero goes on to -10", 0, 0, 10, 2, false, normal, -10},
        {"Z up to 0 with X, Y zero goes on to 10", 0, 0, -10, 2, true, normal, 10},
        {"X down to 0 with Y, Z zero goes on to -10", 10, 0, 0, 0, false, normal, -10},
        {"Y up to 0 with X, Z zero goes on to 10", 0, -10, 0, 1, true, normal, 10},
        {"Z to 0 is fine while Y is not zero", 0, 70, 10, 2, false, normal, 0},
        {"Y to 0 is fine while Z is not zero", 0, 10, 200, 1, false, normal, 0},
        {"Z to 0 is fine while X is not zero", 10, 0, 10, 2, false, normal, 0},
        {"an ordinary step", 0, 70, 200, 2, true, normal, 210},
        {"the top of the range", 0, 70, 300, 2, true, normal, 300},
        {"no value beyond 0 downward: stays", 0, 0, 10, 2, false, {0, 300, 10}, 10},
        {"no value beyond 0 upward: stays", 0, 0, -10, 2, true, {-100, 0, 10}, -10},
        {"another increment skips by it", 0, 0, 5, 2, false, {-100, 300, 5}, -5},
    };
    for (const Row& row : rows) {
        TViewCamera camera;
        camera.TargetDiffX = row.x;
        camera.TargetDiffY = row.y;
        camera.TargetDiffZ = row.z;
        // The editor's current value for the edited index is the same as the camera's own
        // difference.
        const std::int32_t position[] = {row.x, row.y, row.z};
        EXPECT_EQ(DifferenceStep(camera, row.index, position[row.index], row.up, row.range), row.after)
            << row.name;
    }
}

// ---- Presets ----

TEST(PresetViews, AssignTheirFields) {
    struct Row {
        TPresetView preset;
        const char* name;
        View after; // from a camera whose differences are 5, 6, 250
    };
    // Geral 1 also resets the differences to (0, 70, 200). Geral 2 and Geral 3 keep the camera's
    // (5, 6, 250).
    const Row rows[] = {
        {TPresetView::Geral1, "Geral 1", {110, 90, 570, 12.9f, 42.7f, 0, 70, 200}},
        {TPresetView::Geral2, "Geral 2", {-50, 130, 570, 8.3f, -200, 5, 6, 250}},
        {TPresetView::Geral3, "Geral 3", {-110, 160, 730, 14.5f, 325, 5, 6, 250}},
    };
    for (const Row& row : rows) {
        Start s;
        s.camera.TargetDiffX = 5;
        s.camera.TargetDiffY = 6;
        s.camera.TargetDiffZ = 250;
        SetPresetView(row.preset, s.camera);
        EXPECT_EQ(view(s.camera), row.after) << row.name << ": " << text(view(s.camera));
    }
}

// ---- Window mode and navigator ----

TEST(WindowMode, ToggleAlternatesModeAndCaption) {
    struct Row {
        bool fullScreen; // before the toggle
        bool maximise;
        const char* caption;
    };
    // The caption and the maximise flag are matched to the state before the toggle; the
    // full-screen flag always flips.
    const Row rows[] = {{false, true, "Modo Tela: Normal"}, {true, false, "Modo Tela: FullScreen"}};
    for (const Row& row : rows) {
        const TWindowModeStep step = WindowModeToggle(row.fullScreen);
        EXPECT_EQ(step.Maximise, row.maximise) << row.fullScreen;
        EXPECT_EQ(step.Pop1bCaption, QString::fromLatin1(row.caption)) << row.fullScreen;
        EXPECT_EQ(step.FullScreen, !row.fullScreen) << row.fullScreen;
    }
    EXPECT_EQ(NavigatorItemCaption(true), QStringLiteral("Esconde Navegador"));
    EXPECT_EQ(NavigatorItemCaption(false), QStringLiteral("Mostra Navegador"));
}

TEST(NavigatorMove, JumpsByTheDragDistance) {
    struct Row {
        const char* name;
        TNavigatorPlace before;
        int x, y;
        TNavigatorPlace after;
    };
    // The place moves by the release point minus the last drag point, and the release point
    // becomes the new drag point. For example, (0, 0) with drag point (10, 10), released at (60,
    // 30), moves to (50, 20).
    const Row rows[] = {
        {"right 50 down 20", {0, 0, 10, 10}, 60, 30, {50, 20, 60, 30}},
        {"release at the press point", {0, 0, 10, 10}, 10, 10, {0, 0, 10, 10}},
        {"only x differs", {5, 7, 10, 10}, 4, 10, {-1, 7, 4, 10}},
        {"out to the left and up", {0, 0, 150, 100}, -500, -900, {-650, -1000, -500, -900}},
        {"far outside is bounded, not wrapped",
         {kNavigatorReach - 5, -kNavigatorReach + 5, 0, 0},
         std::numeric_limits<int>::max(),
         std::numeric_limits<int>::min(),
         {kNavigatorReach, -kNavigatorReach, std::numeric_limits<int>::max(),
          std::numeric_limits<int>::min()}},
    };
    for (const Row& row : rows) {
        // Left and Top are held within plus or minus kNavigatorReach, so a release at the extremes
        // of int stops at the bound instead of overflowing.
        const TNavigatorPlace got = NavigatorRelease(row.before, row.x, row.y);
        EXPECT_EQ(got.Left, row.after.Left) << row.name;
        EXPECT_EQ(got.Top, row.after.Top) << row.name;
        EXPECT_EQ(got.DragX, row.after.DragX) << row.name;
        EXPECT_EQ(got.DragY, row.after.DragY) << row.name;
    }
}

} // namespace
