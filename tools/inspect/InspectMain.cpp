// divare-inspect SCENE SCHEDULE [--json] [--normals]
//                [--schedule-check | --4d DD/MM/YYYY [--status-date DD/MM/YYYY]]
// divare-inspect --help | --version
//
// --schedule-check prints the schedule check (ScheduleCheck.h) instead of the objects: the same
// text the viewer's "Verificar Cronograma..." shows.
//
// --4d prints the 4D view's state of each object at that schedule position instead (as text, or
// with --json as the JSON of SceneReport.h), as seen from the status date --status-date gives or,
// without it, the schedule's own (DefaultStatusDate). Dates are read as the viewer reads them
// (ParseDate, the current year for a missing one); a date that is no date is a usage error.
//
// Loads a 3DS scene the way the viewer does (T3DModel::LoadFromFile, default date 01/05/2015,
// schedule binding, normals) and prints what the model then holds, object by object in file
// order. Texture maps are looked up relative to the working directory, as the viewer does, but
// not decoded. As in the viewer, a missing SCHEDULE file is created and filled with one template
// line per object.
//
// Exit status: 0 loaded, 1 not loaded (or the load ended in an exception), 2 usage error.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "MapFiles.h"
#include "ObjectState4D.h"
#include "Platform.h"
#include "SceneFiles.h"
#include "SceneReport.h"
#include "ScheduleCheck.h"
#include "T3DModel.h"
#include "TextFormats.h"
#include "WholeFile.h"

namespace {

int usage() {
    std::fputs("usage: divare-inspect SCENE SCHEDULE [--json] [--normals]\n"
               "                      [--schedule-check | --4d DD/MM/YYYY [--status-date DD/MM/YYYY]]\n",
               stderr);
    return 2;
}

// --help's text; help2man makes the manual page from it, so usage, options and examples stay in
// the shapes it reads.
void help() {
    std::fputs(
        "Uso: divare-inspect CENA CRONOGRAMA [--json] [--normals]\n"
        "  ou: divare-inspect CENA CRONOGRAMA --schedule-check\n"
        "  ou: divare-inspect CENA CRONOGRAMA --4d DATA [--status-date DATA] [--json]\n"
        "\n"
        "Carrega a CENA (um arquivo 3DS) e o CRONOGRAMA como o visualizador Divare os carrega (data\n"
        "padrão 01/05/2015, ligação ao cronograma, normais) e mostra o que o modelo guarda, objeto por\n"
        "objeto, na ordem do arquivo, em texto ou em JSON. Os mapas de textura são procurados a partir\n"
        "da pasta atual, como o visualizador faz, mas não são decodificados: rode-o na pasta da obra.\n"
        "Como no visualizador, um CRONOGRAMA que não existe é criado com uma linha de modelo por\n"
        "objeto.\n"
        "\n"
        "Código de saída:\n"
        "  0   a cena foi carregada\n"
        "  1   a cena não foi carregada, ou a saída não pôde ser escrita\n"
        "  2   argumentos errados\n"
        "\n"
        "Opções:\n"
        "Uma DATA é lida como o visualizador a lê: dd/mm/aaaa, ou dd/mm no ano atual.\n"
        "      --json               escreve um objeto JSON em vez do texto\n"
        "      --normals            inclui a normal de cada vértice\n"
        "      --schedule-check     mostra, em vez dos objetos, a verificação do cronograma: o texto\n"
        "                           de \"Verificar Cronograma...\" no visualizador\n"
        "      --4d DATA            mostra, em vez dos objetos, o estado 4D de cada um na posição\n"
        "                           DATA (finished, in-execution, late, not-started, no-date, always)\n"
        "      --status-date DATA   a data de status do estado 4D (padrão: a do cronograma, a sua\n"
        "                           última data real)\n"
        "  -h, --help               mostra esta ajuda e sai\n"
        "      --version            mostra a versão e sai\n"
        "\n"
        "Exemplos:\n"
        "  $ divare-inspect 0_ModMaps/DuZUVO.TGA 0_Resources/KaldroVodaz.csv --json\n"
        "  $ divare-inspect 0_ModMaps/DuZUVO.TGA 0_Resources/KaldroVodaz.csv --4d 01/12/2018\n",
        stdout);
}

// The date an option names; 0 (after the message) when the text is no date.
TDateTime optionDate(std::string_view option, std::string_view text) {
    const TDateTime date = ParseDate(text, CurrentYear());
    if (date == 0)
        std::fprintf(stderr, "divare-inspect: %.*s: not a date: \"%.*s\"\n", static_cast<int>(option.size()),
                     option.data(), static_cast<int>(text.size()), text.data());
    return date;
}

} // namespace

