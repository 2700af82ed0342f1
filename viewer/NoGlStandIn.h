// What the window uses in place of OpenGL when the display has none: the probe that tells, a
// surface on which context creation fails, and a texture service that holds nothing.
#pragma once

#include <cstdint>
#include <string>

#include "GlSurface.h"
#include "LoadServices.h"

class QFrame;
class TFGrafico3DD;

// Whether this display gives an OpenGL context at all. The render panel must not try without one:
// Qt cannot compose a window whose GL widget started and failed.
bool OpenGlAvailable();

// The surface handed to the context creation when there is no OpenGL: creation fails, the render
// layer says so, and the panel stays a plain black panel.
class TUnavailableSurface : public IGlSurface {
  public:
    bool CreateContext() override { return false; }
    bool HasContext() const override { return false; }
    void MakeCurrent() override {}
    void SwapBuffers() override {}
    void ReleaseContext() override {}
};

// Without a context nothing can hold a texture: the maps are skipped quietly (the context
// failure has been reported already).
class TNoTextures : public ITextureService {
  public:
    bool LoadMap(const std::string&, std::uint32_t&) override { return false; }
    void DeleteTexture(std::uint32_t) override {}
};

// Without OpenGL, a window holding a GL widget (even a hidden one) crashes inside Qt when it is
// first painted. The render panel then leaves the window before it is shown (kept, parentless and
// never shown, so that Panel1 stays valid) and the returned plain black panel takes its place and
// its children: the window still loads and filters, and says why nothing is drawn.
QFrame* ReplaceRenderPanel(TFGrafico3DD& window);
