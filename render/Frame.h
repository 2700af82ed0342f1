// The frame drawn whenever the window falls idle, and the fixed scene state set after loading.
#pragma once

#include <cstdint>
#include <vector>

#include "ObjectState4D.h"

class T3DModel;

// The 4D view of a frame: the objects' states at the schedule position (computed when the
// position, the mode or the model changes, never in the frame) and the legend picture.
struct TView4D {
    const std::vector<TState4D>* States = nullptr; // one per object, model order
    bool Ghosts = true;                            // not started: ghost (true) or not drawn
    // RGBA bytes, bottom row first, drawn with its top-right corner at the view's top right.
    const std::uint8_t* LegendPixels = nullptr;
    int LegendWidth = 0;
    int LegendHeight = 0;
};

// The camera fields the frame reads. The main window inherits them, so they are its own
// fields EyeX ... Yaw.
struct TViewCamera {
    float EyeX = 0, EyeY = 0, EyeZ = 0;
    std::int32_t TargetDiffX = 0, TargetDiffY = 0, TargetDiffZ = 0;
    float Pitch = 0, Yaw = 0;
};

// The start view; the preset "Vista Inicial" is the same.
inline void SetInitialView(TViewCamera& camera) {
    camera.EyeX = 20;
    camera.EyeY = 150;
    camera.EyeZ = 770;
    camera.TargetDiffX = 0;
    camera.TargetDiffY = 70;
    camera.TargetDiffZ = 200;
    camera.Pitch = 14;
    camera.Yaw = -122;
}

// Identity, look-at from the eye along the integer differences, pitch, then minus yaw: the
// rotations turn the scene about the world origin, not the camera about its eye.
void LoadViewingTransform(const TViewCamera& camera);
// Clear, look-at, pitch then minus yaw, the visible objects, swap. model may be null. With
// view4D, the objects are drawn by their 4D states and the legend goes over the scene.
void RenderFrame(const TViewCamera& camera, const T3DModel* model, const TView4D* view4D = nullptr);
// Lighting, the four lights (placed under the camera's viewing transform, so they move with the
// eye), material defaults, viewport, blending, line smoothing.
void InitSceneState(const TViewCamera& camera, std::int32_t viewportWidth, std::int32_t viewportHeight);
