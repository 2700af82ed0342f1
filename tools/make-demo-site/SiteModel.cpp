// The objects of the demo site: topography, excavations, dam, cofferdams, concrete structures of
// both designs, and the works and surroundings that every view shows.
#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "CivilDate.h"
#include "DemoSite.h"
#include "SiteMesh.h"
#include "SiteNoise.h"
#include "SiteTerrain.h"

namespace demosite {

namespace {

constexpr double kPi = 3.141592653589793;

// --- dates -------------------------------------------------------------------------------------

Date civilFromDays(long z) {
    Date date;
    CivilFromDays(z, date.year, date.month, date.day);
    return date;
}

long day(int y, int m, int d) {
    return static_cast<long>(DaysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d)));
}

// The day the schedule was last updated: finished, running and future work are told apart by it.
const long kDataDate = day(2017, 8, 31);

// A work item's planned window; the executive design's plan is a later revision of the basic one.
struct Window {
    long start, end;
};

ScheduleRow scheduleRow(Window w, char prefix, Rng& rng, double volume, double second, bool hasQuantity) {
    if (prefix == '2') {
        const long shift = rng.between(20, 75);
        w.start += shift;
        w.end += shift + rng.between(0, 45);
    }
    // the works close by the end of 2018
    const long last = day(2018, 12, 28);
    w.end = std::min(w.end, last);
    w.start = std::min(w.start, w.end - 7);
    ScheduleRow r;
    r.plannedStart = civilFromDays(w.start);
    r.plannedEnd = civilFromDays(w.end);
    const long a0 = std::min(w.start + rng.between(-10, 35), last - 7);
    const long a1 = std::min(std::max(a0 + 7, w.end + rng.between(-15, 60)), last);
    r.actualStart = civilFromDays(a0);
    r.actualEnd = civilFromDays(a1);
    r.volume = volume;
    r.second = second;
    if (!hasQuantity)
        r.status = '0';
    else if (a1 <= kDataDate)
        r.status = 'C'; // concluded
    else if (a0 <= kDataDate)
        r.status = 'A'; // under way
    else
        r.status = 'P'; // planned
    return r;
}

// --- materials ---------------------------------------------------------------------------------

// Textured materials carry a light colour that the map modulates; plain ones carry their own colour
// (the viewer lights them from their diffuse colour for both ambient and diffuse).
MaterialData textured(const char* name, const char* map, std::uint8_t amb, std::uint8_t dif,
                      std::uint16_t shine) {
    MaterialData m;
    m.name = name;
    m.ambient = {amb, amb, amb};
    m.diffuse = {dif, dif, dif};
    m.specular = {25, 25, 25};
    m.shininessPercent = shine;
    m.mapFile = map;
    return m;
}

MaterialData plain(const char* name, std::array<std::uint8_t, 3> colour, std::array<std::uint8_t, 3> specular,
                   std::uint16_t shine) {
    MaterialData m;
    m.name = name;
    m.ambient = {static_cast<std::uint8_t>(colour[0] / 2), static_cast<std::uint8_t>(colour[1] / 2),
                 static_cast<std::uint8_t>(colour[2] / 2)};
    m.diffuse = colour;
    m.specular = specular;
    m.shininessPercent = shine;
    return m;
}

const char* const kMatTerrain1 = "Terreno Projeto Basico";
const char* const kMatTerrain2 = "Terreno Projeto Executivo";
const char* const kMatRock = "Rocha Escavada";
const char* const kMatRiprap = "Enrocamento";
const char* const kMatConcrete = "Concreto";
const char* const kMatGrass = "Grama";
const char* const kMatPond = "Agua Lagoa";
const char* const kMatSoil = "Solo Escavado";
const char* const kMatClay = "Argila Compactada";
const char* const kMatCofferdam = "Ensecadeira";
const char* const kMatSteel = "A\xE7o Comporta";
const char* const kMatCrane = "Guindaste";
const char* const kMatBuilding = "Edifica\xE7\xE3o";
const char* const kMatRoof = "Galp\xE3o Azul";
const char* const kMatSpoil = "Bota-fora";
const char* const kMatRiver = "Rio";
const char* const kMatVegetation = "Vegetacao";
const char* const kMatSilo = "Silo";

std::vector<MaterialData> siteMaterials() {
    return {
        textured(kMatTerrain1, "TERRENO1.JPG", 60, 150, 10),
        textured(kMatTerrain2, "TERRENO2.JPG", 60, 150, 10),
        textured(kMatRock, "ROCHA.BMP", 85, 160, 20),
        textured(kMatRiprap, "ROCHA.BMP", 75, 150, 20),
        textured(kMatConcrete, "CONCRETO.TGA", 70, 150, 30),
        textured(kMatGrass, "GRAMA.TGA", 55, 150, 10),
        textured(kMatPond, "AGUA.TGA", 90, 170, 80),
        plain(kMatSoil, {74, 44, 26}, {15, 15, 15}, 10),
        plain(kMatClay, {62, 44, 30}, {15, 15, 15}, 10),
        plain(kMatCofferdam, {60, 54, 44}, {15, 15, 15}, 10),
        plain(kMatSteel, {34, 44, 58}, {200, 200, 200}, 60),
        plain(kMatCrane, {92, 70, 6}, {120, 120, 120}, 50),
        plain(kMatBuilding, {80, 80, 76}, {40, 40, 40}, 20),
        plain(kMatRoof, {22, 40, 76}, {60, 60, 60}, 40),
        plain(kMatSpoil, {66, 48, 32}, {10, 10, 10}, 5),
        plain(kMatRiver, {0, 70, 160}, {180, 180, 180}, 70),
        plain(kMatVegetation, {30, 58, 22}, {10, 10, 10}, 5),
        plain(kMatSilo, {76, 76, 76}, {90, 90, 90}, 40),
    };
}

bool hasMap(const std::vector<MaterialData>& mats, const std::string& name) {
    for (const auto& m : mats)
        if (m.name == name) return !m.mapFile.empty();
    throw std::logic_error("unknown material " + name);
}

// --- the terrain grid --------------------------------------------------------------------------

