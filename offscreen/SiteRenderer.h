// A site drawn with no window: the scene and schedule of the current folder loaded as the viewer
// loads them (the same checks and messages), shown as the viewer shows them after its start (the
// basic project, every category, the topography), and pictured at any date and view through the
// one off-screen path. The schedule file is only ever read.
#pragma once

#include <QImage>
#include <QSize>
#include <memory>

#include "LoadServices.h"
#include "OffscreenFrame.h"
#include "VideoPlan.h"

class IGlSurface;
class T3DModel;
class TScheduleFrames;

class TSiteRenderer {
  public:
    TSiteRenderer(IMessageSink& messages, IProgressGauge& gauge);
    ~TSiteRenderer(); // the model's textures go before the context

    // The scene check, the context on surface, the load. 0 when the site is ready; otherwise the
    // exit status the viewer ends with (1), after the message went to messages.
    int Load(IGlSurface& surface, const TGlResolver& resolve);

    // Where the viewer's schedule position starts: the first month of the works.
    TDateTime StartPosition() const;
    // The days the schedule covers (the time strip's range), for a video's default dates.
    TDateTime FirstDate() const;
    TDateTime LastDate() const;

    // The captioned picture at date, 4D or not, from view, at size. Null when it could not be drawn.
    QImage Picture(TDateTime date, bool mode4D, TVideoView view, QSize size);

    const T3DModel* Model() const { return model_.get(); }

  private:
    IMessageSink& messages_;
    IProgressGauge& gauge_;
    TGlResolver resolve_;
    std::unique_ptr<ITextureService> textures_;
    std::unique_ptr<T3DModel> model_;
    std::unique_ptr<TScheduleFrames> frames_;
    TDateTime statusDate_ = 0;
    bool contextCreated_ = false;
};
