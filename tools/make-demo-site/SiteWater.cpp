// The translucent objects: the viewer draws in file order and does not sort, so they come last.
#include "SiteParts.h"

#include <cmath>
#include <string>

namespace demosite {

void Water(TSiteBuilder& sb, const TDesign& d1) {
    {
        // The pond is the last pit of the basic design, and its floor was set 3 m under the ground
        // at its middle, so this level stands 0.8 m below that ground.
        const TPit& pond = d1.pits.back();
        const double level = pond.zBase + 2.2;
        THeightSolid s;
        s.area = {pond.u0 - 12, pond.u1 + 12, pond.v0 - 12, pond.v1 + 12, 2.0};
        s.levels = [level](double, double) -> std::array<double, 2> { return {level, level}; };
        // Water only over cells dug more than 5 cm under the level; the 12 m margin around the pit
        // lets the wet part of its slopes in.
        s.accept = [&d1, level](double u, double v) {
            return TSiteTerrain::Excavated(d1, u, v, nullptr) < level - 0.05;
        };
        s.bottomLess = true;
        TMeshBuilder b(sb.Frame(), 20.0);
        BuildHeightSolid(b, s);
        // Base area times the 2.2 m depth, with the sloped sides left out.
        const double vol = (pond.u1 - pond.u0) * (pond.v1 - pond.v0) * 2.2;
        sb.AddMesh("gLagoa de Decanta\xE7\xE3o", b, kMatPond, {Day(2015, 8, 3), Day(2015, 10, 30)}, vol,
                   (pond.u1 - pond.u0) * (pond.v1 - pond.v0));
    }
    // Four contiguous reaches along u from -1500 to 470, each a flat sheet at the river's water
    // level for its u.
    const double reaches[4][2] = {{-1500, -720}, {-720, -310}, {-310, 140}, {140, 470}};
    const char* reachNames[4] = {"gRio Trecho Montante", "gRio Trecho Reservat\xF3rio", "gRio Trecho Obras",
                                 "gRio Trecho Jusante"};
    for (int k = 0; k < 4; ++k) {
        THeightSolid s;
        s.area = {reaches[k][0], reaches[k][1], -230, 120, 5.0};
        s.levels = [](double u, double) -> std::array<double, 2> {
            const double w = TSiteTerrain::WaterLevel(u);
            return {w, w};
        };
        // the channel only: low spots of the flood plain hold no water
        s.accept = [](double u, double v) {
            // The centre strays at most 32 m from v = -62, so this 60 m band stays inside the
            // area's v range of -230 to 120.
            return std::abs(v - TSiteTerrain::RiverCentre(u)) < 60 &&
                   TSiteTerrain::Ground(u, v) < TSiteTerrain::WaterLevel(u) + 0.4;
        };
        s.bottomLess = true;
        TMeshBuilder b(sb.Frame(), 25.0);
        BuildHeightSolid(b, s);
        sb.AddMesh(reachNames[k], b, kMatRiver, {Day(2015, 1, 5), Day(2018, 12, 21)}, 0, 0, false);
    }
    // vegetation to be cleared from the future reservoir, below its water level of 62 m
    const double patches[6][4] = {{-1180, -330, 170, 1}, {-960, -260, 150, 2}, {-760, -300, 130, 3},
                                  {-1100, 300, 170, 4},  {-860, 260, 150, 5},  {-560, 330, 120, 6}};
    for (int k = 0; k < 6; ++k) {
        const double cu = patches[k][0], cv = patches[k][1], r = patches[k][2];
        const auto seed = static_cast<std::uint32_t>(800 + patches[k][3]);
        THeightSolid s;
        s.area = {cu - r, cu + r, cv - r, cv + r, 5.0};
        s.levels = [](double u, double v) -> std::array<double, 2> {
            const double g = TSiteTerrain::Ground(u, v) + 1.2;
            return {g, g};
        };
        // The edge is ragged: noise shifts the normalised radius, so where Fbm is 0 the patch
        // reaches 0.55 r; only ground below the reservoir level and more than 2 m above the river
        // is kept.
        s.accept = [cu, cv, r, seed](double u, double v) {
            const double dist = std::sqrt((u - cu) * (u - cu) + (v - cv) * (v - cv)) / r;
            const double g = TSiteTerrain::Ground(u, v);
            return Fbm(u / 60.0, v / 60.0, 3, seed) + 0.55 - dist > 0 && g < 62 &&
                   g > TSiteTerrain::WaterLevel(u) + 2;
        };
        s.bottomLess = true;
        TMeshBuilder b(sb.Frame(), 10.0);
        BuildHeightSolid(b, s);
        // Area from the face count at 12.5 per face; the quantity is 1.5 % of it, and each patch's
        // window starts 40 days after the previous one's.
        const double area = static_cast<double>(b.FaceCount()) * 12.5;
        const long st = Day(2015, 5, 4) + k * 40;
        sb.AddMesh("gVeg Supress\xE3o " + std::to_string(k + 1), b, kMatVegetation, {st, st + 150},
                   area * 0.015, area);
    }
}

} // namespace demosite
