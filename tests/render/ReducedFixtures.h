// Meshes for the reduced mesh tests, built in code: terrain-like height fields one unit apart (with
// or without a hole where a structure stands), the same with a texture seam, and what to check of
// a reduced face list against its object.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "T3DObject.h"
#include "TextFormats.h"

namespace reduced {

using THeight = std::function<float(float x, float z)>;

// Hills a few units high over a gentle incline, as a surveyed valley seen at a hundredth of its size.
inline float GentleSlopes(float x, float z) {
    return 0.04f * x + 3.0f * std::sin(x / 13.0f) * std::cos(z / 17.0f);
}

// Heights no simplifier can merge within a small error: a fixed pseudo-random value per vertex.
inline float Rubble(float x, float z) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(z) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h % 1000u) / 100.0f;
}

// Cells [Row0, Row1) x [Column0, Column1) left out.
struct THole {
    int Row0, Row1, Column0, Column1;
};

// columns x rows vertices at x = column, z = row; vertex index row * columns + column; two faces a
// cell, both wound the same way.
inline std::unique_ptr<T3DObject> HeightGrid(int columns, int rows, const THeight& height,
                                             std::optional<THole> hole = std::nullopt) {
    auto object = std::make_unique<T3DObject>(kReferenceDate);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const auto x = static_cast<float>(c), z = static_cast<float>(r);
            object->Vertices.push_back({x, height(x, z), z});
        }
    const auto w = static_cast<std::uint32_t>(columns);
    for (int r = 0; r + 1 < rows; ++r)
        for (int c = 0; c + 1 < columns; ++c) {
            if (hole && r >= hole->Row0 && r < hole->Row1 && c >= hole->Column0 && c < hole->Column1)
                continue;
            const auto a = static_cast<std::uint32_t>(r) * w + static_cast<std::uint32_t>(c);
            object->Faces.push_back({a, a + w, a + 1});
            object->Faces.push_back({a + 1, a + w, a + w + 1});
        }
    object->VertexCount = static_cast<std::int32_t>(object->Vertices.size());
    object->FaceCount = static_cast<std::int32_t>(object->Faces.size());
    object->PrepareNormals();
    return object;
}

// A textured height field whose map wraps at column seamColumn: the vertices of that column are
// there twice, at the same positions, once with u = 1 for the cells on its left and once with u = 0
// for those on its right, as an exporter writes a cylinder's or a tiled terrain's seam.
struct TSeamGrid {
    std::unique_ptr<T3DObject> Object;
    std::vector<int> Side; // per vertex: -1 the left part (the seam's u = 1 copy included), +1 the right
};

inline TSeamGrid SeamGrid(int columns, int rows, int seamColumn, const THeight& height) {
    TSeamGrid grid{std::make_unique<T3DObject>(kReferenceDate), {}};
    T3DObject& object = *grid.Object;
    object.Material.HasTexture = true;
    std::vector<std::uint32_t> left(static_cast<std::size_t>(rows * columns)), right(left.size());
    const auto add = [&](int r, int c, float u, int side) {
        const auto x = static_cast<float>(c), z = static_cast<float>(r);
        object.Vertices.push_back({x, height(x, z), z});
        object.TexCoords.push_back({u, z / static_cast<float>(rows - 1)});
        grid.Side.push_back(side);
        return static_cast<std::uint32_t>(object.Vertices.size() - 1);
    };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const auto k = static_cast<std::size_t>(r * columns + c);
            if (c <= seamColumn)
                left[k] = add(r, c, static_cast<float>(c) / static_cast<float>(seamColumn), -1);
            if (c >= seamColumn)
                right[k] = add(
                    r, c, static_cast<float>(c - seamColumn) / static_cast<float>(columns - 1 - seamColumn),
                    +1);
        }
    for (int r = 0; r + 1 < rows; ++r)
        for (int c = 0; c + 1 < columns; ++c) {
            const std::vector<std::uint32_t>& part = c < seamColumn ? left : right;
            const auto at = [&](int rr, int cc) { return part[static_cast<std::size_t>(rr * columns + cc)]; };
            object.Faces.push_back({at(r, c), at(r + 1, c), at(r, c + 1)});
            object.Faces.push_back({at(r, c + 1), at(r + 1, c), at(r + 1, c + 1)});
        }
    object.VertexCount = static_cast<std::int32_t>(object.Vertices.size());
    object.TexCoordCount = object.VertexCount;
    object.FaceCount = static_cast<std::int32_t>(object.Faces.size());
    object.PrepareNormals();
    return grid;
}

using TEdge = std::pair<std::uint32_t, std::uint32_t>;

// The edges that only one face has, by position: a vertex stands for the first one at its place,
// so the two copies of a seam vertex are one. On a whole surface these are its rims; a gap or a
// crack between faces adds its sides to them.
inline std::set<TEdge> OpenEdgesByPosition(const T3DObject& object, const std::vector<Face>& faces) {
    std::map<std::tuple<float, float, float>, std::uint32_t> first;
    std::vector<std::uint32_t> place(object.Vertices.size());
    for (std::uint32_t i = 0; i < object.Vertices.size(); ++i) {
        const Vector3 p = object.Vertices[i];
        place[i] = first.emplace(std::tuple{p.X, p.Y, p.Z}, i).first->second;
    }
    std::map<TEdge, int> uses;
    for (const Face& f : faces) {
        const std::uint32_t corners[3] = {place[f.A], place[f.B], place[f.C]};
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t a = corners[k], b = corners[(k + 1) % 3];
            ++uses[{std::min(a, b), std::max(a, b)}];
        }
    }
    std::set<TEdge> open;
    for (const auto& [edge, count] : uses)
        if (count == 1) open.insert(edge);
    return open;
}

inline std::vector<bool> UsedVertices(std::size_t vertexCount, const std::vector<Face>& faces) {
    std::vector<bool> used(vertexCount, false);
    for (const Face& f : faces)
        for (const std::uint32_t v : {f.A, f.B, f.C})
            if (v < vertexCount) used[v] = true;
    return used;
}

// What every reduced face list must be: indices inside the vertex array, three different vertices a
// face, only vertices the object's own valid faces use (nothing moved or invented).
inline void ExpectWellFormed(const T3DObject& object, const std::vector<Face>& reduced) {
    const std::size_t count = object.Vertices.size();
    std::vector<Face> valid;
    for (const Face& f : object.Faces)
        if (f.A < count && f.B < count && f.C < count) valid.push_back(f);
    const std::vector<bool> used = UsedVertices(count, valid);
    std::size_t outside = 0, degenerate = 0, unused = 0;
    for (const Face& f : reduced) {
        if (f.A >= count || f.B >= count || f.C >= count) {
            ++outside;
            continue;
        }
        if (f.A == f.B || f.B == f.C || f.A == f.C) ++degenerate;
        if (!used[f.A] || !used[f.B] || !used[f.C]) ++unused;
    }
    EXPECT_EQ(outside, 0u) << "faces naming a vertex past the array";
    EXPECT_EQ(degenerate, 0u) << "faces naming one vertex twice";
    EXPECT_EQ(unused, 0u) << "faces naming a vertex no original face uses";
}

} // namespace reduced
