// The texture service the scene loader is given: map paths as the scene names them
// ("0_ModMaps\\name"), loaded into the current GL context.
#pragma once

#include <filesystem>

#include "LoadServices.h"

class GlTextureService : public ITextureService {
  public:
    explicit GlTextureService(IMessageSink& messages) : messages_(messages) {}

    bool LoadMap(const std::string& path, std::uint32_t& textureId) override;
    // Harmless when the context is gone.
    void DeleteTexture(std::uint32_t textureId) override;

    // The file a scene path names: backslashes become '/', the name is taken as it is when such a
    // file exists, else the first entry of its folder whose name matches ignoring ASCII case, else
    // the path unchanged (the reader then reports the missing file).
    static std::filesystem::path ResolveMapFile(const std::string& path);

  private:
    IMessageSink& messages_;
};
