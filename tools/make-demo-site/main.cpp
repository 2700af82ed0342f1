// make-demo-site DIR: writes the demo working folder the viewer opens. --help and --version print
// on standard output; a mistake prints the short usage on standard error.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "DemoSite.h"
#include "Platform.h"
#include "SceneFiles.h"

namespace {
// The short usage on standard error, naming the map folder and the schedule path as NativePath
// renders them.
void usage() {
    const std::string maps(kMapFolder), schedule = NativePath(SchedulePath());
    std::fprintf(stderr,
                 "usage: make-demo-site [--no-schedule] [--force] DIR\n"
                 "  writes DIR/%s (scene and texture maps) and DIR/%s\n"
                 "  --no-schedule  leave the schedule out (the viewer then writes its template)\n"
                 "  --force        replace a schedule that differs from the demo's own\n",
                 maps.c_str(), schedule.c_str());
}

// --help's text; help2man makes the manual page from it.
void help() {
    // The manual text goes to standard output and main then exits with status 0, unlike usage.
    const std::string scene = NativePath(ScenePath()), schedule = NativePath(SchedulePath());
    std::printf("Uso: make-demo-site [--no-schedule] [--force] PASTA\n"
                "\n"
                "Escreve na PASTA a obra de demonstração que o visualizador Divare abre: a cena 3DS de uma\n"
                "usina hidrelétrica em construção (%s), os seus mapas de textura ao lado dela\n"
                "e o cronograma preenchido (%s). Cada execução escreve os mesmos bytes.\n"
                "\n"
                "Um cronograma que já está na PASTA e difere do da demonstração não é substituído: nada\n"
                "é escrito e o programa termina com o código de saída 1 (--force o substitui).\n"
                "\n"
                "Opções:\n"
                "      --no-schedule  não escreve o cronograma (o visualizador escreve então o seu modelo)\n"
                "      --force        substitui um cronograma que difere do da demonstração\n"
                "  -h, --help         mostra esta ajuda e sai\n"
                "      --version      mostra a versão e sai\n",
                scene.c_str(), schedule.c_str());
}
} // namespace

int main(int argc, char** argv) {
    UseBinaryStandardOutput(); // the same help and version bytes as on Linux, for help2man and tests
    // Help, then version, win over a mistake anywhere on the line.
    const auto given = [&](const char* option) {
        // Each option is looked for among all arguments by exact match, so --help wins even after
        // an unknown option or a second folder.
        return std::any_of(argv + 1, argv + argc,
                           [&](const char* arg) { return std::strcmp(arg, option) == 0; });
    };
    if (given("--help") || given("-h")) {
        help();
        return 0;
    }
    // Reached only without --help or -h, so giving both prints the help.
    if (given("--version")) {
        std::fputs("make-demo-site (Divare Dinâmico) " DIVARE_VERSION "\n", stdout);
        return 0;
    }
    // Options may come before or after the folder, and each flag may repeat without error.
    demosite::TDemoSiteOptions options;
    std::string dir;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--no-schedule") {
            options.writeSchedule = false;
        } else if (arg == "--force") {
            options.force = true;
        } else if (!arg.empty() && arg[0] == '-') {
            // Any other argument starting with '-', a lone '-' included, is refused with status 1.
            std::fprintf(stderr, "make-demo-site: unknown option %s\n", arg.c_str());
            usage();
            return 1;
        } else if (dir.empty()) {
            // An empty argument lands here but leaves dir empty, so it is in effect skipped and a
            // later argument becomes the folder.
            dir = arg;
        } else {
            // A second non-option argument is an error.
            std::fprintf(stderr, "make-demo-site: one folder only\n");
            usage();
            return 1;
        }
    }
    // With no folder given, only the usage is printed, without an error line, and the status is 1.
    if (dir.empty()) {
        usage();
        return 1;
    }
    try {
        // Failure reported in the result and a thrown std::exception both give one message line on
        // standard error and status 1.
        const demosite::TDemoSiteResult r = demosite::WriteDemoSite(PathFromText(dir), options);
        if (!r.ok) {
            std::fprintf(stderr, "make-demo-site: %s\n", r.message.c_str());
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make-demo-site: %s\n", e.what());
        return 1;
    }
    // The folder is echoed as typed, not as PathFromText converted it.
    std::printf("make-demo-site: wrote the demo site into %s\n", dir.c_str());
    return 0;
}
