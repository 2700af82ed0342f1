// The parts the main window owns, without the window: the navigation input, the difference
// editor and the schedule player. Each changes what it is given and asks for a frame.
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

#include "T3DModel.h"
#include "T3DObject.h"
#include "TextFormats.h"
#include "navigation/DifferenceEditor.h"
#include "navigation/NavigationInput.h"
#include "navigation/UpDown.h"
#include "schedule/SchedulePlayer.h"
#include "schedule/SchedulePosition.h"

namespace {

// ---- Navigation input ----

class NavigationInputTest : public ::testing::Test {
  protected:
    void SetUp() override { SetInitialView(camera); }
    TViewCamera camera;
    int frames = 0;
    TNavigationInput input{camera, [this] { ++frames; }};
};

TEST_F(NavigationInputTest, HeldButtonStepsOncePerTickUntilReleased) {
    input.HoldDown(THoldButton::SpeedButton12);
    EXPECT_TRUE(input.Holding(THoldTimer::Timer4));
    EXPECT_FALSE(input.Holding(THoldTimer::Timer1));
    int ticks = 0;
    QObject::connect(&input, &TNavigationInput::Ticked, [&](THoldTimer timer) {
        EXPECT_EQ(timer, THoldTimer::Timer4);
        ++ticks;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 5000));
    input.HoldUp(THoldTimer::Timer4);
    EXPECT_FALSE(input.Holding(THoldTimer::Timer4));
    EXPECT_EQ(camera.Yaw, -122 + 5.0f * static_cast<float>(ticks));
    EXPECT_EQ(frames, ticks);
    const int fired = ticks;
    QTest::qWait(40);
    EXPECT_EQ(ticks, fired);
}

TEST_F(NavigationInputTest, StopHoldsStopsEveryTimer) {
    input.HoldDown(THoldButton::SpeedButton5);
    input.HoldDown(THoldButton::SpeedButton2);
    input.HoldDown(THoldButton::SpeedButton1);
    input.StopHolds();
    for (THoldTimer timer : {THoldTimer::Timer1, THoldTimer::Timer2, THoldTimer::Timer3, THoldTimer::Timer4})
        EXPECT_FALSE(input.Holding(timer)) << static_cast<int>(timer);
}

TEST_F(NavigationInputTest, DragWheelAndKeysMoveTheCameraAndAskForAFrame) {
    input.MouseDown(100, 100);
    input.MouseMove({}, 300, 300); // no button held: nothing, not even the stored point
    EXPECT_EQ(frames, 0);
    input.MouseMove({true, false, false}, 120, 90); // left: turns by the distance / 10
    EXPECT_EQ(camera.Yaw, -120);
    EXPECT_EQ(camera.Pitch, 13);
    EXPECT_EQ(frames, 1);

    input.Wheel(60); // half a notch: no step yet
    EXPECT_EQ(camera.EyeZ, 770);
    input.Wheel(60);
    EXPECT_EQ(camera.EyeZ, 760);

    const int before = frames;
    input.CameraStep(TCameraStep::Up); // W
    EXPECT_EQ(camera.EyeY, 140);
    input.CameraStep(TCameraStep::YawRight); // C: also the step a running rotation timer adds
    EXPECT_EQ(camera.Yaw, -125);
    EXPECT_EQ(input.Steps().YawStep, -5);
    EXPECT_EQ(frames, before + 2);
}

// ---- Difference editor ----

TEST(DifferenceEditorTest, ChosenItemFollowsTheArrowsAndResetPutsTheStartBack) {
    QWidget parent;
    std::array<QRadioButton*, 3> items{new QRadioButton(QStringLiteral("0"), &parent),
                                       new QRadioButton(QStringLiteral("70"), &parent),
                                       new QRadioButton(QStringLiteral("200"), &parent)};
    auto* upDown = new TUpDown(&parent);
    upDown->hide();
    TViewCamera camera;
    SetInitialView(camera);
    int frames = 0;
    TDifferenceEditor editor(items, *upDown, camera, [&] { ++frames; });
    EXPECT_EQ(editor.ChosenIndex(), -1);

    items[2]->setChecked(true);
    editor.ItemClicked();
    EXPECT_EQ(upDown->Position(), 200);
    EXPECT_FALSE(upDown->isHidden());
    for (int i = 0; i < 12; ++i) { // past the end of the range
        upDown->UpArrow()->click();
        editor.Stepped(true);
    }
    EXPECT_EQ(camera.TargetDiffZ, 300);
    EXPECT_EQ(items[2]->text(), QStringLiteral("300"));
    EXPECT_EQ(frames, 12);

    editor.Reset();
    EXPECT_EQ(items[0]->text() + items[1]->text() + items[2]->text(), QStringLiteral("070200"));
    EXPECT_EQ(editor.ChosenIndex(), -1);
    EXPECT_TRUE(upDown->isHidden());
    EXPECT_EQ(camera.TargetDiffZ, 300); // the camera keeps its value until a view puts it back
}

// ---- Schedule player ----

TDateTime day(const char* text) {
    return ParseDate(text, 2015);
}

class SchedulePlayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Works from 10/11/2015 to 20/01/2016.
        add("1Cfirst", "10/11/2015", "20/12/2015");
        add("1Bsecond", "01/12/2015", "20/01/2016");
    }
    void add(const char* name, const char* start, const char* end) {
        auto object = std::make_unique<T3DObject>(kReference);
        object->Name = name;
        object->PlannedStart = day(start);
        object->PlannedEnd = day(end);
        object->Status = '0'; // no progress reported: the planned dates decide
        model.Objects.push_back(std::move(object));
    }

    const TDateTime kReference = day("01/05/2015");
    T3DModel model{kReference};
    TDateTime position = 0;
    int frames = 0;
    TSchedulePlayer player{position, [this] { ++frames; }};
};

