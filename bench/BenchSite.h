// The demo site a benchmark measures when DIVARE_DEMO_SITE names its working folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

struct TBenchSite {
    std::string folder;   // absolute; map names resolve from here
    std::string scene;    // folder + the scene path (SceneFiles.h)
    std::string schedule; // a copy in the scratch folder: a load writes a missing schedule, and
                          // the site's own file is never written
};

// Nothing when DIVARE_DEMO_SITE is unset or empty.
std::optional<TBenchSite> DemoSiteFromEnvironment(const std::filesystem::path& scratch);
