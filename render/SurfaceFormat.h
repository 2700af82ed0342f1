// The format every context of the program asks for, and an offscreen IGlSurface for tests and
// benchmarks (a hidden surface with a framebuffer object of a fixed size).
#pragma once

#include <QImage>
#include <QSize>
#include <QSurfaceFormat>
#include <memory>

#include "GlSurface.h"

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;

// Double buffer, RGB 8 bits, depth 24, no alpha, no stencil, compatibility profile.
QSurfaceFormat RenderSurfaceFormat();

class TOffscreenGlSurface : public IGlSurface {
  public:
    explicit TOffscreenGlSurface(QSize size);
    ~TOffscreenGlSurface() override;

    bool CreateContext() override;
    bool HasContext() const override;
    void MakeCurrent() override;
    void SwapBuffers() override { ++swapCount_; }
    void ReleaseContext() override;

    int SwapCount() const { return swapCount_; }
    QSize Size() const { return size_; }
    // The framebuffer as an image, top row first.
    QImage Image();

  private:
    QSize size_;
    std::unique_ptr<QOffscreenSurface> surface_;
    std::unique_ptr<QOpenGLContext> context_;
    std::unique_ptr<QOpenGLFramebufferObject> framebuffer_;
    int swapCount_ = 0;
};
