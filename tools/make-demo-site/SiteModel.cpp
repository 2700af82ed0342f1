// The demo site as one scene: materials, the texture maps, then the objects part by part in the
// order the viewer draws them.
#include "DemoSite.h"
#include "SiteGround.h"
#include "SiteParts.h"

namespace demosite {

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
        const StructurePlan plan(*d);
        plan.intake(sb);
        plan.powerhouse(sb);
        plan.tailraceWalls(sb);
        plan.transitionWall(sb);
        plan.gravityWall(sb);
        plan.spillway(sb);
        plan.trainingWalls(sb);
    }
    works(sb, d1, d2);
    water(sb, d1);
    return scene;
}

} // namespace demosite
