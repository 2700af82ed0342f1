// The surface the program's one GL context draws on. The window's render panel implements it;
// render tests implement it with an offscreen surface. No widget types appear here.
#pragma once

class IGlSurface {
  public:
    virtual ~IGlSurface() = default;
    // Creates the context with the requested format (double buffer, RGB 8 bits, depth, no alpha,
    // no stencil, compatibility profile). False when no such context can be had.
    virtual bool CreateContext() = 0;
    virtual bool HasContext() const = 0;
    virtual void MakeCurrent() = 0;
    virtual void SwapBuffers() = 0; // presents the frame just drawn
    virtual void ReleaseContext() = 0;
};
