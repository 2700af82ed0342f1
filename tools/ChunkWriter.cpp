/*
 * Serializes 3DS chunk trees into a byte buffer, least significant byte first. Begin records where
 * the header starts and writes the id with a zero length. End later overwrites that length with
 * the bytes written since, so Begin and End calls must nest like brackets. The free builders
 * combine these primitives into materials, objects and the scene opening, closing every chunk they
 * open except BeginScene's main and editor chunks.
 */
#include "ChunkWriter.h"

#include <cstring>
#include <stdexcept>

void TChunkWriter::Begin(std::uint16_t id) {
    // The header is six bytes: a two-byte id, then a four-byte length at offset +2, which End
    // patches.
    open_.push_back(data_.size());
    U16(id);
    U32(0);
}

void TChunkWriter::End() {
    if (open_.empty()) throw std::logic_error("ChunkWriter::end without begin");
    // Measured from the header's start, so the six header bytes count: a chunk holding only one
    // U16 gets length 8.
    const std::size_t length = data_.size() - open_.back();
    EndWithLength(static_cast<std::uint32_t>(length));
}

void TChunkWriter::EndWithLength(std::uint32_t length) {
    if (open_.empty()) throw std::logic_error("ChunkWriter::end without begin");
    // Skip the two-byte id to reach the length field. Popping first makes the next End close the
    // enclosing chunk.
    const std::size_t at = open_.back() + 2;
    open_.pop_back();
    for (int i = 0; i < 4; ++i)
        data_[at + i] = static_cast<std::uint8_t>(length >> (8 * i));
}

void TChunkWriter::U16(std::uint16_t v) {
    // Low byte first: 0x4000 becomes 00 40.
    data_.push_back(static_cast<std::uint8_t>(v));
    data_.push_back(static_cast<std::uint8_t>(v >> 8));
}

void TChunkWriter::U32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        data_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void TChunkWriter::F32(float v) {
    std::uint32_t bits;
    // Copies the float's bytes unchanged, then writes them in the same byte order as any other
    // U32.
    std::memcpy(&bits, &v, sizeof bits);
    U32(bits);
}

void TChunkWriter::CString(std::string_view name) {
    Raw(name);
    U8(0);
}

bool TChunkWriter::PadTo(std::uint16_t id, std::size_t totalSize) {
    constexpr std::size_t kHeaderSize = 6;
    // With 100 bytes written and totalSize 200, the header takes bytes 100–105 and resize
    // zero-fills up to 200. End then stores length 100.
    if (data_.size() + kHeaderSize > totalSize) return false;
    Begin(id);
    data_.resize(totalSize, 0);
    End();
    return true;
}

namespace {
void writeColor(TChunkWriter& w, std::uint16_t id, const std::array<std::uint8_t, 3>& rgb) {
    w.Begin(id);
    // Each colour is written in both forms, each as a three-byte sub-chunk.
    for (std::uint16_t form : {chunk3ds::kColor24, chunk3ds::kLinColor24}) {
        w.Begin(form);
        for (auto c : rgb)
            w.U8(c);
        w.End();
    }
    w.End();
}
} // namespace

void WriteMaterial(TChunkWriter& w, const TMaterialData& m) {
    using namespace chunk3ds;
    w.Begin(kMaterial);
    w.Begin(kMatName);
    w.CString(m.name);
    w.End();
    writeColor(w, kMatAmbient, m.ambient);
    writeColor(w, kMatDiffuse, m.diffuse);
    writeColor(w, kMatSpecular, m.specular);
    w.Begin(kMatShininess);
    w.Begin(kPercentInt);
    w.U16(m.shininessPercent);
    w.End();
    w.End();
    if (!m.mapFile.empty()) {
        w.Begin(kMatTexMap);
        w.Begin(kPercentInt);
        w.U16(100);
        w.End();
        w.Begin(kMapFile);
        w.CString(m.mapFile);
        w.End();
        w.End();
    }
    w.End();
}

void WriteLightObject(TChunkWriter& w, const std::string& name, float x, float y, float z) {
    using namespace chunk3ds;
    w.Begin(kObject);
    w.CString(name);
    w.Begin(kLight);
    w.F32(x);
    w.F32(y);
    w.F32(z);
    w.End();
    w.End();
}

void WriteCameraObject(TChunkWriter& w, const std::string& name, float value) {
    using namespace chunk3ds;
    w.Begin(kObject);
    w.CString(name);
    w.Begin(kCamera);
    // Fills the camera's eight floats with the same value.
    for (int i = 0; i < 8; ++i)
        w.F32(value);
    w.End();
    w.End();
}

void WriteMeshObject(TChunkWriter& w, const std::string& name, const TMeshData& mesh) {
    using namespace chunk3ds;
    w.Begin(kObject);
    w.CString(name);
    w.Begin(kTriMesh);
    w.Begin(kVertices);
    // The count is cast to 16 bits, so more than 65535 vertices would wrap it.
    w.U16(static_cast<std::uint16_t>(mesh.vertices.size()));
    for (const auto& v : mesh.vertices)
        for (float c : v)
            w.F32(c);
    w.End();
    if (!mesh.texCoords.empty()) {
        w.Begin(kTexCoords);
        w.U16(static_cast<std::uint16_t>(mesh.texCoords.size()));
        for (const auto& t : mesh.texCoords) {
            w.F32(t[0]);
            w.F32(t[1]);
        }
        w.End();
    }
    if (mesh.meshMatrix) {
        w.Begin(kMeshMatrix);
        const float identity[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
        for (float f : identity)
            w.F32(f);
        w.End();
    }
    w.Begin(kFaces);
    w.U16(static_cast<std::uint16_t>(mesh.faces.size()));
    for (const auto& f : mesh.faces) {
        for (auto i : f)
            w.U16(i);
        w.U16(0x0007); // edge visibility flags
    }
    if (!mesh.materialName.empty()) {
        // This chunk and the smoothing chunk sit inside the faces chunk, because the faces chunk
        // stays open until the End at the bottom.
        w.Begin(kFaceMaterial);
        w.CString(mesh.materialName);
        w.U16(static_cast<std::uint16_t>(mesh.faces.size()));
        // Lists every face index from 0 to n-1, putting the whole mesh under this one material.
        for (std::size_t i = 0; i < mesh.faces.size(); ++i)
            w.U16(static_cast<std::uint16_t>(i));
        w.End();
    }
    if (!mesh.smoothingGroups.empty()) {
        w.Begin(kSmoothGroups);
        for (auto g : mesh.smoothingGroups)
            w.U32(g);
        w.End();
    }
    w.End(); // faces
    w.End(); // triangle mesh
    w.End(); // object
}

void BeginScene(TChunkWriter& w) {
    using namespace chunk3ds;
    w.Begin(kMain);
    w.Begin(kVersion);
    w.U32(3);
    w.End();
    // Main and editor are left open, so the caller adds objects here and then closes both.
    w.Begin(kEditor);
    w.Begin(kMeshVersion);
    w.U32(3);
    w.End();
}
