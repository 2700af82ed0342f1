/*
 * Resolves scene map paths, loads them into the current GL context, and deletes textures by their
 * GL names.
 */
#include "GlTextureService.h"

#include "GlHeaders.h"
#include "MapFileLookup.h"
#include "SceneFiles.h"
#include "Textures.h"
#include "UglContext.h"

std::filesystem::path TGlTextureService::ResolveMapFile(const std::string& path) {
    if (auto found = FindMapFile(path)) return *found;
    return FileSystemPath(path);
}

bool TGlTextureService::LoadMap(const std::string& path, std::uint32_t& textureId) {
    return LoadMapFile(path, ResolveMapFile(path), textureId, messages_);
}

void TGlTextureService::DeleteTexture(std::uint32_t textureId) {
    // With no context, deletion is skipped.
    if (!HasRenderContext()) return;
    MakeCurrent(); // objects are destroyed from the close handler, outside any frame
    // glDeleteTextures takes an array of names, so the id is copied into one GLuint.
    const GLuint name = textureId;
    glDeleteTextures(1, &name);
}
