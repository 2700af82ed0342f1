// The ground of the demo site as the scene shows it: the terrain grid, the two designs' ground
// pictures and the topography objects draped over the grid.
#pragma once

#include <array>
#include <vector>

#include "SiteBuilder.h"
#include "SitePictures.h"
#include "SiteTerrain.h"

namespace demosite {

constexpr int kTilesU = 2, kTilesV = 3, kTileCells = 180; // 181 x 181 vertices, 64,800 faces a tile
constexpr int kLinesU = kTilesU * kTileCells + 1, kLinesV = kTilesV * kTileCells + 1;
constexpr double kTerrainU0 = -1500, kTerrainU1 = 470, kTerrainV0 = -1300, kTerrainV1 = 1300;

struct TTerrainGrid {
    std::vector<double> u, v;
    std::vector<double> groundZ, rockZ; // per line crossing, u-major
    double G(int i, int j) const { return groundZ[static_cast<std::size_t>(i) * kLinesV + j]; }
    double R(int i, int j) const { return rockZ[static_cast<std::size_t>(i) * kLinesV + j]; }
};

TTerrainGrid MakeTerrainGrid();

// Both designs' ground pictures in one pass: the natural ground is shared.
std::array<TPicture, 2> TerrainPictures(const TDesign& d1, const TDesign& d2, const TTerrainGrid& grid,
                                        int size);

// The ground of a design in tiles, each one object.
void Topography(TSiteBuilder& sb, const TDesign& d, const TTerrainGrid& grid);

} // namespace demosite