constexpr int kTilesU = 2, kTilesV = 3, kTileCells = 180; // 181 x 181 vertices, 64,800 faces a tile
constexpr int kLinesU = kTilesU * kTileCells + 1, kLinesV = kTilesV * kTileCells + 1;
constexpr double kTerrainU0 = -1500, kTerrainU1 = 470, kTerrainV0 = -1300, kTerrainV1 = 1300;

struct TerrainGrid {
    std::vector<double> u, v;
    std::vector<double> groundZ, rockZ; // per line crossing, u-major
    double g(int i, int j) const { return groundZ[static_cast<std::size_t>(i) * kLinesV + j]; }
    double r(int i, int j) const { return rockZ[static_cast<std::size_t>(i) * kLinesV + j]; }
};

TerrainGrid makeTerrainGrid() {
    TerrainGrid t;
    t.u = gridLines(kTerrainU0, kTerrainU1, -340, 150, 150, kLinesU);
    t.v = gridLines(kTerrainV0, kTerrainV1, -450, 420, 150, kLinesV);
    t.groundZ.resize(static_cast<std::size_t>(kLinesU) * kLinesV);
    t.rockZ.resize(t.groundZ.size());
    for (int i = 0; i < kLinesU; ++i)
        for (int j = 0; j < kLinesV; ++j) {
            const double g = SiteTerrain::ground(t.u[i], t.v[j]);
            t.groundZ[static_cast<std::size_t>(i) * kLinesV + j] = g;
            t.rockZ[static_cast<std::size_t>(i) * kLinesV + j] = SiteTerrain::rockLine(t.u[i], t.v[j], g);
        }
    return t;
}

// Position along grid lines at a fractional index.
double along(const std::vector<double>& lines, double f) {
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

double segmentDistance(double u, double v, const std::array<double, 2>& a, const std::array<double, 2>& b) {
    const double du = b[0] - a[0], dv = b[1] - a[1];
    const double t = std::clamp(((u - a[0]) * du + (v - a[1]) * dv) / (du * du + dv * dv), 0.0, 1.0);
    const double x = a[0] + t * du - u, y = a[1] + t * dv - v;
    return std::sqrt(x * x + y * y);
}

double roadMask(double u, double v) {
    double m = 0;
    for (const auto& r : roads()) {
        for (std::size_t k = 0; k + 1 < r.points.size(); ++k) {
            const double d = segmentDistance(u, v, r.points[k], r.points[k + 1]);
            m = std::max(m, 1.0 - smoothstep(r.halfWidth - 1.0, r.halfWidth + 1.5, d));
        }
    }
    return m;
}

// Cleared ground: the camp, the areas around the pits and the spoil tips.
double clearedMask(double u, double v) {
    auto rect = [&](double u0, double u1, double v0, double v1, double soft) {
        const double du = std::max({u0 - u, 0.0, u - u1}), dv = std::max({v0 - v, 0.0, v - v1});
        return 1.0 - smoothstep(0.0, soft, std::sqrt(du * du + dv * dv));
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
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t)};
}

Rgb groundColour(double u, double v, double g, double rock, double z) {
    const double fine = valueNoise(u / 3.0, v / 3.0, 601);
    if (z < g - 0.25) {
        // excavated: soil above the rock line, rock below it
        const Rgb soil{0.66, 0.43, 0.27}, rk{0.55, 0.53, 0.50};
        Rgb c = z < rock - 0.1 ? rk : soil;
        const double k = 1.0 + 0.10 * fine + 0.06 * fbm(u / 12.0, v / 12.0, 2, 602);
        return {c.r * k, c.g * k, c.b * k};
    }
    const double ad = std::abs(v - SiteTerrain::riverCentre(u));
    const Rgb grass{0.36, 0.47, 0.20}, dry{0.60, 0.56, 0.34}, forest{0.15, 0.27, 0.11},
        sand{0.63, 0.59, 0.48}, bare{0.62, 0.49, 0.35}, road{0.70, 0.63, 0.51};
    Rgb c = mix(grass, dry, smoothstep(0.05, 0.55, fbm(u / 70.0, v / 70.0, 4, 603)));
    c = mix(c, forest, smoothstep(0.0, 0.2, fbm(u / 160.0, v / 160.0, 4, 604)) * smoothstep(120, 260, ad));
    c = mix(c, sand, 1.0 - smoothstep(36, 52, ad));
    c = mix(c, bare, clearedMask(u, v) * (0.75 + 0.25 * fbm(u / 20.0, v / 20.0, 2, 605)));
    c = mix(c, road, roadMask(u, v));
    const double k = 1.0 + 0.09 * fine;
    return {c.r * k, c.g * k, c.b * k};
}

// Both designs' ground pictures in one pass: the natural ground is shared.
std::array<Picture, 2> terrainPictures(const Design& d1, const Design& d2, const TerrainGrid& grid,
                                       int size) {
    std::array<Picture, 2> pics;
    const char* names[2] = {"TERRENO1.JPG", "TERRENO2.JPG"};
    for (int k = 0; k < 2; ++k) {
        pics[k].fileName = names[k];
        pics[k].format = MapFormat::Jpeg;
        pics[k].width = pics[k].height = size;
        pics[k].channels = 3;
        pics[k].pixels.resize(static_cast<std::size_t>(size) * size * 3);
    }
    auto store = [](Picture& p, std::size_t at, const Rgb& c) {
        p.pixels[at] = static_cast<std::uint8_t>(std::clamp(c.r, 0.0, 1.0) * 255.0 + 0.5);
        p.pixels[at + 1] = static_cast<std::uint8_t>(std::clamp(c.g, 0.0, 1.0) * 255.0 + 0.5);
        p.pixels[at + 2] = static_cast<std::uint8_t>(std::clamp(c.b, 0.0, 1.0) * 255.0 + 0.5);
    };
    for (int row = 0; row < size; ++row) {
        // rows run from the top of the picture, which is texture coordinate t = 1
        const double t = 1.0 - (row + 0.5) / size;
        const double v = along(grid.v, t * (kLinesV - 1));
        for (int col = 0; col < size; ++col) {
            const double s = (col + 0.5) / size;
            const double u = along(grid.u, s * (kLinesU - 1));
            const double g = SiteTerrain::ground(u, v);
            const double rock = SiteTerrain::rockLine(u, v, g);
            const std::size_t at = (static_cast<std::size_t>(row) * size + col) * 3;
            const double z1 = SiteTerrain::excavated(d1, u, v, g, rock, nullptr);
            const double z2 = SiteTerrain::excavated(d2, u, v, g, rock, nullptr);
            const Rgb c1 = groundColour(u, v, g, rock, z1);
            store(pics[0], at, c1);
            store(pics[1], at, z2 == z1 ? c1 : groundColour(u, v, g, rock, z2));
        }
    }
    return pics;
}

