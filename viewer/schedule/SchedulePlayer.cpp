/*
 * Keeps the schedule position, status date, 4D mode and playback in one place, and turns each
 * change into a signal and, through refresh, a new frame. Attach binds a model and restarts at the
 * start of the works. Every move goes through moveTo, which clamps the position, writes it into
 * the window's ReportDate and recomputes the states. drawLegend counts the shown objects per
 * state, renders the legend and points view4D_ at the states and the legend's pixels, which the
 * frame reads through View4D. Detach drops the model, so no later call reads it.
 */
#include "SchedulePlayer.h"

#include <QGuiApplication>
#include <QTimer>

#include "Legend4D.h"
#include "SchedulePosition.h"
#include "T3DModel.h"
#include "TextFormats.h"

TSchedulePlayer::TSchedulePlayer(TDateTime& position, std::function<void()> requestFrame, QObject* parent)
    : QObject(parent), position_(position), requestFrame_(std::move(requestFrame)) {
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer6"));
    timer_->setInterval(kPaceNormal);
    connect(timer_, &QTimer::timeout, this, &TSchedulePlayer::Tick);
}

void TSchedulePlayer::Attach(const T3DModel& model, TDateTime referenceDate, TDateTime plannerStatusDate) {
    model_ = &model;
    referenceDate_ = referenceDate;
    // 0 means the planner made no choice, and the status date then comes from the schedule's own
    // lines.
    statusDateChosen_ = plannerStatusDate != 0;
    statusDate_ = statusDateChosen_ ? ClampedSchedulePosition(plannerStatusDate) : ScheduleStatusDate();
    emit StatusDateChanged(statusDate_);
    Restart();
}

TDateTime TSchedulePlayer::ScheduleStatusDate() const {
    return model_ != nullptr ? DefaultStatusDate(model_->Objects, referenceDate_) : 0;
}

void TSchedulePlayer::SetStatusDate(TDateTime date) {
    statusDateChosen_ = date != 0;
    statusDate_ = statusDateChosen_ ? ClampedSchedulePosition(date) : ScheduleStatusDate();
    emit StatusDateChanged(statusDate_);
    refresh();
}

void TSchedulePlayer::Detach() {
    if (Playing()) stop();
    model_ = nullptr;
    states_.clear();
    statusDate_ = 0;
    statusDateChosen_ = false;
}

void TSchedulePlayer::SetPosition(TDateTime date) {
    moveTo(date);
    int year = 0, month = 0;
    // Only an explicit move records the day of the month; moveTo leaves anchorDay_ alone.
    // Consecutive monthly steps therefore return to that day after a short month, as from 31/01 to
    // 29/02 and then 31/03.
    DecodeDate(position_, year, month, anchorDay_);
}

void TSchedulePlayer::moveTo(TDateTime date) {
    position_ = ClampedSchedulePosition(date);
    emit PositionChanged(position_);
    refresh();
}

void TSchedulePlayer::Restart() {
    // Before Attach there is no model, so the start is computed from an empty list and falls back
    // to the reference date.
    static const std::vector<std::unique_ptr<T3DObject>> noObjects;
    SetPosition(StartSchedulePosition(model_ ? model_->Objects : noObjects, referenceDate_));
}

void TSchedulePlayer::Step(int stepDays, int direction) {
    stepDays_ = stepDays;
    emit StepChosen(stepDays);
    if (model_ == nullptr) return;
    // Steps other than the monthly one go through SetPosition, so they reset the anchor day to
    // wherever they land.
    if (stepDays == kStepMonthly)
        moveTo(StepSchedulePosition(position_, stepDays, direction, anchorDay_));
    else
        SetPosition(StepSchedulePosition(position_, stepDays, direction));
}

void TSchedulePlayer::SetMode4D(bool on) {
    mode4D_ = on;
    emit Mode4DChanged(on);
    if (!on) stop();
    refresh();
}

void TSchedulePlayer::SetGhosts(bool ghosts) {
    ghosts_ = ghosts;
    emit GhostsChanged(ghosts);
    refresh();
}

bool TSchedulePlayer::Playing() const {
    return timer_->isActive();
}

int TSchedulePlayer::PaceMs() const {
    return timer_->interval();
}

void TSchedulePlayer::SetPace(int milliseconds) {
    timer_->setInterval(milliseconds); // a running timer restarts at the new pace
    emit PaceChosen(milliseconds);
}

void TSchedulePlayer::TogglePlayback() {
    if (Playing() || model_ == nullptr) {
        stop(); // also clears the item a click has just ticked
        refresh();
        return;
    }
    if (!mode4D_) {
        mode4D_ = true;
        emit Mode4DChanged(true);
    }
    // Played to the end: the next play starts from the beginning of the works.
    if (position_ >= EndOfWorks(model_->Objects, referenceDate_, statusDate_)) Restart();
    timer_->start();
    emit PlayingChanged(true);
    refresh();
}

void TSchedulePlayer::Tick() {
    // A modal window (the report, a message) shows the position it was opened at.
    if (QGuiApplication::modalWindow() != nullptr) return;
    Step(stepDays_, 1);
    if (model_ != nullptr && position_ >= EndOfWorks(model_->Objects, referenceDate_, statusDate_)) {
        stop();
        refresh(); // the legend no longer says it plays
    }
}

void TSchedulePlayer::stop() {
    timer_->stop();
    emit PlayingChanged(false);
}

void TSchedulePlayer::refresh() {
    if (!mode4D_ || model_ == nullptr) {
        states_.clear();
        requestFrame_();
        return;
    }
    ObjectStates4D(model_->Objects, position_, referenceDate_, statusDate_, states_);
    drawLegend();
}

void TSchedulePlayer::ShownChanged() {
    if (mode4D_ && model_ != nullptr) drawLegend();
}

void TSchedulePlayer::drawLegend() {
    // The legend counts what the view can show: the objects the filters and the list leave shown.
    counts_ = {};
    // The loop stops at the shorter of states_ and the object list and skips null or hidden
    // objects, so counts_ holds only what the view shows.
    for (std::size_t i = 0; i < states_.size() && i < model_->Objects.size(); ++i)
        if (model_->Objects[i] && model_->Objects[i]->Visible)
            ++counts_[static_cast<std::size_t>(states_[i])];
    // glDrawPixels reads the bottom row first, bytes R, G, B, A.
    legend_ = Legend4DPicture({position_, statusDate_, ghosts_, Playing(), counts_, statusDateChosen_})
                  .convertToFormat(QImage::Format_RGBA8888)
                  .mirrored();
    view4D_.States = &states_;
    view4D_.Ghosts = ghosts_;
    // The pointer is into legend_'s own buffer, so it stays valid until the next drawLegend
    // replaces the picture.
    view4D_.LegendPixels = legend_.constBits();
    view4D_.LegendWidth = legend_.width();
    view4D_.LegendHeight = legend_.height();
    requestFrame_();
}

const TView4D* TSchedulePlayer::View4D() const {
    return mode4D_ && model_ != nullptr ? &view4D_ : nullptr;
}

bool TSchedulePlayer::DrawsSolid(std::size_t i) const {
    if (View4D() == nullptr || i >= states_.size()) return true;
    return states_[i] != TState4D::NotStarted;
}
