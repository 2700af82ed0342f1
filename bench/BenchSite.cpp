#include "BenchSite.h"

#include <cstdlib>

namespace fs = std::filesystem;

std::optional<BenchSite> DemoSiteFromEnvironment(const fs::path& scratch) {
    const char* demo = std::getenv("DIVARE_DEMO_SITE");
    if (demo == nullptr || *demo == '\0') return std::nullopt;
    BenchSite site;
    site.folder = fs::absolute(demo).string();
    site.scene = site.folder + "/0_ModMaps/DuZUVO.TGA";
    site.schedule = (scratch / "KaldroVodaz.csv").string();
    const fs::path original = fs::path(site.folder) / "0_Resources" / "KaldroVodaz.csv";
    if (fs::exists(original)) fs::copy_file(original, site.schedule, fs::copy_options::overwrite_existing);
    return site;
}
