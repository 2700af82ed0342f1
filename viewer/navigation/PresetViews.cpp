#include "navigation/PresetViews.h"

namespace {

struct TPresetRow {
    float EyeX, EyeY, EyeZ, Pitch, Yaw;
    bool StartDifferences; // also puts the differences back to the start view's
};

// Single-precision values: 12.9, 42.7 and 8.3 are the nearest floats.
constexpr TPresetRow kPresets[] = {
    {110, 90, 570, 12.9f, 42.7f, true},  // Geral1
    {-50, 130, 570, 8.3f, -200, false},  // Geral2
    {-110, 160, 730, 14.5f, 325, false}, // Geral3
};

} // namespace

void SetPresetView(TPresetView view, TViewCamera& camera) {
    const TPresetRow& row = kPresets[static_cast<int>(view)];
    if (row.StartDifferences) {
        TViewCamera start;
        SetInitialView(start);
        camera.TargetDiffX = start.TargetDiffX;
        camera.TargetDiffY = start.TargetDiffY;
        camera.TargetDiffZ = start.TargetDiffZ;
    }
    camera.EyeX = row.EyeX;
    camera.EyeY = row.EyeY;
    camera.EyeZ = row.EyeZ;
    camera.Pitch = row.Pitch;
    camera.Yaw = row.Yaw;
}
