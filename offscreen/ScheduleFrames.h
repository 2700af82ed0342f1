// The pictures of the view at any date, drawn off screen and captioned as the planner's saved
// picture is (the position line and the product line). A schedule player of its own reads the 4D
// states at each date, so the window's position, legend and playback are never touched.
#pragma once

#include <QImage>
#include <QSize>

#include "OffscreenFrame.h"
#include "SchedulePlayer.h"
#include "VideoPlan.h"

class TScheduleFrames {
  public:
    // plannerStatusDate 0: the schedule's own status date. model must outlive this object.
    TScheduleFrames(const T3DModel& model, TDateTime referenceDate, TDateTime plannerStatusDate, bool ghosts);

    // The view at date (4D with its legend when mode4D), seen by camera through switches, at size.
    // A null image when it could not be drawn.
    QImage Picture(TDateTime date, bool mode4D, QSize size, const TViewCamera& camera,
                   const TViewSwitches* switches, const TGlResolver& resolve);

  private:
    const T3DModel& model_;
    TDateTime position_ = 0;
    TSchedulePlayer player_;
};

// The camera a picture or video is seen from: current for TVideoView::Current, else the preset
// applied to current as the context menu applies it.
TViewCamera CameraForView(TVideoView view, const TViewCamera& current);

// The frame of view at size, captioned with scheduleLine and the product line. The one path of
// every picture the program writes: the planner's "Salvar Imagem...", video frames, divare-render.
QImage CaptionedSceneOffscreen(QSize size, const TGlResolver& resolve, const TSceneView& view,
                               const QString& scheduleLine);
