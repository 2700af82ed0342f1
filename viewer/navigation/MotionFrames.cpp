/*
 * Decides whether a frame is moving. Each Moved restarts a single-shot timer, and while it runs,
 * Draw hands out the reduced-mesh settings; its timeout asks for the still frame.
 */
#include "navigation/MotionFrames.h"

#include <QTimer>

#include "ReducedMeshes.h"

TMotionFrames::TMotionFrames(std::function<void()> requestFrame, QObject* parent)
    : QObject(parent), requestFrame_(std::move(requestFrame)), reduced_(std::make_unique<TReducedMeshes>()) {
    settle_ = new QTimer(this);
    settle_->setObjectName(QStringLiteral("SettleTimer"));
    settle_->setSingleShot(true);
    settle_->setInterval(kSettleMs);
    connect(settle_, &QTimer::timeout, this, [this] { requestFrame_(); }); // the still frame
    // Reads reduced_, which this object owns, so the meshes live as long as draw_.
    draw_.ReducedFaces = [this](std::size_t i) { return reduced_->FacesFor(i); };
}

TMotionFrames::~TMotionFrames() = default;

void TMotionFrames::Moved() {
    if (enabled_) settle_->start();
    requestFrame_();
}

void TMotionFrames::Settle() {
    settle_->stop();
}

bool TMotionFrames::Moving() const {
    return enabled_ && settle_->isActive();
}

void TMotionFrames::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Switched off mid-move, the stopped timer would never fire, so the still frame is asked for
    // here.
    if (!enabled && settle_->isActive()) {
        settle_->stop();
        requestFrame_();
    }
    emit EnabledChanged(enabled);
}

void TMotionFrames::Attach(const T3DModel& model) {
    reduced_->Start(model);
}

void TMotionFrames::Detach() {
    settle_->stop();
    reduced_->Stop();
}

const TMotionDraw* TMotionFrames::Draw() const {
    return Moving() ? &draw_ : nullptr;
}
