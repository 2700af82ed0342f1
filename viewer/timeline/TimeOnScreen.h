// Time on screen, the part of the main window that shows the schedule over time: the time strip
// along the bottom of the view and the Gantt window. Both follow the schedule player (position,
// status date, 4D mode) and move it; a click on a Gantt row selects its object through the window.
// The window's menu items and keys forward here.
#pragma once

#include <QObject>
#include <functional>

#include "Values.h"

class QRect;
class QWidget;
class T3DModel;
class TGanttWindow;
class TSchedulePlayer;
class TTimeStrip;

class TTimeOnScreen : public QObject {
    Q_OBJECT

  public:
    // The strip becomes a child of view, along its bottom edge and clear of keepClear (the
    // navigator, a child of the view too, which can be shown, hidden and moved); selectObject makes
    // an object (by index) the current one.
    TTimeOnScreen(QWidget& view, QWidget& keepClear, QWidget& window, TSchedulePlayer& player,
                  std::function<void(int)> selectObject);
    ~TTimeOnScreen() override;

    // The scene is loaded and the player attached to it.
    void Attach(const T3DModel& model, TDateTime referenceDate);
    // The model is going away.
    void Detach();

    bool StripShown() const { return stripShown_; }
    void SetStripShown(bool shown);
    // Opens the Gantt window beside the main window, or brings it to the front.
    void ShowGantt();

    // The window's current object changed (-1: none).
    void SelectedObjectChanged(int index);
    // Objects were shown or hidden in the view.
    void ShownChanged();

    TTimeStrip& Strip() { return *strip_; }
    TGanttWindow& Gantt() { return *gantt_; }

  signals:
    void StripShownChanged(bool shown);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void scheduleChanged(); // attached, or the status date changed
    void placeStrip();

    QWidget& view_;
    QWidget& keepClear_;
    QWidget& window_;
    TSchedulePlayer& player_;
    std::function<void(int)> selectObject_;
    TTimeStrip* strip_ = nullptr;   // owned by the view
    TGanttWindow* gantt_ = nullptr; // owned by the window, a window of its own
    const T3DModel* model_ = nullptr;
    TDateTime referenceDate_ = 0;
    bool stripShown_ = false;
    bool ganttPlaced_ = false; // placed beside the main window on its first show
};
