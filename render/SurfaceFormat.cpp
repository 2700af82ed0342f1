/*
 * Supplies the one context format the program asks for, and an offscreen surface that renders into
 * a framebuffer object instead of a window. CreateContext builds a hidden surface, a context and a
 * framebuffer object with a depth attachment, and keeps them only if every step succeeds.
 * MakeCurrent and Image both rebind that framebuffer. ReleaseContext makes the context current
 * before it deletes the framebuffer. SwapBuffers only counts calls, which lets tests see how many
 * frames were finished.
 */
#include "SurfaceFormat.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include "UglContext.h"

#ifndef GL_RGB8
#define GL_RGB8 0x8051
#endif

QSurfaceFormat RenderSurfaceFormat() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setAlphaBufferSize(0);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(0);
    return format;
}

TOffscreenGlSurface::TOffscreenGlSurface(QSize size) : size_(size) {}

TOffscreenGlSurface::~TOffscreenGlSurface() {
    ReleaseContext();
}

bool TOffscreenGlSurface::CreateContext() {
    // Calling it again after it has succeeded does nothing and returns true.
    if (context_) return true;
    auto surface = std::make_unique<QOffscreenSurface>();
    surface->setFormat(RenderSurfaceFormat());
    surface->create();
    auto context = std::make_unique<QOpenGLContext>();
    context->setFormat(RenderSurfaceFormat());
    // On failure the local unique_ptrs free what was made, and HasContext stays false.
    if (!surface->isValid() || !context->create() || !context->makeCurrent(surface.get())) return false;
    QOpenGLFramebufferObjectFormat fboFormat;
    fboFormat.setAttachment(QOpenGLFramebufferObject::Depth);
    fboFormat.setInternalTextureFormat(GL_RGB8); // like the render panel: no alpha channel
    auto framebuffer = std::make_unique<QOpenGLFramebufferObject>(size_, fboFormat);
    if (!framebuffer->isValid() || !framebuffer->bind()) {
        framebuffer.reset();
        context->doneCurrent();
        return false;
    }
    // The members are set only after every step has succeeded, so HasContext never reports a
    // partial setup.
    surface_ = std::move(surface);
    context_ = std::move(context);
    framebuffer_ = std::move(framebuffer);
    return true;
}

bool TOffscreenGlSurface::HasContext() const {
    return context_ != nullptr;
}

void TOffscreenGlSurface::MakeCurrent() {
    if (!context_) return;
    context_->makeCurrent(surface_.get());
    framebuffer_->bind();
}

void TOffscreenGlSurface::ReleaseContext() {
    if (!context_) return;
    // The framebuffer's GL objects are deleted while their own context is current.
    context_->makeCurrent(surface_.get());
    framebuffer_.reset();
    context_->doneCurrent();
    context_.reset();
    surface_.reset();
}

QImage TOffscreenGlSurface::Image() {
    if (!context_) return {};
    MakeCurrent();
    return framebuffer_->toImage().convertToFormat(QImage::Format_RGB32);
}
