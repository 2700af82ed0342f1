// Writes 3DS chunk trees: nested chunks whose lengths are patched when they close. Used by the
// tests to build fixtures and by make-demo-site to write the demo scene.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ChunkWriter {
  public:
    // Opens a chunk: writes its id and a length that end() fills in.
    void begin(std::uint16_t id);
    // Closes the innermost open chunk. The length counts header, payload and sub-chunks.
    void end();
    // Overrides the length of the innermost open chunk when it closes (for broken fixtures).
    void endWithLength(std::uint32_t length);

    void u8(std::uint8_t v) { data_.push_back(v); }
    void u16(std::uint16_t v);
    void u32(std::uint32_t v);
    void f32(float v);
    void raw(std::string_view bytes) { data_.insert(data_.end(), bytes.begin(), bytes.end()); }
    void raw(const std::vector<std::uint8_t>& bytes) {
        data_.insert(data_.end(), bytes.begin(), bytes.end());
    }
    // The name's bytes and a terminating zero.
    void cstring(std::string_view name);

    std::size_t size() const { return data_.size(); }
    int openChunks() const { return static_cast<int>(open_.size()); }
    const std::vector<std::uint8_t>& bytes() const { return data_; }
    std::vector<std::uint8_t> take() { return std::move(data_); }

  private:
    std::vector<std::uint8_t> data_;
    std::vector<std::size_t> open_; // offsets of the open chunks' headers
};

// The 3DS chunk ids the viewer reads, and a few it skips.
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
inline constexpr std::uint16_t kSmoothGroups = 0x4150;
inline constexpr std::uint16_t kTexCoords = 0x4140;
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

// Builders for the usual shapes, in the file's own axes (Z up).
struct MeshData {
    std::vector<std::array<float, 3>> vertices;
    std::vector<std::array<std::uint16_t, 3>> faces;
    std::vector<std::array<float, 2>> texCoords; // empty: no texture coordinate chunk
    std::string materialName;                    // empty: no face material group
    std::vector<std::uint32_t> smoothingGroups;  // empty: no smoothing chunk; else one per face
    bool meshMatrix = false;                     // write an identity mesh matrix chunk
};

struct MaterialData {
    std::string name;
    std::array<std::uint8_t, 3> ambient{0, 0, 0};
    std::array<std::uint8_t, 3> diffuse{0, 0, 0};
    std::array<std::uint8_t, 3> specular{0, 0, 0};
    std::uint16_t shininessPercent = 0;
    std::string mapFile; // empty: no texture map chunk
};

// A 0xAFFF material chunk with name, the three colours (24-bit form, each followed by the
// gamma copy as authoring tools write it), shininess and an optional texture map.
void writeMaterial(ChunkWriter& w, const MaterialData& m);
// A 0x4000 named object holding one 0x4100 triangle mesh.
void writeMeshObject(ChunkWriter& w, const std::string& name, const MeshData& mesh);
// Opens main chunk, version 3 and editor with its mesh version; close both with two end().
void beginScene(ChunkWriter& w);
