#include "T3DObject.h"

#include <algorithm>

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