TEST_F(SchedulePlayerTest, StepsAreChosenBeforeLoadingAndTakenAfter) {
    QSignalSpy chosen(&player, &TSchedulePlayer::StepChosen);
    player.Step(kStepTenDays);
    EXPECT_EQ(player.StepDays(), kStepTenDays);
    EXPECT_EQ(position, 0); // no scene, no position
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0][0].toInt(), kStepTenDays);

    QSignalSpy moved(&player, &TSchedulePlayer::PositionChanged);
    player.Attach(model, kReference);
    EXPECT_EQ(FormatDate(position), "01/11/2015"); // the month of the earliest start
    player.Step(player.StepDays(), 1);
    EXPECT_EQ(FormatDate(player.Position()), "11/11/2015");
    player.Step(kStepMonthly, -1);
    EXPECT_EQ(FormatDate(position), "11/10/2015");
    EXPECT_EQ(moved.size(), 3);
    player.SetPosition(day("31/12/9999") + 40);
    EXPECT_EQ(FormatDate(position), "31/12/9999");
}

TEST_F(SchedulePlayerTest, ModeGivesStatesAndALegendOnlyOnceAttached) {
    player.SetMode4D(true);
    EXPECT_TRUE(player.Mode4D());
    EXPECT_EQ(player.View4D(), nullptr); // nothing loaded to draw by
    player.Attach(model, kReference);
    player.SetPosition(day("05/12/2015"));
    const TView4D* view = player.View4D();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->States, &player.States());
    EXPECT_EQ(player.States(), (std::vector<TState4D>{TState4D::InExecution, TState4D::InExecution}));
    EXPECT_TRUE(view->Ghosts);
    EXPECT_GT(view->LegendWidth, 0);
    EXPECT_NE(view->LegendPixels, nullptr);

    QSignalSpy ghosts(&player, &TSchedulePlayer::GhostsChanged);
    player.SetGhosts(false);
    EXPECT_FALSE(player.View4D()->Ghosts);
    EXPECT_EQ(ghosts.size(), 1);
    player.SetMode4D(false);
    EXPECT_EQ(player.View4D(), nullptr);
    EXPECT_TRUE(player.States().empty());
}

TEST_F(SchedulePlayerTest, PlaybackTurnsTheModeOnStepsAndStopsAtTheEnd) {
    {
        // Not loaded: stays stopped, and says so, so the item Qt has just ticked is cleared.
        QSignalSpy stopped(&player, &TSchedulePlayer::PlayingChanged);
        player.TogglePlayback();
        EXPECT_FALSE(player.Playing());
        ASSERT_EQ(stopped.size(), 1);
        EXPECT_FALSE(stopped[0][0].toBool());
    }
    player.Attach(model, kReference);
    QSignalSpy playing(&player, &TSchedulePlayer::PlayingChanged);
    player.SetPosition(day("20/01/2016")); // at the end: the next play starts over
    QSignalSpy mode(&player, &TSchedulePlayer::Mode4DChanged);
    player.TogglePlayback();
    EXPECT_TRUE(player.Playing());
    EXPECT_TRUE(player.Mode4D());
    ASSERT_EQ(mode.size(), 1);
    EXPECT_EQ(FormatDate(position), "01/11/2015");

    // Monthly steps: 01/12, 01/01, 01/02 (past the end: stop).
    for (int i = 0; i < 3; ++i)
        player.Tick();
    EXPECT_EQ(FormatDate(position), "01/02/2016");
    EXPECT_FALSE(player.Playing());
    ASSERT_GE(playing.size(), 2);
    EXPECT_TRUE(playing.first()[0].toBool());
    EXPECT_FALSE(playing.last()[0].toBool());
    EXPECT_TRUE(player.Mode4D()); // stopping keeps the mode
}

