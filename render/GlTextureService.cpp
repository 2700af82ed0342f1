#include "GlTextureService.h"

#include <algorithm>

#include "GlHeaders.h"
#include "Textures.h"
#include "UglContext.h"

namespace {

bool sameIgnoringAsciiCase(const std::string& a, const std::string& b) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

std::filesystem::path GlTextureService::ResolveMapFile(const std::string& path) {
    std::string slashed = path;
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    const std::filesystem::path exact(slashed);
    std::error_code error;
    if (std::filesystem::exists(exact, error)) return exact;

    const std::filesystem::path folder = exact.has_parent_path() ? exact.parent_path() : ".";
    const std::string name = exact.filename().string();
    // Directory order is unspecified; the smallest matching name wins so the choice is stable.
    std::filesystem::path best;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string candidate = it->path().filename().string();
        if (sameIgnoringAsciiCase(candidate, name) && (best.empty() || candidate < best.filename().string()))
            best = it->path();
    }
    if (!best.empty()) return exact.has_parent_path() ? folder / best.filename() : best.filename();
    return exact;
}

bool GlTextureService::LoadMap(const std::string& path, std::uint32_t& textureId) {
    return LoadMapFile(path, ResolveMapFile(path), textureId, messages_);
}

void GlTextureService::DeleteTexture(std::uint32_t textureId) {
    if (!HasRenderContext()) return;
    MakeCurrent(); // objects are destroyed from the close handler, outside any frame
    const GLuint name = textureId;
    glDeleteTextures(1, &name);
}
