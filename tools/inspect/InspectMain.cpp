// divare-inspect SCENE SCHEDULE [--json] [--normals] [--schedule-check]
//
// --schedule-check prints the schedule check (ScheduleCheck.h) instead of the objects: the same
// text the viewer's "Verificar Cronograma..." shows.
//
// Loads a 3DS scene the way the viewer does (T3DModel::LoadFromFile, default date 01/05/2015,
// schedule binding, normals) and prints what the model then holds, object by object in file
// order. Texture maps are looked up relative to the working directory, as the viewer does, but
// not decoded. As in the viewer, a missing SCHEDULE file is created and filled with one template
// line per object.
//
// Exit status: 0 loaded, 1 not loaded (or the load ended in an exception), 2 usage error.
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "MapFiles.h"
#include "SceneFiles.h"
#include "SceneReport.h"
#include "ScheduleCheck.h"
#include "T3DModel.h"
#include "TextFormats.h"
#include "WholeFile.h"

namespace {

int usage() {
    std::fputs("usage: divare-inspect SCENE SCHEDULE [--json] [--normals] [--schedule-check]\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string scene, schedule;
    bool json = false, normals = false, scheduleCheck = false;
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--json")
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
        const bool read = ReadWholeFile(NativePath(schedule), bytes);
        text = CheckSchedule(model.Objects, read ? bytes.Text() : std::string_view(), CurrentYear()).Text;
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
