// The 3DS chunk ids: those the reader acts on and a few it skips. The reader and the chunk writer
// of the tests and the demo site both spell them from here.
#pragma once

#include <cstdint>

namespace chunk3ds {
inline constexpr std::uint16_t kMain = 0x4D4D;
inline constexpr std::uint16_t kVersion = 0x0002;
inline constexpr std::uint16_t kColorF = 0x0010;
inline constexpr std::uint16_t kColor24 = 0x0011;
inline constexpr std::uint16_t kLinColor24 = 0x0012;
inline constexpr std::uint16_t kLinColorF = 0x0013;
inline constexpr std::uint16_t kPercentInt = 0x0030;
inline constexpr std::uint16_t kPercentF = 0x0031;
inline constexpr std::uint16_t kEditor = 0x3D3D;
inline constexpr std::uint16_t kMeshVersion = 0x3D3E;
inline constexpr std::uint16_t kObject = 0x4000;
inline constexpr std::uint16_t kTriMesh = 0x4100;
inline constexpr std::uint16_t kVertices = 0x4110;
inline constexpr std::uint16_t kFaces = 0x4120;
inline constexpr std::uint16_t kFaceMaterial = 0x4130;
inline constexpr std::uint16_t kTexCoords = 0x4140;
inline constexpr std::uint16_t kSmoothGroups = 0x4150;
inline constexpr std::uint16_t kMeshMatrix = 0x4160;
inline constexpr std::uint16_t kLight = 0x4600;
inline constexpr std::uint16_t kCamera = 0x4700;
inline constexpr std::uint16_t kMaterial = 0xAFFF;
inline constexpr std::uint16_t kMatName = 0xA000;
inline constexpr std::uint16_t kMatAmbient = 0xA010;
inline constexpr std::uint16_t kMatDiffuse = 0xA020;
inline constexpr std::uint16_t kMatSpecular = 0xA030;
inline constexpr std::uint16_t kMatShininess = 0xA040;
inline constexpr std::uint16_t kMatTexMap = 0xA200;
inline constexpr std::uint16_t kMapFile = 0xA300;
inline constexpr std::uint16_t kKeyframer = 0xB000;
} // namespace chunk3ds
