/*
 * Assembles the scene's material list from two recipes: textured materials get a grey ambient and
 * diffuse level that their map modulates, plain ones take the given colour as diffuse and half of
 * it as ambient. HasMap then answers, by name, whether a material in such a list carries a map
 * file.
 */
#include "SiteMaterials.h"

#include <stdexcept>

namespace demosite {

namespace {

// Textured materials carry a light colour that the map modulates; plain ones carry their own colour
// (the viewer lights them from their diffuse colour for both ambient and diffuse).
TMaterialData textured(const char* name, const char* map, std::uint8_t amb, std::uint8_t dif,
                       std::uint16_t shine) {
    TMaterialData m;
    m.name = name;
    m.ambient = {amb, amb, amb};
    m.diffuse = {dif, dif, dif};
    // Every textured material shares the same weak grey specular.
    m.specular = {25, 25, 25};
    m.shininessPercent = shine;
    m.mapFile = map;
    return m;
}

TMaterialData plain(const char* name, std::array<std::uint8_t, 3> colour,
                    std::array<std::uint8_t, 3> specular, std::uint16_t shine) {
    TMaterialData m;
    m.name = name;
    // Integer halving per channel: {74, 44, 26} gives {37, 22, 13}.
    m.ambient = {static_cast<std::uint8_t>(colour[0] / 2), static_cast<std::uint8_t>(colour[1] / 2),
                 static_cast<std::uint8_t>(colour[2] / 2)};
    m.diffuse = colour;
    m.specular = specular;
    m.shininessPercent = shine;
    return m;
}

} // namespace

// The two terrain map names are the file names TerrainPictures writes.
std::vector<TMaterialData> SiteMaterials() {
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

bool HasMap(const std::vector<TMaterialData>& mats, const std::string& name) {
    for (const auto& m : mats)
        if (m.name == name) return !m.mapFile.empty();
    throw std::logic_error("unknown material " + name);
}

} // namespace demosite
