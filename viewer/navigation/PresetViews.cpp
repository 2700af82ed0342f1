#include "navigation/PresetViews.h"

void SetPresetView(TPresetView view, TViewCamera& camera) {
    switch (view) {
    case TPresetView::Geral1:
        camera.EyeX = 110;
        camera.EyeY = 90;
        camera.EyeZ = 570;
        camera.Pitch = 12.9f;
        camera.Yaw = 42.7f;
        camera.TargetDiffX = 0;
        camera.TargetDiffY = 70;
        camera.TargetDiffZ = 200;
        break;
    case TPresetView::Geral2:
        camera.EyeX = -50;
        camera.EyeY = 130;
        camera.EyeZ = 570;
        camera.Pitch = 8.3f;
        camera.Yaw = -200;
        break;
    case TPresetView::Geral3:
        camera.EyeX = -110;
        camera.EyeY = 160;
        camera.EyeZ = 730;
        camera.Pitch = 14.5f;
        camera.Yaw = 325;
        break;
    }
}