// --- object makers -----------------------------------------------------------------------------

class SiteBuilder {
  public:
    SiteBuilder(DemoScene& scene, const SiteFrame& frame) : scene_(scene), frame_(frame), rng_(20150501) {}

    void addMesh(std::string name, MeshBuilder& b, const char* material, Window w, double volume,
                 double second, bool hasQuantity = true) {
        SiteObject o;
        o.name = std::move(name);
        o.mesh = b.take(material, hasMap(scene_.materials, material));
        o.schedule = scheduleRow(w, o.name[0], rng_, volume, second, hasQuantity);
        scene_.objects.push_back(std::move(o));
    }
    void addSpecial(std::string name, ObjectKind kind, std::array<float, 3> pos, std::array<float, 3> target,
                    Window w) {
        SiteObject o;
        o.name = std::move(name);
        o.kind = kind;
        o.position = pos;
        o.target = target;
        o.schedule = scheduleRow(w, o.name[0], rng_, 0, 0, false);
        scene_.objects.push_back(std::move(o));
    }
    Rng& rng() { return rng_; }
    const SiteFrame& frame() const { return frame_; }

  private:
    DemoScene& scene_;
    const SiteFrame& frame_;
    Rng rng_;
};

void topography(SiteBuilder& sb, const Design& d, const TerrainGrid& grid) {
    const char* material = d.prefix == '1' ? kMatTerrain1 : kMatTerrain2;
    int tile = 0;
    for (int tu = 0; tu < kTilesU; ++tu)
        for (int tv = 0; tv < kTilesV; ++tv) {
            MeshBuilder b(sb.frame(), 1.0);
            const int i0 = tu * kTileCells, j0 = tv * kTileCells;
            for (int i = i0; i <= i0 + kTileCells; ++i)
                for (int j = j0; j <= j0 + kTileCells; ++j) {
                    const double z =
                        SiteTerrain::excavated(d, grid.u[i], grid.v[j], grid.g(i, j), grid.r(i, j), nullptr);
                    b.vertex({grid.u[i], grid.v[j], z}, static_cast<double>(i) / (kLinesU - 1),
                             static_cast<double>(j) / (kLinesV - 1));
                }
            const int n = kTileCells + 1;
            for (int i = 0; i < kTileCells; ++i)
                for (int j = 0; j < kTileCells; ++j) {
                    const auto a = static_cast<std::uint16_t>(i * n + j),
                               bb = static_cast<std::uint16_t>((i + 1) * n + j);
                    const auto c = static_cast<std::uint16_t>((i + 1) * n + j + 1),
                               e = static_cast<std::uint16_t>(i * n + j + 1);
                    // alternate the diagonal so long slopes do not show a grain
                    if ((i + j) % 2 == 0) {
                        b.triangle(a, bb, c);
                        b.triangle(a, c, e);
                    } else {
                        b.triangle(a, bb, e);
                        b.triangle(bb, c, e);
                    }
                }
            const double area =
                (grid.u[i0 + kTileCells] - grid.u[i0]) * (grid.v[j0 + kTileCells] - grid.v[j0]);
            ++tile;
            std::string name = std::string(1, d.prefix) + "XTopografia Q" + static_cast<char>('0' + tile);
            sb.addMesh(name, b, material, {day(2015, 2, 2), day(2015, 4, 30)}, 0, area, false);
        }
}

void excavations(SiteBuilder& sb, const Design& d, double step) {
    // soil first, then rock, as they are dug
    long startSoil = day(2015, 9, 1), startRock = day(2016, 1, 11);
    for (int layer = 0; layer < 2; ++layer) {
        for (std::size_t k = 0; k < d.pits.size(); ++k) {
            const Pit& p = d.pits[k];
            if (!p.makesObjects) continue;
            const double margin = p.kind == PitKind::Benched ? 75.0 : 22.0;
            HeightSolid s;
            // the wide, thin stripping under the dam takes a coarser grid to stay within 65,535 faces
            const double cell = p.kind == PitKind::Strip ? 3.8 : step;
            s.area = {p.u0 - margin, p.u1 + margin, p.v0 - margin, p.v1 + margin, cell};
            const bool rock = layer == 1;
            s.levels = [&d, rock](double u, double v) -> std::array<double, 2> {
                const double g = SiteTerrain::ground(u, v);
                const double r = SiteTerrain::rockLine(u, v, g);
                const double z = SiteTerrain::excavated(d, u, v, g, r, nullptr);
                if (rock) return {r, std::min(z, r)};
                return {g, std::min(g, std::max(z, r))};
            };
            const int want = static_cast<int>(k);
            s.accept = [&d, want](double u, double v) {
                int owner = -1;
                SiteTerrain::excavated(d, u, v, &owner);
                return owner == want;
            };
            MeshBuilder b(sb.frame(), 12.0);
            const double volume = buildHeightSolid(b, s);
            if (b.faceCount() == 0) continue;
            const double area = (p.u1 - p.u0) * (p.v1 - p.v0);
            const long start = (rock ? startRock : startSoil) + static_cast<long>(k) * 23;
            const long length = 60 + static_cast<long>(volume / (rock ? 1400.0 : 2600.0));
            std::string name = std::string(1, d.prefix) + (rock ? "R" : "S") + p.name;
            sb.addMesh(name, b, rock ? kMatRock : kMatSoil, {start, start + std::min(length, 420L)}, volume,
                       area);
        }
    }
}

