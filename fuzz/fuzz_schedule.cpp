// The schedule binding: fuzzed schedule bytes against a small fixed scene whose object names are
// schedule keys. The scene's geometry must come out as without a schedule, and every bound value
// must be sound.
#include "FuzzChecks.h"
#include "FuzzScenes.h"
#include "SceneFiles.h"
#include "ScheduleBinding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::uint8_t> scene = FixedScheduleScene();
    TQuietGauge gauge;
    TQuietMessages messages;
    TCountingTextures textures;
    {
        T3DModel model(kReferenceDate);
        TScheduleBinding schedule(SchedulePath(), messages, kFuzzYear);
        schedule.UseText({reinterpret_cast<const char*>(data), size});
        Require(model.LoadFromBytes(scene, schedule, gauge, messages, textures), "the fixed scene loads");
        Require(model.ObjectCount() == kFixedSceneObjects, "every object of the fixed scene is there");
        for (const auto& object : model.Objects)
            Require(object->FaceCount > 0 && object->Vertices.size() == object->Normals.size(),
                    "the schedule leaves the geometry alone");
        RequireDrawable(model);
        RequireScheduleValues(model, kFuzzYear);
    }
    Require(textures.AllDeleted(), "every texture name is deleted with the model");
    return 0;
}
