// The parts of the demo site, each adding its objects in drawing order: the earthworks, the
// concrete and steel structures of each design, the works every view shows and, last, the water.
#pragma once

#include <algorithm>

#include "SiteBuilder.h"

namespace demosite {

// --- earthworks (SiteEarthworks.cpp) --------------------------------------------------------------

// Soil, then rock, of every pit that makes objects.
void Excavations(TSiteBuilder& sb, const TDesign& d, double step);
// The main dam's three zones: upstream shell, clay core, downstream shell.
void Dam(TSiteBuilder& sb, const TDesign& d, double step);
// The first-stage cofferdams: upstream, longitudinal and downstream.
void Cofferdams(TSiteBuilder& sb, const TDesign& d, double step);

// --- concrete and steel ---------------------------------------------------------------------------

// Where one design puts its intake, penstocks, powerhouse, spillway and the walls between them; the
// parts are placed from the design's pits.
struct TStructurePlan {
    explicit TStructurePlan(const TDesign& design) : d(design) {}

    // SiteIntake.cpp: the intake blocks, then the penstocks down to the spiral cases.
    void Intake(TSiteBuilder& sb) const;
    // SitePowerhouse.cpp: the units, then the erection bay.
    void Powerhouse(TSiteBuilder& sb) const;
    // SiteSpillway.cpp: piers, ogee sills, radial gates, bridge, chute and stilling basin.
    void Spillway(TSiteBuilder& sb) const;
    // the spillway's parts, in the order spillway adds them
    void Piers(TSiteBuilder& sb) const;
    void OgeeSills(TSiteBuilder& sb) const;
    void RadialGates(TSiteBuilder& sb) const;
    void SpillwayBridge(TSiteBuilder& sb) const;
    void Chute(TSiteBuilder& sb) const;
    void StillingBasin(TSiteBuilder& sb) const;
    // SiteWalls.cpp
    void TailraceWalls(TSiteBuilder& sb) const;
    // between the river side and the intake
    void TransitionWall(TSiteBuilder& sb) const;
    // the gravity block from the erection bay up to the spillway
    void GravityWall(TSiteBuilder& sb) const;
    // along the chute and the stilling basin
    void TrainingWalls(TSiteBuilder& sb) const;

    double UnitV(int k) const { return d.firstUnitV + k * d.unitWidth; }
    static double Steel(double volume) { return volume * 0.065; } // reinforcement, t
    double ChuteFloor(double u) const {
        return ch.zBase + ch.baseSlopeU * (std::clamp(u, ch.u0, ch.u1) - ch.u0);
    }

    const TDesign& d;
    const char p = d.prefix;
    const bool exec = p == '2';
    const TPit& phPit = d.pits[0];
    const TPit& inPit = d.pits[1];
    const TPit& spPit = d.pits[2];
    const TPit& ch = d.pits[3]; // the chute's pit
    const double iu0 = inPit.u0 + 4, iu1 = inPit.u0 + 36, pu0 = phPit.u0 + 4;
    const double ib = d.intakeBase, pb = d.powerhouseBase;
    const double crest = 64;
    const char* units[3] = {"U1", "U2", "U3"};
    const double vLast = UnitV(3);
    const double spFirst = d.spillwayFirstV;
    const int bays = static_cast<int>(d.spillwayBays);
    const double pitch = d.spillwayBayWidth + d.pierWidth;
    const double spEnd = spFirst + bays * pitch + d.pierWidth;
    const double su0 = spPit.u0 + 6, sb0 = d.spillwayBase;
    const double chute0 = su0 + 58, basin0 = ch.u1 - 56, basin1 = ch.u1 - 4;
};

// --- works and surroundings (SiteWorks.cpp, SiteWater.cpp) ------------------------------------------

// Tower cranes, the camp, the concrete plant, the spoil tips, the start-view camera and a sun.
void Works(TSiteBuilder& sb, const TDesign& d1, const TDesign& d2);
// The settling pond, the river and the vegetation to be cleared: translucent, so they come last.
void Water(TSiteBuilder& sb, const TDesign& d1);

} // namespace demosite
