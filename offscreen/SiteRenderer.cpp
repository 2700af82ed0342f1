/*
 * Loads the current folder's scene and schedule with a GL context on a given surface and pictures
 * the site at any date. Load runs its steps in order: the scene check, the render context, the
 * texture service and the model, the load, the visibility filters, the remembered status date, the
 * frame source and the fixed scene state. Until Load has run, the dates fall back to the reference
 * date and pictures are null. The destructor keeps the context current while the model goes, then
 * releases it.
 */
#include "SiteRenderer.h"

#include <QDir>

#include "DisplayTexts.h"
#include "Frame.h"
#include "GlTextureService.h"
#include "LoaderTexts.h"
#include "ObjectFilters.h"
#include "SceneFileCheck.h"
#include "SceneFiles.h"
#include "ScheduleFrames.h"
#include "SchedulePosition.h"
#include "SiteSettings.h"
#include "T3DModel.h"
#include "TextFormats.h"
#include "TimeAxis.h"
#include "UglContext.h"

TSiteRenderer::TSiteRenderer(IMessageSink& messages, IProgressGauge& gauge)
    : messages_(messages), gauge_(gauge) {}

TSiteRenderer::~TSiteRenderer() {
    // The frames refer to the model, so they go first; the model's GL objects are then deleted
    // with its context current.
    frames_.reset();
    if (contextCreated_) MakeCurrent();
    model_.reset();
    if (contextCreated_) ReleaseRenderContext();
}

int TSiteRenderer::Load(IGlSurface& surface, const TGlResolver& resolve) {
    const QString scene = NativeFilePath(QString::fromStdString(ScenePath()));
    // A scene that fails the check ends with status 1 before any context is made.
    if (const auto problem = SceneFileProblem(scene)) {
        messages_.ShowMessage(problem->toStdString(), kApplicationTitle.toStdString());
        return 1;
    }
    contextCreated_ = CreateRenderContext(surface, messages_);
    if (!contextCreated_) return 1; // nothing can be drawn: the message said so
    resolve_ = resolve;
    textures_ = std::make_unique<TGlTextureService>(messages_);
    model_ = std::make_unique<T3DModel>(kReferenceDate);
    try {
        model_->LoadFromFile(scene.toStdString(), NativePath(SchedulePath()), gauge_, messages_, *textures_,
                             TScheduleAccess::ReadOnly);
    } catch (const std::exception& error) {
        model_->EndLoad();
        messages_.ShowMessage((QStringLiteral("KALDRO INFORMA:\r\rErro ao carregar o projeto 3D:\r") +
                               TextFromLoader(error.what()))
                                  .toStdString(),
                              kApplicationTitle.toStdString());
    }
    // The viewer's filters after its start: the basic project, every category, the topography.
    for (const auto& object : model_->Objects)
        object->Visible = FilterShows(object->Name, kProjectBasic, TCategory::Geral, true);
    // The status date remembered for this folder drives both the frame source and the time axis
    // range.
    statusDate_ = RememberedStatusDate(QDir::currentPath());
    frames_ = std::make_unique<TScheduleFrames>(*model_, kReferenceDate, statusDate_, true);
    // The fixed scene state, with the lights placed under the start view, as the window's first frame does.
    TViewCamera start;
    SetInitialView(start);
    InitSceneState(start, 1, 1);
    return 0;
}

TDateTime TSiteRenderer::StartPosition() const {
    // Without a model, because Load never ran or stopped early, the reference date is returned.
    return model_ ? StartSchedulePosition(model_->Objects, kReferenceDate) : kReferenceDate;
}

TDateTime TSiteRenderer::FirstDate() const {
    // The range is computed anew on each call, from the objects and the remembered status date.
    return model_ ? TimeAxisRange(model_->Objects, kReferenceDate, statusDate_).First : kReferenceDate;
}

TDateTime TSiteRenderer::LastDate() const {
    return model_ ? TimeAxisRange(model_->Objects, kReferenceDate, statusDate_).Last : kReferenceDate;
}

QImage TSiteRenderer::Picture(TDateTime date, bool mode4D, TVideoView view, QSize size) {
    if (!frames_) return {};
    // Each picture starts from the initial view, so no picture depends on the one drawn before it.
    TViewCamera start;
    SetInitialView(start);
    const TViewCamera camera = CameraForView(view, start);
    // A fresh default set on every call, so nothing from an earlier picture carries over.
    const TViewSwitches switches; // the lights and shading the viewer starts with
    return frames_->Picture(date, mode4D, size, camera, &switches, resolve_);
}
