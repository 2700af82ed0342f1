#include "MapFileLookup.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "Cp1252.h"
#include "Platform.h"
#include "SceneFiles.h"

namespace fs = std::filesystem;

namespace {

bool isFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// ASCII letters only: folding bytes above 0x7F could match two different UTF-8 names. Compared in
// the file system's own characters (bytes here, UTF-16 on Windows), so no name is converted.
bool sameIgnoringAsciiCase(const fs::path::string_type& a, const fs::path::string_type& b) {
    using Char = fs::path::value_type;
    auto lower = [](Char c) { return c >= 'A' && c <= 'Z' ? static_cast<Char>(c + 32) : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](Char x, Char y) { return lower(x) == lower(y); });
}

// The name in folder that equals name ignoring ASCII case, the smallest of several whatever the
// directory order; empty when none does.
fs::path::string_type smallestIgnoringCase(const fs::path& folder, const fs::path::string_type& name) {
    fs::path::string_type best;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path::string_type candidate = it->path().filename().native();
        if (sameIgnoringAsciiCase(candidate, name) && isFile(it->path()) &&
            (best.empty() || candidate < best))
            best = candidate;
    }
    return best;
}

fs::path folderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

fs::path inFolderOf(const fs::path& file, const fs::path::string_type& name) {
    return file.has_parent_path() ? file.parent_path() / name : fs::path(name);
}

// A file that exists, spelled as its folder spells it: a case-insensitive file system (Windows)
// opens "ROCHA.BMP" as rocha.bmp, and the name reported is the one on disk.
fs::path spelledOnDisk(const fs::path& file) {
    const fs::path::string_type name = file.filename().native();
    std::error_code ec;
    for (fs::directory_iterator it(folderOf(file), ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().native() == name) return file;
    const fs::path::string_type onDisk = smallestIgnoringCase(folderOf(file), name);
    return onDisk.empty() ? file : inFolderOf(file, onDisk);
}

} // namespace

std::optional<fs::path> FindMapFile(const std::string& scenePath) {
    const std::string slashed = NativePath(scenePath);
    std::vector<fs::path> spellings{PathFromText(slashed)};
    const std::string utf8 = Cp1252ToUtf8(slashed);
    if (utf8 != slashed) spellings.push_back(PathFromText(utf8));

    for (const fs::path& wanted : spellings)
        if (isFile(wanted)) return spelledOnDisk(wanted);

    for (const fs::path& wanted : spellings) {
        const fs::path::string_type best = smallestIgnoringCase(folderOf(wanted), wanted.filename().native());
        if (!best.empty()) return inFolderOf(wanted, best);
    }
    return std::nullopt;
}
