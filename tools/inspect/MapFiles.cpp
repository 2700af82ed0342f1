#include "MapFiles.h"

#include "MapFileLookup.h"

bool TMapFileService::LoadMap(const std::string& path, std::uint32_t& textureId) {
    const auto found = FindMapFile(path);
    requests_.push_back({path, found ? found->string() : std::string()});
    if (!found) return false;
    textureId = nextId_++;
    return true;
}
