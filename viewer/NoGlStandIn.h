// What the window uses in place of OpenGL when the display has none: the probe that tells, a
// surface on which context creation fails, and a texture service that holds nothing.
#pragma once

#include <cstdint>
#include <string>

#include "GlSurface.h"
#include "LoadServices.h"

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
