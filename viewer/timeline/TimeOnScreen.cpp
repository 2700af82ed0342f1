/*
 * Builds the time strip as a child of the view and the Gantt as a window owned by the main window,
 * then wires both to the schedule player in each direction. Attach sets the model and Detach
 * clears it; both views get a schedule only between those calls, and player updates reach the
 * Gantt only then. The event filter keeps the strip along the view's bottom and clear of the
 * navigator.
 */
#include "timeline/TimeOnScreen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "GanttWindow.h"
#include "T3DModel.h"
#include "TimeStrip.h"
#include "WindowPlacement.h"
#include "schedule/SchedulePlayer.h"

namespace {

// The Gantt opens beside the main window where a side leaves it at least this much.
constexpr QSize kGanttSmallest(640, 300);

} // namespace

TTimeOnScreen::TTimeOnScreen(QWidget& view, QWidget& keepClear, QWidget& window, TSchedulePlayer& player,
                             std::function<void(int)> selectObject)
    : view_(view), keepClear_(keepClear), window_(window), player_(player),
      selectObject_(std::move(selectObject)) {
    strip_ = new TTimeStrip(&view);
    strip_->setObjectName(QStringLiteral("TimeStrip"));
    // Hidden until the player's 4D mode shows it through SetStripShown.
    strip_->hide();
    strip_->stackUnder(&keepClear); // a navigator dragged over the strip stays usable
    gantt_ = new TGanttWindow(&window);

    connect(&player, &TSchedulePlayer::PositionChanged, this, [this](TDateTime position) {
        strip_->SetPosition(position);
        // The strip always takes the position; the Gantt only while a model is attached.
        if (model_ != nullptr) gantt_->SetPosition(position);
    });
    connect(&player, &TSchedulePlayer::StatusDateChanged, this, [this] { scheduleChanged(); });
    connect(&player, &TSchedulePlayer::Mode4DChanged, this, &TTimeOnScreen::SetStripShown);
    connect(strip_, &TTimeStrip::PositionPicked, &player, &TSchedulePlayer::SetPosition);
    connect(strip_, &TTimeStrip::StepAsked, this, [this](int direction) {
        // Without a model the step asks are dropped.
        if (model_ != nullptr) player_.Step(player_.StepDays(), direction);
    });
    connect(gantt_, &TGanttWindow::PositionDragged, &player, &TSchedulePlayer::SetPosition);
    connect(gantt_, &TGanttWindow::ObjectClicked, this, [this](int index) { selectObject_(index); });
    // Watching both widgets lets placeStrip follow a resize, move, show or hide of either one.
    view.installEventFilter(this);
    keepClear.installEventFilter(this);
    placeStrip();
}

TTimeOnScreen::~TTimeOnScreen() = default;

void TTimeOnScreen::Attach(const T3DModel& model, TDateTime referenceDate) {
    model_ = &model;
    referenceDate_ = referenceDate;
    // model_ must be set before this, since scheduleChanged returns early without it.
    scheduleChanged();
    strip_->SetPosition(player_.Position());
    gantt_->SetPosition(player_.Position());
}

void TTimeOnScreen::Detach() {
    model_ = nullptr;
    strip_->Clear();
    gantt_->SetSchedule(nullptr, 0, 0);
}

void TTimeOnScreen::scheduleChanged() {
    if (model_ == nullptr) return;
    strip_->SetSchedule(model_->Objects, referenceDate_, player_.StatusDate());
    gantt_->SetSchedule(&model_->Objects, referenceDate_, player_.StatusDate());
}

bool TTimeOnScreen::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::Hide:
        if (watched == &view_ || watched == &keepClear_) placeStrip();
        break;
    default:
        break;
    }
    // Returning false lets every watched event go on to its widget.
    return false;
}

// Along the view's bottom, right of the navigator where the navigator reaches down to it, so the
// strip neither hides its controls nor lies under them.
void TTimeOnScreen::placeStrip() {
    QRect band(0, view_.height() - kTimeStripHeight, view_.width(), kTimeStripHeight);
    const QRect navigator = keepClear_.geometry();
    // Only a visible navigator overlapping the band from its left edge pushes it; with view width
    // 800 and navigator right 199 the band starts at 200, and the min keeps at least one pixel
    // when the navigator spans the width.
    if (!keepClear_.isHidden() && navigator.intersects(band) && navigator.left() <= band.left())
        band.setLeft(std::min(navigator.right() + 1, band.right()));
    strip_->setGeometry(band);
}

void TTimeOnScreen::SetStripShown(bool shown) {
    stripShown_ = shown;
    strip_->setVisible(shown);
    emit StripShownChanged(shown);
}

void TTimeOnScreen::ShowGantt() {
    // Placed only on the first show, so later shows keep wherever the planner moved it.
    if (!ganttPlaced_) {
        const QScreen* screen = window_.screen() ? window_.screen() : QGuiApplication::primaryScreen();
        // With no screen at all, the Gantt opens at its current size and place.
        if (screen != nullptr) {
            const QRect place = PlaceBeside(window_.frameGeometry(), screen->availableGeometry(),
                                            gantt_->size(), kGanttSmallest);
            gantt_->resize(place.size());
            gantt_->move(place.topLeft());
        }
        ganttPlaced_ = true;
    }
    gantt_->show();
    gantt_->raise();
    gantt_->activateWindow();
}

void TTimeOnScreen::SelectedObjectChanged(int index) {
    gantt_->SetSelectedObject(index);
}

void TTimeOnScreen::ShownChanged() {
    gantt_->ShownChanged();
}
