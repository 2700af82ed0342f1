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

struct TSitePoint {
    double u, v, z;
};

class TMeshBuilder {
  public:
    // texScale: metres per texture repeat for the planar mappings.
    TMeshBuilder(const TSiteFrame& frame, double texScale) : frame_(frame), texScale_(texScale) {}

    // Throws when the mesh outgrows the 16-bit counts of the format.
    std::uint16_t Vertex(const TSitePoint& p, double s, double t);
    // Texture coordinates from the ground position.
    std::uint16_t VertexPlanar(const TSitePoint& p) { return Vertex(p, p.u / texScale_, p.v / texScale_); }
    void Triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c);
    // A flat quad with its own vertices, wound so its normal points along outward.
    void Quad(const TSitePoint& a, const TSitePoint& b, const TSitePoint& c, const TSitePoint& d,
              const TSitePoint& outward);
    void Box(double u0, double u1, double v0, double v1, double z0, double z1);
    // A prism along v: the profile is (u, bottom z, top z) at increasing u.
    void PrismAlongV(const std::vector<std::array<double, 3>>& profile, double v0, double v1);
    // A prism along u: the profile is (v, bottom z, top z) at increasing v.
    void PrismAlongU(const std::vector<std::array<double, 3>>& profile, double u0, double u1);
    // A round tube from a to b with smooth sides and flat ends.
    void Tube(const TSitePoint& a, const TSitePoint& b, double radius, int segments);

    std::size_t VertexCount() const { return mesh_.vertices.size(); }
    std::size_t FaceCount() const { return mesh_.faces.size(); }
    // Finishes the mesh: one face material group and one smoothing group for all faces.
    TMeshData Take(const std::string& material, bool withTexCoords, std::uint32_t smoothing = 1);

  private:
    std::array<double, 2> planarUv(const TSitePoint& p, const TSitePoint& n) const;
    const TSiteFrame& frame_;
    double texScale_;
    TMeshData mesh_;
};

struct TGridArea {
    double u0, u1, v0, v1, step;
};

// A solid between two height fields over a grid: levels(u, v) gives {top, bottom}; the cells whose
// middle accept takes and where the solid has some thickness are kept, and their open edges get
// walls. bottomLess keeps only the top surface (water, draped patches).
struct THeightSolid {
    TGridArea area;
    std::function<std::array<double, 2>(double u, double v)> levels;
    std::function<bool(double u, double v)> accept;
    bool bottomLess = false;
    double minThickness = 0.02;
};
// Adds the solid to the builder; returns its volume in cubic metres.
double BuildHeightSolid(TMeshBuilder& b, const THeightSolid& solid);

// Distance in the ground plane from (u, v) to the segment from a to b.
double SegmentDistance(double u, double v, const std::array<double, 2>& a, const std::array<double, 2>& b);

// Grid lines from lo to hi, closer together inside [coreLo, coreHi]; count lines, ends exact.
std::vector<double> GridLines(double lo, double hi, double coreLo, double coreHi, double falloff, int count);

} // namespace demosite
