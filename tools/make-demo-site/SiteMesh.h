// Mesh builders in site coordinates (u, v, z); the vertices land in the scene file's axes.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ChunkWriter.h"
#include "SiteTerrain.h"

namespace demosite {

inline constexpr double kPi = 3.141592653589793;

struct SitePoint {
    double u, v, z;
};

class MeshBuilder {
  public:
    // texScale: metres per texture repeat for the planar mappings.
    MeshBuilder(const SiteFrame& frame, double texScale) : frame_(frame), texScale_(texScale) {}

    // Throws when the mesh outgrows the 16-bit counts of the format.
    std::uint16_t vertex(const SitePoint& p, double s, double t);
    // Texture coordinates from the ground position.
    std::uint16_t vertexPlanar(const SitePoint& p) { return vertex(p, p.u / texScale_, p.v / texScale_); }
    void triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c);
    // A flat quad with its own vertices, wound so its normal points along outward.
    void quad(const SitePoint& a, const SitePoint& b, const SitePoint& c, const SitePoint& d,
              const SitePoint& outward);
    void box(double u0, double u1, double v0, double v1, double z0, double z1);
    // A prism along v: the profile is (u, bottom z, top z) at increasing u.
    void prismAlongV(const std::vector<std::array<double, 3>>& profile, double v0, double v1);
    // A prism along u: the profile is (v, bottom z, top z) at increasing v.
    void prismAlongU(const std::vector<std::array<double, 3>>& profile, double u0, double u1);
    // A round tube from a to b with smooth sides and flat ends.
    void tube(const SitePoint& a, const SitePoint& b, double radius, int segments);

    std::size_t vertexCount() const { return mesh_.vertices.size(); }
    std::size_t faceCount() const { return mesh_.faces.size(); }
    // Finishes the mesh: one face material group and one smoothing group for all faces.
    MeshData take(const std::string& material, bool withTexCoords, std::uint32_t smoothing = 1);

  private:
    std::array<double, 2> planarUv(const SitePoint& p, const SitePoint& n) const;
    const SiteFrame& frame_;
    double texScale_;
    MeshData mesh_;
};

struct GridArea {
    double u0, u1, v0, v1, step;
};

// A solid between two height fields over a grid: levels(u, v) gives {top, bottom}; the cells whose
// middle accept takes and where the solid has some thickness are kept, and their open edges get
// walls. bottomLess keeps only the top surface (water, draped patches).
struct HeightSolid {
    GridArea area;
    std::function<std::array<double, 2>(double u, double v)> levels;
    std::function<bool(double u, double v)> accept;
    bool bottomLess = false;
    double minThickness = 0.02;
};
// Adds the solid to the builder; returns its volume in cubic metres.
double buildHeightSolid(MeshBuilder& b, const HeightSolid& solid);

// Distance in the ground plane from (u, v) to the segment from a to b.
double segmentDistance(double u, double v, const std::array<double, 2>& a, const std::array<double, 2>& b);

// Grid lines from lo to hi, closer together inside [coreLo, coreHi]; count lines, ends exact.
std::vector<double> gridLines(double lo, double hi, double coreLo, double coreHi, double falloff, int count);

} // namespace demosite
