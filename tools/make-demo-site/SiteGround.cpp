/*
 * Turns the site's terrain model into scene data. MakeTerrainGrid lays unevenly spaced grid lines
 * and caches natural ground and rock heights at each crossing; that grid must exist first, since
 * TerrainPictures and Topography both read it. TerrainPictures paints one picture per design,
 * mapping each pixel through the same lines as the mesh texture coordinates. It colours each pixel
 * from noise, river distance, cleared areas and roads, or from soil or rock where a design cuts
 * below ground. Topography drapes each design's excavated surface over the grid as separate tiled
 * meshes.
 */
#include "SiteGround.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "SiteNoise.h"

namespace demosite {

TTerrainGrid MakeTerrainGrid() {
    TTerrainGrid t;
    // GridLines packs lines densest inside the given core and spreads them beyond it; kLinesU = 2
    // * 180 + 1 = 361 and kLinesV = 3 * 180 + 1 = 541 match the tiles Topography cuts.
    t.u = GridLines(kTerrainU0, kTerrainU1, -340, 150, 150, kLinesU);
    t.v = GridLines(kTerrainV0, kTerrainV1, -450, 420, 150, kLinesV);
    t.groundZ.resize(static_cast<std::size_t>(kLinesU) * kLinesV);
    t.rockZ.resize(t.groundZ.size());
    for (int i = 0; i < kLinesU; ++i)
        for (int j = 0; j < kLinesV; ++j) {
            const double g = TSiteTerrain::Ground(t.u[i], t.v[j]);
            t.groundZ[static_cast<std::size_t>(i) * kLinesV + j] = g;
            // The rock line is computed from the ground height just sampled at the same crossing.
            t.rockZ[static_cast<std::size_t>(i) * kLinesV + j] = TSiteTerrain::RockLine(t.u[i], t.v[j], g);
        }
    return t;
}

namespace {

// Position along grid lines at a fractional index.
double along(const std::vector<double>& lines, double f) {
    // Linear interpolation between neighbouring lines: f is clamped to [0, n - 1] and k capped at
    // n - 2, so f = n - 1 uses the last segment at fraction 1 rather than reading past the end.
    // For lines {0, 10, 30}, f = 1.5 gives k = 1 and 10 + 20 * 0.5 = 20, and f = 2 gives 30. At
    // least two lines are needed.
    const int n = static_cast<int>(lines.size());
    f = std::clamp(f, 0.0, static_cast<double>(n - 1));
    const int k = std::min(static_cast<int>(f), n - 2);
    return lines[k] + (lines[k + 1] - lines[k]) * (f - k);
}

// --- roads and work areas for the ground picture ------------------------------------------------

struct Polyline {
    std::vector<std::array<double, 2>> points;
    double halfWidth;
};

// Built once on first call; branches start at a point of another road, such as (150, 330) or
// (-330, 360), so the painted roads join.
const std::vector<Polyline>& roads() {
    static const std::vector<Polyline> r = {
        {{{470, 300},
          {330, 250},
          {240, 255},
          {150, 330},
          {20, 365},
          {-150, 372},
          {-330, 360},
          {-600, 420},
          {-900, 520}},
         5.0},
        {{{150, 330}, {90, 450}, {30, 500}}, 4.5},
        {{{240, 175}, {215, 160}, {140, 150}, {100, 120}}, 4.5},
        {{{470, -330}, {250, -310}, {80, -330}, {-40, -300}, {-110, -260}}, 5.0},
        {{{-330, 360}, {-300, 250}, {-280, 180}}, 4.0},
    };
    return r;
}

double roadMask(double u, double v) {
    double m = 0;
    for (const auto& r : roads()) {
        for (std::size_t k = 0; k + 1 < r.points.size(); ++k) {
            const double d = SegmentDistance(u, v, r.points[k], r.points[k + 1]);
            // The strongest road wins rather than summing, so crossings stay at most 1; the fade
            // spans distances from halfWidth - 1 to halfWidth + 1.5 off the centre line, 4 to 6.5
            // for a half width of 5.
            m = std::max(m, 1.0 - Smoothstep(r.halfWidth - 1.0, r.halfWidth + 1.5, d));
        }
    }
    return m;
}

// Cleared ground: the camp, the areas around the pits and the spoil tips.
double clearedMask(double u, double v) {
    auto rect = [&](double u0, double u1, double v0, double v1, double soft) {
        // du and dv are how far the point lies outside the rectangle along each axis, zero inside,
        // so the root is its distance to the rectangle: u = 310, v = 100 against the camp gives du
        // = 10, dv = 0, distance 10.
        const double du = std::max({u0 - u, 0.0, u - u1}), dv = std::max({v0 - v, 0.0, v - v1});
        return 1.0 - Smoothstep(0.0, soft, std::sqrt(du * du + dv * dv));
    };
    double m = rect(140, 300, 80, 280, 12);         // camp
    m = std::max(m, rect(-320, 140, 20, 380, 25));  // works on the right bank
    m = std::max(m, rect(-330, 0, -600, -140, 20)); // dam foundation
    m = std::max(m, rect(-120, 120, 400, 560, 30)); // spoil tips
    return m;
}

struct Rgb {
    double r, g, b;
};
Rgb mix(const Rgb& a, const Rgb& b, double t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t)};
}

