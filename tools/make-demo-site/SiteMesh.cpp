/*
 * Implements the mesh builder and two grid helpers. Each vertex passes through the frame into file
 * axes as it is added, and each face is three 16-bit indices into that list. Quad, Box, the prisms
 * and Tube are all composed from Vertex and Triangle, with Quad choosing its winding from a
 * requested outward direction and its texture coordinates from its normal. Take hands the
 * accumulated mesh over and leaves the builder empty for the next object. BuildHeightSolid turns
 * two sampled height fields into a surface and reports its volume; GridLines places lines by
 * inverting an integrated density.
 */
#include "SiteMesh.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace demosite {

namespace {
TSitePoint sub(const TSitePoint& a, const TSitePoint& b) {
    return {a.u - b.u, a.v - b.v, a.z - b.z};
}
TSitePoint cross(const TSitePoint& a, const TSitePoint& b) {
    return {a.v * b.z - a.z * b.v, a.z * b.u - a.u * b.z, a.u * b.v - a.v * b.u};
}
double dot(const TSitePoint& a, const TSitePoint& b) {
    return a.u * b.u + a.v * b.v + a.z * b.z;
}
} // namespace

std::uint16_t TMeshBuilder::Vertex(const TSitePoint& p, double s, double t) {
    // Capping at 65,535 keeps both the returned index and the count within 16 bits; the new
    // vertex's index is the size before the push.
    if (mesh_.vertices.size() >= 65535)
        throw std::length_error("mesh has more vertices than a 3DS count holds");
    mesh_.vertices.push_back(frame_.ToFile(p.u, p.v, p.z));
    mesh_.texCoords.push_back({static_cast<float>(s), static_cast<float>(t)});
    return static_cast<std::uint16_t>(mesh_.vertices.size() - 1);
}

void TMeshBuilder::Triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) {
    // Faces have the same 16-bit cap as vertices.
    if (mesh_.faces.size() >= 65535) throw std::length_error("mesh has more faces than a 3DS count holds");
    mesh_.faces.push_back({a, b, c});
}

std::array<double, 2> TMeshBuilder::planarUv(const TSitePoint& p, const TSitePoint& n) const {
    // Projects onto the axis plane the normal faces most: z dominant gives (u, v), u dominant (v,
    // z), otherwise (u, z), with ties going to z and then u. A wall with normal (0.6, 0.8, 0) gets
    // (u, z), each divided by the metres per repeat.
    const double au = std::abs(n.u), av = std::abs(n.v), az = std::abs(n.z);
    if (az >= au && az >= av) return {p.u / texScale_, p.v / texScale_};
    if (au >= av) return {p.v / texScale_, p.z / texScale_};
    return {p.u / texScale_, p.z / texScale_};
}

void TMeshBuilder::Quad(const TSitePoint& a, const TSitePoint& b, const TSitePoint& c, const TSitePoint& d,
                        const TSitePoint& outward) {
    // The normal comes from corners a, b, c; if they are collinear it falls back to a, c, d, so a
    // quad with one collapsed corner still gets a direction.
    TSitePoint n = cross(sub(b, a), sub(c, a));
    if (dot(n, n) == 0) n = cross(sub(c, a), sub(d, a));
    // Winding follows this normal, so when it opposes outward the face is turned round; corner
    // order only sets the shape.
    const bool flip = dot(n, outward) < 0;
    const TSitePoint* corners[4] = {&a, &b, &c, &d};
    std::uint16_t idx[4];
    // Each quad makes four vertices of its own, so adjacent faces never share a vertex or texture
    // coordinate.
    for (int i = 0; i < 4; ++i) {
        const auto uv = planarUv(*corners[i], n);
        idx[i] = Vertex(*corners[i], uv[0], uv[1]);
    }
    if (flip) {
        Triangle(idx[0], idx[2], idx[1]);
        Triangle(idx[0], idx[3], idx[2]);
    } else {
        Triangle(idx[0], idx[1], idx[2]);
        Triangle(idx[0], idx[2], idx[3]);
    }
}

