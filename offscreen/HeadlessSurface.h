// A GL context with no window and no display: Mesa's surfaceless EGL platform, drawing with its
// software rasteriser where there is no GPU. divare-render draws through it on machines with no X
// server (a nightly job, a build machine); every frame goes to a framebuffer object of its own
// (OffscreenFrame.h), as the context has no default framebuffer.
#pragma once

#include <QString>

#include "GlSurface.h"
#include "OffscreenFrame.h"

class THeadlessGlSurface : public IGlSurface {
  public:
    THeadlessGlSurface() = default;
    ~THeadlessGlSurface() override;
    THeadlessGlSurface(const THeadlessGlSurface&) = delete;
    THeadlessGlSurface& operator=(const THeadlessGlSurface&) = delete;

    bool CreateContext() override;
    bool HasContext() const override { return context_ != nullptr; }
    void MakeCurrent() override;
    void SwapBuffers() override {} // frames are read back from their own framebuffer
    void ReleaseContext() override;

    // Why CreateContext failed, in English as EGL tells it; empty otherwise.
    QString Problem() const { return problem_; }
    // "llvmpipe (LLVM 15.0.6, 256 bits)", say; empty without a context.
    QString Renderer() const;
    // This context's lookup of GL functions.
    static TGlResolver Resolver();

  private:
    void* display_ = nullptr; // EGLDisplay
    void* context_ = nullptr; // EGLContext
    QString problem_;
};
