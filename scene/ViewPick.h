// The object drawn at a point of the view, found on the CPU: the ray from the eye through the
// point, in the frame's own camera (look-at, pitch, minus yaw) and projection (45° vertical field,
// near 1, far 7000), against the triangles of the objects the frame draws solid. No GL, so it is
// tested without a display and answers without drawing anything.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ViewRecords.h"

class T3DObject;

struct TPickPoint {
    double X = 0, Y = 0;          // in the view, from its top-left corner (a pixel's middle is +0.5)
    double Width = 0, Height = 0; // the view's size in the same units
};

// The index of the nearest object hit at the point, or -1 for the background. drawnSolid says which
// objects count (by index); without it, the visible ones. Objects drawn as lines are never hit.
int PickObject(const std::vector<std::unique_ptr<T3DObject>>& objects, const TViewCamera& camera,
               const TPickPoint& point, const std::function<bool(std::size_t)>& drawnSolid = {});