void TMeshBuilder::Box(double u0, double u1, double v0, double v1, double z0, double z1) {
    // Corners 0 to 3 are the bottom at z0 and 4 to 7 the top at z1, each set counter-clockwise
    // from above.
    const TSitePoint p[8] = {{u0, v0, z0}, {u1, v0, z0}, {u1, v1, z0}, {u0, v1, z0},
                             {u0, v0, z1}, {u1, v0, z1}, {u1, v1, z1}, {u0, v1, z1}};
    Quad(p[4], p[5], p[6], p[7], {0, 0, 1});
    Quad(p[0], p[3], p[2], p[1], {0, 0, -1});
    Quad(p[1], p[2], p[6], p[5], {1, 0, 0});
    Quad(p[0], p[4], p[7], p[3], {-1, 0, 0});
    Quad(p[3], p[7], p[6], p[2], {0, 1, 0});
    Quad(p[0], p[1], p[5], p[4], {0, -1, 0});
}

void TMeshBuilder::PrismAlongV(const std::vector<std::array<double, 3>>& pr, double v0, double v1) {
    for (std::size_t i = 0; i + 1 < pr.size(); ++i) {
        const auto& a = pr[i];
        const auto& b = pr[i + 1];
        // top and bottom strips, then the two end caps
        const TSitePoint topOut = cross(TSitePoint{b[0] - a[0], 0, b[2] - a[2]}, TSitePoint{0, 1, 0});
        Quad({a[0], v0, a[2]}, {b[0], v0, b[2]}, {b[0], v1, b[2]}, {a[0], v1, a[2]}, topOut);
        // The bottom strip uses each profile point's second value and the top strip its third; the
        // next two quads are the side faces in the v0 and v1 planes.
        Quad({a[0], v0, a[1]}, {b[0], v0, b[1]}, {b[0], v1, b[1]}, {a[0], v1, a[1]}, {0, 0, -1});
        Quad({a[0], v0, a[1]}, {b[0], v0, b[1]}, {b[0], v0, b[2]}, {a[0], v0, a[2]}, {0, -1, 0});
        Quad({a[0], v1, a[1]}, {b[0], v1, b[1]}, {b[0], v1, b[2]}, {a[0], v1, a[2]}, {0, 1, 0});
    }
    const auto& f = pr.front();
    const auto& l = pr.back();
    // End caps close the prism at the first and last profile u.
    Quad({f[0], v0, f[1]}, {f[0], v1, f[1]}, {f[0], v1, f[2]}, {f[0], v0, f[2]}, {-1, 0, 0});
    Quad({l[0], v0, l[1]}, {l[0], v1, l[1]}, {l[0], v1, l[2]}, {l[0], v0, l[2]}, {1, 0, 0});
}

void TMeshBuilder::PrismAlongU(const std::vector<std::array<double, 3>>& pr, double u0, double u1) {
    for (std::size_t i = 0; i + 1 < pr.size(); ++i) {
        const auto& a = pr[i];
        const auto& b = pr[i + 1];
        // The same construction across u: (0, -dz, dv) points up while v increases along the
        // profile.
        const TSitePoint up = cross(TSitePoint{1, 0, 0}, TSitePoint{0, b[0] - a[0], b[2] - a[2]});
        Quad({u0, a[0], a[2]}, {u0, b[0], b[2]}, {u1, b[0], b[2]}, {u1, a[0], a[2]}, up);
        Quad({u0, a[0], a[1]}, {u0, b[0], b[1]}, {u1, b[0], b[1]}, {u1, a[0], a[1]}, {0, 0, -1});
        Quad({u0, a[0], a[1]}, {u0, b[0], b[1]}, {u0, b[0], b[2]}, {u0, a[0], a[2]}, {-1, 0, 0});
        Quad({u1, a[0], a[1]}, {u1, b[0], b[1]}, {u1, b[0], b[2]}, {u1, a[0], a[2]}, {1, 0, 0});
    }
    const auto& f = pr.front();
    const auto& l = pr.back();
    Quad({u0, f[0], f[1]}, {u1, f[0], f[1]}, {u1, f[0], f[2]}, {u0, f[0], f[2]}, {0, -1, 0});
    Quad({u0, l[0], l[1]}, {u1, l[0], l[1]}, {u1, l[0], l[2]}, {u0, l[0], l[2]}, {0, 1, 0});
}