Rgb groundColour(double u, double v, double g, double rock, double z) {
    const double fine = ValueNoise(u / 3.0, v / 3.0, 601);
    // z is the design's surface here; more than 0.25 below natural ground g counts as excavated.
    if (z < g - 0.25) {
        // excavated: soil above the rock line, rock below it
        const Rgb soil{0.66, 0.43, 0.27}, rk{0.55, 0.53, 0.50};
        // Rock needs z at least 0.1 below the rock line, so a cut ending right at it still shows
        // soil.
        Rgb c = z < rock - 0.1 ? rk : soil;
        const double k = 1.0 + 0.10 * fine + 0.06 * Fbm(u / 12.0, v / 12.0, 2, 602);
        return {c.r * k, c.g * k, c.b * k};
    }
    const double ad = std::abs(v - TSiteTerrain::RiverCentre(u));
    const Rgb grass{0.36, 0.47, 0.20}, dry{0.60, 0.56, 0.34}, forest{0.15, 0.27, 0.11},
        sand{0.63, 0.59, 0.48}, bare{0.62, 0.49, 0.35}, road{0.70, 0.63, 0.51};
    // Each layer is mixed over the result so far, so later ones win: grass or dry ground, forest
    // only well away from the river, sand along it, cleared areas, then roads on top.
    Rgb c = mix(grass, dry, Smoothstep(0.05, 0.55, Fbm(u / 70.0, v / 70.0, 4, 603)));
    c = mix(c, forest, Smoothstep(0.0, 0.2, Fbm(u / 160.0, v / 160.0, 4, 604)) * Smoothstep(120, 260, ad));
    c = mix(c, sand, 1.0 - Smoothstep(36, 52, ad));
    c = mix(c, bare, clearedMask(u, v) * (0.75 + 0.25 * Fbm(u / 20.0, v / 20.0, 2, 605)));
    c = mix(c, road, roadMask(u, v));
    const double k = 1.0 + 0.09 * fine;
    return {c.r * k, c.g * k, c.b * k};
}

} // namespace

