// A whole scene load from bytes: the 3DS walk with materials, texture maps (every other one loads),
// normals and the schedule binding against a small schedule, then the drawing invariants, and no
// texture name left behind once the model is gone.
#include "FuzzChecks.h"
#include "SceneFiles.h"
#include "ScheduleBinding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TQuietGauge gauge;
    TQuietMessages messages;
    TCountingTextures textures;
    {
        T3DModel model(kReferenceDate);
        TScheduleBinding schedule(SchedulePath(), messages, kFuzzYear);
        schedule.UseText(kFuzzSchedule);
        const bool loaded = model.LoadFromBytes({data, size}, schedule, gauge, messages, textures);
        if (!loaded) Require(model.ObjectCount() == 0, "a refused scene leaves no objects");
        RequireDrawable(model);
        RequireScheduleValues(model, kFuzzYear);
    }
    Require(textures.AllDeleted(), "every texture name is deleted with the model");
    return 0;
}