void dam(SiteBuilder& sb, const Design& d, double step) {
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
    long start = day(2016, 7, 4);
    for (const Zone& z : zones) {
        HeightSolid s;
        s.area = {uMin, uMax, -620, vMax, step};
        s.levels = [&d, surface](double u, double v) -> std::array<double, 2> {
            const double bottom = SiteTerrain::excavated(d, u, v, nullptr);
            return {std::max(bottom, surface(u, v)), bottom};
        };
        const int side = z.side;
        const double axis = d.damAxisU;
        s.accept = [side, axis, coreHalf](double u, double) {
            const double off = u - axis;
            if (side < 0) return off < -coreHalf;
            if (side > 0) return off > coreHalf;
            return std::abs(off) <= coreHalf;
        };
        MeshBuilder b(sb.frame(), 10.0);
        const double volume = buildHeightSolid(b, s);
        sb.addMesh(std::string(1, d.prefix) + z.name, b, z.material, {start, start + 600}, volume,
                   (uMax - uMin) * (vMax + 620) / 3);
        start += 35;
    }
}

double distanceToPolyline(double u, double v, const std::vector<std::array<double, 2>>& pts) {
    double best = 1e30;
    for (std::size_t k = 0; k + 1 < pts.size(); ++k)
        best = std::min(best, segmentDistance(u, v, pts[k], pts[k + 1]));
    return best;
}

void cofferdams(SiteBuilder& sb, const Design& d, double step) {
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
    long start = day(2015, 7, 6);
    for (const Line& l : lines) {
        double u0 = 1e30, u1 = -1e30, v0 = 1e30, v1 = -1e30;
        for (const auto& p : l.pts) {
            u0 = std::min(u0, p[0]);
            u1 = std::max(u1, p[0]);
            v0 = std::min(v0, p[1]);
            v1 = std::max(v1, p[1]);
        }
        const double reach = crestHalf + crest * slope + 14;
        HeightSolid s;
        s.area = {u0 - reach, u1 + reach, v0 - reach, v1 + reach, step};
        const auto pts = l.pts;
        s.levels = [&d, pts, crest, crestHalf, slope](double u, double v) -> std::array<double, 2> {
            const double bottom = SiteTerrain::excavated(d, u, v, nullptr);
            const double top = crest - std::max(0.0, distanceToPolyline(u, v, pts) - crestHalf) / slope;
            return {std::max(top, bottom), bottom};
        };
        // the longitudinal cofferdam owns the corners it shares with the other two
        const bool longitudinal = l.pts[0][1] == l.pts[1][1];
        const double upU = up, downU = down;
        s.accept = [longitudinal, upU, downU](double u, double) {
            const bool inside = u > upU && u < downU;
            return longitudinal ? inside : !inside;
        };
        MeshBuilder b(sb.frame(), 10.0);
        const double volume = buildHeightSolid(b, s);
        sb.addMesh(std::string(1, d.prefix) + l.name, b, kMatCofferdam, {start, start + 110}, volume,
                   (u1 - u0 + 2 * reach) * (v1 - v0 + 2 * reach) / 4);
        start += 25;
    }
}

