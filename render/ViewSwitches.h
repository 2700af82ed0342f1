// The view switches of the context menu: the four scene lights, flat or smooth shading, the clear
// colour. Each acts on the current context and does nothing while there is none; callers make the
// context current first.
#pragma once

// light 0..3 is GL_LIGHT0..GL_LIGHT3.
void SetSceneLight(int light, bool on);
void SetFlatShading(bool flat);
// The clear colour with alpha 0; the panel's framebuffer has no alpha, so the view stays opaque.
void SetClearColour(float red, float green, float blue);
