#include "ChunkWriter.h"

#include <cstring>
#include <stdexcept>

void ChunkWriter::begin(std::uint16_t id) {
    open_.push_back(data_.size());
    u16(id);
    u32(0);
}

void ChunkWriter::end() {
    if (open_.empty()) throw std::logic_error("ChunkWriter::end without begin");
    const std::size_t length = data_.size() - open_.back();
    endWithLength(static_cast<std::uint32_t>(length));
}

void ChunkWriter::endWithLength(std::uint32_t length) {
    if (open_.empty()) throw std::logic_error("ChunkWriter::end without begin");
    const std::size_t at = open_.back() + 2;
    open_.pop_back();
    for (int i = 0; i < 4; ++i)
        data_[at + i] = static_cast<std::uint8_t>(length >> (8 * i));
}

void ChunkWriter::u16(std::uint16_t v) {
    data_.push_back(static_cast<std::uint8_t>(v));
    data_.push_back(static_cast<std::uint8_t>(v >> 8));
}

void ChunkWriter::u32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        data_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void ChunkWriter::f32(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    u32(bits);
}

void ChunkWriter::cstring(std::string_view name) {
    raw(name);
    u8(0);
}

bool ChunkWriter::padTo(std::uint16_t id, std::size_t totalSize) {
    constexpr std::size_t kHeaderSize = 6;
    if (data_.size() + kHeaderSize > totalSize) return false;
    begin(id);
    data_.resize(totalSize, 0);
    end();
    return true;
}

namespace {
void writeColor(ChunkWriter& w, std::uint16_t id, const std::array<std::uint8_t, 3>& rgb) {
    w.begin(id);
    for (std::uint16_t form : {chunk3ds::kColor24, chunk3ds::kLinColor24}) {
        w.begin(form);
        for (auto c : rgb)
            w.u8(c);
        w.end();
    }
    w.end();
}
} // namespace

void writeMaterial(ChunkWriter& w, const MaterialData& m) {
    using namespace chunk3ds;
    w.begin(kMaterial);
    w.begin(kMatName);
    w.cstring(m.name);
    w.end();
    writeColor(w, kMatAmbient, m.ambient);
    writeColor(w, kMatDiffuse, m.diffuse);
    writeColor(w, kMatSpecular, m.specular);
    w.begin(kMatShininess);
    w.begin(kPercentInt);
    w.u16(m.shininessPercent);
    w.end();
    w.end();
    if (!m.mapFile.empty()) {
        w.begin(kMatTexMap);
        w.begin(kPercentInt);
        w.u16(100);
        w.end();
        w.begin(kMapFile);
        w.cstring(m.mapFile);
        w.end();
        w.end();
    }
    w.end();
}

void writeMeshObject(ChunkWriter& w, const std::string& name, const MeshData& mesh) {
    using namespace chunk3ds;
    w.begin(kObject);
    w.cstring(name);
    w.begin(kTriMesh);
    w.begin(kVertices);
    w.u16(static_cast<std::uint16_t>(mesh.vertices.size()));
    for (const auto& v : mesh.vertices)
        for (float c : v)
            w.f32(c);
    w.end();
    if (!mesh.texCoords.empty()) {
        w.begin(kTexCoords);
        w.u16(static_cast<std::uint16_t>(mesh.texCoords.size()));
        for (const auto& t : mesh.texCoords) {
            w.f32(t[0]);
            w.f32(t[1]);
        }
        w.end();
    }
    if (mesh.meshMatrix) {
        w.begin(kMeshMatrix);
        const float identity[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
        for (float f : identity)
            w.f32(f);
        w.end();
    }
    w.begin(kFaces);
    w.u16(static_cast<std::uint16_t>(mesh.faces.size()));
    for (const auto& f : mesh.faces) {
        for (auto i : f)
            w.u16(i);
        w.u16(0x0007); // edge visibility flags
    }
    if (!mesh.materialName.empty()) {
        w.begin(kFaceMaterial);
        w.cstring(mesh.materialName);
        w.u16(static_cast<std::uint16_t>(mesh.faces.size()));
        for (std::size_t i = 0; i < mesh.faces.size(); ++i)
            w.u16(static_cast<std::uint16_t>(i));
        w.end();
    }
    if (!mesh.smoothingGroups.empty()) {
        w.begin(kSmoothGroups);
        for (auto g : mesh.smoothingGroups)
            w.u32(g);
        w.end();
    }
    w.end(); // faces
    w.end(); // triangle mesh
    w.end(); // object
}

void beginScene(ChunkWriter& w) {
    using namespace chunk3ds;
    w.begin(kMain);
    w.begin(kVersion);
    w.u32(3);
    w.end();
    w.begin(kEditor);
    w.begin(kMeshVersion);
    w.u32(3);
    w.end();
}