// Concrete and steel: intake, penstocks, powerhouse, spillway and the walls between them.
void structures(SiteBuilder& sb, const Design& d) {
    const char p = d.prefix;
    const bool exec = p == '2';
    const Pit& phPit = d.pits[0];
    const Pit& inPit = d.pits[1];
    const Pit& spPit = d.pits[2];
    const double iu0 = inPit.u0 + 4, iu1 = inPit.u0 + 36, pu0 = phPit.u0 + 4;
    const double ib = d.intakeBase, pb = d.powerhouseBase;
    const double crest = 64;
    auto unitV = [&](int k) { return d.firstUnitV + k * d.unitWidth; };
    auto steel = [](double volume) { return volume * 0.065; }; // reinforcement, t
    const double intakeTops[3] = {crest, exec ? 56.0 : 50.0, exec ? 42.0 : 36.0};
    const double houseTops[3] = {exec ? 10.0 : 8.0, exec ? 4.0 : 2.0, exec ? -2.0 : -6.0};
    const char* units[3] = {"U1", "U2", "U3"};

    // intake blocks: slab, piers, back wall; the first one is finished with its deck
    for (int k = 0; k < 3; ++k) {
        MeshBuilder b(sb.frame(), 10.0);
        const double v0 = unitV(k), v1 = unitV(k + 1), vm = (v0 + v1) / 2, top = intakeTops[k];
        b.box(iu0, iu1, v0, v1, ib, ib + 10);
        b.box(iu0, iu0 + 22, v0, v0 + 3, ib + 10, top);
        b.box(iu0, iu0 + 22, v1 - 3, v1, ib + 10, top);
        b.box(iu0, iu0 + 18, vm - 1.5, vm + 1.5, ib + 10, top);
        b.box(iu0 + 22, iu1, v0, v1, ib + 10, top);
        if (top >= crest) b.box(iu0 - 2, iu0 + 22, v0, v1, top - 2, top);
        const double vol =
            (iu1 - iu0) * (v1 - v0) * 10 + 22 * 7.5 * (top - ib - 10) + 10 * (v1 - v0) * (top - ib - 10);
        const long s = day(2016, 10, 3) + k * 40;
        sb.addMesh(std::string(1, p) + "TTomada d'\xC1gua " + units[k], b, kMatConcrete,
                   {s, s + 560 - k * 30}, vol, steel(vol));
    }
    // penstocks from the intake's back wall down to the spiral cases
    for (int k = 0; k < 3; ++k) {
        MeshBuilder b(sb.frame(), 10.0);
        const double vc = (unitV(k) + unitV(k + 1)) / 2;
        b.tube({iu1 - 1, vc, ib + 9}, {pu0 + 3, vc, pb + 14}, 3.1, 20);
        const double len = std::sqrt((pu0 + 4 - iu1) * (pu0 + 4 - iu1) + (pb + 5 - ib) * (pb + 5 - ib));
        const long s = day(2017, 3, 6) + k * 30;
        sb.addMesh(std::string(1, p) +
                       "PConduto For\xE7"
                       "ado " +
                       units[k],
                   b, kMatSteel, {s, s + 200}, kPi * 3.1 * 3.1 * len, 2 * kPi * 3.1 * len * 0.025 * 7.85);
    }
    // powerhouse units: substructure, draft tubes; the first carries its superstructure frame
    for (int k = 0; k < 3; ++k) {
        MeshBuilder b(sb.frame(), 10.0);
        const double v0 = unitV(k), v1 = unitV(k + 1), top = houseTops[k];
        b.box(pu0, pu0 + 48, v0, v1, pb, top);
        b.box(pu0 + 48, pu0 + 62, v0 + 2, v0 + 14, pb, pb + 13);
        b.box(pu0 + 48, pu0 + 62, v1 - 14, v1 - 2, pb, pb + 13);
        b.box(pu0 + 48, pu0 + 62, v0 + 14, v1 - 14, pb, pb + 4);
        if (k == 0) {
            for (double cu : {pu0, pu0 + 46})
                for (double cv : {v0, v1 - 2})
                    b.box(cu, cu + 2, cv, cv + 2, top, top + 24);
            b.box(pu0, pu0 + 2, v0, v1, top + 22, top + 24);
            b.box(pu0 + 46, pu0 + 48, v0, v1, top + 22, top + 24);
        }
        const double vol = 48 * (v1 - v0) * (top - pb) + 2 * 14 * 12 * 13 + 14 * (v1 - v0 - 28) * 4;
        const long s = day(2016, 11, 7) + k * 45;
        sb.addMesh(std::string(1, p) +
                       "CCasa de For\xE7"
                       "a " +
                       units[k],
                   b, kMatConcrete, {s, s + 620 - k * 20}, vol, steel(vol));
    }
    const double vLast = unitV(3);
    {
        MeshBuilder b(sb.frame(), 10.0);
        b.box(pu0, pu0 + 48, vLast, vLast + 22, pb, 8);
        b.box(pu0 + 2, pu0 + 46, vLast + 2, vLast + 20, 8, 9);
        const double vol = 48 * 22 * (8 - pb);
        sb.addMesh(std::string(1, p) + "CCasa de For\xE7"
                                       "a Montagem",
                   b, kMatConcrete, {day(2016, 12, 5), day(2017, 11, 30)}, vol, steel(vol));
    }
    // tailrace walls
    const double tailEnd = d.pits[5].u1 - 6;
    for (int side = 0; side < 2; ++side) {
        MeshBuilder b(sb.frame(), 10.0);
        const double v0 = side == 0 ? unitV(0) - 3 : vLast, v1 = v0 + 3;
        const Pit& tr = d.pits[5];
        std::vector<std::array<double, 3>> prof;
        for (double u = pu0 + 62; u <= tailEnd + 0.01; u += (tailEnd - pu0 - 62) / 6) {
            const double floorZ = tr.zBase + tr.baseSlopeU * (std::clamp(u, tr.u0, tr.u1) - tr.u0);
            prof.push_back({u, floorZ - 1, floorZ + 16 - (u - pu0 - 62) * 0.08});
        }
        b.prismAlongV(prof, v0, v1);
        const double vol = 3 * (tailEnd - pu0 - 62) * 14;
        sb.addMesh(
            std::string(1, p) + (side == 0 ? "MMuro Canal de Fuga Esquerdo" : "MMuro Canal de Fuga Direito"),
            b, kMatConcrete, {day(2017, 5, 8) + side * 20, day(2017, 12, 15) + side * 20}, vol, steel(vol));
    }
    // transition wall between the river side and the intake, and the gravity block up to the spillway
    {
        MeshBuilder b(sb.frame(), 10.0);
        const double v1 = unitV(0), v0 = v1 - 6;
        b.box(iu0 - 2, iu1, v0, v1, ib, crest);
        b.box(iu1, pu0 + 62, v0, v1, pb, 14);
        const double vol = (iu1 - iu0 + 2) * 6 * (crest - ib) + (pu0 + 62 - iu1) * 6 * (14 - pb);
        sb.addMesh(std::string(1, p) + "MMuro de Transi\xE7\xE3o", b, kMatConcrete,
                   {day(2016, 9, 12), day(2017, 10, 20)}, vol, steel(vol));
    }
    const double spFirst = d.spillwayFirstV;
    const int bays = static_cast<int>(d.spillwayBays);
    const double pitch = d.spillwayBayWidth + d.pierWidth;
    const double spEnd = spFirst + bays * pitch + d.pierWidth;
    {
        MeshBuilder b(sb.frame(), 10.0);
        b.box(iu0 - 2, spPit.u0 + 50, vLast + 22, spFirst, std::max(ib, d.spillwayBase), crest);
        const double vol = (spPit.u0 + 52 - iu0) * (spFirst - vLast - 22) * (crest - d.spillwayBase);
        sb.addMesh(std::string(1, p) + "CMuro de Gravidade", b, kMatConcrete,
                   {day(2016, 9, 26), day(2017, 9, 29)}, vol, steel(vol));
    }
    const double su0 = spPit.u0 + 6, sb0 = d.spillwayBase;
    // piers
    for (int k = 0; k <= bays; ++k) {
        MeshBuilder b(sb.frame(), 10.0);
        const double v0 = spFirst + k * pitch, v1 = v0 + d.pierWidth;
        b.box(su0, su0 + 52, v0, v1, sb0, crest);
        std::vector<std::array<double, 3>> nose = {{su0 - 3, sb0, crest - 4}, {su0, sb0, crest}};
        b.prismAlongV(nose, v0 + 1, v1 - 1);
        const double vol = 52 * d.pierWidth * (crest - sb0);
        const long s = day(2016, 8, 29) + k * 21;
        sb.addMesh(std::string(1, p) + "VVertedouro Pilar " + std::to_string(k + 1), b, kMatConcrete,
                   {s, s + 400}, vol, steel(vol));
    }
    // ogee sills between the piers
    const double ogee[][2] = {{4, 40},    {8, 43},    {12, 44},   {16, 43.2}, {22, 39.6},
                              {30, 32.5}, {40, 22.5}, {50, 12.5}, {58, 5.5}};
    for (int k = 0; k < bays; ++k) {
        MeshBuilder b(sb.frame(), 10.0);
        const double v0 = spFirst + k * pitch + d.pierWidth, v1 = v0 + d.spillwayBayWidth;
        std::vector<std::array<double, 3>> prof;
        double area = 0;
        for (std::size_t i = 0; i < std::size(ogee); ++i) {
            prof.push_back({su0 + ogee[i][0], sb0, ogee[i][1]});
            if (i > 0) area += (ogee[i][0] - ogee[i - 1][0]) * ((ogee[i][1] + ogee[i - 1][1]) / 2 - sb0);
        }
        b.prismAlongV(prof, v0, v1);
        const long s = day(2016, 10, 17) + k * 28;
        const double vol = area * d.spillwayBayWidth;
        sb.addMesh(std::string(1, p) + "VVertedouro Ogiva " + std::to_string(k + 1), b, kMatConcrete,
                   {s, s + 380}, vol, steel(vol));
    }
    // radial gates: a curved skin about the trunnion, as a thin shell
    const double tu = su0 + 26, tz = 52, radius = 17;
    for (int k = 0; k < bays; ++k) {
        MeshBuilder b(sb.frame(), 6.0);
        const double v0 = spFirst + k * pitch + d.pierWidth + 0.3, v1 = v0 + d.spillwayBayWidth - 0.6;
        const int steps = 10;
        const double a0 = -28.0 * kPi / 180, a1 = 30.0 * kPi / 180;
        for (int i = 0; i < steps; ++i) {
            const double t0 = a0 + (a1 - a0) * i / steps, t1 = a0 + (a1 - a0) * (i + 1) / steps;
            for (int skin = 0; skin < 2; ++skin) {
                const double r = skin == 0 ? radius : radius - 0.5;
                const SitePoint p0{tu - r * std::cos(t0), v0, tz + r * std::sin(t0)};
                const SitePoint p1{tu - r * std::cos(t1), v0, tz + r * std::sin(t1)};
                const SitePoint q1{p1.u, v1, p1.z}, q0{p0.u, v1, p0.z};
                const double tm = (t0 + t1) / 2;
                const double out = skin == 0 ? 1.0 : -1.0; // upstream skin faces away from the trunnion
                b.quad(p0, p1, q1, q0, {-std::cos(tm) * out, 0, std::sin(tm) * out});
            }
        }
        // arms from the skin's ends to the trunnion
        b.box(tu - 1, tu + 1, v0, v0 + 1, tz - 1, tz + 1);
        b.box(tu - 1, tu + 1, v1 - 1, v1, tz - 1, tz + 1);
        for (double av : {v0, v1 - 1}) {
            std::vector<std::array<double, 3>> arm = {{tu - radius + 0.5, tz - 0.6, tz + 0.6},
                                                      {tu, tz - 0.6, tz + 0.6}};
            b.prismAlongV(arm, av, av + 1);
        }
        const double mass = radius * 58 * kPi / 180 * d.spillwayBayWidth * 0.35;
        const long s = day(2018, 1, 8) + k * 14;
        sb.addMesh(std::string(1, p) + "HComporta Segmento " + std::to_string(k + 1), b, kMatSteel,
                   {s, s + 75}, radius * 58 * kPi / 180 * d.spillwayBayWidth * 0.5 * 0.025, mass);
    }
    {
        MeshBuilder b(sb.frame(), 10.0);
        b.box(su0 + 18, su0 + 30, spFirst, spEnd, crest, crest + 2.2);
        b.box(su0 + 18, su0 + 18.4, spFirst, spEnd, crest + 2.2, crest + 3.3);
        b.box(su0 + 29.6, su0 + 30, spFirst, spEnd, crest + 2.2, crest + 3.3);
        const double vol = 12 * (spEnd - spFirst) * 2.2;
        sb.addMesh(std::string(1, p) + "VVertedouro Ponte", b, kMatConcrete,
                   {day(2017, 11, 6), day(2018, 3, 30)}, vol, steel(vol));
    }
    // chute, stilling basin and the training walls along them
    const Pit& ch = d.pits[3];
    auto chuteFloor = [&ch](double u) {
        return ch.zBase + ch.baseSlopeU * (std::clamp(u, ch.u0, ch.u1) - ch.u0);
    };
    const double chute0 = su0 + 58, basin0 = ch.u1 - 56, basin1 = ch.u1 - 4;
    {
        MeshBuilder b(sb.frame(), 10.0);
        std::vector<std::array<double, 3>> prof;
        for (int i = 0; i <= 8; ++i) {
            const double u = chute0 + (basin0 - chute0) * i / 8;
            prof.push_back({u, chuteFloor(u), chuteFloor(u) + 1.5});
        }
        b.prismAlongV(prof, spFirst, spEnd);
        const double vol = (basin0 - chute0) * (spEnd - spFirst) * 1.5;
        sb.addMesh(std::string(1, p) + "VVertedouro R\xE1pido", b, kMatConcrete,
                   {day(2017, 1, 16), day(2017, 12, 22)}, vol, steel(vol));
    }
    {
        MeshBuilder b(sb.frame(), 10.0);
        const double fz = chuteFloor(basin1) - 3;
        b.box(basin0, basin1, spFirst, spEnd, fz - 2, fz);
        b.box(basin1 - 5, basin1, spFirst, spEnd, fz, fz + 4);
        for (int k = 1; k < bays; ++k) {
            const double bv = spFirst + k * pitch;
            b.box(basin0 + 10, basin0 + 14, bv, bv + 3, fz, fz + 2.5);
        }
        std::vector<std::array<double, 3>> ramp = {
            {basin0 - 6, chuteFloor(basin0 - 6), chuteFloor(basin0 - 6) + 1.5}, {basin0, fz - 2, fz}};
        b.prismAlongV(ramp, spFirst, spEnd);
        const double vol = (basin1 - basin0) * (spEnd - spFirst) * 2 + 5 * (spEnd - spFirst) * 4;
        sb.addMesh(std::string(1, p) + "VVertedouro Bacia de Dissipa\xE7\xE3o", b, kMatConcrete,
                   {day(2017, 4, 3), day(2018, 2, 23)}, vol, steel(vol));
    }
    for (int side = 0; side < 2; ++side) {
        MeshBuilder b(sb.frame(), 10.0);
        const double v0 = side == 0 ? spFirst - 2.5 : spEnd, v1 = v0 + 2.5;
        std::vector<std::array<double, 3>> prof;
        for (int i = 0; i <= 10; ++i) {
            const double u = chute0 - 40 + (basin1 - chute0 + 40) * i / 10;
            const double f =
                u < chute0 ? sb0 : std::min(chuteFloor(u), u > basin0 ? chuteFloor(basin1) - 3 : 1e9);
            prof.push_back({u, f - 1, f + (u < chute0 ? 40 - (u - chute0 + 40) * 0.7 : 10)});
        }
        b.prismAlongV(prof, v0, v1);
        const double vol = 2.5 * (basin1 - chute0 + 40) * 13;
        sb.addMesh(std::string(1, p) + (side == 0 ? "MMuro Lateral Esquerdo" : "MMuro Lateral Direito"), b,
                   kMatConcrete, {day(2017, 2, 13) + side * 21, day(2017, 11, 24) + side * 21}, vol,
                   steel(vol));
    }
}

