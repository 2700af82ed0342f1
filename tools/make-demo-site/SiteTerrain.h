// The ground of the demo site: a river valley, the rock line under its soil, and the pits that the
// two designs dig into it. Coordinates are the site's own: u runs downstream, v across the valley
// (to the right of someone looking upstream), z up, in metres.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace demosite {

// The site frame inside the scene file (file axes: x, y on the ground, z up).
struct TSiteFrame {
    // The start view looks along (0.84805, -0.52992) over the file's ground; u points back at the eye.
    static constexpr double kUx = -0.84805, kUy = 0.52992;
    static constexpr double kVx = -kUy, kVy = kUx; // u x v = +z, so windings survive the turn
    double originX = -289, originY = 39;

    std::array<float, 3> ToFile(double u, double v, double z) const {
        return {static_cast<float>(originX + u * kUx + v * kVx),
                static_cast<float>(originY + u * kUy + v * kVy), static_cast<float>(z)};
    }
};

enum class TPitKind {
    Benched, // flat (or sloping) base, rock benches, soil slope above the rock line
    Strip,   // the ground lowered by a depth (dam foundation stripping)
    Trench,  // the rock line lowered by a depth (cut-off trench under the core)
};

struct TPit {
    std::string name; // the excavation's name after the project and category letters
    TPitKind kind = TPitKind::Benched;
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;            // the base rectangle
    double zBase = 0;                                 // base level at u0 (Benched), or depth (Strip, Trench)
    double baseSlopeU = 0;                            // base level change per metre of u (Benched)
    double benchHeight = 10, faceRun = 1.5, berm = 4; // rock benches
    double soilSlope = 1.6;                           // horizontal run per metre of rise above the rock line
    bool makesObjects = true;                         // false: a pond, no excavation objects
};

struct TDesign {
    char prefix; // '1' basic, '2' executive
    std::vector<TPit> pits;
    // main dam
    double damAxisU, damCrest, damCrestWidth, damSlopeUp, damSlopeDown, damEndV, damEndSlope;
    // powerhouse, intake, spillway placement
    double unitWidth, firstUnitV, spillwayFirstV, spillwayBays, spillwayBayWidth, pierWidth;
    double powerhouseBase, intakeBase, spillwayBase;
};

class TSiteTerrain {
  public:
    // The valley as it was before any works.
    static double Ground(double u, double v);
    static double RiverCentre(double u);
    static double RiverBed(double u);
    static double WaterLevel(double u) { return RiverBed(u) + 3.6; }
    // Where the soil ends and the rock begins.
    static double RockLine(double u, double v);
    static double RockLine(double u, double v, double groundZ);

    // The level a pit's design surface has at (u, v); far from the pit it is above the ground.
    static double PitSurface(const TPit& pit, double u, double v, double groundZ, double rockZ);

    // The ground after a design's excavations; owner is the index of the pit that lowered it, or -1.
    static double Excavated(const TDesign& d, double u, double v, int* owner = nullptr);
    static double Excavated(const TDesign& d, double u, double v, double groundZ, double rockZ, int* owner);
};

TDesign BasicDesign();
TDesign ExecutiveDesign();

} // namespace demosite