int main(int argc, char** argv) {
    // The JSON and the text are compared byte for byte with other readers' output and the Linux
    // build's: no "\r" added on Windows.
    UseBinaryStandardOutput();
    // Help, then version, win over a mistake anywhere on the line.
    const auto given = [&](std::string_view option) {
        return std::any_of(argv + 1, argv + argc, [&](const char* arg) { return arg == option; });
    };
    if (given("--help") || given("-h")) {
        help();
        return 0;
    }
    if (given("--version")) {
        std::fputs("divare-inspect (Divare Dinâmico) " DIVARE_VERSION "\n", stdout);
        return 0;
    }
    std::string scene, schedule;
    bool json = false, normals = false, scheduleCheck = false;
    const char* positionText = nullptr;
    const char* statusText = nullptr;
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--4d" || arg == "--status-date") {
            if (i + 1 == argc) return usage();
            (arg == "--4d" ? positionText : statusText) = argv[++i];
        } else if (arg == "--json")
            json = true;
        else if (arg == "--normals")
            normals = true;
        else if (arg == "--schedule-check")
            scheduleCheck = true;
        else if (arg.size() > 1 && arg[0] == '-')
            return usage();
        else if (positional == 0)
            scene = arg, ++positional;
        else if (positional == 1)
            schedule = arg, ++positional;
        else
            return usage();
    }
    if (positional != 2) return usage();
    if ((statusText != nullptr && positionText == nullptr) || (positionText != nullptr && scheduleCheck))
        return usage();
    TDateTime position = 0, givenStatusDate = 0;
    if (positionText != nullptr && (position = optionDate("--4d", positionText)) == 0) return usage();
    if (statusText != nullptr && (givenStatusDate = optionDate("--status-date", statusText)) == 0)
        return usage();

    // The services first: the model deletes its texture names through maps when it goes.
    TRecordingGauge gauge;
    TRecordingMessages messages;
    TMapFileService maps;
    T3DModel model(kReferenceDate);
    TLoadOutcome outcome;
    bool broken = false;
    try {
        outcome.loaded = model.LoadFromFile(scene, schedule, gauge, messages, maps);
    } catch (const std::exception& e) {
        // The reader reports file trouble as messages; whatever it still throws (out of memory)
        // ends the load here, and the objects read so far are printed all the same.
        std::fprintf(stderr, "divare-inspect: load broken off: %s\n", e.what());
        broken = true;
    }
    outcome.messages = messages.Shown;
    outcome.gauge = gauge.Position;

    std::string text;
    if (scheduleCheck) {
        TFileBytes bytes;
        const bool read = ReadWholeFile(FileSystemPath(schedule), bytes);
        text = CheckSchedule(model.Objects, read ? bytes.Text() : std::string_view(), CurrentYear()).Text;
    } else if (positionText != nullptr) {
        const TDateTime statusDate =
            givenStatusDate != 0 ? givenStatusDate : DefaultStatusDate(model.Objects, model.DefaultDate);
        text = json ? States4DJson(model, position, statusDate)
                    : States4DText(model, position, statusDate, givenStatusDate != 0);
    } else {
        text = json ? SceneJson(outcome, model, normals)
                    : SceneText(scene, outcome, model, maps.Requests(), normals);
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (std::fflush(stdout) != 0) {
        std::perror("divare-inspect: writing the output");
        return 1;
    }
    return outcome.loaded && !broken ? 0 : 1;
}
