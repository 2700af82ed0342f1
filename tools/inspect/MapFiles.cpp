#include "MapFiles.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "Cp1252.h"

namespace fs = std::filesystem;

namespace {

bool isFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// ASCII letters only: the folder may hold names in any encoding, and folding bytes above 0x7F
// could match two different UTF-8 names.
bool sameIgnoringCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        auto lower = [](unsigned char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c;
        };
        return lower(x) == lower(y);
    });
}

} // namespace

std::optional<std::string> findMapFile(const std::string& scenePath) {
    std::string slashed = scenePath;
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    // The scene stores Windows-1252 bytes; a folder written on Linux names the same file in
    // UTF-8. Both spellings are tried; they are one and the same for ASCII names.
    std::vector<std::string> spellings{slashed};
    const std::string utf8 = Cp1252ToUtf8(slashed);
    if (utf8 != slashed) spellings.push_back(utf8);

    for (const auto& s : spellings)
        if (isFile(s)) return s;

    for (const auto& s : spellings) {
        const fs::path wanted(s);
        const fs::path folder = wanted.has_parent_path() ? wanted.parent_path() : fs::path(".");
        const std::string name = wanted.filename().string();
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string candidate = it->path().filename().string();
            if (sameIgnoringCase(candidate, name) && isFile(it->path())) return (folder / candidate).string();
        }
    }
    return std::nullopt;
}

bool MapFileService::LoadMap(const std::string& path, std::uint32_t& textureId) {
    const auto found = findMapFile(path);
    requests_.push_back({path, found.value_or(std::string())});
    if (!found) return false;
    textureId = nextId_++;
    return true;
}
