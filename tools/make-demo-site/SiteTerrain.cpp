#include "SiteTerrain.h"

#include <algorithm>
#include <cmath>

#include "SiteNoise.h"

namespace demosite {

double TSiteTerrain::RiverCentre(double u) {
    return -62.0 + 22.0 * std::sin(u / 240.0) + 10.0 * std::sin(u / 97.0);
}

// The bed falls 3 m per kilometre downstream.
double TSiteTerrain::RiverBed(double u) {
    return -0.003 * u;
}

double TSiteTerrain::Ground(double u, double v) {
    const double d = v - RiverCentre(u);
    const double ad = std::abs(d);
    double z = RiverBed(u) + 6.5 * Smoothstep(22, 44, ad); // the low-water channel
    if (d > 0) {
        // right bank: a terrace about 12 m above the bed, then rounded hills
        z += 6.0 * Smoothstep(60, 190, ad);
        z += 135.0 * Smoothstep(400, 820, ad) + 95.0 * Smoothstep(820, 1350, ad);
    } else {
        // left bank: the steep abutment the dam leans on
        z += 170.0 * Smoothstep(110, 640, ad) + 110.0 * Smoothstep(700, 1250, ad);
    }
    // the valley closes upstream between higher ridges
    z += 230.0 * Smoothstep(-600, -1450, u) * Smoothstep(160, 650, ad);
    const double hills = Smoothstep(60, 260, ad);
    z += hills * (48.0 * Fbm(u / 300.0, v / 300.0, 5, 11) + 10.0 * Fbm(u / 70.0, v / 70.0, 3, 12));
    z += 0.8 * Fbm(u / 18.0, v / 18.0, 2, 13) * Smoothstep(35, 70, ad);
    return z;
}

double TSiteTerrain::RockLine(double u, double v) {
    return RockLine(u, v, Ground(u, v));
}

double TSiteTerrain::RockLine(double u, double v, double groundZ) {
    const double ad = std::abs(v - RiverCentre(u));
    double soil = 2.0 + 7.0 * Smoothstep(40, 220, ad) + 3.0 * Fbm(u / 90.0, v / 90.0, 3, 21);
    soil -= 5.0 * Smoothstep(250, 450, ad) *
            (v < RiverCentre(u) ? 1.0 : 0.0); // rock near the surface on the left
    return groundZ - std::max(soil, 1.2);
}

double TSiteTerrain::PitSurface(const TPit& p, double u, double v, double groundZ, double rockZ) {
    const double du = std::max({p.u0 - u, 0.0, u - p.u1});
    const double dv = std::max({p.v0 - v, 0.0, v - p.v1});
    const double d = std::sqrt(du * du + dv * dv);
    switch (p.kind) {
    case TPitKind::Strip:
        return groundZ - p.zBase + d / p.soilSlope;
    case TPitKind::Trench:
        return rockZ - p.zBase + d; // 1:1 walls
    case TPitKind::Benched:
        break;
    }
    const double uc = std::clamp(u, p.u0, p.u1);
    const double zb = p.zBase + p.baseSlopeU * (uc - p.u0);
    if (zb >= rockZ) return zb + d / p.soilSlope; // base in soil: one slope
    const double period = p.faceRun + p.berm;
    // the bench profile until it reaches the rock line, then the soil slope
    const double k = (rockZ - zb) / p.benchHeight;
    const double n = std::floor(k);
    const double dRock = n * period + (k - n) * p.faceRun;
    if (d >= dRock) return rockZ + (d - dRock) / p.soilSlope;
    const double m = std::floor(d / period);
    const double r = d - m * period;
    return zb + m * p.benchHeight + (r < p.faceRun ? p.benchHeight * r / p.faceRun : p.benchHeight);
}

double TSiteTerrain::Excavated(const TDesign& d, double u, double v, int* owner) {
    const double g = Ground(u, v);
    return Excavated(d, u, v, g, RockLine(u, v, g), owner);
}

double TSiteTerrain::Excavated(const TDesign& d, double u, double v, double groundZ, double rockZ,
                               int* owner) {
    double z = groundZ;
    int who = -1;
    for (std::size_t k = 0; k < d.pits.size(); ++k) {
        const double s = PitSurface(d.pits[k], u, v, groundZ, rockZ);
        if (s < z) {
            z = s;
            who = static_cast<int>(k);
        }
    }
    if (owner) *owner = who;
    return z;
}

namespace {

// Moves a pit's base rectangle u0..u1 x v0..v1 and its base level; the rest stays.
void placeBase(TPit& p, double u0, double u1, double v0, double v1, double z, double slopeU = 0) {
    p.u0 = u0;
    p.u1 = u1;
    p.v0 = v0;
    p.v1 = v1;
    p.zBase = z;
    p.baseSlopeU = slopeU;
}

TPit pit(const char* name, TPitKind kind, double u0, double u1, double v0, double v1, double z,
         double slopeU = 0) {
    TPit p;
    p.name = name;
    p.kind = kind;
    placeBase(p, u0, u1, v0, v1, z, slopeU);
    return p;
}

TPit benched(const char* name, double u0, double u1, double v0, double v1, double z, double slopeU = 0) {
    return pit(name, TPitKind::Benched, u0, u1, v0, v1, z, slopeU);
}

} // namespace

// Names are Windows-1252 bytes: \xE7 is c-cedilla, \xE3 a-tilde, \xE1 a-acute.
TDesign BasicDesign() {
    TDesign d;
    d.prefix = '1';
    d.damAxisU = -165;
    d.damCrest = 64;
    d.damCrestWidth = 10;
    d.damSlopeUp = 2.2;
    d.damSlopeDown = 1.8;
    d.damEndV = -178;
    d.damEndSlope = 1.4;
    d.unitWidth = 33;
    d.firstUnitV = 62;
    d.spillwayFirstV = 200;
    d.spillwayBays = 5;
    d.spillwayBayWidth = 18;
    d.pierWidth = 5;
    d.powerhouseBase = -22;
    d.intakeBase = -8;
    d.spillwayBase = 0;

    d.pits.push_back(benched("Casa de For\xE7"
                             "a",
                             -118, -44, 58, 164, d.powerhouseBase));
    d.pits.push_back(benched("Tomada d'\xC1gua", -186, -118, 58, 164, d.intakeBase));
    d.pits.push_back(benched("Vertedouro", -192, -126, 194, 322, d.spillwayBase));
    d.pits.push_back(benched("R\xE1pido do Vertedouro", -126, 96, 194, 322, 3, -0.05));
    d.pits.push_back(benched("Canal de Aproxima\xE7\xE3o", -292, -186, 70, 310, -3));
    d.pits.push_back(benched("Canal de Fuga", -44, 96, 62, 160, -14, 0.06));
    TPit strip = pit("Funda\xE7\xE3o da Barragem", TPitKind::Strip, -300, -40, -560, -130, 2.5);
    strip.soilSlope = 2.0;
    d.pits.push_back(strip);
    d.pits.push_back(pit("Trincheira de Veda\xE7\xE3o", TPitKind::Trench, -171, -159, -560, -150, 2.0));
    // the pond's floor lies 3 m below the ground at its middle, so its water can be flat
    TPit pond =
        benched("Lagoa de Decanta\xE7\xE3o", 248, 284, 150, 190, TSiteTerrain::Ground(266, 170) - 3.0);
    pond.soilSlope = 2.5;
    pond.makesObjects = false;
    d.pits.push_back(pond);
    return d;
}

// The executive design: a deeper powerhouse, a wider spillway with one more bay, a steeper dam
// with a wider crest, and benches with wider berms.
TDesign ExecutiveDesign() {
    TDesign d = BasicDesign();
    d.prefix = '2';
    d.damSlopeUp = 2.0;
    d.damSlopeDown = 1.6;
    d.damCrestWidth = 12;
    d.damEndV = -168;
    d.unitWidth = 35;
    d.firstUnitV = 60;
    d.spillwayFirstV = 206;
    d.spillwayBays = 6;
    d.spillwayBayWidth = 16;
    d.powerhouseBase = -27;
    d.intakeBase = -10;
    d.spillwayBase = -2;
    placeBase(d.pits[0], -122, -44, 56, 168, d.powerhouseBase);
    placeBase(d.pits[1], -190, -122, 56, 168, d.intakeBase);
    placeBase(d.pits[2], -196, -126, 200, 344, d.spillwayBase);
    placeBase(d.pits[3], -126, 100, 200, 344, 3, -0.05);
    placeBase(d.pits[4], -300, -190, 70, 330, -4);
    placeBase(d.pits[5], -44, 100, 60, 164, -18, 0.08);
    for (auto& p : d.pits)
        if (p.kind == TPitKind::Benched && p.makesObjects) {
            p.berm = 6;
            p.faceRun = 1.0;
        }
    d.pits[6].zBase = 3.0;
    d.pits[7].zBase = 3.0;
    return d;
}

} // namespace demosite
