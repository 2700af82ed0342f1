// The schedule file's two readers: the binding and the schedule check, fed the same fuzzed bytes
// against a small fixed scene whose object names are schedule keys. The scene's geometry must come
// out as without a schedule, every bound value must be sound, and the check must agree with the
// binding: an object it lists as having no line is one the binding left at its defaults.
#include <string_view>

#include "Cp1252.h"
#include "FuzzChecks.h"
#include "FuzzScenes.h"
#include "SceneFiles.h"
#include "ScheduleBinding.h"
#include "ScheduleCheck.h"

namespace {

bool keepsDefaults(const T3DObject& object) {
    return object.PlannedStart == kReferenceDate && object.PlannedEnd == kReferenceDate &&
           object.ActualStart == 0 && object.ActualEnd == 0 && object.Status == 'A' && object.Volume == 0 &&
           object.SecondQuantity == 0;
}

void requireCheckAgrees(const T3DModel& model, std::string_view schedule) {
    const TScheduleCheck check = CheckSchedule(model.Objects, schedule, kFuzzYear);
    Require(IsUtf8(check.Text), "the check's text is UTF-8");
    Require((check.ProblemCount == 0) == check.Text.ends_with("Nenhum problema encontrado.\n"),
            "the check says there is no problem exactly when it counts none");
    for (const auto& object : model.Objects) {
        const std::string line = TScheduleBinding::TemplateLine(*object);
        if (check.TemplateLines.find(line) != std::string::npos)
            Require(keepsDefaults(*object),
                    "an object the check finds no line for is one the binding found none for");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::uint8_t> scene = FixedScheduleScene();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TQuietGauge gauge;
    TQuietMessages messages;
    TCountingTextures textures;
    {
        T3DModel model(kReferenceDate);
        TScheduleBinding schedule(SchedulePath(), messages, kFuzzYear);
        schedule.UseText(text);
        Require(model.LoadFromBytes(scene, schedule, gauge, messages, textures), "the fixed scene loads");
        Require(model.ObjectCount() == kFixedSceneObjects, "every object of the fixed scene is there");
        for (const auto& object : model.Objects)
            Require(object->FaceCount > 0 && object->Vertices.size() == object->Normals.size(),
                    "the schedule leaves the geometry alone");
        RequireDrawable(model);
        RequireScheduleValues(model, kFuzzYear);
        requireCheckAgrees(model, text);
    }
    Require(textures.AllDeleted(), "every texture name is deleted with the model");
    return 0;
}
