// The works and surroundings every view shows, whichever design is on.
#include "SiteParts.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace demosite {

namespace {

// Minimum of the pre-works ground over a 5 by 5 grid including the rectangle's corners, so a base
// set from it sits at or below every sampled point.
double lowestGround(double u0, double u1, double v0, double v1) {
    double z = 1e30;
    for (int i = 0; i <= 4; ++i)
        for (int j = 0; j <= 4; ++j)
            z = std::min(z, TSiteTerrain::Ground(Lerp(u0, u1, i / 4.0), Lerp(v0, v1, j / 4.0)));
    return z;
}

// dir 0 points the jib to +u, 1 to -u, 2 to +v, 3 to -v; the mast and its 4 m footing start 2 m
// below base so they reach into the ground.
void crane(TMeshBuilder& b, double u, double v, double base, double height, int dir) {
    // mast, slewing unit, jib and counter-jib with its ballast, cab; dir picks the jib's heading
    b.Box(u - 1.1, u + 1.1, v - 1.1, v + 1.1, base - 2, base + height);
    b.Box(u - 2, u + 2, v - 2, v + 2, base - 2, base);
    const double jz = base + height;
    const double len = 58, back = 16;
    const int du = dir == 0 ? 1 : (dir == 1 ? -1 : 0), dv = dir == 2 ? 1 : (dir == 3 ? -1 : 0);
    auto arm = [&](double from, double to, double z0, double z1, double w) {
        // Sorting the two distances keeps each box's bounds in order when the heading is negative.
        const double a = std::min(from, to), c = std::max(from, to);
        if (du != 0)
            b.Box(u + du * a, u + du * c, v - w, v + w, z0, z1);
        else
            b.Box(u - w, u + w, v + dv * a, v + dv * c, z0, z1);
    };
    // The jib runs 58 m forward and the counter-jib 16 m back, as one 1.6 m deep beam.
    arm(-back, len, jz, jz + 1.6, 0.8);
    arm(-back, -back + 5, jz - 3, jz, 1.6);               // ballast
    arm(-1.2, 1.2, jz + 1.6, jz + 9, 0.9);                // tower head
    arm(1.4, 4.0, jz - 2.6, jz, 1.2);                     // cab
    // The rope hangs 14 m down at 55 % of the jib, about 31.9 m out.
    arm(len * 0.55, len * 0.55 + 1.5, jz - 14, jz, 0.12); // hoist rope
}

} // namespace

