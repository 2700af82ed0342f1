// The concrete walls of a design between and beside its structures.
#include "SiteParts.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace demosite {

// Two 3 m walls, one on each side of the units, each a floor-and-top profile swept across v; the
// second one's window starts 20 days later.
void TStructurePlan::TailraceWalls(TSiteBuilder& sb) const {
    const double tailEnd = d.pits[5].u1 - 6;
    for (int side = 0; side < 2; ++side) {
        TMeshBuilder b(sb.Frame(), 10.0);
        const double v0 = side == 0 ? UnitV(0) - 3 : vLast, v1 = v0 + 3;
        const TPit& tr = d.pits[5];
        std::vector<std::array<double, 3>> prof;
        // Seven stations in six equal steps from pu0 + 62 to 6 m short of the tailrace pit's end;
        // the 0.01 slack keeps the last one when the sum rounds just past tailEnd.
        for (double u = pu0 + 62; u <= tailEnd + 0.01; u += (tailEnd - pu0 - 62) / 6) {
            const double floorZ = tr.zBase + tr.baseSlopeU * (std::clamp(u, tr.u0, tr.u1) - tr.u0);
            // Footing 1 m under the sloping floor; the top starts 16 m above it and drops 0.08 m
            // per metre, so 50 m downstream it stands 12 m above the floor.
            prof.push_back({u, floorZ - 1, floorZ + 16 - (u - pu0 - 62) * 0.08});
        }
        b.PrismAlongV(prof, v0, v1);
        const double vol = 3 * (tailEnd - pu0 - 62) * 14;
        sb.AddMesh(
            std::string(1, p) + (side == 0 ? "MMuro Canal de Fuga Esquerdo" : "MMuro Canal de Fuga Direito"),
            b, kMatConcrete, {Day(2017, 5, 8) + side * 20, Day(2017, 12, 15) + side * 20}, vol, Steel(vol));
    }
}

// Full crest height over the intake reach from 2 m upstream of iu0, then up to level 14 from iu1
// to pu0 + 62, where the tailrace walls begin; the volume adds the two boxes.
void TStructurePlan::TransitionWall(TSiteBuilder& sb) const {
    TMeshBuilder b(sb.Frame(), 10.0);
    const double v1 = UnitV(0), v0 = v1 - 6;
    b.Box(iu0 - 2, iu1, v0, v1, ib, crest);
    b.Box(iu1, pu0 + 62, v0, v1, pb, 14);
    const double vol = (iu1 - iu0 + 2) * 6 * (crest - ib) + (pu0 + 62 - iu1) * 6 * (14 - pb);
    sb.AddMesh(std::string(1, p) + "MMuro de Transi\xE7\xE3o", b, kMatConcrete,
               {Day(2016, 9, 12), Day(2017, 10, 20)}, vol, Steel(vol));
}

void TStructurePlan::GravityWall(TSiteBuilder& sb) const {
    TMeshBuilder b(sb.Frame(), 10.0);
    b.Box(iu0 - 2, spPit.u0 + 50, vLast + 22, spFirst, std::max(ib, d.spillwayBase), crest);
    const double vol = (spPit.u0 + 52 - iu0) * (spFirst - vLast - 22) * (crest - d.spillwayBase);
    sb.AddMesh(std::string(1, p) + "CMuro de Gravidade", b, kMatConcrete,
               {Day(2016, 9, 26), Day(2017, 9, 29)}, vol, Steel(vol));
}

void TStructurePlan::TrainingWalls(TSiteBuilder& sb) const {
    for (int side = 0; side < 2; ++side) {
        TMeshBuilder b(sb.Frame(), 10.0);
        const double v0 = side == 0 ? spFirst - 2.5 : spEnd, v1 = v0 + 2.5;
        std::vector<std::array<double, 3>> prof;
        for (int i = 0; i <= 10; ++i) {
            const double u = chute0 - 40 + (basin1 - chute0 + 40) * i / 10;
            // Past basin0 the floor is capped 3 m below the chute floor at basin1; 1e9 leaves the
            // chute itself uncapped.
            const double f =
                u < chute0 ? sb0 : std::min(ChuteFloor(u), u > basin0 ? ChuteFloor(basin1) - 3 : 1e9);
            // Upstream the top falls from 40 m above the floor at chute0 - 40 to 12 m at chute0
            // (40 - 40 × 0.7); along the chute and basin it stays 10 m up.
            prof.push_back({u, f - 1, f + (u < chute0 ? 40 - (u - chute0 + 40) * 0.7 : 10)});
        }
        b.PrismAlongV(prof, v0, v1);
        const double vol = 2.5 * (basin1 - chute0 + 40) * 13;
        sb.AddMesh(std::string(1, p) + (side == 0 ? "MMuro Lateral Esquerdo" : "MMuro Lateral Direito"), b,
                   kMatConcrete, {Day(2017, 2, 13) + side * 21, Day(2017, 11, 24) + side * 21}, vol,
                   Steel(vol));
    }
}

} // namespace demosite
