/*
 * Logs each map request with the file FindMapFile found, and gives each found map the next texture
 * id, starting at one.
 */
#include "MapFiles.h"

#include "MapFileLookup.h"
#include "Platform.h"

bool TMapFileService::LoadMap(const std::string& path, std::uint32_t& textureId) {
    const auto found = FindMapFile(path);
    requests_.push_back({path, found ? PathText(*found) : std::string()});
    if (!found) return false;
    textureId = nextId_++;
    return true;
}
