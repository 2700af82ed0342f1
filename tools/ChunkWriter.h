// Writes 3DS chunk trees: nested chunks whose lengths are patched when they close. Used by the
// tests to build fixtures and by make-demo-site to write the demo scene.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ChunkIds.h"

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
    // One chunk of the given id holding zeros, so that the bytes written reach exactly totalSize
    // (closing the chunks still open adds none): a scene padded to the one size the viewer accepts.
    // False, with nothing written, when the chunk's header alone would pass totalSize.
    bool padTo(std::uint16_t id, std::size_t totalSize);

    std::size_t size() const { return data_.size(); }
    int openChunks() const { return static_cast<int>(open_.size()); }
    const std::vector<std::uint8_t>& bytes() const { return data_; }
    std::vector<std::uint8_t> take() { return std::move(data_); }

  private:
    std::vector<std::uint8_t> data_;
    std::vector<std::size_t> open_; // offsets of the open chunks' headers
};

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
