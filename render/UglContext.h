// The program's one GL context and its projection. Every operation is harmless while no
// context exists (creation failed or never ran).
#pragma once

#include <cstdint>

class IGlSurface;
class IMessageSink;

bool CreateRenderContext(IGlSurface& surface, IMessageSink& messages);
void MakeCurrent();
void ClearRenderBuffers();
void ResetModelView();
void SetViewport(std::int32_t width, std::int32_t height);
void SwapRenderBuffers();
void ReleaseRenderContext();
void InitRenderState();
// True between a successful CreateRenderContext and ReleaseRenderContext.
bool HasRenderContext();
// A surface that goes away calls this: if it holds the context, the context is released first, so
// no operation ever reaches a destroyed surface.
void ForgetRenderSurface(const IGlSurface& surface);
