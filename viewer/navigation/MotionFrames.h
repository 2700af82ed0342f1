// Frames while the view moves: a drag, a held button or key, the wheel, playback. Each such change
// asks for a moving frame (reduced meshes, nothing outside the view); once nothing has moved for
// kSettleMs, one still frame is drawn, exactly the frame of a view that never moved. The reduced
// meshes are built after loading on a worker thread; until they are ready, moving frames draw the
// full meshes and only leave out what lies outside the view. The planner can switch it off.
#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "ViewRecords.h"

class QTimer;
class T3DModel;
class TReducedMeshes;

inline constexpr int kSettleMs = 250;

class TMotionFrames : public QObject {
    Q_OBJECT

  public:
    explicit TMotionFrames(std::function<void()> requestFrame, QObject* parent = nullptr);
    ~TMotionFrames() override;

    // The view moved: a moving frame now, a still one once it stays.
    void Moved();
    // The next frame is still (a picture is about to be taken).
    void Settle();
    bool Moving() const;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // The loaded model: its reduced meshes are built from now on. Detach before it goes away.
    void Attach(const T3DModel& model);
    void Detach();
    const TReducedMeshes& Reduced() const { return *reduced_; }

    // What the frame draws by: null for a still frame.
    const TMotionDraw* Draw() const;

  signals:
    void EnabledChanged(bool enabled);

  private:
    std::function<void()> requestFrame_;
    QTimer* settle_ = nullptr;
    std::unique_ptr<TReducedMeshes> reduced_;
    TMotionDraw draw_;
    bool enabled_ = true;
};
