// The plain records a frame is drawn by: the camera, the view switches of the context menu and
// the 4D view. No GL: the navigation rules and the window's parts read and write them, the
// renderer applies them where the frame is drawn.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "ObjectState4D.h"
#include "Values.h"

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

// The four scene lights, GL_LIGHT0..GL_LIGHT3, as indexes of TViewSwitches::LightOn.
inline constexpr int kLightNorte = 0, kLightLeste = 1, kLightSul = 2, kLightOeste = 3;

// The lights, the shading and the clear colour the user chose. The main window inherits them
// (BackgroundR ... are its own fields); each frame applies them before it clears.
struct TViewSwitches {
    // GL_LIGHT0..GL_LIGHT3: "Norte", "Leste", "Sul", "Oeste". Sul and Oeste are on from the start.
    bool LightOn[4] = {false, false, true, true};
    bool FlatShading = false;
    float BackgroundR = 0; // each in 0..1
    float BackgroundG = 0;
    float BackgroundB = 0;
};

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

// A frame drawn while the view moves: each object by its reduced faces where there are some, and
// objects wholly outside the view left out. The still frame never has one.
struct TMotionDraw {
    std::function<const std::vector<Face>*(std::size_t)> ReducedFaces; // by object index; null: none
};

// Whether a box, given by two opposite corners in an object's own coordinates, lies wholly outside
// the view of clip = projection x modelview (column-major, as GL keeps them): all eight corners
// beyond one and the same clip plane. A box that only might be inside is kept.
bool BoxOutsideView(const std::array<float, 16>& clip, Vector3 low, Vector3 high);
