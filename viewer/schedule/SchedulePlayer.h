// The schedule player the main window owns: the schedule position and its step, the status date,
// the 4D mode with its ghost choice, the objects' 4D states and the legend, and playback (Timer6,
// one step per tick, none while a modal window is open). It holds each of these once; the
// window's menu items and Label3 follow its signals. Before Attach (the scene is not loaded) a
// step is only chosen, never taken, and 4D draws nothing.
#pragma once

#include <QImage>
#include <QObject>
#include <functional>
#include <vector>

#include "ObjectState4D.h"
#include "Values.h"
#include "ViewRecords.h"

class QTimer;
class T3DModel;

class TSchedulePlayer : public QObject {
    Q_OBJECT

  public:
    // position is the window's ReportDate, which the player alone writes.
    TSchedulePlayer(TDateTime& position, std::function<void()> requestFrame, QObject* parent = nullptr);

    // The scene is loaded: the position starts at the beginning of the works, the status date is
    // plannerStatusDate, or the schedule's own when that is 0.
    void Attach(const T3DModel& model, TDateTime referenceDate, TDateTime plannerStatusDate = 0);
    // The model is going away: playback stops, nothing is read from it again.
    void Detach();

    TDateTime Position() const { return position_; }
    // Kept within the accepted dates. The day of the month is where monthly steps go back to.
    void SetPosition(TDateTime date);
    // The position at the first day of the month of the earliest planned start.
    void Restart();
    int StepDays() const { return stepDays_; }
    // Chooses the step (1, 10, 15, 30) and, once attached, moves by it (forward for direction > 0).
    void Step(int stepDays, int direction = 1);

    // The status date the states are read from (0 before Attach, or when the schedule has no
    // dated line), and whether the planner chose it.
    TDateTime StatusDate() const { return statusDate_; }
    bool StatusDateChosen() const { return statusDateChosen_; }
    // A date the planner chose; 0 goes back to the schedule's own (its latest actual date).
    void SetStatusDate(TDateTime date);
    TDateTime ScheduleStatusDate() const;

    bool Mode4D() const { return mode4D_; }
    void SetMode4D(bool on);
    bool Ghosts() const { return ghosts_; }
    void SetGhosts(bool ghosts);
    bool Playing() const;
    // The pace of playback: milliseconds per step (kPaceFast, kPaceNormal, kPaceSlow), also while
    // it plays.
    int PaceMs() const;
    void SetPace(int milliseconds);
    // Starts playback (turning the mode on, and from the beginning when played to the end), or
    // stops it when it runs or the scene is not loaded.
    void TogglePlayback();
    // One playback step; playback stops at the end of the works, and waits while a modal window
    // (the report, a message, a file dialog) is open.
    void Tick();

    // One state per object, valid while the mode is on and the scene loaded, and how many shown
    // objects are in each (the legend's counts).
    const std::vector<TState4D>& States() const { return states_; }
    const TState4DCounts& Counts() const { return counts_; }
    // Objects were shown or hidden: the legend counts again (the frame is the caller's).
    void ShownChanged();
    // Whether the frame draws object i solid, as far as 4D goes: work not started is a ghost or
    // not drawn at all, so it is not there to be clicked.
    bool DrawsSolid(std::size_t i) const;
    // What the frame draws by: null when the mode is off or the scene not loaded.
    const TView4D* View4D() const;

  signals:
    void PositionChanged(TDateTime position);
    void StatusDateChanged(TDateTime statusDate);
    void StepChosen(int stepDays);
    void Mode4DChanged(bool on);
    void GhostsChanged(bool ghosts);
    void PlayingChanged(bool playing);
    void PaceChosen(int milliseconds);

  private:
    void stop();    // playback only; the caller refreshes
    void refresh(); // the states and the legend for the position; one frame
    void drawLegend();
    void moveTo(TDateTime date);

    TDateTime& position_;
    std::function<void()> requestFrame_;
    QTimer* timer_ = nullptr;
    const T3DModel* model_ = nullptr;
    TDateTime referenceDate_ = 0;
    TDateTime statusDate_ = 0;
    bool statusDateChosen_ = false;
    int anchorDay_ = 1; // the day of the month monthly steps keep where the month has it
    int stepDays_ = 30;
    bool mode4D_ = false;
    bool ghosts_ = true;
    std::vector<TState4D> states_;
    TState4DCounts counts_{};
    QImage legend_; // RGBA, bottom row first
    TView4D view4D_;
};
