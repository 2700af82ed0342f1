// Frames drawn into a framebuffer of their own and read back: the picture the planner saves, each
// frame of a 4D video, and divare-render's output all come from here, in whatever context is current
// (the render panel's, or a headless one).
#pragma once

#include <QImage>
#include <QSize>
#include <functional>

#include "ViewRecords.h"

class T3DModel;

// The current context's lookup of GL functions beyond OpenGL 1.1 (the framebuffer objects).
using TGlResolver = std::function<void*(const char* name)>;

// Draws with draw() into a new framebuffer object of size (RGB 8 bits, depth 24) in the current
// context, reads it back as an opaque QImage::Format_RGB32 image, top row first, and deletes it.
// The framebuffer and viewport bound before are bound again. A null image when the context has
// no framebuffer objects or cannot make one of that size.
QImage DrawOffscreen(QSize size, const TGlResolver& resolve, const std::function<void()>& draw);

// What one still frame of the scene is drawn from (Frame.h's DrawFrame): the camera, the model,
// the 4D view (null: none) and the view switches (null: as they stand).
struct TSceneView {
    const TViewCamera* Camera = nullptr;
    const T3DModel* Model = nullptr;
    const TView4D* View4D = nullptr;
    const TViewSwitches* Switches = nullptr;
};

// The still frame of view at size, off screen: the projection is the view's at that size while it
// is drawn, and the one in place before comes back after.
QImage DrawSceneOffscreen(QSize size, const TGlResolver& resolve, const TSceneView& view);
