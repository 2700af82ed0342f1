// The inspector's texture service: it decodes nothing and needs no GL context. A map counts as
// loaded when its file is found the way the viewer finds it: the scene's "0_ModMaps\name",
// relative to the working directory, with '\' as the folder separator, looked up exactly and
// then case-insensitively in its folder.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "LoadServices.h"

// The file a map path names, or nothing when no file matches.
std::optional<std::string> findMapFile(const std::string& scenePath);

struct MapRequest {
    std::string path;  // as the scene gave it (Windows-1252, '\' separators)
    std::string found; // the file that answered, empty when none did
};

class MapFileService : public ITextureService {
  public:
    bool LoadMap(const std::string& path, std::uint32_t& textureId) override;
    void DeleteTexture(std::uint32_t) override {}

    const std::vector<MapRequest>& requests() const { return requests_; }

  private:
    std::vector<MapRequest> requests_;
    std::uint32_t nextId_ = 1;
};
