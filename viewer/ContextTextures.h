// The texture service the window gives the load: it makes the render panel's context current
// before every texture upload and every deletion, so a texture never lands in whatever context
// another widget or a dialog left current while the load let messages run.
#pragma once

#include <functional>
#include <memory>

#include "LoadServices.h"

class TCurrentContextTextures : public ITextureService {
  public:
    TCurrentContextTextures(std::unique_ptr<ITextureService> inner, std::function<void()> makeCurrent)
        : inner_(std::move(inner)), makeCurrent_(std::move(makeCurrent)) {}

    bool LoadMap(const std::string& path, std::uint32_t& textureId) override;
    void DeleteTexture(std::uint32_t textureId) override;

  private:
    std::unique_ptr<ITextureService> inner_;
    std::function<void()> makeCurrent_;
};
