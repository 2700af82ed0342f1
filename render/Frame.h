// The frame drawn whenever the window falls idle, and the fixed scene state set once before the
// first frame of the loaded scene.
#pragma once

#include <cstdint>

#include "ViewRecords.h"

class T3DModel;

// Identity, look-at from the eye along the integer differences, pitch, then minus yaw: the
// rotations turn the scene about the world origin, not the camera about its eye.
void LoadViewingTransform(const TViewCamera& camera);
// Clear, look-at, pitch then minus yaw, the visible objects, swap. model may be null. With
// view4D, the objects are drawn by their 4D states and the legend goes over the scene. With
// switches, the lights, shading and clear colour are set from them first.
// With motion, the frame of a moving view: reduced meshes, nothing outside the view.
void RenderFrame(const TViewCamera& camera, const T3DModel* model, const TView4D* view4D = nullptr,
                 const TViewSwitches* switches = nullptr, const TMotionDraw* motion = nullptr);
// The same frame without the swap: for a framebuffer of one's own (a picture, a video frame).
void DrawFrame(const TViewCamera& camera, const T3DModel* model, const TView4D* view4D = nullptr,
               const TViewSwitches* switches = nullptr, const TMotionDraw* motion = nullptr);
// Lighting, the four lights (placed under the camera's viewing transform, so they move with the
// eye), material defaults, viewport, blending, line smoothing.
void InitSceneState(const TViewCamera& camera, std::int32_t viewportWidth, std::int32_t viewportHeight);