void Works(TSiteBuilder& sb, const TDesign& d1, const TDesign& d2) {
    // The lower of the two designs' dug surfaces, so a crane's foot is never above either one.
    auto floorAt = [&](double u, double v) {
        return std::min(TSiteTerrain::Excavated(d1, u, v, nullptr),
                        TSiteTerrain::Excavated(d2, u, v, nullptr));
    };
    const TWindow cranes{Day(2016, 8, 1), Day(2018, 7, 31)};
    {
        TMeshBuilder b(sb.Frame(), 10.0);
        crane(b, -133, 96, floorAt(-133, 96), 92, 3);
        sb.AddMesh("gGuindaste Torre 1", b, kMatCrane, cranes, 0, 0, false);
    }
    {
        TMeshBuilder b(sb.Frame(), 10.0);
        crane(b, -106, 250, floorAt(-106, 250), 86, 0);
        sb.AddMesh("gGuindaste Torre 2", b, kMatCrane, cranes, 0, 0, false);
    }
    {
        TMeshBuilder b(sb.Frame(), 10.0);
        crane(b, -20, 182, floorAt(-20, 182), 70, 1);
        sb.AddMesh("gGuindaste Torre 3", b, kMatCrane, cranes, 0, 0, false);
    }
    // the camp on the right bank terrace downstream
    struct Building {
        const char* name;
        const char* material;
        double u0, u1, v0, v1, h;
        int count; // a row of equal buildings along u
    };
    const Building camp[] = {
        {"gCanteiro Escrit\xF3rio Central", kMatBuilding, 148, 168, 100, 135, 7, 1},
        {"gCanteiro Oficina Mec\xE2nica", kMatRoof, 175, 205, 98, 130, 11, 1},
        {"gCanteiro Almoxarifado", kMatRoof, 212, 236, 100, 126, 9, 1},
        {"gCanteiro Alojamentos", kMatBuilding, 148, 158, 160, 205, 5, 4},
        {"gCanteiro Refeit\xF3rio", kMatBuilding, 215, 238, 165, 185, 6, 1},
    };
    for (const auto& bl : camp) {
        TMeshBuilder b(sb.Frame(), 10.0);
        double vol = 0;
        // Buildings step 15 m along u; the 10 m long lodgings thus leave 5 m gaps.
        for (int n = 0; n < bl.count; ++n) {
            const double du = n * 15.0;
            // Half a metre below the lowest sampled ground, and the walls add that half metre back
            // so h stays the height above it.
            const double base = lowestGround(bl.u0 + du, bl.u1 + du, bl.v0, bl.v1) - 0.5;
            b.Box(bl.u0 + du, bl.u1 + du, bl.v0, bl.v1, base, base + bl.h + 0.5);
            // a low-pitched roof
            std::vector<std::array<double, 3>> roof = {
                {bl.u0 + du - 0.6, base + bl.h + 0.5, base + bl.h + 0.6},
                {(bl.u0 + bl.u1) / 2 + du, base + bl.h + 0.5, base + bl.h + 2.4},
                {bl.u1 + du + 0.6, base + bl.h + 0.5, base + bl.h + 0.6}};
            // Roof profile as u, bottom, top: 0.1 m thick eaves with a 0.6 m overhang, rising to a
            // ridge 1.9 m above the walls at mid-u.
            b.PrismAlongV(roof, bl.v0 - 0.6, bl.v1 + 0.6);
            vol += (bl.u1 - bl.u0) * (bl.v1 - bl.v0) * bl.h;
        }
        // The last figure is the footprint of one building times the count.
        sb.AddMesh(bl.name, b, bl.material, {Day(2015, 3, 2), Day(2015, 7, 31)}, vol,
                   (bl.u1 - bl.u0) * (bl.v1 - bl.v0) * bl.count);
    }
    {
        // concrete plant: silos, mixer tower, aggregate bins
        TMeshBuilder b(sb.Frame(), 10.0);
        const double base = lowestGround(190, 250, 236, 266) - 0.5;
        for (int k = 0; k < 3; ++k)
            b.Tube({195.0 + k * 8, 262, base}, {195.0 + k * 8, 262, base + 22}, 3.2, 16);
        b.Box(190, 220, 240, 254, base, base + 16);
        b.Box(223, 245, 236, 262, base, base + 4);
        // The quantity is the three silos' volume, 3 × π × 3.2² × 22, about 2123.
        sb.AddMesh("gCentral de Concreto", b, kMatSilo, {Day(2016, 3, 1), Day(2016, 7, 29)},
                   3 * kPi * 3.2 * 3.2 * 22, 0);
    }
    // spoil tips on the right bank hills: mounds of what the pits gave
    const double tips[2][4] = {{40, 470, 75, 16}, {-55, 505, 60, 12}};
    for (int k = 0; k < 2; ++k) {
        const double cu = tips[k][0], cv = tips[k][1], r = tips[k][2], h = tips[k][3];
        THeightSolid s;
        s.area = {cu - r, cu + r, cv - r, cv + r, 3.0};
        // Top is ground plus lift, bottom is the ground; lift reaches h within 0.55 r and fades to
        // nothing at r, and 1.2 m of noise roughens it.
        s.levels = [cu, cv, r, h, k](double u, double v) -> std::array<double, 2> {
            const double g = TSiteTerrain::Ground(u, v);
            const double dist = std::sqrt((u - cu) * (u - cu) + (v - cv) * (v - cv));
            const double lift = h * Smoothstep(r, r * 0.55, dist) +
                                1.2 * Fbm(u / 9.0, v / 9.0, 2, 700 + static_cast<std::uint32_t>(k));
            // Noise can drive lift below zero near the rim; the clamp keeps the top from dipping
            // under the ground.
            return {g + std::max(0.0, lift), g};
        };
        s.accept = [](double, double) { return true; };
        s.minThickness = 0.3;
        TMeshBuilder b(sb.Frame(), 10.0);
        // The volume is what BuildHeightSolid returns; the area is the full disc π r².
        const double vol = BuildHeightSolid(b, s);
        sb.AddMesh("gBota-fora " + std::to_string(k + 1), b, kMatSpoil, {Day(2015, 10, 1), Day(2017, 6, 30)},
                   vol, kPi * r * r);
    }
    // the viewer's start view, kept as a camera, and a sun
    sb.AddSpecial("gCamera Vista Inicial", TObjectKind::Camera, {-613.0f, 360.0f, 332.0f},
                  {-185.0f, 92.0f, 0.0f}, {Day(2015, 1, 5), Day(2018, 12, 21)});
    sb.AddSpecial("gLuz Sol", TObjectKind::Light, {-900.0f, 1200.0f, 1500.0f}, {},
                  {Day(2015, 1, 5), Day(2018, 12, 21)});
}

} // namespace demosite
