#include "MapFileLookup.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "Cp1252.h"
#include "SceneFiles.h"

namespace fs = std::filesystem;

namespace {

bool isFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// ASCII letters only: folding bytes above 0x7F could match two different UTF-8 names.
bool sameIgnoringAsciiCase(const std::string& a, const std::string& b) {
    auto lower = [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c;
    };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](unsigned char x, unsigned char y) { return lower(x) == lower(y); });
}

} // namespace

std::optional<fs::path> FindMapFile(const std::string& scenePath) {
    const std::string slashed = NativePath(scenePath);
    std::vector<fs::path> spellings{fs::path(slashed)};
    const std::string utf8 = Cp1252ToUtf8(slashed);
    if (utf8 != slashed) spellings.emplace_back(utf8);

    for (const fs::path& wanted : spellings)
        if (isFile(wanted)) return wanted;

    for (const fs::path& wanted : spellings) {
        const fs::path folder = wanted.has_parent_path() ? wanted.parent_path() : fs::path(".");
        const std::string name = wanted.filename().string();
        std::string best;
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string candidate = it->path().filename().string();
            if (sameIgnoringAsciiCase(candidate, name) && isFile(it->path()) &&
                (best.empty() || candidate < best))
                best = candidate;
        }
        if (!best.empty()) return wanted.has_parent_path() ? folder / best : fs::path(best);
    }
    return std::nullopt;
}