// --- the works and surroundings every view shows -----------------------------------------------

double lowestGround(double u0, double u1, double v0, double v1) {
    double z = 1e30;
    for (int i = 0; i <= 4; ++i)
        for (int j = 0; j <= 4; ++j)
            z = std::min(z, SiteTerrain::ground(lerp(u0, u1, i / 4.0), lerp(v0, v1, j / 4.0)));
    return z;
}

void crane(MeshBuilder& b, double u, double v, double base, double height, int dir) {
    // mast, slewing unit, jib and counter-jib with its ballast, cab; dir picks the jib's heading
    b.box(u - 1.1, u + 1.1, v - 1.1, v + 1.1, base - 2, base + height);
    b.box(u - 2, u + 2, v - 2, v + 2, base - 2, base);
    const double jz = base + height;
    const double len = 58, back = 16;
    const int du = dir == 0 ? 1 : (dir == 1 ? -1 : 0), dv = dir == 2 ? 1 : (dir == 3 ? -1 : 0);
    auto arm = [&](double from, double to, double z0, double z1, double w) {
        const double a = std::min(from, to), c = std::max(from, to);
        if (du != 0)
            b.box(u + du * a, u + du * c, v - w, v + w, z0, z1);
        else
            b.box(u - w, u + w, v + dv * a, v + dv * c, z0, z1);
    };
    arm(-back, len, jz, jz + 1.6, 0.8);
    arm(-back, -back + 5, jz - 3, jz, 1.6);               // ballast
    arm(-1.2, 1.2, jz + 1.6, jz + 9, 0.9);                // tower head
    arm(1.4, 4.0, jz - 2.6, jz, 1.2);                     // cab
    arm(len * 0.55, len * 0.55 + 1.5, jz - 14, jz, 0.12); // hoist rope
}

