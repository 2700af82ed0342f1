/*
 * Pictures the model at any schedule date through a schedule player owned by TScheduleFrames, not
 * the window's. The player is built on position_, the object's own date, with an empty callback;
 * it is attached to the model and given the ghosts setting once. Picture then sets the mode and
 * date and draws a captioned frame. The file also holds the captioning path every saved picture
 * shares and the camera presets for videos.
 */
#include "ScheduleFrames.h"

#include "PictureExport.h"
#include "SchedulePosition.h"
#include "navigation/PresetViews.h"

// position_ is declared before player_, so it is already initialised when the player is given it.
TScheduleFrames::TScheduleFrames(const T3DModel& model, TDateTime referenceDate, TDateTime plannerStatusDate,
                                 bool ghosts)
    : model_(model), player_(position_, [] {}) {
    player_.Attach(model, referenceDate, plannerStatusDate);
    player_.SetGhosts(ghosts);
}

QImage TScheduleFrames::Picture(TDateTime date, bool mode4D, QSize size, const TViewCamera& camera,
                                const TViewSwitches* switches, const TGlResolver& resolve) {
    // The mode only when it changes: each call reads the states again, once per frame is enough.
    if (player_.Mode4D() != mode4D) player_.SetMode4D(mode4D);
    player_.SetPosition(date);
    const TSceneView view{&camera, &model_, player_.View4D(), switches};
    // The caption is read from the player after SetPosition, so it names the date actually drawn.
    return CaptionedSceneOffscreen(size, resolve, view, SchedulePositionText(player_.Position()));
}

QImage CaptionedSceneOffscreen(QSize size, const TGlResolver& resolve, const TSceneView& view,
                               const QString& scheduleLine) {
    const QImage frame = DrawSceneOffscreen(size, resolve, view);
    // A frame that could not be drawn is returned null rather than captioned.
    if (frame.isNull()) return {};
    return CaptionedPicture(frame, scheduleLine);
}

TViewCamera CameraForView(TVideoView view, const TViewCamera& current) {
    // Current leaves this copy as it is; each preset starts from the camera it is given.
    TViewCamera camera = current;
    switch (view) {
    case TVideoView::Current:
        break;
    case TVideoView::Inicial:
        SetInitialView(camera);
        break;
    case TVideoView::Geral1:
        SetPresetView(TPresetView::Geral1, camera);
        break;
    case TVideoView::Geral2:
        SetPresetView(TPresetView::Geral2, camera);
        break;
    case TVideoView::Geral3:
        SetPresetView(TPresetView::Geral3, camera);
        break;
    }
    return camera;
}
