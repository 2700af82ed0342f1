/*
 * Draws into a framebuffer object made for the call and reads its colour back as a QImage. Only
 * OpenGL 1.1 is linked, so the framebuffer calls are looked up by name through the caller's
 * resolver. TFramebuffer allocates a colour and a depth renderbuffer when it is built and deletes
 * them when it is destroyed, so it lives for one draw only. DrawOffscreen saves the bound
 * framebuffer and viewport, draws, waits, reads back and restores both. DrawSceneOffscreen wraps
 * it to draw one scene frame and then puts the on-screen projection back.
 */
#include "OffscreenFrame.h"

#include <algorithm>

#include "Frame.h"
#include "GlHeaders.h"
#include "UglContext.h"

// The framebuffer object calls of OpenGL 3.0 (and ARB_framebuffer_object), found at run time:
// the program links OpenGL 1.1 only.
#ifndef GL_FRAMEBUFFER
#define GL_FRAMEBUFFER 0x8D40
#define GL_RENDERBUFFER 0x8D41
#define GL_COLOR_ATTACHMENT0 0x8CE0
#define GL_DEPTH_ATTACHMENT 0x8D00
#define GL_FRAMEBUFFER_COMPLETE 0x8CD5
#define GL_FRAMEBUFFER_BINDING 0x8CA6
#define GL_MAX_RENDERBUFFER_SIZE 0x84E8
#endif
#ifndef GL_RGB8
#define GL_RGB8 0x8051
#endif
#ifndef GL_DEPTH_COMPONENT24
#define GL_DEPTH_COMPONENT24 0x81A6
#endif

namespace {

// Each entry starts null and stays null when the resolver does not find its name.
struct TFramebufferCalls {
    void(APIENTRY* GenFramebuffers)(GLsizei, GLuint*) = nullptr;
    void(APIENTRY* DeleteFramebuffers)(GLsizei, const GLuint*) = nullptr;
    void(APIENTRY* BindFramebuffer)(GLenum, GLuint) = nullptr;
    GLenum(APIENTRY* CheckFramebufferStatus)(GLenum) = nullptr;
    void(APIENTRY* GenRenderbuffers)(GLsizei, GLuint*) = nullptr;
    void(APIENTRY* DeleteRenderbuffers)(GLsizei, const GLuint*) = nullptr;
    void(APIENTRY* BindRenderbuffer)(GLenum, GLuint) = nullptr;
    void(APIENTRY* RenderbufferStorage)(GLenum, GLenum, GLsizei, GLsizei) = nullptr;
    void(APIENTRY* FramebufferRenderbuffer)(GLenum, GLenum, GLenum, GLuint) = nullptr;

    // All nine must be found; DrawOffscreen draws nothing otherwise, so no null call is ever made.
    bool Complete() const {
        return GenFramebuffers && DeleteFramebuffers && BindFramebuffer && CheckFramebufferStatus &&
               GenRenderbuffers && DeleteRenderbuffers && BindRenderbuffer && RenderbufferStorage &&
               FramebufferRenderbuffer;
    }
};

// Casts the resolver's untyped pointer to the exact pointer type of the member it fills.
template <typename Call> void find(const TGlResolver& resolve, Call& call, const char* name) {
    call = reinterpret_cast<Call>(resolve(name));
}

TFramebufferCalls framebufferCalls(const TGlResolver& resolve) {
    TFramebufferCalls calls;
    find(resolve, calls.GenFramebuffers, "glGenFramebuffers");
    find(resolve, calls.DeleteFramebuffers, "glDeleteFramebuffers");
    find(resolve, calls.BindFramebuffer, "glBindFramebuffer");
    find(resolve, calls.CheckFramebufferStatus, "glCheckFramebufferStatus");
    find(resolve, calls.GenRenderbuffers, "glGenRenderbuffers");
    find(resolve, calls.DeleteRenderbuffers, "glDeleteRenderbuffers");
    find(resolve, calls.BindRenderbuffer, "glBindRenderbuffer");
    find(resolve, calls.RenderbufferStorage, "glRenderbufferStorage");
    find(resolve, calls.FramebufferRenderbuffer, "glFramebufferRenderbuffer");
    return calls;
}

// A framebuffer with a colour and a depth renderbuffer, deleted with this object.
class TFramebuffer {
  public:
    // Storage is given to each renderbuffer before it is attached. The new framebuffer is left
    // bound when the constructor returns, which is what makes the draw go into it.
    TFramebuffer(const TFramebufferCalls& calls, QSize size) : calls_(calls) {
        calls_.GenFramebuffers(1, &framebuffer_);
        calls_.GenRenderbuffers(2, renderbuffers_);
        calls_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        calls_.BindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[0]);
        calls_.RenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, size.width(), size.height());
        calls_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                       renderbuffers_[0]);
        calls_.BindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[1]);
        calls_.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.width(), size.height());
        calls_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                       renderbuffers_[1]);
        calls_.BindRenderbuffer(GL_RENDERBUFFER, 0);
        // Checked once here; a size or format the driver refuses leaves it false and nothing is
        // drawn.
        complete_ = calls_.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    // DrawOffscreen binds the previous framebuffer again before this runs, so the one being
    // deleted is no longer bound.
    ~TFramebuffer() {
        calls_.DeleteRenderbuffers(2, renderbuffers_);
        calls_.DeleteFramebuffers(1, &framebuffer_);
    }
    TFramebuffer(const TFramebuffer&) = delete;
    TFramebuffer& operator=(const TFramebuffer&) = delete;
    bool Complete() const { return complete_; }

  private:
    // A reference: the calls object must outlive the framebuffer, as DrawOffscreen's local copy
    // does.
    const TFramebufferCalls& calls_;
    GLuint framebuffer_ = 0;
    GLuint renderbuffers_[2] = {};
    bool complete_ = false;
};