void works(SiteBuilder& sb, const Design& d1, const Design& d2) {
    auto floorAt = [&](double u, double v) {
        return std::min(SiteTerrain::excavated(d1, u, v, nullptr), SiteTerrain::excavated(d2, u, v, nullptr));
    };
    const Window cranes{day(2016, 8, 1), day(2018, 7, 31)};
    {
        MeshBuilder b(sb.frame(), 10.0);
        crane(b, -133, 96, floorAt(-133, 96), 92, 3);
        sb.addMesh("gGuindaste Torre 1", b, kMatCrane, cranes, 0, 0, false);
    }
    {
        MeshBuilder b(sb.frame(), 10.0);
        crane(b, -106, 250, floorAt(-106, 250), 86, 0);
        sb.addMesh("gGuindaste Torre 2", b, kMatCrane, cranes, 0, 0, false);
    }
    {
        MeshBuilder b(sb.frame(), 10.0);
        crane(b, -20, 182, floorAt(-20, 182), 70, 1);
        sb.addMesh("gGuindaste Torre 3", b, kMatCrane, cranes, 0, 0, false);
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
        MeshBuilder b(sb.frame(), 10.0);
        double vol = 0;
        for (int n = 0; n < bl.count; ++n) {
            const double du = n * 15.0;
            const double base = lowestGround(bl.u0 + du, bl.u1 + du, bl.v0, bl.v1) - 0.5;
            b.box(bl.u0 + du, bl.u1 + du, bl.v0, bl.v1, base, base + bl.h + 0.5);
            // a low-pitched roof
            std::vector<std::array<double, 3>> roof = {
                {bl.u0 + du - 0.6, base + bl.h + 0.5, base + bl.h + 0.6},
                {(bl.u0 + bl.u1) / 2 + du, base + bl.h + 0.5, base + bl.h + 2.4},
                {bl.u1 + du + 0.6, base + bl.h + 0.5, base + bl.h + 0.6}};
            b.prismAlongV(roof, bl.v0 - 0.6, bl.v1 + 0.6);
            vol += (bl.u1 - bl.u0) * (bl.v1 - bl.v0) * bl.h;
        }
        sb.addMesh(bl.name, b, bl.material, {day(2015, 3, 2), day(2015, 7, 31)}, vol,
                   (bl.u1 - bl.u0) * (bl.v1 - bl.v0) * bl.count);
    }
    {
        // concrete plant: silos, mixer tower, aggregate bins
        MeshBuilder b(sb.frame(), 10.0);
        const double base = lowestGround(190, 250, 236, 266) - 0.5;
        for (int k = 0; k < 3; ++k)
            b.tube({195.0 + k * 8, 262, base}, {195.0 + k * 8, 262, base + 22}, 3.2, 16);
        b.box(190, 220, 240, 254, base, base + 16);
        b.box(223, 245, 236, 262, base, base + 4);
        sb.addMesh("gCentral de Concreto", b, kMatSilo, {day(2016, 3, 1), day(2016, 7, 29)},
                   3 * kPi * 3.2 * 3.2 * 22, 0);
    }
    // spoil tips on the right bank hills: mounds of what the pits gave
    const double tips[2][4] = {{40, 470, 75, 16}, {-55, 505, 60, 12}};
    for (int k = 0; k < 2; ++k) {
        const double cu = tips[k][0], cv = tips[k][1], r = tips[k][2], h = tips[k][3];
        HeightSolid s;
        s.area = {cu - r, cu + r, cv - r, cv + r, 3.0};
        s.levels = [cu, cv, r, h, k](double u, double v) -> std::array<double, 2> {
            const double g = SiteTerrain::ground(u, v);
            const double dist = std::sqrt((u - cu) * (u - cu) + (v - cv) * (v - cv));
            const double lift = h * smoothstep(r, r * 0.55, dist) +
                                1.2 * fbm(u / 9.0, v / 9.0, 2, 700 + static_cast<std::uint32_t>(k));
            return {g + std::max(0.0, lift), g};
        };
        s.accept = [](double, double) { return true; };
        s.minThickness = 0.3;
        MeshBuilder b(sb.frame(), 10.0);
        const double vol = buildHeightSolid(b, s);
        sb.addMesh("gBota-fora " + std::to_string(k + 1), b, kMatSpoil, {day(2015, 10, 1), day(2017, 6, 30)},
                   vol, kPi * r * r);
    }
    // the viewer's start view, kept as a camera, and a sun
    sb.addSpecial("gCamera Vista Inicial", ObjectKind::Camera, {-613.0f, 360.0f, 332.0f},
                  {-185.0f, 92.0f, 0.0f}, {day(2015, 1, 5), day(2018, 12, 21)});
    sb.addSpecial("gLuz Sol", ObjectKind::Light, {-900.0f, 1200.0f, 1500.0f}, {},
                  {day(2015, 1, 5), day(2018, 12, 21)});
}

