#include "timeline/TimeOnScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "GanttWindow.h"
#include "T3DModel.h"
#include "TimeStrip.h"
#include "schedule/SchedulePlayer.h"

TTimeOnScreen::TTimeOnScreen(QWidget& view, QWidget& window, TSchedulePlayer& player,
                             std::function<void(int)> selectObject)
    : view_(view), window_(window), player_(player), selectObject_(std::move(selectObject)) {
    strip_ = new TTimeStrip(&view);
    strip_->setObjectName(QStringLiteral("TimeStrip"));
    strip_->hide();
    gantt_ = new TGanttWindow(&window);

    connect(&player, &TSchedulePlayer::PositionChanged, this, [this](TDateTime position) {
        strip_->SetPosition(position);
        if (model_ != nullptr) gantt_->SetPosition(position);
    });
    connect(&player, &TSchedulePlayer::StatusDateChanged, this, [this] { scheduleChanged(); });
    connect(&player, &TSchedulePlayer::Mode4DChanged, this, &TTimeOnScreen::SetStripShown);
    connect(strip_, &TTimeStrip::PositionPicked, &player, &TSchedulePlayer::SetPosition);
    connect(strip_, &TTimeStrip::StepAsked, this, [this](int direction) {
        if (model_ != nullptr) player_.Step(player_.StepDays(), direction);
    });
    connect(gantt_, &TGanttWindow::PositionDragged, &player, &TSchedulePlayer::SetPosition);
    connect(gantt_, &TGanttWindow::ObjectClicked, this, [this](int index) { selectObject_(index); });
    PlaceStrip();
}

TTimeOnScreen::~TTimeOnScreen() = default;

void TTimeOnScreen::Attach(const T3DModel& model, TDateTime referenceDate) {
    model_ = &model;
    referenceDate_ = referenceDate;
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

void TTimeOnScreen::PlaceStrip() {
    strip_->setGeometry(0, view_.height() - kTimeStripHeight, view_.width(), kTimeStripHeight);
}

void TTimeOnScreen::SetStripShown(bool shown) {
    stripShown_ = shown;
    strip_->setVisible(shown);
    if (shown) strip_->raise(); // over the navigator
    emit StripShownChanged(shown);
}

void TTimeOnScreen::ShowGantt() {
    if (!ganttPlaced_) {
        // Beside the main window where the screen has room, else over its lower part.
        const QRect main = window_.frameGeometry();
        const QScreen* screen = window_.screen() ? window_.screen() : QGuiApplication::primaryScreen();
        const QRect room = screen ? screen->availableGeometry() : QRect(main.topLeft(), QSize(1280, 1024));
        QPoint at(main.right() + 1, main.top());
        if (at.x() + gantt_->width() > room.right())
            at = QPoint(main.left(), main.bottom() - gantt_->height());
        at.setX(std::max(room.left(), std::min(at.x(), room.right() - gantt_->width())));
        at.setY(std::max(room.top(), std::min(at.y(), room.bottom() - gantt_->height())));
        gantt_->move(at);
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
