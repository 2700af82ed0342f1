// The earthworks of a design: its excavations, the main dam and the cofferdams.
#include "SiteParts.h"

#include <algorithm>
#include <cmath>

namespace demosite {

namespace {

// Takes the smallest SegmentDistance over consecutive pairs of points; with fewer than two points
// there is no segment and the result stays 1e30.
double distanceToPolyline(double u, double v, const std::vector<std::array<double, 2>>& pts) {
    double best = 1e30;
    for (std::size_t k = 0; k + 1 < pts.size(); ++k)
        best = std::min(best, SegmentDistance(u, v, pts[k], pts[k + 1]));
    return best;
}
} // namespace

void Excavations(TSiteBuilder& sb, const TDesign& d, double step) {
    // soil first, then rock, as they are dug
    long startSoil = Day(2015, 9, 1), startRock = Day(2016, 1, 11);
    // The soil objects of all pits are added before any rock object, and the builder shares one
    // generator, so this order shapes every schedule row.
    for (int layer = 0; layer < 2; ++layer) {
        for (std::size_t k = 0; k < d.pits.size(); ++k) {
            const TPit& p = d.pits[k];
            if (!p.makesObjects) continue;
            // The grid reaches past the pit rectangle by this margin, and accept then keeps only
            // the points that belong to this pit.
            const double margin = p.kind == TPitKind::Benched ? 75.0 : 22.0;
            THeightSolid s;
            // the wide, thin stripping under the dam takes a coarser grid to stay within 65,535 faces
            const double cell = p.kind == TPitKind::Strip ? 3.8 : step;
            s.area = {p.u0 - margin, p.u1 + margin, p.v0 - margin, p.v1 + margin, cell};
            const bool rock = layer == 1;
            s.levels = [&d, rock](double u, double v) -> std::array<double, 2> {
                const double g = TSiteTerrain::Ground(u, v);
                const double r = TSiteTerrain::RockLine(u, v, g);
                const double z = TSiteTerrain::Excavated(d, u, v, g, r, nullptr);
                if (rock) return {r, std::min(z, r)};
                return {g, std::min(g, std::max(z, r))};
            };
            const int want = static_cast<int>(k);
            // A point joins this solid only when Excavated names pit k as its owner, so each point
            // goes to a single pit.
            s.accept = [&d, want](double u, double v) {
                int owner = -1;
                TSiteTerrain::Excavated(d, u, v, &owner);
                return owner == want;
            };
            TMeshBuilder b(sb.Frame(), 12.0);
            const double volume = BuildHeightSolid(b, s);
            // A pit with no faces in this layer adds neither an object nor a schedule row.
            if (b.FaceCount() == 0) continue;
            const double area = (p.u1 - p.u0) * (p.v1 - p.v0);
            // Starts are staggered by 23 days per pit index. The length is 60 days plus the volume
            // over 2600 for soil or over 1400 for rock, capped at 420: 130,000 of soil gives 110
            // days.
            const long start = (rock ? startRock : startSoil) + static_cast<long>(k) * 23;
            const long length = 60 + static_cast<long>(volume / (rock ? 1400.0 : 2600.0));
            std::string name = std::string(1, d.prefix) + (rock ? "R" : "S") + p.name;
            sb.AddMesh(name, b, rock ? kMatRock : kMatSoil, {start, start + std::min(length, 420L)}, volume,
                       area);
        }
    }
}

void Dam(TSiteBuilder& sb, const TDesign& d, double step) {
    const double half = d.damCrestWidth / 2;
    const double uMin = d.damAxisU - half - d.damCrest * d.damSlopeUp - 12;
    const double uMax = d.damAxisU + half + d.damCrest * d.damSlopeDown + 32; // with the berms
    const double vMax = d.damEndV + d.damCrest * d.damEndSlope + 8;
    auto surface = [&d, half](double u, double v) {
        const double off = u - d.damAxisU;
        const double run = std::max(0.0, std::abs(off) - half);
        double drop;
        if (off < 0) {
            drop = run / d.damSlopeUp;
        } else {
            // the downstream face has a 6 m berm every 20 m of height
            const double period = 20.0 * d.damSlopeDown + 6.0;
            // Downstream, each period is the slope run of 20 m of height plus a 6 m berm. With
            // damSlopeDown 2 the period is 46, so a run of 50 gives one full period and 4 more, a
            // drop of 20 + 2 = 22.
            const double n = std::floor(run / period), r = run - n * period;
            drop = n * 20.0 + std::min(r / d.damSlopeDown, 20.0);
        }
        return d.damCrest - drop - std::max(0.0, v - d.damEndV) / d.damEndSlope;
    };
    struct Zone {
        const char* name;
        const char* material;
        int side; // -1 upstream shell, 0 core, 1 downstream shell
    };
    const Zone zones[3] = {{"BBarragem Espaldar Montante", kMatRiprap, -1},
                           {"BBarragem N\xFA"
                            "cleo Argiloso",
                            kMatClay, 0},
                           {"BBarragem Espaldar Jusante", kMatGrass, 1}};
    const double coreHalf = half + 7;
    long start = Day(2016, 7, 4);
    for (const Zone& z : zones) {
        THeightSolid s;
        s.area = {uMin, uMax, -620, vMax, step};
        s.levels = [&d, surface](double u, double v) -> std::array<double, 2> {
            const double bottom = TSiteTerrain::Excavated(d, u, v, nullptr);
            // Where the dam surface lies below the excavated bottom, the top equals the bottom and
            // the point adds nothing.
            return {std::max(bottom, surface(u, v)), bottom};
        };
        const int side = z.side;
        const double axis = d.damAxisU;
        // Points are split by their offset from the axis: the upstream shell lies below -coreHalf,
        // the downstream shell above coreHalf, and the core takes the range between, both edges
        // included, so each point falls in exactly one zone.
        s.accept = [side, axis, coreHalf](double u, double) {
            const double off = u - axis;
            if (side < 0) return off < -coreHalf;
            if (side > 0) return off > coreHalf;
            return std::abs(off) <= coreHalf;
        };
        TMeshBuilder b(sb.Frame(), 10.0);
        const double volume = BuildHeightSolid(b, s);
        // Each zone gets a 600-day window, and the next zone starts 35 days later.
        sb.AddMesh(std::string(1, d.prefix) + z.name, b, z.material, {start, start + 600}, volume,
                   (uMax - uMin) * (vMax + 620) / 3);
        start += 35;
    }
}

void Cofferdams(TSiteBuilder& sb, const TDesign& d, double step) {
    const bool exec = d.prefix == '2';
    const double up = exec ? -318 : -306, down = exec ? 138 : 130, along = exec ? -8 : -4;
    const double crest = exec ? 15.0 : 14.0, crestHalf = 4.0, slope = 2.0;
    struct Line {
        const char* name;
        std::vector<std::array<double, 2>> pts;
    };
    const Line lines[3] = {{"EEnsecadeira Montante 1a Fase", {{up, along}, {up, 260}}},
                           {"EEnsecadeira Longitudinal", {{up, along}, {down, along}}},
                           {"EEnsecadeira Jusante 1a Fase", {{down, along}, {down, 300}}}};
    long start = Day(2015, 7, 6);
    for (const Line& l : lines) {
        double u0 = 1e30, u1 = -1e30, v0 = 1e30, v1 = -1e30;
        for (const auto& p : l.pts) {
            u0 = std::min(u0, p[0]);
            u1 = std::max(u1, p[0]);
            v0 = std::min(v0, p[1]);
            v1 = std::max(v1, p[1]);
        }
        // The top reaches zero height at crestHalf plus crest times slope from the line, and 14
        // more is margin, so for design prefix '2' this is 4 + 15 × 2 + 14 = 48.
        const double reach = crestHalf + crest * slope + 14;
        THeightSolid s;
        s.area = {u0 - reach, u1 + reach, v0 - reach, v1 + reach, step};
        const auto pts = l.pts;
        s.levels = [&d, pts, crest, crestHalf, slope](double u, double v) -> std::array<double, 2> {
            const double bottom = TSiteTerrain::Excavated(d, u, v, nullptr);
            // The crest is flat within crestHalf of the line and falls one metre for every slope
            // metres beyond it.
            const double top = crest - std::max(0.0, distanceToPolyline(u, v, pts) - crestHalf) / slope;
            return {std::max(top, bottom), bottom};
        };
        // the longitudinal cofferdam owns the corners it shares with the other two
        const bool longitudinal = l.pts[0][1] == l.pts[1][1];
        const double upU = up, downU = down;
        // Points strictly between up and down go to the longitudinal cofferdam, and all other
        // points go to the two cross lines.
        s.accept = [longitudinal, upU, downU](double u, double) {
            const bool inside = u > upU && u < downU;
            return longitudinal ? inside : !inside;
        };
        TMeshBuilder b(sb.Frame(), 10.0);
        const double volume = BuildHeightSolid(b, s);
        sb.AddMesh(std::string(1, d.prefix) + l.name, b, kMatCofferdam, {start, start + 110}, volume,
                   (u1 - u0 + 2 * reach) * (v1 - v0 + 2 * reach) / 4);
        start += 25;
    }
}

} // namespace demosite