void TMeshBuilder::Tube(const TSitePoint& a, const TSitePoint& b, double radius, int segments) {
    const TSitePoint axis = sub(b, a);
    // a and b must differ, since the axis is normalised by its length.
    const double len = std::sqrt(dot(axis, axis));
    const TSitePoint w{axis.u / len, axis.v / len, axis.z / len};
    TSitePoint side = cross(w, TSitePoint{0, 0, 1});
    // Crossing with z gives nothing for a vertical axis, so the x axis is used there instead.
    if (dot(side, side) < 1e-9) side = cross(w, TSitePoint{1, 0, 0});
    const double sl = std::sqrt(dot(side, side));
    side = {side.u / sl, side.v / sl, side.z / sl};
    const TSitePoint up = cross(w, side); // (side, up, w) right-handed
    std::vector<std::uint16_t> ringA, ringB;
    const double kTwoPi = 6.283185307179586;
    // Each ring has segments + 1 vertices: the last repeats the first position with texU = 2, so
    // the map wraps twice round without jumping back to 0 at a seam. With 20 segments the sides
    // take 42 vertices and each cap 22 more.
    for (int i = 0; i <= segments; ++i) {
        const double ang = kTwoPi * i / segments;
        const double c = std::cos(ang) * radius, s = std::sin(ang) * radius;
        const TSitePoint off{side.u * c + up.u * s, side.v * c + up.v * s, side.z * c + up.z * s};
        const double texU = static_cast<double>(i) / segments * 2.0;
        ringA.push_back(Vertex({a.u + off.u, a.v + off.v, a.z + off.z}, texU, 0));
        // Along the tube t runs from 0 to length / texScale.
        ringB.push_back(Vertex({b.u + off.u, b.v + off.v, b.z + off.z}, texU, len / texScale_));
    }
    // (side, up, w) is right-handed, so going round with increasing angle and along w faces outward
    for (int i = 0; i < segments; ++i) {
        Triangle(ringA[i], ringA[i + 1], ringB[i + 1]);
        Triangle(ringA[i], ringB[i + 1], ringB[i]);
    }
    for (int end = 0; end < 2; ++end) {
        // Caps get their own vertices, mapped as a disc centred at (0.5, 0.5); the start cap is
        // wound the other way so it faces back along the axis.
        const TSitePoint& c = end == 0 ? a : b;
        const std::uint16_t centre = Vertex(c, 0.5, 0.5);
        std::vector<std::uint16_t> rim;
        for (int i = 0; i <= segments; ++i) {
            const double ang = kTwoPi * i / segments;
            const double cc = std::cos(ang) * radius, s = std::sin(ang) * radius;
            rim.push_back(Vertex(
                {c.u + side.u * cc + up.u * s, c.v + side.v * cc + up.v * s, c.z + side.z * cc + up.z * s},
                0.5 + 0.5 * std::cos(ang), 0.5 + 0.5 * std::sin(ang)));
        }
        for (int i = 0; i < segments; ++i) {
            if (end == 0)
                Triangle(centre, rim[i + 1], rim[i]);
            else
                Triangle(centre, rim[i], rim[i + 1]);
        }
    }
}

TMeshData TMeshBuilder::Take(const std::string& material, bool withTexCoords, std::uint32_t smoothing) {
    // Moving out and resetting lets the same builder start the next mesh empty.
    TMeshData m = std::move(mesh_);
    mesh_ = TMeshData{};
    // Dropping texture coordinates leaves the vertices untouched; every face then gets the one
    // smoothing group.
    if (!withTexCoords) m.texCoords.clear();
    m.materialName = material;
    m.smoothingGroups.assign(m.faces.size(), smoothing);
    m.meshMatrix = true;
    return m;
}

