// The spillway of a design: piers, ogee sills, radial gates, bridge, chute and stilling basin.
#include "SiteParts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

namespace demosite {

void TStructurePlan::Spillway(TSiteBuilder& sb) const {
    // The order of these calls sets the order in which the spillway's objects are drawn.
    Piers(sb);
    OgeeSills(sb);
    RadialGates(sb);
    SpillwayBridge(sb);
    Chute(sb);
    StillingBasin(sb);
}

// One object per pier, its nose upstream.
void TStructurePlan::Piers(TSiteBuilder& sb) const {
    // There are bays + 1 piers, one on each side of every bay: 3 bays give 4 piers, and the last
    // pier's far face is spEnd.
    for (int k = 0; k <= bays; ++k) {
        TMeshBuilder b(sb.Frame(), 10.0);
        const double v0 = spFirst + k * pitch, v1 = v0 + d.pierWidth;
        b.Box(su0, su0 + 52, v0, v1, sb0, crest);
        // The nose profile starts 3 upstream of the block and 4 below the crest, and it is 1
        // narrower than the pier on each side. Its volume is not counted.
        std::vector<std::array<double, 3>> nose = {{su0 - 3, sb0, crest - 4}, {su0, sb0, crest}};
        b.PrismAlongV(nose, v0 + 1, v1 - 1);
        const double vol = 52 * d.pierWidth * (crest - sb0);
        // Piers start 21 days apart and take 400 days each.
        const long s = Day(2016, 8, 29) + k * 21;
        sb.AddMesh(std::string(1, p) + "VVertedouro Pilar " + std::to_string(k + 1), b, kMatConcrete,
                   {s, s + 400}, vol, Steel(vol));
    }
}

// The ogee sills between the piers.
void TStructurePlan::OgeeSills(TSiteBuilder& sb) const {
    // Each pair is a u offset from su0 and the sill's top height at that offset.
    const double ogee[][2] = {{4, 40},    {8, 43},    {12, 44},   {16, 43.2}, {22, 39.6},
                              {30, 32.5}, {40, 22.5}, {50, 12.5}, {58, 5.5}};
    for (int k = 0; k < bays; ++k) {
        TMeshBuilder b(sb.Frame(), 10.0);
        // Each sill fills the gap from the far face of pier k to pier k+1.
        const double v0 = spFirst + k * pitch + d.pierWidth, v1 = v0 + d.spillwayBayWidth;
        std::vector<std::array<double, 3>> prof;
        double area = 0;
        for (std::size_t i = 0; i < std::size(ogee); ++i) {
            prof.push_back({su0 + ogee[i][0], sb0, ogee[i][1]});
            // The trapezoid rule gives the profile's area above sb0: the first step adds (8-4) *
            // ((43+40)/2 - sb0).
            if (i > 0) area += (ogee[i][0] - ogee[i - 1][0]) * ((ogee[i][1] + ogee[i - 1][1]) / 2 - sb0);
        }
        b.PrismAlongV(prof, v0, v1);
        const long s = Day(2016, 10, 17) + k * 28;
        const double vol = area * d.spillwayBayWidth;
        sb.AddMesh(std::string(1, p) + "VVertedouro Ogiva " + std::to_string(k + 1), b, kMatConcrete,
                   {s, s + 380}, vol, Steel(vol));
    }
}

// Radial gates: a curved skin about the trunnion, as a thin shell.
void TStructurePlan::RadialGates(TSiteBuilder& sb) const {
    // The trunnion sits at u = su0+26 and height 52, and the skin lies 17 from it.
    const double tu = su0 + 26, tz = 52, radius = 17;
    for (int k = 0; k < bays; ++k) {
        TMeshBuilder b(sb.Frame(), 6.0);
        const double v0 = spFirst + k * pitch + d.pierWidth + 0.3, v1 = v0 + d.spillwayBayWidth - 0.6;
        const int steps = 10;
        // The skin spans 58 degrees in 10 strips. At 30 degrees its top is 52 + 17*0.5 = 60.5, and
        // at -28 degrees its bottom is about 44.
        const double a0 = -28.0 * kPi / 180, a1 = 30.0 * kPi / 180;
        for (int i = 0; i < steps; ++i) {
            const double t0 = a0 + (a1 - a0) * i / steps, t1 = a0 + (a1 - a0) * (i + 1) / steps;
            for (int skin = 0; skin < 2; ++skin) {
                const double r = skin == 0 ? radius : radius - 0.5;
                // The gate is 0.3 in from each pier face. A second skin, 0.5 closer to the
                // trunnion, gives the shell its thickness.
                const TSitePoint p0{tu - r * std::cos(t0), v0, tz + r * std::sin(t0)};
                const TSitePoint p1{tu - r * std::cos(t1), v0, tz + r * std::sin(t1)};
                const TSitePoint q1{p1.u, v1, p1.z}, q0{p0.u, v1, p0.z};
                const double tm = (t0 + t1) / 2;
                const double out = skin == 0 ? 1.0 : -1.0; // upstream skin faces away from the trunnion
                b.Quad(p0, p1, q1, q0, {-std::cos(tm) * out, 0, std::sin(tm) * out});
            }
        }
        // arms from the skin's ends to the trunnion
        b.Box(tu - 1, tu + 1, v0, v0 + 1, tz - 1, tz + 1);
        b.Box(tu - 1, tu + 1, v1 - 1, v1, tz - 1, tz + 1);
        for (double av : {v0, v1 - 1}) {
            std::vector<std::array<double, 3>> arm = {{tu - radius + 0.5, tz - 0.6, tz + 0.6},
                                                      {tu, tz - 0.6, tz + 0.6}};
            b.PrismAlongV(arm, av, av + 1);
        }
        // The mass is the arc length, 17 times 58 degrees in radians or about 17.2, times the bay
        // width times 0.35.
        const double mass = radius * 58 * kPi / 180 * d.spillwayBayWidth * 0.35;
        // Gates start 14 days apart and take 75 days each.
        const long s = Day(2018, 1, 8) + k * 14;
        sb.AddMesh(std::string(1, p) + "HComporta Segmento " + std::to_string(k + 1), b, kMatSteel,
                   {s, s + 75}, radius * 58 * kPi / 180 * d.spillwayBayWidth * 0.5 * 0.025, mass);
    }
}

// The bridge over the piers, with its parapets.
void TStructurePlan::SpillwayBridge(TSiteBuilder& sb) const {
    TMeshBuilder b(sb.Frame(), 10.0);
    // The deck is 12 wide and 2.2 thick and spans the whole spillway from spFirst to spEnd. The
    // parapets are 0.4 wide and 1.1 high, and only the deck counts toward the volume.
    b.Box(su0 + 18, su0 + 30, spFirst, spEnd, crest, crest + 2.2);
    b.Box(su0 + 18, su0 + 18.4, spFirst, spEnd, crest + 2.2, crest + 3.3);
    b.Box(su0 + 29.6, su0 + 30, spFirst, spEnd, crest + 2.2, crest + 3.3);
    const double vol = 12 * (spEnd - spFirst) * 2.2;
    sb.AddMesh(std::string(1, p) + "VVertedouro Ponte", b, kMatConcrete, {Day(2017, 11, 6), Day(2018, 3, 30)},
               vol, Steel(vol));
}

// The chute from the sills down to the stilling basin.
void TStructurePlan::Chute(TSiteBuilder& sb) const {
    TMeshBuilder b(sb.Frame(), 10.0);
    std::vector<std::array<double, 3>> prof;
    // Nine profile points run from chute0 to basin0, each a 1.5-thick slab on ChuteFloor.
    // ChuteFloor clamps u to the pit, so points past its ends take the end heights.
    for (int i = 0; i <= 8; ++i) {
        const double u = chute0 + (basin0 - chute0) * i / 8;
        prof.push_back({u, ChuteFloor(u), ChuteFloor(u) + 1.5});
    }
    b.PrismAlongV(prof, spFirst, spEnd);
    const double vol = (basin0 - chute0) * (spEnd - spFirst) * 1.5;
    sb.AddMesh(std::string(1, p) + "VVertedouro R\xE1pido", b, kMatConcrete,
               {Day(2017, 1, 16), Day(2017, 12, 22)}, vol, Steel(vol));
}

// The stilling basin: slab, end sill, baffle blocks and the ramp from the chute.
void TStructurePlan::StillingBasin(TSiteBuilder& sb) const {
    TMeshBuilder b(sb.Frame(), 10.0);
    // The basin floor lies 3 below the chute floor at basin1. Its slab is 2 thick, and the end
    // sill is 5 long and 4 high.
    const double fz = ChuteFloor(basin1) - 3;
    b.Box(basin0, basin1, spFirst, spEnd, fz - 2, fz);
    b.Box(basin1 - 5, basin1, spFirst, spEnd, fz, fz + 4);
    // The baffle blocks stand on the interior pier lines, one for each k from 1 to bays-1.
    for (int k = 1; k < bays; ++k) {
        const double bv = spFirst + k * pitch;
        b.Box(basin0 + 10, basin0 + 14, bv, bv + 3, fz, fz + 2.5);
    }
    // The ramp drops from the chute floor 6 upstream of basin0 to the basin slab at basin0.
    std::vector<std::array<double, 3>> ramp = {
        {basin0 - 6, ChuteFloor(basin0 - 6), ChuteFloor(basin0 - 6) + 1.5}, {basin0, fz - 2, fz}};
    b.PrismAlongV(ramp, spFirst, spEnd);
    // The volume counts only the slab and the end sill.
    const double vol = (basin1 - basin0) * (spEnd - spFirst) * 2 + 5 * (spEnd - spFirst) * 4;
    sb.AddMesh(std::string(1, p) + "VVertedouro Bacia de Dissipa\xE7\xE3o", b, kMatConcrete,
               {Day(2017, 4, 3), Day(2018, 2, 23)}, vol, Steel(vol));
}

} // namespace demosite
