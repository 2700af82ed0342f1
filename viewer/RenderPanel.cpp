#include "RenderPanel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QOpenGLContext>
#include <QResizeEvent>
#include <QSurfaceFormat>
#include <QWindow>

#include <GL/gl.h>

#include "SurfaceFormat.h"
#include "UglContext.h"

#ifndef GL_RGB8
#define GL_RGB8 0x8051
#endif

QLabel* CreatePanelCaption(QWidget* parent) {
    auto* caption = new QLabel(parent);
    caption->setAlignment(Qt::AlignCenter);
    caption->setWordWrap(true);
    caption->setStyleSheet(QStringLiteral("color: yellow; background: transparent;"));
    return caption;
}

TRenderPanel::TRenderPanel(QWidget* parent) : QOpenGLWidget(parent) {
    setFormat(RequestedFormat());
    // Trap: the scene clears with alpha 0. With an RGBA texture behind the widget that alpha
    // would reach the composed window and grabbed pictures; an RGB texture reads back opaque.
    setTextureFormat(GL_RGB8);
    setFocusPolicy(Qt::StrongFocus);

    captionLabel_ = CreatePanelCaption(this);
    captionLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    captionLabel_->hide();
}

TRenderPanel::~TRenderPanel() {
    ForgetRenderSurface(*this);
}

QSurfaceFormat TRenderPanel::RequestedFormat() {
    return RenderSurfaceFormat();
}

void TRenderPanel::SetFrameHandler(std::function<void()> handler) {
    frameHandler_ = std::move(handler);
}

void TRenderPanel::SetResizeHandler(std::function<void(int, int)> handler) {
    resizeHandler_ = std::move(handler);
}

void TRenderPanel::SetCaption(const QString& text) {
    captionLabel_->setText(text);
    captionLabel_->setGeometry(rect());
    captionLabel_->setVisible(!frameShown_ && !text.isEmpty());
}

QString TRenderPanel::Caption() const {
    return captionLabel_->text();
}

bool TRenderPanel::CreateContext() {
    if (released_) return false;
    if (!isValid()) {
        // Qt creates the context when the widget is first shown with a non-empty size, or on its
        // first resize. The window may ask earlier (from its own show handler): make the native
        // window exist and give the widget the resize that initialises it.
        if (window()->windowHandle() == nullptr) window()->winId();
        QSize size = this->size();
        if (size.isEmpty()) size = QSize(1, 1);
        QResizeEvent event(size, size);
        QCoreApplication::sendEvent(this, &event);
    }
    return isValid() && context() != nullptr;
}

bool TRenderPanel::HasContext() const {
    return !released_ && isValid();
}

void TRenderPanel::MakeCurrent() {
    if (HasContext()) makeCurrent();
}

void TRenderPanel::SwapBuffers() {
    // Nothing to swap: Qt composes the framebuffer object after paintGL. A frame drawn outside
    // paintGL is shown by asking for a paint, which draws it again through the frame handler.
    if (!frameShown_) {
        frameShown_ = true;
        captionLabel_->hide();
    }
    if (!inPaint_) update();
}

void TRenderPanel::ReleaseContext() {
    if (released_) return;
    if (isValid()) doneCurrent();
    released_ = true;
}

std::function<void*(const char*)> TRenderPanel::CurrentContextResolver() {
    return [](const char* name) -> void* {
        QOpenGLContext* context = QOpenGLContext::currentContext();
        return context != nullptr ? reinterpret_cast<void*>(context->getProcAddress(name)) : nullptr;
    };
}

QImage TRenderPanel::GrabPicture() {
    if (!HasContext()) return {};
    return grabFramebuffer().convertToFormat(QImage::Format_RGB32);
}

void TRenderPanel::initializeGL() {}

void TRenderPanel::paintGL() {
    inPaint_ = true;
    if (frameHandler_ && !released_) frameHandler_();
    inPaint_ = false;
    // Until the scene's first frame, the panel shows the clear colour (the chosen background)
    // behind its caption. Only the clear runs here: every state belongs to the frame handler.
    if (!frameShown_) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void TRenderPanel::resizeGL(int w, int h) {
    if (resizeHandler_ && !released_) resizeHandler_(w, h);
}

void TRenderPanel::resizeEvent(QResizeEvent* event) {
    QOpenGLWidget::resizeEvent(event);
    captionLabel_->setGeometry(rect());
}