// Translucent objects come last: the viewer draws in file order and does not sort.
void water(SiteBuilder& sb, const Design& d1) {
    {
        const Pit& pond = d1.pits.back();
        const double level = pond.zBase + 2.2;
        HeightSolid s;
        s.area = {pond.u0 - 12, pond.u1 + 12, pond.v0 - 12, pond.v1 + 12, 2.0};
        s.levels = [level](double, double) -> std::array<double, 2> { return {level, level}; };
        s.accept = [&d1, level](double u, double v) {
            return SiteTerrain::excavated(d1, u, v, nullptr) < level - 0.05;
        };
        s.bottomLess = true;
        MeshBuilder b(sb.frame(), 20.0);
        buildHeightSolid(b, s);
        const double vol = (pond.u1 - pond.u0) * (pond.v1 - pond.v0) * 2.2;
        sb.addMesh("gLagoa de Decanta\xE7\xE3o", b, kMatPond, {day(2015, 8, 3), day(2015, 10, 30)}, vol,
                   (pond.u1 - pond.u0) * (pond.v1 - pond.v0));
    }
    const double reaches[4][2] = {{-1500, -720}, {-720, -310}, {-310, 140}, {140, 470}};
    const char* reachNames[4] = {"gRio Trecho Montante", "gRio Trecho Reservat\xF3rio", "gRio Trecho Obras",
                                 "gRio Trecho Jusante"};
    for (int k = 0; k < 4; ++k) {
        HeightSolid s;
        s.area = {reaches[k][0], reaches[k][1], -230, 120, 5.0};
        s.levels = [](double u, double) -> std::array<double, 2> {
            const double w = SiteTerrain::waterLevel(u);
            return {w, w};
        };
        // the channel only: low spots of the flood plain hold no water
        s.accept = [](double u, double v) {
            return std::abs(v - SiteTerrain::riverCentre(u)) < 60 &&
                   SiteTerrain::ground(u, v) < SiteTerrain::waterLevel(u) + 0.4;
        };
        s.bottomLess = true;
        MeshBuilder b(sb.frame(), 25.0);
        buildHeightSolid(b, s);
        sb.addMesh(reachNames[k], b, kMatRiver, {day(2015, 1, 5), day(2018, 12, 21)}, 0, 0, false);
    }
    // vegetation to be cleared from the future reservoir, below its water level of 62 m
    const double patches[6][4] = {{-1180, -330, 170, 1}, {-960, -260, 150, 2}, {-760, -300, 130, 3},
                                  {-1100, 300, 170, 4},  {-860, 260, 150, 5},  {-560, 330, 120, 6}};
    for (int k = 0; k < 6; ++k) {
        const double cu = patches[k][0], cv = patches[k][1], r = patches[k][2];
        const auto seed = static_cast<std::uint32_t>(800 + patches[k][3]);
        HeightSolid s;
        s.area = {cu - r, cu + r, cv - r, cv + r, 5.0};
        s.levels = [](double u, double v) -> std::array<double, 2> {
            const double g = SiteTerrain::ground(u, v) + 1.2;
            return {g, g};
        };
        s.accept = [cu, cv, r, seed](double u, double v) {
            const double dist = std::sqrt((u - cu) * (u - cu) + (v - cv) * (v - cv)) / r;
            const double g = SiteTerrain::ground(u, v);
            return fbm(u / 60.0, v / 60.0, 3, seed) + 0.55 - dist > 0 && g < 62 &&
                   g > SiteTerrain::waterLevel(u) + 2;
        };
        s.bottomLess = true;
        MeshBuilder b(sb.frame(), 10.0);
        buildHeightSolid(b, s);
        const double area = static_cast<double>(b.faceCount()) * 12.5;
        const long st = day(2015, 5, 4) + k * 40;
        sb.addMesh("gVeg Supress\xE3o " + std::to_string(k + 1), b, kMatVegetation, {st, st + 150},
                   area * 0.015, area);
    }
}

} // namespace

DemoScene buildDemoScene() {
    DemoScene scene;
    scene.materials = siteMaterials();
    const SiteFrame frame;
    const Design d1 = basicDesign(), d2 = executiveDesign();
    const TerrainGrid grid = makeTerrainGrid();

    auto terrain = terrainPictures(d1, d2, grid, 1024);
    scene.pictures.push_back(std::move(terrain[0]));
    scene.pictures.push_back(std::move(terrain[1]));
    scene.pictures.push_back(rockPicture("ROCHA.BMP", MapFormat::Bmp24, 256));
    scene.pictures.push_back(concretePicture("CONCRETO.TGA", MapFormat::Tga24, 256));
    scene.pictures.push_back(grassPicture("GRAMA.TGA", MapFormat::Tga24Rle, 256));
    scene.pictures.push_back(waterPicture("AGUA.TGA", 128));

    SiteBuilder sb(scene, frame);
    for (const Design* d : {&d1, &d2})
        topography(sb, *d, grid);
    for (const Design* d : {&d1, &d2}) {
        excavations(sb, *d, 2.42);
        dam(sb, *d, 3.0);
        cofferdams(sb, *d, 3.0);
        structures(sb, *d);
    }
    works(sb, d1, d2);
    water(sb, d1);
    return scene;
}

} // namespace demosite
