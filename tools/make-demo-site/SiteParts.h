// The parts of the demo site, each adding its objects in drawing order: the earthworks, the
// concrete and steel structures of each design, the works every view shows and, last, the water.
#pragma once

#include <algorithm>

#include "SiteBuilder.h"

namespace demosite {

// --- earthworks (SiteEarthworks.cpp) --------------------------------------------------------------

// Soil, then rock, of every pit that makes objects.
void excavations(SiteBuilder& sb, const Design& d, double step);
// The main dam's three zones: upstream shell, clay core, downstream shell.
void dam(SiteBuilder& sb, const Design& d, double step);
// The first-stage cofferdams: upstream, longitudinal and downstream.
void cofferdams(SiteBuilder& sb, const Design& d, double step);

// --- concrete and steel ---------------------------------------------------------------------------

// Where one design puts its intake, penstocks, powerhouse, spillway and the walls between them; the
// parts are placed from the design's pits.
struct StructurePlan {
    explicit StructurePlan(const Design& design) : d(design) {}

    // SiteIntake.cpp: the intake blocks, then the penstocks down to the spiral cases.
    void intake(SiteBuilder& sb) const;
    // SitePowerhouse.cpp: the units, then the erection bay.
    void powerhouse(SiteBuilder& sb) const;
    // SiteSpillway.cpp: piers, ogee sills, radial gates, bridge, chute and stilling basin.
    void spillway(SiteBuilder& sb) const;
    // the spillway's parts, in the order spillway adds them
    void piers(SiteBuilder& sb) const;
    void ogeeSills(SiteBuilder& sb) const;
    void radialGates(SiteBuilder& sb) const;
    void spillwayBridge(SiteBuilder& sb) const;
    void chute(SiteBuilder& sb) const;
    void stillingBasin(SiteBuilder& sb) const;
    // SiteWalls.cpp
    void tailraceWalls(SiteBuilder& sb) const;
    // between the river side and the intake
    void transitionWall(SiteBuilder& sb) const;
    // the gravity block from the erection bay up to the spillway
    void gravityWall(SiteBuilder& sb) const;
    // along the chute and the stilling basin
    void trainingWalls(SiteBuilder& sb) const;

    double unitV(int k) const { return d.firstUnitV + k * d.unitWidth; }
    static double steel(double volume) { return volume * 0.065; } // reinforcement, t
    double chuteFloor(double u) const {
        return ch.zBase + ch.baseSlopeU * (std::clamp(u, ch.u0, ch.u1) - ch.u0);
    }

    const Design& d;
    const char p = d.prefix;
    const bool exec = p == '2';
    const Pit& phPit = d.pits[0];
    const Pit& inPit = d.pits[1];
    const Pit& spPit = d.pits[2];
    const Pit& ch = d.pits[3]; // the chute's pit
    const double iu0 = inPit.u0 + 4, iu1 = inPit.u0 + 36, pu0 = phPit.u0 + 4;
    const double ib = d.intakeBase, pb = d.powerhouseBase;
    const double crest = 64;
    const char* units[3] = {"U1", "U2", "U3"};
    const double vLast = unitV(3);
    const double spFirst = d.spillwayFirstV;
    const int bays = static_cast<int>(d.spillwayBays);
    const double pitch = d.spillwayBayWidth + d.pierWidth;
    const double spEnd = spFirst + bays * pitch + d.pierWidth;
    const double su0 = spPit.u0 + 6, sb0 = d.spillwayBase;
    const double chute0 = su0 + 58, basin0 = ch.u1 - 56, basin1 = ch.u1 - 4;
};

// --- works and surroundings (SiteWorks.cpp, SiteWater.cpp) ------------------------------------------

// Tower cranes, the camp, the concrete plant, the spoil tips, the start-view camera and a sun.
void works(SiteBuilder& sb, const Design& d1, const Design& d2);
// The settling pond, the river and the vegetation to be cleared: translucent, so they come last.
void water(SiteBuilder& sb, const Design& d1);

} // namespace demosite
