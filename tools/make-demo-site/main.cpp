// make-demo-site DIR: writes the demo working folder the viewer opens.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "DemoSite.h"
#include "SceneFiles.h"

namespace {
void usage() {
    const std::string maps(kMapFolder), schedule = NativePath(SchedulePath());
    std::fprintf(stderr,
                 "usage: make-demo-site [--no-schedule] [--force] DIR\n"
                 "  writes DIR/%s (scene and texture maps) and DIR/%s\n"
                 "  --no-schedule  leave the schedule out (the viewer then writes its template)\n"
                 "  --force        replace a schedule that differs from the demo's own\n",
                 maps.c_str(), schedule.c_str());
}
} // namespace

int main(int argc, char** argv) {
    demosite::TDemoSiteOptions options;
    std::string dir;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--no-schedule") {
            options.writeSchedule = false;
        } else if (arg == "--force") {
            options.force = true;
        } else if (arg == "--help" || arg == "-h") {
            usage();
            return 0;
        } else if (!arg.empty() && arg[0] == '-') {
            std::fprintf(stderr, "make-demo-site: unknown option %s\n", arg.c_str());
            usage();
            return 1;
        } else if (dir.empty()) {
            dir = arg;
        } else {
            std::fprintf(stderr, "make-demo-site: one folder only\n");
            usage();
            return 1;
        }
    }
    if (dir.empty()) {
        usage();
        return 1;
    }
    try {
        const demosite::TDemoSiteResult r = demosite::WriteDemoSite(dir, options);
        if (!r.ok) {
            std::fprintf(stderr, "make-demo-site: %s\n", r.message.c_str());
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make-demo-site: %s\n", e.what());
        return 1;
    }
    std::printf("make-demo-site: wrote the demo site into %s\n", dir.c_str());
    return 0;
}
