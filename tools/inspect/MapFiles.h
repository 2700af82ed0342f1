// The inspector's texture service: it decodes nothing and needs no GL context. A map counts as
// loaded when FindMapFile finds its file, as the viewer's texture service finds it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "LoadServices.h"

struct TMapRequest {
    std::string path;  // as the scene gave it (Windows-1252, '\' separators)
    std::string found; // the file that answered, empty when none did
};

class TMapFileService : public ITextureService {
  public:
    bool LoadMap(const std::string& path, std::uint32_t& textureId) override;
    void DeleteTexture(std::uint32_t) override {}

    const std::vector<TMapRequest>& Requests() const { return requests_; }

  private:
    std::vector<TMapRequest> requests_;
    std::uint32_t nextId_ = 1;
};
