// The demo site as one scene: materials, the texture maps, then the objects part by part in the
// order the viewer draws them.
#include "DemoSite.h"
#include "SiteGround.h"
#include "SiteParts.h"

namespace demosite {

// Each AddMesh and each picture is appended in call order, so the order of the calls below sets
// both the picture list and the drawing order.
TDemoScene BuildDemoScene() {
    TDemoScene scene;
    scene.materials = SiteMaterials();
    const TSiteFrame frame;
    const TDesign d1 = BasicDesign(), d2 = ExecutiveDesign();
    const TTerrainGrid grid = MakeTerrainGrid();

    // The two terrain maps go in first, followed by the rock, concrete, grass and water maps.
    auto terrain = TerrainPictures(d1, d2, grid, 1024);
    scene.pictures.push_back(std::move(terrain[0]));
    scene.pictures.push_back(std::move(terrain[1]));
    scene.pictures.push_back(RockPicture("ROCHA.BMP", TMapFormat::Bmp24, 256));
    scene.pictures.push_back(ConcretePicture("CONCRETO.TGA", TMapFormat::Tga24, 256));
    scene.pictures.push_back(GrassPicture("GRAMA.TGA", TMapFormat::Tga24Rle, 256));
    scene.pictures.push_back(WaterPicture("AGUA.TGA", 128));

    TSiteBuilder sb(scene, frame);
    // The topography of both designs is added before any pit, dam or structure of either design.
    for (const TDesign* d : {&d1, &d2})
        Topography(sb, *d, grid);
    // Design 1 adds its earthworks and structures before design 2 adds its own.
    for (const TDesign* d : {&d1, &d2}) {
        Excavations(sb, *d, 2.42);
        Dam(sb, *d, 3.0);
        Cofferdams(sb, *d, 3.0);
        // plan holds a reference to *d, and d1 and d2 outlive it because it is destroyed at the
        // end of each pass.
        const TStructurePlan plan(*d);
        plan.Intake(sb);
        plan.Powerhouse(sb);
        plan.TailraceWalls(sb);
        plan.TransitionWall(sb);
        plan.GravityWall(sb);
        plan.Spillway(sb);
        plan.TrainingWalls(sb);
    }
    Works(sb, d1, d2);
    Water(sb, d1);
    return scene;
}

} // namespace demosite
