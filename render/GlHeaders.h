// One place for the GL and GLU headers of the render layer, and the check that the enum values the
// scene layer stores without GL headers are the real ones.
#pragma once

#include <GL/gl.h>
#include <GL/glu.h>

#include "GlConstants.h"

static_assert(kGlPoints == GL_POINTS);
static_assert(kGlLines == GL_LINES);
static_assert(kGlTriangles == GL_TRIANGLES);
static_assert(kGlFront == GL_FRONT);
static_assert(kGlAmbient == GL_AMBIENT);
static_assert(kGlDiffuse == GL_DIFFUSE);
static_assert(kGlSpecular == GL_SPECULAR);
static_assert(kGlEmission == GL_EMISSION);
