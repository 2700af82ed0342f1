// The few OpenGL enum values the scene model stores. The scene layer makes no GL calls and
// does not include GL headers; the renderer checks these against <GL/gl.h> at compile time.
#pragma once

#include <cstdint>

using TGLenum = std::uint32_t;

inline constexpr TGLenum kGlPoints = 0x0000;
inline constexpr TGLenum kGlLines = 0x0001;
inline constexpr TGLenum kGlTriangles = 0x0004;
inline constexpr TGLenum kGlFront = 0x0404;
inline constexpr TGLenum kGlAmbient = 0x1200;
inline constexpr TGLenum kGlDiffuse = 0x1201;
inline constexpr TGLenum kGlSpecular = 0x1202;
inline constexpr TGLenum kGlEmission = 0x1600;