double BuildHeightSolid(TMeshBuilder& b, const THeightSolid& s) {
    const TGridArea& a = s.area;
    // Node counts round up so the spacing never exceeds step: u0 = 0, u1 = 25, step 10 gives nu =
    // 4 and du = 25 / 3. The area must be wider than zero both ways, or nu - 1 is zero.
    const int nu = static_cast<int>(std::ceil((a.u1 - a.u0) / a.step)) + 1;
    const int nv = static_cast<int>(std::ceil((a.v1 - a.v0) / a.step)) + 1;
    const double du = (a.u1 - a.u0) / (nu - 1), dv = (a.v1 - a.v0) / (nv - 1);
    auto uAt = [&](int i) { return a.u0 + du * i; };
    auto vAt = [&](int j) { return a.v0 + dv * j; };
    // levels is called once per node and cached; thick goes negative where the bottom rises above
    // the top.
    std::vector<std::array<double, 2>> lv(static_cast<std::size_t>(nu) * nv);
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j)
            lv[static_cast<std::size_t>(i) * nv + j] = s.levels(uAt(i), vAt(j));
    auto at = [&](int i, int j) -> const std::array<double, 2>& {
        return lv[static_cast<std::size_t>(i) * nv + j];
    };
    auto thick = [&](int i, int j) { return at(i, j)[0] - at(i, j)[1]; };

    std::vector<char> cell(static_cast<std::size_t>(nu - 1) * (nv - 1), 0);
    auto cellIn = [&](int i, int j) {
        return i >= 0 && j >= 0 && i < nu - 1 && j < nv - 1 &&
               cell[static_cast<std::size_t>(i) * (nv - 1) + j];
    };
    for (int i = 0; i + 1 < nu; ++i)
        for (int j = 0; j + 1 < nv; ++j) {
            // A cell is kept when accept takes its centre and either the solid is bottomless or
            // some corner is thicker than minThickness.
            if (!s.accept(uAt(i) + du / 2, vAt(j) + dv / 2)) continue;
            const double t = std::max({thick(i, j), thick(i + 1, j), thick(i, j + 1), thick(i + 1, j + 1)});
            if (s.bottomLess || t > s.minThickness) cell[static_cast<std::size_t>(i) * (nv - 1) + j] = 1;
        }

    // -1 marks a node with no vertex yet; vertices are made only for nodes of kept cells and then
    // shared by every kept cell around them.
    std::vector<std::int32_t> topIdx(lv.size(), -1), botIdx(lv.size(), -1);
    auto top = [&](int i, int j) {
        auto& slot = topIdx[static_cast<std::size_t>(i) * nv + j];
        if (slot < 0) slot = b.VertexPlanar({uAt(i), vAt(j), at(i, j)[0]});
        return static_cast<std::uint16_t>(slot);
    };
    auto bottom = [&](int i, int j) {
        auto& slot = botIdx[static_cast<std::size_t>(i) * nv + j];
        if (slot < 0) slot = b.VertexPlanar({uAt(i), vAt(j), at(i, j)[1]});
        return static_cast<std::uint16_t>(slot);
    };
    double volume = 0;
    for (int i = 0; i + 1 < nu; ++i)
        for (int j = 0; j + 1 < nv; ++j) {
            if (!cellIn(i, j)) continue;
            // Volume from the mean corner thickness, negatives counted as zero: du = dv = 2 with
            // 1, 1, 0, -0.5 adds 4 * 0.5 = 2. It is added before the bottomless check, so top-only
            // surfaces still report a volume.
            volume += du * dv * 0.25 *
                      (std::max(0.0, thick(i, j)) + std::max(0.0, thick(i + 1, j)) +
                       std::max(0.0, thick(i, j + 1)) + std::max(0.0, thick(i + 1, j + 1)));
            // (u, v) is right-handed with z up: counter-clockwise from above faces up
            const auto t00 = top(i, j), t10 = top(i + 1, j), t11 = top(i + 1, j + 1), t01 = top(i, j + 1);
            b.Triangle(t00, t10, t11);
            b.Triangle(t00, t11, t01);
            if (s.bottomLess) continue;
            const auto b00 = bottom(i, j), b10 = bottom(i + 1, j), b11 = bottom(i + 1, j + 1),
                       b01 = bottom(i, j + 1);
            // The bottom is wound the other way round so it faces down.
            b.Triangle(b00, b11, b10);
            b.Triangle(b00, b01, b11);
            // walls on edges whose neighbour is not part of the solid
            struct Edge {
                int di, dj, i0, j0, i1, j1;
            };
            const Edge edges[4] = {{-1, 0, i, j, i, j + 1},
                                   {1, 0, i + 1, j, i + 1, j + 1},
                                   {0, -1, i, j, i + 1, j},
                                   {0, 1, i, j + 1, i + 1, j + 1}};
            for (const auto& e : edges) {
                // A wall goes only on an edge whose neighbour cell is not kept, the grid border
                // included, and only where either end is thicker than minThickness; its outward is
                // the neighbour's direction.
                if (cellIn(i + e.di, j + e.dj)) continue;
                if (std::max(thick(e.i0, e.j0), thick(e.i1, e.j1)) <= s.minThickness) continue;
                const TSitePoint p0{uAt(e.i0), vAt(e.j0), at(e.i0, e.j0)[0]},
                    p1{uAt(e.i1), vAt(e.j1), at(e.i1, e.j1)[0]};
                const TSitePoint q1{uAt(e.i1), vAt(e.j1), at(e.i1, e.j1)[1]},
                    q0{uAt(e.i0), vAt(e.j0), at(e.i0, e.j0)[1]};
                // The wall runs along the top edge, then back along the bottom edge.
                b.Quad(p0, p1, q1, q0, {static_cast<double>(e.di), static_cast<double>(e.dj), 0});
            }
        }
    return volume;
}

