// The main window's 4D view: the mode and its ghost choice, the legend, playback of the schedule,
// and the schedule check's dialog. The states come from ObjectState4D (one per object, recomputed when the
// position, the mode or the choice changes, never inside a frame).
#include <QAction>
#include <QTimer>
#include <filesystem>
#include <string_view>

#include "Legend4D.h"
#include "ObjectState4D.h"
#include "SceneFiles.h"
#include "ScheduleCheckDialog.h"
#include "SchedulePosition.h"
#include "T3DModel.h"
#include "TextFormats.h"
#include "UGrafico3DD.h"
#include "WholeFile.h"

namespace {

// One step of playback; at the monthly step the demo's works play in about 16 s.
constexpr int kPlaybackInterval = 400; // ms

} // namespace

void TFGrafico3DD::setup4D() {
    Timer6 = new QTimer(this);
    Timer6->setObjectName(QStringLiteral("Timer6"));
    Timer6->setInterval(kPlaybackInterval);
    connect(Timer6, &QTimer::timeout, this, &TFGrafico3DD::Timer6Timer);
}

bool TFGrafico3DD::Playing() const {
    return Timer6->isActive();
}

void TFGrafico3DD::Simulacao4D1Click() {
    mode4D_ = Simulacao4D1->isChecked();
    if (!mode4D_) stopPlayback();
    refresh4D();
    RequestFrame();
}

void TFGrafico3DD::Fantasma1Click() {
    refresh4D();
    RequestFrame();
}

void TFGrafico3DD::Reproduzir1Click() {
    if (Playing() || !Ready) {
        stopPlayback();
        return;
    }
    if (!mode4D_) {
        Simulacao4D1->setChecked(true);
        mode4D_ = true;
    }
    // Played to the end: the next play starts from the beginning of the works.
    if (ReportDate >= EndOfWorks(Model->Objects, ReferenceDate)) startSchedulePosition();
    Reproduzir1->setChecked(true);
    Timer6->start();
    refresh4D();
}

void TFGrafico3DD::Timer6Timer() {
    StepSchedule(scheduleStep_, 1);
    if (ReportDate >= EndOfWorks(Model->Objects, ReferenceDate)) stopPlayback();
    RequestFrame();
}

void TFGrafico3DD::stopPlayback() {
    Timer6->stop();
    Reproduzir1->setChecked(false);
    refresh4D();
}

void TFGrafico3DD::refresh4D() {
    if (!mode4D_ || !Ready || !Model) {
        states4D_.clear();
        return;
    }
    ObjectStates4D(Model->Objects, ReportDate, ReferenceDate, states4D_);
    // glDrawPixels reads the bottom row first, bytes R, G, B, A.
    legend4D_ = Legend4DPicture(ReportDate, Fantasma1->isChecked(), Playing())
                    .convertToFormat(QImage::Format_RGBA8888)
                    .mirrored();
    view4D_.States = &states4D_;
    view4D_.Ghosts = Fantasma1->isChecked();
    view4D_.LegendPixels = legend4D_.constBits();
    view4D_.LegendWidth = legend4D_.width();
    view4D_.LegendHeight = legend4D_.height();
    RequestFrame();
}

const TView4D* TFGrafico3DD::view4D() const {
    return mode4D_ && Ready && Model ? &view4D_ : nullptr;
}

void TFGrafico3DD::VerificarCronograma1Click() {
    if (!Ready || !Model) return; // the check compares the loaded objects with the file
    const std::filesystem::path path = NativePath(SchedulePath());
    TFileBytes bytes;
    const std::string_view text = ReadWholeFile(path, bytes) ? bytes.Text() : std::string_view();
    TFVerificaCronograma dialog(CheckSchedule(Model->Objects, text, CurrentYear()),
                                QString::fromStdString(path.string()), this);
    dialog.exec();
}
