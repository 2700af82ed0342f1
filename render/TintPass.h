// The 4D view's tints: the second draw of an object in execution or late, laid over what its own
// draw left (Tint4D.h holds the colours the legend shares).
#pragma once

#include "GlHeaders.h"
#include "T3DObject.h"

// Once a frame that holds late work, before its objects: the stripe texture and its coordinates.
void PrepareLateLook();
// The same corners again, tinted for look (InExecutionTint or LateTint).
void DrawTintPass(TObjectLook look, TGLenum primitive, GLsizei cornerCount, const GLuint* indices);
