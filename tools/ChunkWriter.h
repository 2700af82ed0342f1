// Writes 3DS chunk trees: nested chunks whose lengths are patched when they close. Used by the
// tests to build fixtures and by make-demo-site to write the demo scene.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ChunkIds.h"

class TChunkWriter {
  public:
    // Opens a chunk: writes its id and a length that End() fills in.
    void Begin(std::uint16_t id);
    // Closes the innermost open chunk. The length counts header, payload and sub-chunks.
    void End();
    // Overrides the length of the innermost open chunk when it closes (for broken fixtures).
    void EndWithLength(std::uint32_t length);

    void U8(std::uint8_t v) { data_.push_back(v); }
    void U16(std::uint16_t v);
    void U32(std::uint32_t v);
    void F32(float v);
    void Raw(std::string_view bytes) { data_.insert(data_.end(), bytes.begin(), bytes.end()); }
    void Raw(const std::vector<std::uint8_t>& bytes) {
        data_.insert(data_.end(), bytes.begin(), bytes.end());
    }
    // The name's bytes and a terminating zero.
    void CString(std::string_view name);
    // One chunk of the given id holding zeros, so that the bytes written reach exactly totalSize
    // (closing the chunks still open adds none): a scene padded to the one size the viewer accepts.
    // False, with nothing written, when the chunk's header alone would pass totalSize.
    bool PadTo(std::uint16_t id, std::size_t totalSize);

    std::size_t Size() const { return data_.size(); }
    int OpenChunks() const { return static_cast<int>(open_.size()); }
    const std::vector<std::uint8_t>& Bytes() const { return data_; }
    std::vector<std::uint8_t> Take() { return std::move(data_); }

  private:
    std::vector<std::uint8_t> data_;
    std::vector<std::size_t> open_; // offsets of the open chunks' headers
};

// Builders for the usual shapes, in the file's own axes (Z up).
struct TMeshData {
    std::vector<std::array<float, 3>> vertices;
    std::vector<std::array<std::uint16_t, 3>> faces;
    std::vector<std::array<float, 2>> texCoords; // empty: no texture coordinate chunk
    std::string materialName;                    // empty: no face material group
    std::vector<std::uint32_t> smoothingGroups;  // empty: no smoothing chunk; else one per face
    bool meshMatrix = false;                     // write an identity mesh matrix chunk
};

struct TMaterialData {
    std::string name;
    std::array<std::uint8_t, 3> ambient{0, 0, 0};
    std::array<std::uint8_t, 3> diffuse{0, 0, 0};
    std::array<std::uint8_t, 3> specular{0, 0, 0};
    std::uint16_t shininessPercent = 0;
    std::string mapFile; // empty: no texture map chunk
};

// A 0xAFFF material chunk with name, the three colours (24-bit form, each followed by the
// gamma copy as authoring tools write it), shininess and an optional texture map.
void WriteMaterial(TChunkWriter& w, const TMaterialData& m);
// A 0x4000 named object holding one 0x4100 triangle mesh.
void WriteMeshObject(TChunkWriter& w, const std::string& name, const TMeshData& mesh);
// A 0x4000 named object holding only a 0x4600 light at (x, y, z).
void WriteLightObject(TChunkWriter& w, const std::string& name, float x, float y, float z);
// A 0x4000 named object holding only a 0x4700 camera whose eight values (position, target, bank,
// lens) are all `value`.
void WriteCameraObject(TChunkWriter& w, const std::string& name, float value);
// Opens main chunk, version 3 and editor with its mesh version; close both with two End().
void BeginScene(TChunkWriter& w);
