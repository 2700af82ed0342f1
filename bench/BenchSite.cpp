/*
 * Finds the demo site named by DIVARE_DEMO_SITE and gives a benchmark its folder, scene path and a
 * scratch copy of its schedule.
 */
#include "BenchSite.h"

#include <cstdlib>

#include "SceneFiles.h"

namespace fs = std::filesystem;

std::optional<TBenchSite> DemoSiteFromEnvironment(const fs::path& scratch) {
    const char* demo = std::getenv("DIVARE_DEMO_SITE");
    if (demo == nullptr || *demo == '\0') return std::nullopt;
    TBenchSite site;
    site.folder = fs::absolute(demo).string();
    site.scene = (fs::path(site.folder) / NativePath(ScenePath())).string();
    site.schedule = (scratch / kScheduleFileName).string();
    const fs::path original = fs::path(site.folder) / NativePath(SchedulePath());
    // Without a schedule nothing is copied, so the scratch path names a missing file.
    if (fs::exists(original)) fs::copy_file(original, site.schedule, fs::copy_options::overwrite_existing);
    return site;
}
