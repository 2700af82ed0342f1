// The reduced face list of one object: what stays whole, what is reduced and how far, and what a
// reduction must keep (the rims neighbours meet, the texture seams, the surface within the error).
#include <gtest/gtest.h>

#include <meshoptimizer.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "CaseName.h"
#include "ReducedFixtures.h"
#include "ReducedMeshes.h"

namespace {

using namespace reduced;

constexpr int kSide = 100; // a 100 x 100 vertex grid: 19,602 triangles, well over the minimum
// A structure's footprint cut out of the terrain: its rim is an open edge like the outer one.
constexpr THole kFootprint{40, 55, 30, 48};

float scaleOf(const T3DObject& object) {
    return meshopt_simplifyScale(&object.Vertices.data()->X, object.Vertices.size(), sizeof(Vector3));
}

// ---- Objects that stay whole ----

struct WholeCase {
    const char* name;
    std::function<std::unique_ptr<T3DObject>()> make;
    TReductionRule rule;
};

std::unique_ptr<T3DObject> terrain() {
    return HeightGrid(kSide, kSide, GentleSlopes);
}

const WholeCase kWholeCases[] = {
    {"small object under the minimum", [] { return HeightGrid(10, 10, GentleSlopes); }, {}},
    {"minimum above its triangle count", terrain, {20000, 0.2f, 0.005f}},
    {"drawn as lines",
     [] {
         auto object = terrain();
         object->SetDrawMode(1);
         return object;
     },
     {}},
    {"drawn as points",
     [] {
         auto object = terrain();
         object->SetDrawMode(2);
         return object;
     },
     {}},
    // Rubble one unit apart cannot lose a third of its faces within 0.05% of its extent.
    {"rubble the error bound keeps over the worthwhile share",
     [] { return HeightGrid(kSide, kSide, Rubble); },
     {2000, 0.2f, 0.0005f}},
    {"every face names a vertex past the array",
     [] {
         auto object = terrain();
         const auto count = static_cast<std::uint32_t>(object->Vertices.size());
         for (Face& f : object->Faces)
             f.C += count;
         return object;
     },
     {}},
    {"faces without vertices",
     [] {
         auto object = terrain();
         object->Vertices.clear();
         return object;
     },
     {}},
    {"no faces",
     [] {
         auto object = terrain();
         object->Faces.clear();
         return object;
     },
     {}},
};

void PrintTo(const WholeCase& row, std::ostream* out) {
    *out << row.name;
}

class StaysWhole : public testing::TestWithParam<WholeCase> {};

TEST_P(StaysWhole, GivesNoFaces) {
    const auto object = GetParam().make();
    EXPECT_TRUE(ReducedFaces(*object, GetParam().rule).empty());
}

INSTANTIATE_TEST_SUITE_P(Objects, StaysWhole, testing::ValuesIn(kWholeCases),
                         [](const auto& row) { return CaseName(row.param.name, row.index); });

// ---- Objects that are reduced ----

struct ReducedCase {
    const char* name;
    std::function<std::unique_ptr<T3DObject>()> make;
};

const ReducedCase kReducedCases[] = {
    {"terrain", terrain},
    {"terrain around a structure's footprint",
     [] { return HeightGrid(kSide, kSide, GentleSlopes, kFootprint); }},
    {"terrain with a texture seam", [] { return SeamGrid(kSide, kSide, 50, GentleSlopes).Object; }},
    {"a flat slab", [] { return HeightGrid(kSide, kSide, [](float, float) { return 2.0f; }); }},
};

void PrintTo(const ReducedCase& row, std::ostream* out) {
    *out << row.name;
}

class Reduced : public testing::TestWithParam<ReducedCase> {};

// Aimed at a fifth: the simplifier stops at the target, a little over it where only locked rim
// vertices are left to merge, and never keeps anything it was not given.
TEST_P(Reduced, MeetsTheBudgetWithTheOriginalVertices) {
    const auto object = GetParam().make();
    const TReductionRule rule;
    const std::vector<Face> reduced = ReducedFaces(*object, rule);
    ASSERT_FALSE(reduced.empty());
    const auto target =
        static_cast<std::size_t>(std::ceil(static_cast<double>(object->Faces.size()) * rule.TargetShare));
    EXPECT_LE(reduced.size(), target + object->Faces.size() / 100) << "of " << object->Faces.size();
    ExpectWellFormed(*object, reduced);
}

// The rims (the grid's outer edge, a footprint's edge) are where neighbouring objects meet: every
// rim vertex and rim edge stays, and no new open edge appears (a hole inside, a crack along a seam).
TEST_P(Reduced, KeepsEveryRimAndOpensNoGap) {
    const auto object = GetParam().make();
    const std::vector<Face> reduced = ReducedFaces(*object);
    ASSERT_FALSE(reduced.empty());
    const std::set<TEdge> before = OpenEdgesByPosition(*object, object->Faces);
    ASSERT_GE(before.size(), 4u * (kSide - 1));
    EXPECT_EQ(OpenEdgesByPosition(*object, reduced), before);
    const std::vector<bool> used = UsedVertices(object->Vertices.size(), reduced);
    std::size_t lost = 0;
    for (const TEdge& edge : before)
        lost += (used[edge.first] ? 0 : 1) + (used[edge.second] ? 0 : 1);
    EXPECT_EQ(lost, 0u) << "rim vertices no longer drawn";
}

INSTANTIATE_TEST_SUITE_P(Objects, Reduced, testing::ValuesIn(kReducedCases),
                         [](const auto& row) { return CaseName(row.param.name, row.index); });

// Faces that name a vertex past the array are left out before simplifying: the result is the
// clean mesh's, and the simplifier never reads a position that is not there (AddressSanitizer).
TEST(ReducedFaces, BrokenFacesAreLeftOutBeforeSimplifying) {
    const auto clean = terrain();
    auto broken = terrain();
    const auto count = static_cast<std::uint32_t>(broken->Vertices.size());
    broken->Faces.insert(broken->Faces.begin() + 100, {0, 1, count});
    broken->Faces.push_back({count + 1000, 2, 3});
    broken->Faces.push_back({0xFFFFFFFFu, 0, 1});
    const std::vector<Face> expected = ReducedFaces(*clean);
    const std::vector<Face> reduced = ReducedFaces(*broken);
    ASSERT_FALSE(reduced.empty());
    ExpectWellFormed(*broken, reduced);
    ASSERT_EQ(reduced.size(), expected.size());
    EXPECT_TRUE(
        std::equal(reduced.begin(), reduced.end(), expected.begin(),
                   [](const Face& a, const Face& b) { return a.A == b.A && a.B == b.B && a.C == b.C; }));
}

// With no triangle target, the error bound alone stops the simplifier. Its measure is the distance
// to the planes of the faces merged into each vertex, not the largest gap between the surfaces:
// measured where it shows (every original vertex against the reduced surface above or below it),
// the gap has come to about twice the bound, never three times, on the surfaces below and bounds
// from 0.1% to 5%. A bound taken as absolute rather than relative to the extent would be ~100 times
// off.
struct ErrorCase {
    const char* name;
    THeight height;
    float maximumError;
};

float steepWaves(float x, float z) {
    return 10.0f * std::sin(x / 7.0f) * std::sin(z / 9.0f);
}

const ErrorCase kErrorCases[] = {
    {"gentle slopes within 0.2%", GentleSlopes, 0.002f}, {"gentle slopes within 0.5%", GentleSlopes, 0.005f},
    {"gentle slopes within 2%", GentleSlopes, 0.02f},    {"steep waves within 0.2%", steepWaves, 0.002f},
    {"steep waves within 0.5%", steepWaves, 0.005f},     {"steep waves within 2%", steepWaves, 0.02f},
};

void PrintTo(const ErrorCase& row, std::ostream* out) {
    *out << row.name;
}

class ErrorBound : public testing::TestWithParam<ErrorCase> {};

TEST_P(ErrorBound, HoldsOverTheWholeSurface) {
    const auto object = HeightGrid(kSide, kSide, GetParam().height, kFootprint);
    const TReductionRule rule{2000, 0.0f, GetParam().maximumError};
    const std::vector<Face> reduced = ReducedFaces(*object, rule);
    ASSERT_FALSE(reduced.empty());
    EXPECT_LT(reduced.size(), object->Faces.size() / 2);

    // The grid's vertices lie at whole x and z: each reduced face visits the ones under it.
    const std::vector<bool> used = UsedVertices(object->Vertices.size(), object->Faces);
    std::vector<float> deviation(object->Vertices.size(), -1.0f);
    for (const Face& f : reduced) {
        const Vector3 a = object->Vertices[f.A], b = object->Vertices[f.B], c = object->Vertices[f.C];
        const float area = (b.X - a.X) * (c.Z - a.Z) - (c.X - a.X) * (b.Z - a.Z);
        // A face standing upright on a locked rim (an inner vertex merged into a rim vertex between
        // two others) covers no ground: the faces beside it cover its line.
        if (area == 0.0f) continue;
        for (int z = static_cast<int>(std::min({a.Z, b.Z, c.Z}));
             z <= static_cast<int>(std::max({a.Z, b.Z, c.Z})); ++z)
            for (int x = static_cast<int>(std::min({a.X, b.X, c.X}));
                 x <= static_cast<int>(std::max({a.X, b.X, c.X})); ++x) {
                const auto px = static_cast<float>(x), pz = static_cast<float>(z);
                const float wb = ((px - a.X) * (c.Z - a.Z) - (c.X - a.X) * (pz - a.Z)) / area;
                const float wc = ((b.X - a.X) * (pz - a.Z) - (px - a.X) * (b.Z - a.Z)) / area;
                const float wa = 1.0f - wb - wc;
                if (wa < -1e-4f || wb < -1e-4f || wc < -1e-4f) continue;
                const std::size_t k = static_cast<std::size_t>(z) * kSide + static_cast<std::size_t>(x);
                const float y = wa * a.Y + wb * b.Y + wc * c.Y;
                deviation[k] = std::max(deviation[k], std::abs(y - object->Vertices[k].Y));
            }
    }
    const float bound = rule.MaximumError * scaleOf(*object);
    std::size_t uncovered = 0;
    float largest = 0;
    for (std::size_t k = 0; k < deviation.size(); ++k) {
        if (!used[k]) continue;
        if (deviation[k] < 0) ++uncovered;
        largest = std::max(largest, deviation[k]);
    }
    EXPECT_EQ(uncovered, 0u) << "vertices with no reduced face above or below them";
    EXPECT_LE(largest, 3.0f * bound) << "bound " << bound;
    EXPECT_GT(largest, 0.0f); // the surface did move: the test measured a real reduction
}

INSTANTIATE_TEST_SUITE_P(Surfaces, ErrorBound, testing::ValuesIn(kErrorCases),
                         [](const auto& row) { return CaseName(row.param.name, row.index); });

// A texture seam: the two copies of each seam vertex carry different u. A face that took a copy
// from the other side would stretch the map across the whole texture; every face keeps to one side,
// and the seam's two sides still meet edge for edge (KeepsEveryRimAndOpensNoGap checks the crack).
TEST(ReducedFaces, FacesKeepToOneSideOfATextureSeam) {
    const TSeamGrid grid = SeamGrid(kSide, kSide, 50, GentleSlopes);
    const std::vector<Face> reduced = ReducedFaces(*grid.Object);
    ASSERT_FALSE(reduced.empty());
    std::size_t mixed = 0, left = 0, right = 0;
    for (const Face& f : reduced) {
        const int side = grid.Side[f.A];
        if (grid.Side[f.B] != side || grid.Side[f.C] != side) ++mixed;
        ++(side < 0 ? left : right);
    }
    EXPECT_EQ(mixed, 0u);
    EXPECT_GT(left, 0u);
    EXPECT_GT(right, 0u);
    // The seam's ends sit on the outer rim, so they stay, on both sides.
    const std::vector<bool> used = UsedVertices(grid.Object->Vertices.size(), reduced);
    for (std::uint32_t v = 0; v < grid.Object->Vertices.size(); ++v) {
        const Vector3 p = grid.Object->Vertices[v];
        if (p.X == 50.0f && (p.Z == 0.0f || p.Z == kSide - 1.0f)) {
            EXPECT_TRUE(used[v]) << "seam end " << v;
        }
    }
}

} // namespace
