// What the GL tests share: a QGuiApplication for the whole run, an offscreen context made by
// CreateRenderContext, pixel read-back, a message recorder and small scene builders.
#pragma once

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LoadRecorders.h"
#include "SurfaceFormat.h"
#include "T3DModel.h"
#include "T3DObject.h"

using Rgba = std::array<int, 4>;

class GlTest : public testing::Test {
  public:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 150;

  protected:
    void SetUp() override;
    void TearDown() override;

    // The pixel at (x, y) counted from the bottom-left, as bytes 0..255.
    Rgba pixel(int x, int y) const;

    std::unique_ptr<TOffscreenGlSurface> surface_;
    TRecordingMessages messages_;
};

// The current framebuffer, colour and depth, bottom row first.
struct TFrameRead {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Colour; // RGBA bytes
    std::vector<float> Depth;         // 1: nothing drawn

    Rgba At(int x, int y) const;
    float DepthAt(int x, int y) const { return Depth[static_cast<std::size_t>(y) * Width + x]; }
};
TFrameRead ReadFrame(int width, int height);

// The mean red, green and blue (0..255) of the pixels that keep(x, y) selects, and how many.
struct TMeanColour {
    std::array<double, 3> Rgb{};
    int Pixels = 0;
    double Luma() const { return 0.299 * Rgb[0] + 0.587 * Rgb[1] + 0.114 * Rgb[2]; }
};
TMeanColour MeanColour(const TFrameRead& frame, const std::function<bool(int, int)>& keep);
double ColourDistance(const TMeanColour& a, const TMeanColour& b);           // Euclidean, in RGB
double LargestChannelDifference(const TMeanColour& a, const TMeanColour& b); // absolute

// Expects a pixel's red, green and blue within a tolerance of the software rasteriser.
void ExpectColourNear(const Rgba& actual, int r, int g, int b, int tolerance = 3);

// A closed box of 12 triangles from lo to hi, with outward normals per vertex (not shared).
T3DObject* AddBox(T3DModel& model, const std::string& name, float lo[3], float hi[3]);
T3DObject* AddBox(T3DModel& model, const std::string& name, float cx, float cy, float cz, float half);
// Where a world point lands in the window under the current matrices and viewport: x, y from the
// bottom-left, as pixel() counts.
std::array<GLdouble, 2> WindowPoint(GLdouble worldX, GLdouble worldY, GLdouble worldZ);
// Sets the object's diffuse (also ambient) colour.
void SetDiffuse(T3DObject& object, float r, float g, float b, float a);
