// The texture service the scene loader is given: map paths as the scene names them (MapPath,
// SceneFiles.h), loaded into the current GL context.
#pragma once

#include <filesystem>

#include "LoadServices.h"

class TGlTextureService : public ITextureService {
  public:
    explicit TGlTextureService(IMessageSink& messages) : messages_(messages) {}

    bool LoadMap(const std::string& path, std::uint32_t& textureId) override;
    // Harmless when the context is gone.
    void DeleteTexture(std::uint32_t textureId) override;

    // FindMapFile's answer, else the file the path names (FileSystemPath) (the reader then reports the
    // missing or unreadable file under the scene's name).
    static std::filesystem::path ResolveMapFile(const std::string& path);

  private:
    IMessageSink& messages_;
};