// Both designs' ground pictures in one pass: the natural ground is shared.
std::array<TPicture, 2> TerrainPictures(const TDesign& d1, const TDesign& d2, const TTerrainGrid& grid,
                                        int size) {
    std::array<TPicture, 2> pics;
    // These equal the map files of the two terrain materials, so picture k textures design k's
    // topography.
    const char* names[2] = {"TERRENO1.JPG", "TERRENO2.JPG"};
    for (int k = 0; k < 2; ++k) {
        pics[k].fileName = names[k];
        pics[k].format = TMapFormat::Jpeg;
        pics[k].width = pics[k].height = size;
        pics[k].channels = 3;
        pics[k].pixels.resize(static_cast<std::size_t>(size) * size * 3);
    }
    auto store = [](TPicture& p, std::size_t at, const Rgb& c) {
        p.pixels[at] = static_cast<std::uint8_t>(std::clamp(c.r, 0.0, 1.0) * 255.0 + 0.5);
        p.pixels[at + 1] = static_cast<std::uint8_t>(std::clamp(c.g, 0.0, 1.0) * 255.0 + 0.5);
        p.pixels[at + 2] = static_cast<std::uint8_t>(std::clamp(c.b, 0.0, 1.0) * 255.0 + 0.5);
    };
    for (int row = 0; row < size; ++row) {
        // rows run from the top of the picture, which is texture coordinate t = 1
        const double t = 1.0 - (row + 0.5) / size;
        // Scaling t by kLinesV - 1 gives a fractional line index, the inverse of the j / (kLinesV
        // - 1) texture coordinate Topography gives its vertices, so pixels follow the uneven lines
        // rather than even metres.
        const double v = along(grid.v, t * (kLinesV - 1));
        for (int col = 0; col < size; ++col) {
            const double s = (col + 0.5) / size;
            const double u = along(grid.u, s * (kLinesU - 1));
            const double g = TSiteTerrain::Ground(u, v);
            const double rock = TSiteTerrain::RockLine(u, v, g);
            const std::size_t at = (static_cast<std::size_t>(row) * size + col) * 3;
            const double z1 = TSiteTerrain::Excavated(d1, u, v, g, rock, nullptr);
            const double z2 = TSiteTerrain::Excavated(d2, u, v, g, rock, nullptr);
            const Rgb c1 = groundColour(u, v, g, rock, z1);
            store(pics[0], at, c1);
            // groundColour uses z only through its two threshold tests, so equal heights give
            // equal colours and the second evaluation is skipped.
            store(pics[1], at, z2 == z1 ? c1 : groundColour(u, v, g, rock, z2));
        }
    }
    return pics;
}

void Topography(TSiteBuilder& sb, const TDesign& d, const TTerrainGrid& grid) {
    const char* material = d.prefix == '1' ? kMatTerrain1 : kMatTerrain2;
    int tile = 0;
    for (int tu = 0; tu < kTilesU; ++tu)
        for (int tv = 0; tv < kTilesV; ++tv) {
            TMeshBuilder b(sb.Frame(), 1.0);
            const int i0 = tu * kTileCells, j0 = tv * kTileCells;
            // Each tile takes both bounding lines, so neighbouring tiles repeat their shared edge
            // vertices; 181 * 181 = 32,761 vertices stays under the builder's 16-bit limit.
            for (int i = i0; i <= i0 + kTileCells; ++i)
                for (int j = j0; j <= j0 + kTileCells; ++j) {
                    const double z =
                        TSiteTerrain::Excavated(d, grid.u[i], grid.v[j], grid.G(i, j), grid.R(i, j), nullptr);
                    // Texture coordinates are grid-index fractions over the whole terrain, so
                    // every tile samples its own part of one picture.
                    b.Vertex({grid.u[i], grid.v[j], z}, static_cast<double>(i) / (kLinesU - 1),
                             static_cast<double>(j) / (kLinesV - 1));
                }
            // Vertices were added i outer, j inner, so local vertex (i, j) is i * n + j; the
            // largest, 180 * 181 + 180 = 32,760, fits in 16 bits.
            const int n = kTileCells + 1;
            for (int i = 0; i < kTileCells; ++i)
                for (int j = 0; j < kTileCells; ++j) {
                    const auto a = static_cast<std::uint16_t>(i * n + j),
                               bb = static_cast<std::uint16_t>((i + 1) * n + j);
                    const auto c = static_cast<std::uint16_t>((i + 1) * n + j + 1),
                               e = static_cast<std::uint16_t>(i * n + j + 1);
                    // alternate the diagonal so long slopes do not show a grain
                    if ((i + j) % 2 == 0) {
                        b.Triangle(a, bb, c);
                        b.Triangle(a, c, e);
                    } else {
                        b.Triangle(a, bb, e);
                        b.Triangle(bb, c, e);
                    }
                }
            const double area =
                (grid.u[i0 + kTileCells] - grid.u[i0]) * (grid.v[j0 + kTileCells] - grid.v[j0]);
            ++tile;
            // tile runs 1 to 6 over the 2 by 3 tiles, u-major, and becomes one digit.
            std::string name = std::string(1, d.prefix) + "XTopografia Q" + static_cast<char>('0' + tile);
            sb.AddMesh(name, b, material, {Day(2015, 2, 2), Day(2015, 4, 30)}, 0, area, false);
        }
}

} // namespace demosite
