// The window's modes and the navigator's place: plain rules behind Pop1bClick, Pop1aClick and
// the navigator drag. No widgets.
#pragma once

#include <QString>

// One toggle of the full-screen mode from the current FullScreen value. "Salvar Imagem..." stays
// enabled in both modes: the picture comes from the view's own framebuffer, whatever the window's size.
struct TWindowModeStep {
    bool Maximise;        // show maximised (true) or in the normal size and place (false)
    QString Pop1bCaption; // names the mode the next toggle switches to
    bool FullScreen;      // the new value
};
TWindowModeStep WindowModeToggle(bool fullScreen);

// The navigator's caption item after its visibility became the given one.
QString NavigatorItemCaption(bool visible);

// The navigator after a release at (x, y), navigator pixels, of a press stored at (dragX, dragY):
// it jumps by the distance, and the release point becomes the stored one. A release at the press
// point moves nothing. No bound is meant; the edges saturate at +-kNavigatorReach only so that no
// sum overflows, whatever the user drags.
struct TNavigatorPlace {
    int Left;
    int Top;
    int DragX;
    int DragY;
};
inline constexpr int kNavigatorReach = 1 << 24;
TNavigatorPlace NavigatorRelease(TNavigatorPlace place, int x, int y);