// Past the status date, open work is forecast: a work reported started on 10/11 and planned for 40
// days is not "late" on 21/12 just because nothing was reported after 10/11.
TEST_F(SchedulePlayerTest, StatusDateIsTheSchedulesUnlessChosenAndDecidesTheForecast) {
    model.Objects[0]->ActualStart = day("10/11/2015");
    model.Objects[0]->Status = 'A';
    QSignalSpy status(&player, &TSchedulePlayer::StatusDateChanged);
    player.Attach(model, kReference);
    EXPECT_EQ(FormatDate(player.StatusDate()), "10/11/2015"); // the latest actual date
    EXPECT_FALSE(player.StatusDateChosen());
    ASSERT_EQ(status.size(), 1);
    player.SetMode4D(true);
    player.SetPosition(day("21/12/2015"));
    EXPECT_EQ(player.States()[0], TState4D::Finished); // forecast: 10/11 + 40 days = 20/12

    player.SetStatusDate(day("20/12/2015")); // still open on its planned end: late past it
    EXPECT_TRUE(player.StatusDateChosen());
    EXPECT_EQ(player.States()[0], TState4D::Late);
    EXPECT_EQ(player.Counts()[static_cast<int>(TState4D::Late)], 1);
    EXPECT_EQ(status.size(), 2);
    // The legend counts the objects the view shows.
    model.Objects[0]->Visible = false;
    player.ShownChanged();
    EXPECT_EQ(player.Counts()[static_cast<int>(TState4D::Late)], 0);
    EXPECT_EQ(player.States()[0], TState4D::Late);
    model.Objects[0]->Visible = true;
    player.ShownChanged();

    player.SetStatusDate(0); // back to the schedule's own
    EXPECT_FALSE(player.StatusDateChosen());
    EXPECT_EQ(FormatDate(player.StatusDate()), "10/11/2015");
    EXPECT_EQ(player.States()[0], TState4D::Finished);

    // A date remembered for the site is taken at loading.
    player.Detach();
    player.Attach(model, kReference, day("01/12/2015"));
    EXPECT_TRUE(player.StatusDateChosen());
    EXPECT_EQ(FormatDate(player.StatusDate()), "01/12/2015");
}

TEST_F(SchedulePlayerTest, PlaybackWaitsWhileAModalWindowIsOpen) {
    player.Attach(model, kReference);
    player.TogglePlayback();
    ASSERT_TRUE(player.Playing());
    const TDateTime start = position;
    QDialog modal;
    modal.setModal(true);
    modal.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&modal));
    player.Tick();
    player.Tick();
    EXPECT_EQ(position, start);
    EXPECT_TRUE(player.Playing()) << "paused, not stopped";
    modal.close();
    player.Tick();
    EXPECT_EQ(FormatDate(position), "01/12/2015");
}

TEST_F(SchedulePlayerTest, PaceIsChosenAlsoWhilePlaying) {
    EXPECT_EQ(player.PaceMs(), kPaceNormal);
    auto* timer = player.findChild<QTimer*>(QStringLiteral("Timer6"));
    ASSERT_NE(timer, nullptr);
    QSignalSpy chosen(&player, &TSchedulePlayer::PaceChosen);
    player.Attach(model, kReference);
    player.TogglePlayback();
    player.SetPace(kPaceFast);
    EXPECT_EQ(timer->interval(), kPaceFast);
    EXPECT_TRUE(player.Playing()) << "a new pace does not stop playback";
    player.SetPace(kPaceSlow);
    EXPECT_EQ(player.PaceMs(), kPaceSlow);
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(chosen[1][0].toInt(), kPaceSlow);
}

} // namespace