std::vector<double> GridLines(double lo, double hi, double coreLo, double coreHi, double falloff, int count) {
    // density 1 / (1 + distance outside the core / falloff), integrated and inverted
    const int steps = 20000;
    std::vector<double> cum(steps + 1, 0.0);
    const double h = (hi - lo) / steps;
    for (int k = 1; k <= steps; ++k) {
        const double x = lo + h * (k - 0.5);
        const double out = x < coreLo ? coreLo - x : (x > coreHi ? x - coreHi : 0.0);
        cum[k] = cum[k - 1] + h / (1.0 + out / falloff);
    }
    std::vector<double> lines(count);
    int k = 0;
    for (int n = 0; n < count; ++n) {
        // Line n sits where the integral reaches n / (count - 1) of the total, interpolated inside
        // the step; targets only grow, so k only moves forward. count must be at least 2.
        const double target = cum[steps] * n / (count - 1);
        while (k < steps && cum[k + 1] < target)
            ++k;
        const double span = cum[k + 1] - cum[k];
        const double f = span > 0 ? (target - cum[k]) / span : 0.0;
        lines[n] = lo + h * (k + std::clamp(f, 0.0, 1.0));
    }
    // The ends are set exactly, removing the sum's rounding.
    lines.front() = lo;
    lines.back() = hi;
    return lines;
}

double SegmentDistance(double u, double v, const std::array<double, 2>& a, const std::array<double, 2>& b) {
    const double du = b[0] - a[0], dv = b[1] - a[1];
    // t projects the point onto the segment, clamped so points past an end measure to that end: a
    // = (0, 0), b = (10, 0) and point (13, 4) give t = 1 and distance 5. a and b must differ.
    const double t = std::clamp(((u - a[0]) * du + (v - a[1]) * dv) / (du * du + dv * dv), 0.0, 1.0);
    const double x = a[0] + t * du - u, y = a[1] + t * dv - v;
    return std::sqrt(x * x + y * y);
}

} // namespace demosite
