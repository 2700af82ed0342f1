#include "T3DObject.h"

#include <algorithm>
#include <span>

#include "LittleEndian.h"
#include "T3DModel.h"
#include "TChunk.h"

namespace {
constexpr std::uint16_t kTriMesh = 0x4100;
constexpr std::uint16_t kVertices = 0x4110;
constexpr std::uint16_t kFaces = 0x4120;
constexpr std::uint16_t kFaceMaterial = 0x4130;
constexpr std::uint16_t kTexCoords = 0x4140;
constexpr std::int32_t kVertexSize = 12;
constexpr std::int32_t kFaceSize = 8;
constexpr std::int32_t kTexCoordSize = 8;

// A 16-bit count, limited to the whole records the chunk still holds; cut when the stored
// count was larger.
struct RecordCount {
    std::int32_t count;
    bool cut;
};

RecordCount readCount(TChunk& chunk, std::int32_t recordSize) {
    std::uint16_t count = 0;
    chunk.ReadU16(count);
    const std::int32_t fit = chunk.Remaining() / recordSize;
    return {std::min<std::int32_t>(count, fit), count > fit};
}

// The records of a counted array as one view; the count is already limited to what is there.
std::span<const std::uint8_t> readRecords(TChunk& chunk, std::int32_t count, std::int32_t recordSize) {
    std::span<const std::uint8_t> bytes;
    chunk.ReadSpan(static_cast<std::size_t>(count) * static_cast<std::size_t>(recordSize), bytes);
    return bytes;
}
} // namespace

T3DObject::T3DObject(TDateTime defaultDate) : PlannedStart(defaultDate), PlannedEnd(defaultDate) {
    SetDrawMode(0);
}

void T3DObject::SetDrawMode(std::uint8_t mode) {
    DrawMode = mode;
    switch (mode) {
    case 0:
        Primitive = kGlTriangles;
        break;
    case 1:
        Primitive = kGlLines;
        break;
    case 2:
        Primitive = kGlPoints;
        break;
    default:
        break;
    }
}

void T3DObject::ReadMeshChunks(TChunk& chunk) {
    chunk.ForEachChild([&](TChunk& child) {
        switch (child.TooDeep() ? 0 : child.ID) {
        case kTriMesh:
            ReadMeshChunks(child);
            break;
        case kVertices: {
            VertexCount = readCount(child, kVertexSize).count;
            const auto bytes = readRecords(child, VertexCount, kVertexSize);
            Vertices.clear();
            Vertices.reserve(static_cast<std::size_t>(VertexCount));
            for (std::size_t k = 0; k < bytes.size(); k += kVertexSize) {
                const std::uint8_t* p = bytes.data() + k;
                // x, y, z in the file, whose Z is up; ours is Y
                Vertices.push_back({loadF32(p), loadF32(p + 8), -loadF32(p + 4)});
            }
            if (!Vertices.empty()) {
                BoundsMax = BoundsMin = Vertices.front();
                for (const Vector3& v : Vertices) {
                    BoundsMax = {std::max(BoundsMax.X, v.X), std::max(BoundsMax.Y, v.Y),
                                 std::max(BoundsMax.Z, v.Z)};
                    BoundsMin = {std::min(BoundsMin.X, v.X), std::min(BoundsMin.Y, v.Y),
                                 std::min(BoundsMin.Z, v.Z)};
                }
            }
            BoundsSize = BoundsMax - BoundsMin;
            child.Skip();
            break;
        }
        case kFaces: {
            const RecordCount faces = readCount(child, kFaceSize);
            FaceCount = faces.count;
            const auto bytes = readRecords(child, FaceCount, kFaceSize);
            Faces.clear();
            Faces.reserve(static_cast<std::size_t>(FaceCount));
            for (std::size_t k = 0; k < bytes.size(); k += kFaceSize) {
                const std::uint8_t* p = bytes.data() + k;
                // a, b, c, then the edge visibility flags, which are not used
                Faces.push_back({loadU16(p), loadU16(p + 2), loadU16(p + 4)});
            }
            // The face list's own sub-chunks (material groups, smoothing) are left for this
            // walker to meet as its next chunks. A count that ran past the chunk left no room
            // for them.
            if (faces.cut) child.Skip();
            break;
        }
        case kFaceMaterial: {
            Material.Name = child.ReadName();
            for (const auto& candidate : chunk.Model->Materials) {
                if (candidate->Name == Material.Name) {
                    Material.CopyFrom(*candidate);
                    break;
                }
            }
            child.Skip(); // the group's face indices
            break;
        }
        case kTexCoords: {
            TexCoordCount = readCount(child, kTexCoordSize).count;
            const auto bytes = readRecords(child, TexCoordCount, kTexCoordSize);
            TexCoords.clear();
            TexCoords.reserve(static_cast<std::size_t>(TexCoordCount));
            for (std::size_t k = 0; k < bytes.size(); k += kTexCoordSize) {
                const std::uint8_t* p = bytes.data() + k;
                TexCoords.push_back({loadF32(p), loadF32(p + 4)});
            }
            child.Skip();
            break;
        }
        default:
            child.Skip();
            break;
        }
    });
}

void T3DObject::MakeDrawable() {
    // Drawing indexes Vertices, Normals and TexCoords by face corner without checks: a face
    // naming a vertex that does not exist is dropped, and a textured object gets a (0, 0)
    // coordinate for every vertex the file gave none.
    const auto vertexCount = static_cast<std::uint32_t>(Vertices.size());
    std::erase_if(Faces, [vertexCount](const Face& f) {
        return f.A >= vertexCount || f.B >= vertexCount || f.C >= vertexCount;
    });
    FaceCount = static_cast<std::int32_t>(Faces.size());
    if (Material.HasTexture && TexCoords.size() < Vertices.size()) {
        TexCoords.resize(Vertices.size(), TexCoord{});
        TexCoordCount = static_cast<std::int32_t>(TexCoords.size());
    }
}

void T3DObject::PrepareNormals() {
    // Face by face in face order, each face normal added once to each distinct vertex of the
    // face: the same sums, in the same order of additions, as summing per vertex over all faces.
    const std::size_t vertexCount =
        std::min(static_cast<std::size_t>(std::max(VertexCount, 0)), Vertices.size());
    Normals.assign(vertexCount, Vector3{});
    std::vector<std::uint32_t> uses(vertexCount, 0);
    // Plain pointers: through the vectors every store to a normal would make the compiler
    // reload the vectors' data pointers.
    const Vector3* vertices = Vertices.data();
    Vector3* normals = Normals.data();
    std::uint32_t* count = uses.data();
    for (const Face& f : Faces) {
        if (f.A >= vertexCount || f.B >= vertexCount || f.C >= vertexCount) continue;
        const Vector3 pa = vertices[f.A], pb = vertices[f.B], pc = vertices[f.C];
        const Vector3 normal = Cross(pa - pc, pc - pb);
        normals[f.A] = normals[f.A] + normal;
        ++count[f.A];
        if (f.B != f.A) {
            normals[f.B] = normals[f.B] + normal;
            ++count[f.B];
        }
        if (f.C != f.A && f.C != f.B) {
            normals[f.C] = normals[f.C] + normal;
            ++count[f.C];
        }
    }
    for (std::size_t k = 0; k < vertexCount; ++k) {
        // A vertex no face uses keeps (0, 0, 0); it is never drawn.
        if (count[k] > 0) normals[k] = Normalize(normals[k] / -static_cast<float>(count[k]));
    }
}
