// The demo site's materials: their names, as the objects name them, and the material list.
#pragma once

#include <string>
#include <vector>

#include "ChunkWriter.h"

namespace demosite {

inline constexpr const char* kMatTerrain1 = "Terreno Projeto Basico";
inline constexpr const char* kMatTerrain2 = "Terreno Projeto Executivo";
inline constexpr const char* kMatRock = "Rocha Escavada";
inline constexpr const char* kMatRiprap = "Enrocamento";
inline constexpr const char* kMatConcrete = "Concreto";
inline constexpr const char* kMatGrass = "Grama";
inline constexpr const char* kMatPond = "Agua Lagoa";
inline constexpr const char* kMatSoil = "Solo Escavado";
inline constexpr const char* kMatClay = "Argila Compactada";
inline constexpr const char* kMatCofferdam = "Ensecadeira";
inline constexpr const char* kMatSteel = "A\xE7o Comporta";
inline constexpr const char* kMatCrane = "Guindaste";
inline constexpr const char* kMatBuilding = "Edifica\xE7\xE3o";
inline constexpr const char* kMatRoof = "Galp\xE3o Azul";
inline constexpr const char* kMatSpoil = "Bota-fora";
inline constexpr const char* kMatRiver = "Rio";
inline constexpr const char* kMatVegetation = "Vegetacao";
inline constexpr const char* kMatSilo = "Silo";

std::vector<TMaterialData> SiteMaterials();
// Whether the named material has a texture map; throws std::logic_error for an unknown name.
bool HasMap(const std::vector<TMaterialData>& mats, const std::string& name);

} // namespace demosite