// RGBX8888 keeps the bytes in memory as R, G, B, X, which is the order GL_RGBA with
// GL_UNSIGNED_BYTE writes them. The image is null when it cannot be allocated.
QImage readBack(QSize size) {
    QImage image(size, QImage::Format_RGBX8888);
    if (image.isNull()) return {};
    glPixelStorei(GL_PACK_ALIGNMENT, 4); // RGBA rows are whole words
    // Zero means rows are exactly the read width, overriding any row length other code left set.
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    // Rows come bottom first; the image's bytes per line equal width * 4 for this format.
    glReadPixels(0, 0, size.width(), size.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    // GL's first row is the bottom one, so the image is flipped, then converted to RGB32's
    // 0xffRRGGBB words.
    return image.mirrored().convertToFormat(QImage::Format_RGB32);
}

} // namespace

QImage DrawOffscreen(QSize size, const TGlResolver& resolve, const std::function<void()>& draw) {
    if (!HasRenderContext() || size.isEmpty() || !resolve) return {};
    const TFramebufferCalls calls = framebufferCalls(resolve);
    if (!calls.Complete()) return {};
    GLint largest = 0;
    // With a largest size of 8192, a 10000 x 100 request returns a null image before anything is
    // allocated.
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    if (size.width() > largest || size.height() > largest) return {};

    GLint previousFramebuffer = 0;
    GLint previousViewport[4] = {};
    // A context with no default framebuffer reports 0 here, and 0 is what gets bound again.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer);
    glGetIntegerv(GL_VIEWPORT, previousViewport);
    QImage image;
    {
        // The inner scope deletes the framebuffer before the viewport is restored, after the
        // previous binding is back.
        const TFramebuffer framebuffer(calls, size);
        if (framebuffer.Complete()) {
            glViewport(0, 0, size.width(), size.height());
            draw();
            // Waits until every draw command has completed before the pixels are read.
            glFinish();
            image = readBack(size);
        }
        // Runs even when the framebuffer is incomplete, because the constructor bound it anyway.
        calls.BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer));
    }
    glViewport(previousViewport[0], previousViewport[1], previousViewport[2], previousViewport[3]);
    return image;
}

QImage DrawSceneOffscreen(QSize size, const TGlResolver& resolve, const TSceneView& view) {
    if (view.Camera == nullptr) return {};
    GLint viewport[4] = {};
    // With no context the saved size stays 0 x 0; either way it is raised to at least 1 x 1 when
    // it is put back.
    if (HasRenderContext()) glGetIntegerv(GL_VIEWPORT, viewport);
    QImage image = DrawOffscreen(size, resolve, [&] {
        SetViewport(size.width(), size.height());
        DrawFrame(*view.Camera, view.Model, view.View4D, view.Switches);
    });
    // The projection of the view on screen, for its next frame.
    if (HasRenderContext()) SetViewport(std::max(viewport[2], 1), std::max(viewport[3], 1));
    return image;
}
