// The render panel Panel1: a QOpenGLWidget that is the IGlSurface of the program's one context.
//
// How a frame reaches the screen: the window's idle handler calls update() on the panel; Qt then
// makes the panel's context current with its framebuffer object bound and calls paintGL, which runs
// the frame handler (the window's MakeCurrent + RenderFrame). RenderFrame ends in SwapRenderBuffers,
// which lands in SwapBuffers() below: a QOpenGLWidget has no buffers of its own to swap, so it only
// marks the frame as drawn (the caption goes away). After paintGL returns, Qt composes the
// framebuffer object into the window. The framebuffer texture has no alpha channel, so the clear
// alpha of 0 never makes the view see-through, neither on screen nor in GrabPicture().
//
// Usage by the main window:
//   Panel1 = new TRenderPanel(this);       // placed with setGeometry like any widget
//   Panel1->SetCaption(QStringLiteral("O carregamento pode demorar ..."));
//   Panel1->SetFrameHandler([this] { ApplicationEvents1Idle(); }); // MakeCurrent, RenderFrame
//   FormShow: CreateRenderContext(*Panel1, messages); // makes the widget's context if Qt has not yet
//   idle:     Panel1->update();
//   close:    destroy the model (its textures), then ReleaseRenderContext().
//   picture:  QImage image = Panel1->GrabPicture(); // draws once more, opaque RGB32, panel size
// Draw frames only through the frame handler (paintGL); the window makes no other GL call than its
// texture uploads and deletions. Qt sets the GL viewport to the panel's size in device pixels
// before every paintGL. SetResizeHandler is there for a user that wants resizeGL. Keep the panel in the same
// top-level window for its whole life: moving a QOpenGLWidget to another top-level window makes Qt recreate
// its context, and the textures would be lost. A panel destroyed while it holds the context releases it
// (ForgetRenderSurface), so later operations do nothing.
#pragma once

#include <QImage>
#include <QOpenGLWidget>
#include <QString>
#include <functional>

#include "GlSurface.h"

class QLabel;

// The yellow, centred, wrapped caption the render panel (or its stand-in without GL) shows until
// the first frame covers it.
QLabel* CreatePanelCaption(QWidget* parent);

class TRenderPanel : public QOpenGLWidget, public IGlSurface {
    Q_OBJECT

  public:
    explicit TRenderPanel(QWidget* parent = nullptr);
    ~TRenderPanel() override;

    // The format every context of the program asks for: double buffer, RGB 8 bits, depth 24, no
    // alpha, no stencil, compatibility profile.
    static QSurfaceFormat RequestedFormat();

    // Called from paintGL with the context current; the window draws its frame here.
    void SetFrameHandler(std::function<void()> handler);
    // Called from resizeGL with the new size in device-independent pixels (the panel's width and
    // height), context current.
    void SetResizeHandler(std::function<void(int, int)> handler);
    // Yellow text centred on the panel until the first frame covers it.
    void SetCaption(const QString& text);
    QString Caption() const;
    // True once a frame has been swapped (presented) on this panel.
    bool HasShownFrame() const { return frameShown_; }

    // Renders the view once more and returns it as an opaque QImage::Format_RGB32 image of the
    // panel's size in device pixels. Null image when there is no context.
    QImage GrabPicture();
    // The GL function lookup of whatever context is current (the panel's, while it draws).
    static std::function<void*(const char*)> CurrentContextResolver();

    // IGlSurface
    bool CreateContext() override;
    bool HasContext() const override;
    void MakeCurrent() override;
    void SwapBuffers() override;
    void ReleaseContext() override;

  protected:
    void initializeGL() override;
    void paintGL() override;
    void resizeGL(int w, int h) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    std::function<void()> frameHandler_;
    std::function<void(int, int)> resizeHandler_;
    QLabel* captionLabel_ = nullptr;
    bool inPaint_ = false;
    bool frameShown_ = false;
    bool released_ = false;
};
