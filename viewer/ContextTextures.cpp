/*
 * Both calls run makeCurrent_ first, then forward unchanged to the wrapped inner service.
 */
#include "ContextTextures.h"

bool TCurrentContextTextures::LoadMap(const std::string& path, std::uint32_t& textureId) {
    makeCurrent_();
    return inner_->LoadMap(path, textureId);
}

void TCurrentContextTextures::DeleteTexture(std::uint32_t textureId) {
    makeCurrent_();
    inner_->DeleteTexture(textureId);
}
